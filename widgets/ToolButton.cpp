// The tool button's state, setters and input. A rebuild runs every setter again with mostly the same
// values, so the setters repaint only on a real change.
#include "widgets/ToolButton.h"

#include "widgets/BarCtrl.h"

#include "widgetcore/AccessKeys.h"
#include "widgetcore/Keys.h"

#include "draw/ImageMakers.h"
#include "foundation/NumericHelpers.h"

#include <climits>

namespace Jov {

ToolButton::ToolButton()
    : key_(0), checked_(false), painted_checked_(false), repeat_(false), label_placement_(0),
      min_size_(0, 0), max_icon_size_(INT_MAX, INT_MAX), style_(&DefaultStyle())
{
    WantFocus(false);
    Transparent();
}

// Requests no repaint itself: painted_checked_ and painted_style_ keep the values of the last
// paint, and the setters that follow compare against them.
void ToolButton::Reset()
{
    tip_.Clear();
    Ctrl::SetTip("");
    Ctrl::SetHelpLine("");
    Ctrl::SetHelpTopic("");
    Ctrl::SetDescription("");
    repeat_ = false;
    key_ = 0;
    checked_ = false;
    WantFocus(false);
    min_size_ = Size(0, 0);
    max_icon_size_ = Size(INT_MAX, INT_MAX);
    style_ = &DefaultStyle();
}

void ToolButton::UpdateTip()
{
    String s = tip_;
    // A label that is not shown stands in for a missing tip: label Save with a key described as
    // Ctrl+S gives "Save (Ctrl+S)", and without any text the result is "(Ctrl+S)" with no leading
    // space.
    if (s.IsEmpty() && label_placement_ == 0)
        s = label_;
    if (key_) {
        if (!s.IsEmpty())
            s.AppendChar(' ');
        s = s + "(" + KeyDescription(key_) + ")";
    }
    Ctrl::SetTip(s.Begin());
}

ToolButton& ToolButton::SetLabelPlacement(int placement)
{
    if (placement != label_placement_) {
        label_placement_ = byte(placement);
        UpdateTip();
        Refresh();
    }
    return *this;
}

ToolButton& ToolButton::SetLabel(const char* text, int placement)
{
    SetLabelPlacement(placement);
    SetText(text);
    return *this;
}

ToolButton& ToolButton::SetLabelText(const char* text)
{
    return SetLabel(text, label_placement_ ? label_placement_ : 1);
}

ToolButton& ToolButton::SetStyle(const ToolButtonStyle& s)
{
    style_ = &s;
    // painted_style_ is null until the first paint, so a style set before that requests a repaint.
    if (style_ != painted_style_)
        Refresh();
    return *this;
}

Image ToolButton::GetImage() const
{
    // Each axis is limited on its own, so a 48x20 image under a 32x32 limit becomes 32x20 and its
    // proportions can change.
    Size sz = ComponentMin(image_.GetSize(), max_icon_size_);
    return sz == image_.GetSize() ? image_ : CachedResize(image_, sz);
}

Bar::Item& ToolButton::SetText(const char* text)
{
    String label;
    ParseAccessKey(text, label);
    // The comparison must come before label_ is overwritten, or no change would be seen.
    bool changed = !(label == label_);
    label_ = label;
    UpdateTip();
    if (changed)
        Refresh();
    return *this;
}

Bar::Item& ToolButton::SetKey(dword key)
{
    // Zero leaves an earlier key in place; Reset is what clears it.
    if (key) {
        key_ = key;
        UpdateTip();
    }
    return *this;
}

Bar::Item& ToolButton::SetRepeat(bool repeat)
{
    repeat_ = repeat;
    return *this;
}

Bar::Item& ToolButton::SetImage(const Image& img)
{
    // Shared data is tested, not pixels, so an equal picture held in separate data still repaints.
    if (!img.SharesData(image_)) {
        image_ = img;
        Refresh();
    }
    return *this;
}

Bar::Item& ToolButton::SetEnabled(bool enabled)
{
    Enable(enabled);
    return *this;
}

Bar::Item& ToolButton::SetTip(const char* tip)
{
    // The raw tip is kept apart because UpdateTip adds the key to the text the control shows, and
    // a later SetKey composes that text anew.
    tip_ = tip;
    UpdateTip();
    return *this;
}

Bar::Item& ToolButton::SetHelpLine(const char* text)
{
    Ctrl::SetHelpLine(text);
    return *this;
}

Bar::Item& ToolButton::SetHelpTopic(const char* topic)
{
    Ctrl::SetHelpTopic(topic);
    return *this;
}

Bar::Item& ToolButton::SetDescription(const char* text)
{
    Ctrl::SetDescription(text);
    return *this;
}

// Only a state that differs from the painted one repaints: a rebuild resets the check and sets it
// again, which must not repaint every checked button of the bar.
Bar::Item& ToolButton::SetCheck(bool check)
{
    checked_ = check;
    if (checked_ != painted_checked_)
        Refresh();
    return *this;
}

Bar::Item& ToolButton::SetRadio(bool radio)
{
    return SetCheck(radio);
}

void ToolButton::FinishSetup()
{
    // Catches a button that was painted checked, then reset, and got no SetCheck in this build.
    if (checked_ != painted_checked_)
        Refresh();
}

String ToolButton::GetDescription() const
{
    return tip_;
}

void ToolButton::MouseEnter(Point, dword)
{
    BarCtrl::SendHelpLine(this);
    Refresh();
}

void ToolButton::MouseLeave()
{
    BarCtrl::ClearHelpLine(this);
    Refresh();
}

void ToolButton::LeftDown(Point, dword)
{
    Refresh();
    // A repeating button fires on the press and again on each repeat; the others fire once, on
    // release in LeftUp.
    if (repeat_)
        FireAction();
}

void ToolButton::LeftRepeat(Point, dword)
{
    Refresh();
    if (repeat_)
        FireAction();
}

void ToolButton::LeftUp(Point, dword)
{
    Refresh();
    if (!repeat_)
        FireAction();
}

bool ToolButton::HotKey(dword key)
{
    // A key_ of 0 means no accelerator, so it must not match a key argument of 0.
    if (key_ == 0 || key != key_)
        return false;
    FireAction();
    return true;
}

}
