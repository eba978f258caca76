// The caret follows the focus: the focus control's caret rectangle, clipped by its view and by every
// ancestor, is kept as the one system caret of the thread, in the focus control's window.
#include "Caret.h"
#include "CtrlGlobals.h"
#include "InputState.h"
#include "RectHelpers.h"

namespace Jov {

// Stored as x, y, width and height.
void Ctrl::SetCaret(int x, int y, int cx, int cy)
{
    caret_ = Rect16(short(x), short(y), short(cx), short(cy));
    SyncCaret();
}

void Ctrl::SetCaret(const Rect& r)
{
    SetCaret(r.left, r.top, r.GetWidth(), r.GetHeight());
}

Rect Ctrl::GetCaret() const
{
    return Rect(caret_.left, caret_.top, caret_.left + caret_.right, caret_.top + caret_.bottom);
}

// The caret's screen rectangle as the focus control shows it; empty when hidden or clipped away.
static Rect VisibleCaret(Ctrl* focus)
{
    if (!focus || !focus->IsVisible())
        return Rect();
    Rect view = focus->GetScreenView();
    Rect r = (focus->GetCaret() + view.TopLeft()) & view;
    for (Ctrl* c = focus; c->GetParent(); c = c->GetParent())
        r.Intersect(c->InFrame() ? c->GetParent()->GetScreenRect() : c->GetParent()->GetScreenView());
    return r.IsEmpty() ? Rect() : r;
}

void Ctrl::SyncCaret()
{
    CtrlGlobals& g = GetCtrlGlobals();
    FocusState& f = GetFocusState();
    Ctrl* focus = g.focusCtrl;
    Rect r = VisibleCaret(focus);
    if (g.caretCtrl == focus && r == f.caretRect)
        return;
    WndDestroyCaret();
    if (focus && !r.IsEmpty())
        focus->GetTopCtrl()->WndCreateCaret(r);
    g.caretCtrl = focus;
    f.caretRect = r;
}

void Ctrl::RefreshCaretArea()
{
    if (Ctrl* c = GetCtrlGlobals().caretCtrl)
        c->Refresh(c->GetCaret());
}

void Ctrl::WndCreateCaret(const Rect& screen)
{
    HWND hwnd = GetHWND();
    if (!hwnd)
        return;
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    CreateCaret(hwnd, nullptr, screen.GetWidth(), screen.GetHeight());
    SetCaretPos(screen.left - origin.x, screen.top - origin.y);
    ShowCaret(hwnd);
}

void Ctrl::WndDestroyCaret()
{
    DestroyCaret();
}

void DestroyCaretOfWindow(Ctrl& top)
{
    Ctrl* caret = GetCtrlGlobals().caretCtrl;
    if (!caret || caret->GetTopCtrl() != &top)
        return;
    Ctrl::WndDestroyCaret();
    ForgetCaretCtrl();
}

CaretHiddenOver::CaretHiddenOver(Ctrl& top, const Rect& screenArea)
    : hidden_(nullptr)
{
    Ctrl* focus = GetCtrlGlobals().focusCtrl;
    HWND hwnd = top.GetHWND();
    if (hwnd && focus && focus->GetTopCtrl() == &top &&
        GetFocusState().caretRect.Intersects(screenArea) && HideCaret(hwnd))
        hidden_ = hwnd;
}

CaretHiddenOver::~CaretHiddenOver()
{
    if (hidden_)
        ShowCaret(hidden_);
}

}
