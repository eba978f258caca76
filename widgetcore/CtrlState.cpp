// Showing, enabling and editability, the modified-and-action helpers, and the state notifications
// with their process-wide hooks.
#include "Ctrl.h"

namespace Jov {

static Vector<Ctrl::StateHook>& StateHooks()
{
    static Vector<Ctrl::StateHook> hooks;
    return hooks;
}

// Both the old and the new appearance are repainted: the area is marked while the control still
// counts as visible, then again with the new flag.
void Ctrl::Show(bool show)
{
    if (visible_ == show)
        return;
    visible_ = true;
    fullrefresh_ = false;
    RefreshFrame();
    visible_ = show;
    fullrefresh_ = false;
    RefreshFrame();
    if (parent_)
        NotifyState(SHOW);
    if (top_)
        WndShow(show);
    if (inframe_)
        RelayoutParent();
}

void Ctrl::Enable(bool enable)
{
    if (enabled_ == enable)
        return;
    enabled_ = enable;
    if (top_)
        WndEnable(enable);
    if (!enable && parent_ && HasFocusDeep())
        FocusNextIn(GetTopCtrl(), false, false, false);
    RefreshFrame();
    NotifyState(ENABLE);
    SyncCaret();
}

Ctrl& Ctrl::SetEditable(bool editable)
{
    if (editable_ != editable) {
        editable_ = editable;
        RefreshFrame();
        NotifyState(EDITABLE);
    }
    return *this;
}

void ShowPair(Ctrl& a, Ctrl& b, bool show)
{
    a.Show(show);
    b.Show(show);
}

void HidePair(Ctrl& a, Ctrl& b)
{
    ShowPair(a, b, false);
}

void Ctrl::Update()
{
    SetModified();
    Updated();
}

void Ctrl::UpdateRefresh()
{
    Update();
    Refresh();
}

void Ctrl::UpdateAction()
{
    Update();
    FireAction();
}

void Ctrl::UpdateActionRefresh()
{
    Update();
    FireAction();
    Refresh();
}

Callback Ctrl::SetAction(Callback action)
{
    OnAction = action;
    return action;
}

void Ctrl::AppendAction(Callback action)
{
    OnAction.Chain(action);
}

const Value& Ctrl::AssignData(const Value& data)
{
    SetData(data);
    return data;
}

// A hook may add or remove hooks while it runs, so the list is indexed afresh on every step.
void Ctrl::NotifyState(int reason)
{
    Vector<StateHook>& hooks = StateHooks();
    for (int i = 0; i < hooks.GetCount(); i++)
        if (hooks[i](this, reason))
            return;
    StateDeep(reason);
}

void Ctrl::StateDeep(int reason)
{
    if (destroying_)
        return;
    StateChanged(reason);
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->StateDeep(reason);
        if (c->parent_ != this)
            break;
    }
}

void Ctrl::AddStateHook(StateHook hook)
{
    StateHooks().Add(hook);
}

void Ctrl::RemoveStateHook(StateHook hook)
{
    Vector<StateHook>& hooks = StateHooks();
    for (int i = 0; i < hooks.GetCount(); i++)
        if (hooks[i] == hook) {
            hooks.Remove(i);
            return;
        }
}

}
