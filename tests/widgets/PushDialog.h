// Test helpers for push controls as a person meets them: a dialog opened under the test display, a
// button that records the visual state of every paint it gets, and counters of the pushes, repeats
// and actions of a control, each counted with a callback.
#pragma once

#include "Waits.h"

#include "widgets/Button.h"
#include "widgets/Option.h"

#include "widgetcore/TopWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace JovTest {

// The visual states seen by its paints, in order.
template <class T>
class Painted : public T {
public:
    std::vector<int> states;

    void Paint(Jov::Draw& w) override
    {
        states.push_back(T::GetVisualState());
        T::Paint(w);
    }
    int LastState() const { return states.empty() ? -1 : states.back(); }
};

typedef Painted<Jov::Button> PaintedButton;

struct PushCounts {
    int actions = 0;
    int pushes = 0;
    int repeats = 0;

    void Attach(Jov::Pusher& p)
    {
        p.OnAction = Fn([this] { actions++; });
        p.OnPush = Fn([this] { pushes++; });
        p.OnRepeat = Fn([this] { repeats++; });
    }
};

inline Jov::Point CenterOf(const Jov::Ctrl& c)
{
    return c.GetScreenRect().CenterPos(0, 0);
}

// A dialog at a fixed place of the screen, opened as the active main window so that keys reach it.
class PushDialogTest : public testing::Test {
protected:
    Jov::TopWindow w;

    void OpenDialog(int cx = 300, int cy = 160)
    {
        w.SetRect(150, 150, cx, cy);
        OpenActive(w);
    }

    // A point of the dialog outside every control placed by the tests.
    Jov::Point Outside() const { return w.GetScreenView().TopLeft() + Jov::Point(4, 4); }
};

}
