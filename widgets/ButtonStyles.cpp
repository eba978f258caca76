// The default button records: the values all buttons share (ButtonStyle::Init) plus the four looks of
// each, images of the widget image list until a skin replaces them.
#include "widgets/Button.h"

#include "draw/CtrlsImg.h"

namespace Jov {

namespace {

typedef Image (*ImageGetter)();

// A record type per default record, so that the one accessor template runs its own Init.
template <ImageGetter normal, ImageGetter hot, ImageGetter pressed, ImageGetter disabled>
struct ImageButtonStyle : ButtonStyle {
    void Init()
    {
        ButtonStyle::Init();
        look[0] = normal();
        look[1] = hot();
        look[2] = pressed();
        look[3] = disabled();
    }
};

struct LeftEdgeButtonStyle : ButtonStyle {
    void Init() { CopyLookStyle<ButtonStyle>(*this, Button::EdgeStyle()); }
};

}

const ButtonStyle& Button::NormalStyle()
{
    static ImageButtonStyle<CtrlsImg::B, CtrlsImg::Bh, CtrlsImg::Bp, CtrlsImg::Bd> record, standard;
    return AccessLookStyle(record, standard, [] { NormalStyle(); });
}

const ButtonStyle& Button::OkStyle()
{
    static ImageButtonStyle<CtrlsImg::OkB, CtrlsImg::OkBh, CtrlsImg::OkBp, CtrlsImg::OkBd> record,
        standard;
    return AccessLookStyle(record, standard, [] { OkStyle(); });
}

const ButtonStyle& Button::EdgeStyle()
{
    static ImageButtonStyle<CtrlsImg::EB, CtrlsImg::EBh, CtrlsImg::EBp, CtrlsImg::EBd> record, standard;
    return AccessLookStyle(record, standard, [] { EdgeStyle(); });
}

const ButtonStyle& Button::LeftEdgeStyle()
{
    static LeftEdgeButtonStyle record, standard;
    return AccessLookStyle(record, standard, [] { LeftEdgeStyle(); });
}

const ButtonStyle& Button::ScrollStyle()
{
    static ImageButtonStyle<CtrlsImg::SB, CtrlsImg::SBh, CtrlsImg::SBp, CtrlsImg::SBd> record, standard;
    return AccessLookStyle(record, standard, [] { ScrollStyle(); });
}

Color NormalStyleMonoColor(int i)
{
    return Button::NormalStyle().monoColor[i];
}

const ButtonStyle& ButtonAutoStyle(const Ctrl& c)
{
    if (!c.InFrame())
        return Button::NormalStyle();
    const Ctrl* parent = c.GetParent();
    if (parent && c.GetRect().right < parent->GetRect().GetWidth() / 2)
        return Button::LeftEdgeStyle();
    return Button::EdgeStyle();
}

}
