#include "widgets/Pusher.h"

#include "widgetcore/AccessKeys.h"

namespace Jov {

Pusher::Pusher() : state_(0), accesskey_(0), font_(DefaultFont())
{
    // Not a window's first focus control, and a caption in front lends it no access key.
    InitFocus(false);
}

String Pusher::GetLabelText() const { return label_; }
void   Pusher::RefreshPushState()   { Refresh(); }
void   Pusher::RefreshFocusMark()   { Refresh(); }
void   Pusher::RunAction()          { FireAction(); }

Pusher& Pusher::SetLabel(const char* text)
{
    accesskey_ = ParseAccessKey(text, label_);
    Refresh();
    return *this;
}

Pusher& Pusher::SetFont(Font font)
{
    font_ = font;
    Refresh();
    return *this;
}

Pusher& Pusher::SetClickFocus(bool b)
{
    state_ = b ? state_ | CLICKFOCUS : state_ & ~CLICKFOCUS;
    return *this;
}

int Pusher::GetVisualState() const
{
    if (!IsShownEnabled())
        return 3;
    if (IsPushed())
        return 2;
    return HasMouse() ? 1 : 0;
}

void Pusher::KeyPush()
{
    if (!IsEditable())
        return;
    if (state_ & KEYPUSHED) {
        OnRepeat.Invoke();
        return;
    }
    state_ |= PUSHED | KEYPUSHED;
    RefreshPushState();
    OnPush.Invoke();
}

void Pusher::EndPush()
{
    if (IsPushed())
        RefreshPushState();
    state_ &= ~(PUSHED | KEYPUSHED);
}

// The one place an action runs: the push must still be in progress, so a push that a leave, a lost
// focus or a taken capture ended fires nothing on the release that follows.
bool Pusher::FinishPush()
{
    if (!IsPushed())
        return false;
    EndPush();
    if (IsEditable())
        RunAction();
    return true;
}

void Pusher::PseudoPush()
{
    if (!IsEditable() || !IsEnabled())
        return;
    KeyPush();
    FlushPaint();
    // Long enough for the eye to catch the pressed look the flush just put on the screen.
    Sleep(50);
    FinishPush();
}

void Pusher::LeftDown(Point, dword)
{
    if (Ctrl::IsClickFocus() || IsClickFocus())
        SetFocus();
    if (!IsEditable())
        return;
    state_ |= PUSHED;
    RefreshPushState();
    OnPush.Invoke();
}

void Pusher::MouseMove(Point, dword keyflags)
{
    if (!IsEditable())
        return;
    bool down = keyflags & 0x800000;
    if (down == bool(state_ & PUSHED))
        return;
    state_ = down ? state_ | PUSHED : state_ & ~PUSHED;
    RefreshPushState();
}

void Pusher::LeftRepeat(Point, dword)
{
    if (IsEditable())
        OnRepeat.Invoke();
}

void Pusher::LeftUp(Point, dword)      { FinishPush(); }
void Pusher::MouseLeave()              { EndPush(); }
void Pusher::CancelInteraction()       { EndPush(); }

bool Pusher::Key(dword key, int)
{
    if (!IsEditable())
        return false;
    if (key == KEY_SPACE) {
        KeyPush();
        return true;
    }
    if (key == (KEY_SPACE | KEY_UP))
        return FinishPush();
    return false;
}

void Pusher::GotFocus() { RefreshFocusMark(); }

void Pusher::LostFocus()
{
    if (state_ & KEYPUSHED)
        EndPush();
    RefreshFocusMark();
}

// A key push outlives no move of the focus out of its window, whatever the notification was.
void Pusher::StateChanged(int)
{
    if (!(state_ & KEYPUSHED))
        return;
    const Ctrl* top = GetTopCtrl();
    if (top && !top->HasFocusDeep())
        EndPush();
}

bool Pusher::HotKey(dword key)
{
    if (!MatchAccessKey(accesskey_, key))
        return false;
    PseudoPush();
    return true;
}

dword Pusher::GetAccessKeys() const { return AccessKeyMask(accesskey_); }

void Pusher::AssignAccessKeys(dword used)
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
