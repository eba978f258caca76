// The one keyboard focus of the process: which control holds it, how it moves between controls and
// windows, the notifications of a change in their order, and the changes deferred while a control
// that holds the focus is being destroyed.
#include "CtrlGlobals.h"
#include "InputState.h"
#include "TopWindow.h"

#include "services/Log.h"

namespace Jov {

Ctrl* Ctrl::FocusCtrl()
{
    return GetCtrlGlobals().focusCtrl;
}

WeakPtr<Ctrl> Ctrl::FocusCtrlPtr()
{
    return GetCtrlGlobals().focusCtrl;
}

bool Ctrl::HasFocus() const
{
    return GetCtrlGlobals().focusCtrl == this;
}

Ctrl* Ctrl::GetFocusChildDeep() const
{
    Ctrl* focus = GetCtrlGlobals().focusCtrl;
    return IsParentOf(focus) ? focus : nullptr;
}

// A pop-up opened by a control (a drop-down list, a menu) keeps its owner's ancestors focused in
// this sense while it holds the real focus.
bool Ctrl::HasFocusDeep() const
{
    Ctrl* focus = GetCtrlGlobals().focusCtrl;
    if (focus == this || IsParentOf(focus))
        return true;
    Ctrl* active = GetActiveCtrl();
    return active && active->popup_ && IsParentOf(active->GetOwnerCtrl());
}

void Ctrl::SetClickFocus(bool b)
{
    GetFocusState().clickFocus = b;
}

bool Ctrl::IsClickFocus()
{
    return GetFocusState().clickFocus;
}

bool Ctrl::SetFocus()
{
    if (!wantfocus_ || !enabled_ || !IsVisible() || !IsOpen())
        return false;
    return ForceFocus();
}

bool Ctrl::ForceFocus()
{
    return ApplyFocus(this, true);
}

// The Win32 SetFocus of the window runs FocusFromWindow at once, which may already have moved the
// focus (to the window, or on to a control an Activate chose). The notifications of the change are
// therefore sent from the focus as it stands after that, and not at all when it already is ctrl:
// otherwise the control that got GotFocus inside the nested change would never get LostFocus, and the
// windows would be deactivated and activated twice.
bool Ctrl::ApplyFocus(Ctrl* ctrl, bool activate)
{
    if (IsUserLogEnabled())
        UserLogLine(6, String("SETFOCUS ") + DebugDescription(ctrl));
    CtrlGlobals& g = GetCtrlGlobals();
    GetFocusState().deferredFocus = nullptr;
    if (ctrl == g.focusCtrl)
        return true;
    if (!ctrl || !ctrl->IsOpen() || !ctrl->enabled_ || !ctrl->IsVisible())
        return false;
    WeakPtr<Ctrl> target = ctrl;
    // A pop-up's focus window is the TopWindow it belongs to: that window keeps the Win32 focus.
    Ctrl* topWindow = ctrl->GetTopWindow();
    WeakPtr<Ctrl> window = topWindow ? topWindow : ctrl->GetTopCtrl();
    if (!window->IsWindowFocused() && !window->WndSetFocus())
        return false;
    if (!target)
        return false;
    WeakPtr<Ctrl> old = g.focusCtrl;
    if (window)
        window->SetForeground();
    if (!target)
        return false;
    g.focusCtrl = target;
    g.focusWindow = window;
    if (old != target) {
        NotifyFocusLost(old, target);
        SyncActiveTop(old, target);
        NotifyFocusGained(old, target, activate);
    }
    if (window)
        g.lastFocusWindow = window;
    return true;
}

void Ctrl::NotifyFocusLost(WeakPtr<Ctrl> old, WeakPtr<Ctrl>)
{
    if (old && !old->destroying_) {
        old->NotifyState(FOCUS);
        if (old)
            old->LostFocus();
    }
    if (old && old->parent_ && !old->parent_->destroying_)
        old->parent_->ChildLostFocus();
    SyncCaret();
}

void Ctrl::SyncActiveTop(WeakPtr<Ctrl> old, WeakPtr<Ctrl> now)
{
    if (!old)
        return;
    WeakPtr<Ctrl> top = old->GetTopCtrl();
    if ((now && now->GetTopCtrl() == top) || top->destroying_)
        return;
    top->Deactivate();
    if (top)
        top->NotifyState(DEACTIVATE);
    if (top)
        top->ShowAccessKeysDeep(false);
}

void Ctrl::NotifyFocusGained(WeakPtr<Ctrl> old, WeakPtr<Ctrl> now, bool activate)
{
    CtrlGlobals& g = GetCtrlGlobals();
    if (activate && now && now == g.focusCtrl) {
        WeakPtr<Ctrl> top = now->GetTopCtrl();
        if ((!old || old->GetTopCtrl() != top) && !top->destroying_) {
            top->NotifyState(ACTIVATE);
            if (top)
                top->Activate();
            if (top)
                top->ShowAccessKeysDeep(top->AccessKeysVisible());
        }
    }
    if (now && now == g.focusCtrl && !now->destroying_) {
        now->GotFocus();
        if (now)
            now->NotifyState(FOCUS);
    }
    if (now && now == g.focusCtrl && now->parent_ && !now->parent_->destroying_)
        now->parent_->ChildGotFocus();
    SyncCaret();
}

void Ctrl::FocusFromWindow()
{
    CtrlGlobals& g = GetCtrlGlobals();
    WeakPtr<Ctrl> old = g.focusCtrl;
    WeakPtr<Ctrl> self = this;
    SyncActiveTop(old, self);
    if (!self)
        return;
    g.focusCtrl = this;
    g.focusWindow = this;
    NotifyFocusLost(old, self);
    NotifyFocusGained(old, self, true);
}

void Ctrl::FocusLostFromWindow()
{
    CtrlGlobals& g = GetCtrlGlobals();
    if (g.focusWindow != this)
        return;
    WeakPtr<Ctrl> old = g.focusCtrl;
    SyncActiveTop(old, nullptr);
    g.focusWindow = nullptr;
    g.focusCtrl = nullptr;
    NotifyFocusLost(old, nullptr);
}

void Ctrl::ProcessDeferredFocus()
{
    FocusState& f = GetFocusState();
    while (f.deferredChildLost.GetCount() || f.deferredFocus) {
        Vector<WeakPtr<Ctrl>> lost = f.deferredChildLost;
        f.deferredChildLost.Clear();
        for (WeakPtr<Ctrl>& c : lost)
            if (c)
                c->ChildLostFocus();
        if (Ctrl* c = f.deferredFocus)
            c->ForceFocus();
        f.deferredFocus = nullptr;
        SyncCaret();
    }
}

}
