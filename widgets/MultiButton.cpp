// MultiButton's buttons, value and mouse. The part under the mouse is kept as an index (hot), so
// every change of the button list drops it: a push callback that edits the list must not make the
// release run another button's click.
#include "widgets/MultiButton.h"

#include "draw/Font.h"
#include "draw/StdDisplay.h"

#include <windows.h>

namespace Jov {

CtrlFrame& MultiButtonNullFrame()
{
    // One shared instance, since HasForeignFrame recognises it by its address.
    static NullFrameClass frame;
    return frame;
}

void MultiButton::SideButton::Changed()
{
    // A button has no owner until InsertButton has put it in the list.
    if (owner_)
        owner_->RefreshOwner();
}

MultiButton::SideButton& MultiButton::SideButton::SetLabel(const char* text)
{
    label_ = text;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::SetImage(const Image& image)
{
    image_ = image;
    monoimage_ = false;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::SetMonoImage(const Image& image)
{
    image_ = image;
    monoimage_ = true;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::SetMonoImage()
{
    // The image stays empty and only the mono flag is set, so a lone button with the default arrow
    // can still make the control trivial.
    return SetMonoImage(Image());
}

MultiButton::SideButton& MultiButton::SideButton::SetLeft(bool b)
{
    left_ = b;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::SetWidth(int cx)
{
    width_ = cx;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::Enable(bool b)
{
    enabled_ = b;
    Changed();
    return *this;
}

MultiButton::SideButton& MultiButton::SideButton::SetMain(bool b)
{
    // Clears this button too, so its own flag is set afterwards. Passing false leaves the others
    // alone and may leave no main button, in which case MainButton falls back to the first.
    if (b && owner_)
        for (int i = 0; i < owner_->buttons_.GetCount(); i++)
            owner_->buttons_[i].main_ = false;
    main_ = b;
    return *this;
}

MultiButton::MultiButton()
    : display_(&DefaultDisplay()), convert_(&NoConvertInstance()), valueheight_(INT_MIN),
      pushed_(false), pushrect_(INT_MIN, INT_MIN, INT_MIN, INT_MIN), hot_(INT_MIN),
      style_(&DefaultStyle())
{
    Transparent();
    SetFrame(0, MultiButtonNullFrame());
}

MultiButton::~MultiButton() {}

bool MultiButton::IsFrame() const
{
    return false;
}

void MultiButton::RefreshOwner()
{
    Refresh();
    // A frame's buttons take room from the control it surrounds, so that control must be laid out
    // again.
    if (IsFrame() && GetParent())
        GetParent()->Relayout();
}

MultiButton::SideButton& MultiButton::AddButton()
{
    return InsertButton(buttons_.GetCount());
}

MultiButton::SideButton& MultiButton::InsertButton(int i)
{
    // An index kept across the insertion could name another button: with hot at 2, inserting at 1
    // moves that button to 3.
    hot_ = INT_MIN;
    pushed_ = false;
    SideButton& b = buttons_.Insert(i, new SideButton);
    b.owner_ = this;
    RefreshOwner();
    return b;
}

void MultiButton::RemoveButton(int i)
{
    hot_ = INT_MIN;
    pushed_ = false;
    buttons_.Remove(i);
    RefreshOwner();
}

void MultiButton::ClearButtons()
{
    hot_ = INT_MIN;
    pushed_ = false;
    buttons_.Clear();
    RefreshOwner();
}

MultiButton::SideButton& MultiButton::MainButton()
{
    for (int i = 0; i < buttons_.GetCount(); i++)
        if (buttons_[i].main_)
            return buttons_[i];
    return buttons_[0];
}

void MultiButton::SetData(const Value& data)
{
    if (data != value_) {
        value_ = data;
        // UpdateRefresh here and plain Refresh in StoreValue are the only difference between the
        // two; an equal value does nothing in either.
        UpdateRefresh();
    }
}

Value MultiButton::GetData() const
{
    return value_;
}

void MultiButton::StoreValue(const Value& v)
{
    if (v != value_) {
        value_ = v;
        Refresh();
    }
}

MultiButton& MultiButton::SetDisplay(const Display& d)
{
    // Displays are compared by address and only the pointer is kept, so the object passed must
    // outlive its use here. The same holds for SetConvert and SetStyle.
    if (display_ != &d) {
        display_ = &d;
        Refresh();
    }
    return *this;
}

MultiButton& MultiButton::SetConvert(const Convert& c)
{
    if (convert_ != &c) {
        convert_ = &c;
        Refresh();
    }
    return *this;
}

MultiButton& MultiButton::RemoveDisplay()
{
    if (display_) {
        display_ = nullptr;
        Refresh();
    }
    return *this;
}

MultiButton& MultiButton::SetValueHeight(int cy)
{
    if (cy != valueheight_) {
        valueheight_ = cy;
        RefreshOwner();
    }
    return *this;
}

MultiButton& MultiButton::SetStyle(const MultiButtonStyle& s)
{
    if (style_ != &s) {
        style_ = &s;
        // A style carries the border, margins and standard button width, so the layout may change
        // as well as the look.
        RefreshOwner();
    }
    return *this;
}

MultiButton& MultiButton::SetOwnTip(const char* text)
{
    tip_ = text;
    return *this;
}

int MultiButton::PaintOverflow() const
{
    return style_->overpaint;
}

Size MultiButton::GetMinSize() const
{
    return Size(4, DefaultFont().CellHeight() + 6);
}

void MultiButton::GotFocus()
{
    Refresh();
}

void MultiButton::LostFocus()
{
    Refresh();
}

// Callbacks run from copies: one may destroy the button it belongs to.
void MultiButton::RunPush(int i)
{
    // A negative index means the value area; otherwise the caller must have checked that the
    // button exists.
    Callback cb = i < 0 ? OnPush : buttons_[i].OnPush;
    cb.Invoke();
}

void MultiButton::RunClick(int i)
{
    Callback cb = i < 0 ? OnClick : buttons_[i].OnClick;
    cb.Invoke();
}

void MultiButton::MouseMove(Point p, dword keyflags)
{
    int h = HitButton(p.x);
    // The control's own tip serves for the value area, for no part, and for a button whose tip is
    // empty.
    SetTip(IsButtonIndex(h) && !buttons_[h].tip_.IsEmpty() ? buttons_[h].tip_ : tip_);
    if (h != hot_) {
        hot_ = h;
        Refresh();
    }
    // Brings pushed back in line with the flags of each move, so a state left over from elsewhere
    // does not last.
    bool held = keyflags & 0x800000;
    if (held != pushed_) {
        pushed_ = held;
        Refresh();
    }
}

void MultiButton::LeftDown(Point, dword)
{
    pushed_ = true;
    Refresh();
    // The press goes to the part found by the last MouseMove; the point passed here is not looked
    // at.
    if (hot_ == INT_MIN) {
        pushrect_ = Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
        return;
    }
    if (hot_ < 0)
        pushrect_ = GetScreenRect();
    else {
        int x, cx;
        ButtonSpan(hot_, x, cx);
        int border = IsTrivial() ? style_->trivialBorder : style_->border;
        // The span is in the control's coordinates and is shifted to the screen. With x 80, cx 20,
        // border 1 and height 24, the local rectangle is 80, 1 to 100, 23.
        pushrect_ = Rect(x, border, x + cx, GetSize().cy - border) + GetScreenView().TopLeft();
    }
    FlushPaint();
    // The pushed look is on the screen before a callback that opens a pop-up or a loop.
    if (hot_ == -1 || IsButtonIndex(hot_))
        RunPush(hot_);
}

void MultiButton::LeftUp(Point, dword)
{
    pushed_ = false;
    Refresh();
    FlushPaint();
    // Leaving the control or changing the list since the press has set hot to Null, and then no
    // click runs.
    if (hot_ == -1 || IsButtonIndex(hot_))
        RunClick(hot_);
}

void MultiButton::MouseLeave()
{
    // Pushed is left as it is; the next MouseMove sets it from the flags.
    hot_ = INT_MIN;
    Refresh();
}

void MultiButton::CancelInteraction()
{
    hot_ = INT_MIN;
    pushed_ = false;
    Refresh();
}

void MultiButton::PressButton(int i)
{
    if (!IsButtonIndex(i))
        return;
    hot_ = i;
    pushed_ = true;
    // The callback runs before the pressed look is painted, unlike in LeftDown. The Sleep that
    // follows blocks the calling thread, so no other input is handled by it in that time.
    RunPush(i);
    Refresh();
    FlushPaint();
    Sleep(50);
    // A push callback that changed the list has dropped hot: button i may be another one now.
    if (hot_ == i && IsButtonIndex(i))
        RunClick(i);
    hot_ = INT_MIN;
    pushed_ = false;
    Refresh();
    FlushPaint();
}

// Presses the value area, not the button MainButton returns. As -1 is no list index, the click
// runs even if the push callback changed the buttons.
void MultiButton::PressMain()
{
    hot_ = -1;
    pushed_ = true;
    RunPush(-1);
    Refresh();
    FlushPaint();
    Sleep(50);
    RunClick(-1);
    hot_ = INT_MIN;
    pushed_ = false;
    Refresh();
    FlushPaint();
}

}
