/*
 * Shows an on/off value as a button, with the mouse handlers driving two flags: pushed_ follows
 * the press and affects only the look, while value_ flips on release. Setting, loading and
 * clicking all end in an update call once the value is settled. The two default styles own no
 * artwork, but copy the looks and inks of the normal button and the tool button.
 */
#include "widgets/ButtonOption.h"

#include "widgets/Button.h"
#include "widgets/ToolButton.h"

#include "widgetcore/AccessKeys.h"

#include "services/Stream.h"

namespace Jov {

namespace {

// The copy is made when Init runs, so the normal button's record must hold its final looks by
// then.
struct DefaultButtonOptionStyle : ButtonOptionStyle {
    void Init()
    {
        const ButtonStyle& normal = Button::NormalStyle();
        for (int i = 0; i < 4; i++) {
            look[i] = normal.look[i];
            textColor[i] = normal.textColor[i];
        }
        drawFocus = false;
    }
};

struct FlatButtonOptionStyle : ButtonOptionStyle {
    void Init()
    {
        const ToolButtonStyle& tool = ToolButton::DefaultStyle();
        for (int i = 0; i < 4; i++) {
            look[i] = tool.look[i];
            textColor[i] = tool.ink[i];
        }
        drawFocus = false;
    }
};

}

const ButtonOptionStyle& ButtonOption::FlatStyle()
{
    static FlatButtonOptionStyle record, standard;
    return AccessLookStyle(record, standard, [] { FlatStyle(); });
}

const ButtonOptionStyle& ButtonOption::DefaultStyle()
{
    static DefaultButtonOptionStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

ButtonOption::ButtonOption()
    : style_(&DefaultStyle()), accesskey_(0), value_(false), pushed_(false)
{
    Transparent();
}

// A parsed key of 0 leaves the choice to AssignAccessKeys.
ButtonOption& ButtonOption::SetLabel(const char* text)
{
    accesskey_ = ParseAccessKey(text, label_);
    Refresh();
    return *this;
}

ButtonOption& ButtonOption::SetImage(const Image& off, const Image& on)
{
    image_ = off;
    onimage_ = on;
    Refresh();
    return *this;
}

// Only the address is kept and compared: the record must outlive the option, and passing the same
// record again after editing it does nothing.
ButtonOption& ButtonOption::SetStyle(const ButtonOptionStyle& style)
{
    if (style_ != &style) {
        style_ = &style;
        Relayout();
        Refresh();
    }
    return *this;
}

ButtonOption& ButtonOption::Set(bool on)
{
    value_ = on;
    UpdateRefresh();
    return *this;
}

// Null is off. Text is on only when it is exactly "1", so the text "2" is off while the number 2
// is on.
void ButtonOption::SetData(const Value& data)
{
    if (IsNull(data))
        Set(false);
    else if (IsStringValue(data))
        Set(data.ToString() == "1");
    else
        Set(data.ToInt() != 0);
}

Value ButtonOption::GetData() const { return int(value_); }

// The value goes through a byte of its own: a stored file may hold any byte there, and any but 0 is
// on. A load that fails leaves the value alone.
void ButtonOption::Serialize(Stream& s)
{
    int version = 0;
    s.SerializePackedInt(version);
    // Version 0 is the only one accepted; another fails the load before the value is taken.
    if (s.IsLoading() && !s.IsError() && version != 0)
        s.FailLoad();
    byte b = value_;
    s.SerializeScalar(b);
    if (s.IsLoading() && !s.IsError())
        value_ = b != 0;
    UpdateRefresh();
    if (s.IsLoading())
        Refresh();
}

// The order sets the priority: disabled hides a push, and a push hides the hot look.
int ButtonOption::GetVisualState() const
{
    if (!IsShownEnabled())
        return 3;
    if (pushed_)
        return 2;
    return HasMouse() || HasFocus() ? 1 : 0;
}

void ButtonOption::MouseEnter(Point, dword) { Refresh(); }

void ButtonOption::LeftDown(Point, dword)
{
    if (!IsEditable())
        return;
    pushed_ = true;
    Refresh();
}

// After MouseLeave has cleared pushed_, coming back with the flag still set shows the button
// pushed again. Comparing first avoids a repaint on every move.
void ButtonOption::MouseMove(Point, dword keyflags)
{
    if (!IsEditable())
        return;
    bool down = keyflags & 0x800000;
    if (down != pushed_) {
        pushed_ = down;
        Refresh();
    }
}

void ButtonOption::MouseLeave()
{
    if (!IsEditable())
        return;
    pushed_ = false;
    Refresh();
}

void ButtonOption::LeftUp(Point, dword)
{
    if (!IsEditable())
        return;
    // Both flags change before the update call, so code it reaches sees the new value and a
    // released button.
    value_ = !value_;
    pushed_ = false;
    UpdateActionRefresh();
}

dword ButtonOption::GetAccessKeys() const { return AccessKeyMask(accesskey_); }

// A key that came with the label is kept. A newly picked one joins the mask before the base call,
// so that it counts as taken there.
void ButtonOption::AssignAccessKeys(dword used)
{
    if (accesskey_ == 0) {
        accesskey_ = PickAccessKey(label_.Begin(), used);
        if (accesskey_) {
            Refresh();
            used |= AccessKeyMask(accesskey_);
        }
    }
    Ctrl::AssignAccessKeys(used);
}

}
