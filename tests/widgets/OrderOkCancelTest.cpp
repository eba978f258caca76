// OrderOkCancel: the look's flag decides whether ok and cancel change places, and only buttons of one
// size ever do, whatever their alignment.
#include "widgets/DialogLayout.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

namespace Jov {
namespace {

using Pos = Ctrl::AxisPos;

// One layout of the two buttons, with a position for each axis, the look's flag, and whether the
// positions must change places.
struct OrderCase {
    const char* what;
    int         swapLook;
    Pos         okh, okv, cancelh, cancelv;
    bool        exchanged;
};

// Center takes the size first, Leading and Trailing take it second. So Center(80, 26) and
// Trailing(5, 80) are equally wide and exchange, while Trailing(5, 81) is one pixel wider and
// stays.
const OrderCase orderCases[] = {
    {"the look keeps the order", 0,
     Pos::Center(80, 26), Pos::Trailing(4, 22), Pos::Trailing(5, 80), Pos::Trailing(4, 22), false},
    {"equal buttons exchange", 1,
     Pos::Center(80, 26), Pos::Trailing(4, 22), Pos::Trailing(5, 80), Pos::Trailing(4, 22), true},
    {"any non-zero look value asks for it", 7,
     Pos::Leading(10, 60), Pos::Leading(3, 20), Pos::Leading(80, 60), Pos::Leading(3, 20), true},
    {"a wider cancel stays", 1,
     Pos::Center(80, 26), Pos::Trailing(4, 22), Pos::Trailing(5, 81), Pos::Trailing(4, 22), false},
    {"a taller cancel stays", 1,
     Pos::Center(80, 26), Pos::Trailing(4, 22), Pos::Trailing(5, 80), Pos::Trailing(4, 23), false},
    {"stretched: B is the trailing margin, and margins differ", 1,
     Pos::Stretch(4, 100), Pos::Leading(3, 20), Pos::Stretch(110, 4), Pos::Leading(3, 20), false},
};

TEST(OrderOkCancel, ExchangesEqualButtonsWhenTheLookAsks)
{
    // The flag is shared by the whole process. The checks below are EXPECTs, which don't leave the
    // test, so the restore at the end runs even after a failure.
    int saved = LookSwapOkCancel();
    for (const OrderCase& c : orderCases) {
        SetLookSwapOkCancel(c.swapLook);
        Ctrl ok, cancel;
        ok.SetPos(c.okh, c.okv);
        cancel.SetPos(c.cancelh, c.cancelv);
        OrderOkCancel(ok, cancel);
        // The whole position moves, alignment included: in the second row ok ends up with
        // Trailing(5, 80) and cancel with Center(80, 26).
        EXPECT_EQ(ok.GetHorzPos(), c.exchanged ? c.cancelh : c.okh) << c.what;
        EXPECT_EQ(ok.GetVertPos(), c.exchanged ? c.cancelv : c.okv) << c.what;
        EXPECT_EQ(cancel.GetHorzPos(), c.exchanged ? c.okh : c.cancelh) << c.what;
        EXPECT_EQ(cancel.GetVertPos(), c.exchanged ? c.okv : c.cancelv) << c.what;
    }
    SetLookSwapOkCancel(saved);
}

}
}
