// The two tool-button records: images of the widget image list by default, and the push button's
// looks for a solid bar. Both take the push button's first four inks, then its normal and hot ink
// again for the two checked states.
#include "widgets/ToolButton.h"

#include "widgets/Button.h"

#include "draw/CtrlsImg.h"

namespace Jov {

namespace {

void InitCommon(ToolButtonStyle& s)
{
    const ButtonStyle& button = Button::NormalStyle();
    static const int inkOf[6] = {0, 1, 2, 3, 0, 1};
    static const bool haloOf[6] = {false, true, true, false, false, true};
    s.font = DefaultFont();
    for (int i = 0; i < 6; i++) {
        s.ink[i] = button.textColor[inkOf[i]];
        s.halo[i] = haloOf[i];
        s.contrast[i] = 0;
        s.offset[i] = Point(0, 0);
    }
}

struct SolidToolButtonStyle : ToolButtonStyle {
    void Init() { InitSolid(); }
};

}

void ToolButtonStyle::Init()
{
    InitCommon(*this);
    look[0] = CtrlsImg::TB();
    look[1] = CtrlsImg::TBh();
    look[2] = CtrlsImg::TBp();
    look[3] = CtrlsImg::TBd();
    look[4] = CtrlsImg::TB1();
    look[5] = CtrlsImg::TB1h();
}

void ToolButtonStyle::InitSolid()
{
    InitCommon(*this);
    const ButtonStyle& button = Button::NormalStyle();
    for (int i = 0; i < 4; i++)
        look[i] = button.look[i];
    look[4] = button.look[2];
    look[5] = button.look[1];
}

const ToolButtonStyle& ToolButton::DefaultStyle()
{
    static ToolButtonStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

const ToolButtonStyle& ToolButton::SolidStyle()
{
    static SolidToolButtonStyle record, standard;
    return AccessLookStyle(record, standard, [] { SolidStyle(); });
}

}
