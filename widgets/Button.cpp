#include "widgets/Button.h"

namespace Jov {

Button::Button() : style_(nullptr), monoimage_(false), kind_(NORMAL) {}

Button& Button::SetImage(const Image& image)
{
    image_ = image;
    monoimage_ = false;
    Refresh();
    return *this;
}

Button& Button::SetMonoImage(const Image& image)
{
    image_ = image;
    monoimage_ = true;
    Refresh();
    return *this;
}

Button& Button::SetStyle(const ButtonStyle& style)
{
    if (style_ != &style) {
        style_ = &style;
        Relayout();
        Refresh();
    }
    return *this;
}

Button& Button::SetAutoStyle()
{
    style_ = nullptr;
    Relayout();
    Refresh();
    return *this;
}

Button& Button::SetScrollStyle() { return SetStyle(ScrollStyle()); }

Button& Button::SetKind(Kind kind)
{
    if (image_.IsEmpty()) {
        const ButtonStyle& s = PickStyle();
        static Image ButtonStyle::* const images[] = {
            nullptr, &ButtonStyle::okImage, &ButtonStyle::cancelImage, &ButtonStyle::exitImage,
        };
        image_ = s.*images[kind];
    }
    kind_ = kind;
    Refresh();
    return *this;
}

const ButtonStyle& Button::PickStyle() const
{
    if (style_)
        return *style_;
    if (HasFocus())
        return OkStyle();
    if (kind_ == OK) {
        // The default look stays on the ok button unless another button of its window has the focus.
        const Button* f = dynamic_cast<const Button*>(FocusCtrl());
        if (!f || f == this || f->GetTopCtrl() != GetTopCtrl())
            return OkStyle();
    }
    return ButtonAutoStyle(*this);
}

void Button::Layout() { Transparent(PickStyle().transparent); }

int Button::PaintOverflow() const { return PickStyle().overpaint; }

void Button::MouseEnter(Point, dword) { Refresh(); }

void Button::MouseLeave()
{
    Refresh();
    EndPush();
}

bool Button::Key(dword key, int count)
{
    if (Pusher::Key(key, count))
        return true;
    if (key == KEY_ENTER) {
        KeyPush();
        return true;
    }
    if (key == (KEY_ENTER | KEY_UP))
        return FinishPush();
    return false;
}

// Enter belongs to ok and exit buttons, Escape to cancel and exit buttons; they reach here only when
// the focus control left the key alone.
bool Button::HotKey(dword key)
{
    if (Pusher::HotKey(key))
        return true;
    dword k = key & ~dword(KEY_UP);
    bool mine = k == KEY_ENTER ? kind_ == OK || kind_ == EXIT
              : k == KEY_ESCAPE ? kind_ == CANCEL || kind_ == EXIT
              : false;
    if (!mine)
        return false;
    if (!(key & KEY_UP)) {
        KeyPush();
        return true;
    }
    return IsKeyPushed() ? FinishPush() : true;
}

// Ok and exit buttons claim the mask 1, so a caption label in front of them picks no key for them.
dword Button::GetAccessKeys() const
{
    return kind_ == OK || kind_ == EXIT ? 1 : Pusher::GetAccessKeys();
}

void Button::AssignAccessKeys(dword used)
{
    if (kind_ == NORMAL)
        Pusher::AssignAccessKeys(used);
}

void Button::GotFocus()
{
    RefreshOkButtons(*GetTopCtrl());
    RefreshFocusMark();
}

void Button::LostFocus()
{
    RefreshOkButtons(*GetTopCtrl());
    Pusher::LostFocus();
}

void Button::RefreshOkButtons(Ctrl& top)
{
    for (Ctrl* c = top.GetFirstChild(); c; c = c->GetNext()) {
        Button* b = dynamic_cast<Button*>(c);
        if (b && b->kind_ == OK)
            b->Refresh();
        RefreshOkButtons(*c);
    }
}

}
