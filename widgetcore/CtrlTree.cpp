// The control tree: construction, linking and unlinking children with their notifications,
// preparing a subtree for removal, closing and destruction.
#include "Ctrl.h"
#include "CtrlFrame.h"
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Timer.h"

#include "services/Log.h"

namespace Jov {

// The positions are those SetRect(0, 0, 0, 0) stores; they are set directly because a new control
// has no parent and no window, so storing them would only compute the same empty rectangle and
// notify hooks about a control that is not yet built.
Ctrl::Ctrl()
    : parent_(nullptr), top_(nullptr), exitcode_(0), prev_(nullptr), next_(nullptr),
      firstchild_(nullptr), lastchild_(nullptr), hpos_(AxisPos::Leading(0, 0)),
      vpos_(AxisPos::Leading(0, 0)), overpaint_(0)
{
    unicode_ = false;
    fullrefresh_ = false;
    transparent_ = false;
    visible_ = true;
    enabled_ = true;
    wantfocus_ = true;
    initfocus_ = true;
    editable_ = true;
    modified_ = false;
    ignoremouse_ = false;
    inframe_ = false;
    inloop_ = false;
    isopen_ = false;
    popup_ = false;
    backpaint_ = 2;
    clipchildren_ = false;
    akv_ = false;
    destroying_ = false;
    frames_.Add(Frame(&NullFrame()));
}

// Children are detached, not destroyed: their owners destroy them. The timer range covers the Ctrl
// part only, so the timers of members of a derived widget outside it are theirs to stop. The weak
// pointer record is let go last, by the PteBase destructor.
Ctrl::~Ctrl()
{
    destroying_ = true;
    while (firstchild_)
        RemoveChild(firstchild_);
    if (parent_)
        parent_->RemoveChild(this);
    Ctrl::Close();
    StopTimedCallbacksInRange(this, reinterpret_cast<char*>(this) + sizeof(Ctrl));
}

void Ctrl::AddChild(Ctrl* child)
{
    InsertChildAfter(child, lastchild_);
}

void Ctrl::AddChildBefore(Ctrl* child, Ctrl* before)
{
    InsertChildAfter(child, before ? before->prev_ : lastchild_);
}

void Ctrl::InsertChildAfter(Ctrl* child, Ctrl* after)
{
    if (!child || child == after)
        return;
    bool arriving = true;
    if (child->parent_ == this) {
        RemoveChildLink(child);
        arriving = false;
    }
    else if (child->parent_)
        child->parent_->RemoveChild(child);

    child->parent_ = this;
    Ctrl* next = after ? after->next_ : firstchild_;
    child->prev_ = after;
    child->next_ = next;
    if (after)
        after->next_ = child;
    else
        firstchild_ = child;
    if (next)
        next->prev_ = child;
    else
        lastchild_ = child;

    child->CancelInteractionDeep();
    if (arriving) {
        child->UpdateRect();
        child->RefreshFrame();
    }
    ChildAdded(child);
    child->ParentChanged();
    if (arriving && child->IsOpen())
        child->NotifyState(OPEN);
    // No control owns a native child window, so the clip-children state never changes here.
}

void Ctrl::RemoveChild(Ctrl* child)
{
    if (!child || child->parent_ != this)
        return;
    child->RefreshFrame();
    RemoveChildLink(child);
    child->ParentChanged();
    if (IsOpen())
        child->NotifyState(CLOSE);
}

void Ctrl::RemoveChildLink(Ctrl* child)
{
    if (!child || child->parent_ != this)
        return;
    ChildRemoved(child);
    child->PrepareRemoval();
    child->parent_ = nullptr;
    if (child->prev_)
        child->prev_->next_ = child->next_;
    else
        firstchild_ = child->next_;
    if (child->next_)
        child->next_->prev_ = child->prev_;
    else
        lastchild_ = child->prev_;
    child->prev_ = child->next_ = nullptr;
}

void Ctrl::Detach()
{
    if (parent_)
        parent_->RemoveChild(this);
}

// A pop-up that leaves with the focus gives it back to the window it was opened over.
static void FocusOwnerOfPopUp(Ctrl* popup)
{
    Ctrl* owner = popup->IsPopUp() ? popup->GetOwner() : nullptr;
    if (owner && owner->IsEnabled())
        owner->FocusFromWindow();
}

// While a control is destroyed no notification may reach it or what it holds: the parent takes the
// focus after the current message, and the destroyed control can no longer be chosen.
static void DeferFocusOutOfDestroyed(Ctrl* c)
{
    if (Ctrl* parent = c->GetParent()) {
        FocusState& f = GetFocusState();
        f.deferredFocus = parent;
        f.deferredChildLost.Add(parent);
    }
    else
        FocusOwnerOfPopUp(c);
    c->WantFocus(false);
}

// The control stays: the focus goes to its parent, and the control refuses the focus meanwhile so
// that it cannot come back into it.
static void MoveFocusOutOfRemoved(Ctrl* c)
{
    CtrlGlobals& g = GetCtrlGlobals();
    WeakPtr<Ctrl> old = g.focusCtrl;
    g.focusCtrl = nullptr;
    Ctrl::NotifyFocusLost(old, nullptr);
    Ctrl* parent = c->GetParent();
    if (!parent) {
        FocusOwnerOfPopUp(c);
        return;
    }
    bool wantfocus = c->IsWantFocus();
    c->WantFocus(false);
    WeakPtr<Ctrl> self = c;
    Ctrl::ApplyFocus(parent, true);
    if (self)
        c->WantFocus(wantfocus);
}

void Ctrl::PrepareRemoval()
{
    if (!IsOpen())
        return;
    ReleaseCaptureIfHolder();
    CancelInteractionDeep();
    CtrlGlobals& g = GetCtrlGlobals();
    Ctrl* mouse = g.mouseCtrl;
    if (mouse && (mouse == this || IsParentOf(mouse)))
        g.mouseCtrl = nullptr;
    Ctrl* focus = g.focusCtrl;
    if (!focus || (focus != this && !IsParentOf(focus)))
        return;
    if (destroying_)
        DeferFocusOutOfDestroyed(this);
    else
        MoveFocusOutOfRemoved(this);
    SyncCaret();
}

void Ctrl::CancelInteractionDeep()
{
    CancelInteraction();
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->CancelInteractionDeep();
        if (c->parent_ != this)
            break;
    }
}

int Ctrl::GetChildCount() const
{
    int n = 0;
    for (const Ctrl* c = firstchild_; c; c = c->next_)
        n++;
    return n;
}

Ctrl* Ctrl::GetTopCtrl()
{
    Ctrl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c;
}

const Ctrl* Ctrl::GetTopCtrl() const
{
    return const_cast<Ctrl*>(this)->GetTopCtrl();
}

bool Ctrl::IsParentOf(const Ctrl* c) const
{
    for (c = c ? c->parent_ : nullptr; c; c = c->parent_)
        if (c == this)
            return true;
    return false;
}

bool Ctrl::IsVisible() const
{
    for (const Ctrl* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

bool Ctrl::IsOpen() const
{
    const Ctrl* q = GetTopCtrl();
    return q->GetHWND() && q->isopen_;
}

// Destroying the window may report the control hidden; the flag it had is kept.
void Ctrl::Close()
{
    if (!GetTopCtrl()->top_)
        return;
    PrepareRemoval();
    if (parent_)
        return;
    NotifyState(CLOSE);
    if (IsUserLogEnabled())
        UserLogLine(String("CLOSE ") + DebugDescription(this));
    bool wasVisible = visible_;
    DestroyNativeWindow();
    visible_ = wasVisible;
    popup_ = false;
}

}
