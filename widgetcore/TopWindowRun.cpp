// The modal loop of a top-level window and the modality around it: the other windows are disabled as
// controls (a disabled top-level control refuses activation; no native window is disabled) and
// enabled again through weak pointers, last first, so that a window destroyed meanwhile is skipped.
#include "TopWindow.h"
#include "Win32Window.h"

#include "services/Null.h"

namespace Jov {

Vector<WeakPtr<Ctrl>> DisableOtherWindows(const Vector<Ctrl*>& candidates, Ctrl* window)
{
    Vector<WeakPtr<Ctrl>> disabled;
    for (Ctrl* c : candidates)
        if (c && c->IsEnabled() && !IsInOwnerChain(c, window)) {
            c->Disable();
            disabled.Add(c);
        }
    return disabled;
}

void EnableCtrls(Vector<WeakPtr<Ctrl>>& disabled)
{
    for (int i = disabled.GetCount() - 1; i >= 0; i--)
        if (Ctrl* c = disabled[i])
            c->Enable();
}

static void CollectOwned(Ctrl* owner, const Vector<Ctrl*>& tops, Vector<Ctrl*>& list)
{
    if (!owner->InLoop())
        list.Add(owner);
    for (Ctrl* c : tops)
        if (c->GetOwner() == owner)
            CollectOwned(c, tops, list);
}

void CollectOwnedTree(Ctrl* main, Vector<Ctrl*>& list)
{
    CollectOwned(main, Ctrl::GetTopCtrls(), list);
}

// Application-modal: every top-level control. Otherwise the windows running modal loops and the
// whole ownership tree of the window's main window (which is the window itself when it has no owner).
static Vector<Ctrl*> ModalCandidates(const TopWindow& window, bool appmodal)
{
    Vector<Ctrl*> tops = Ctrl::GetTopCtrls();
    if (appmodal)
        return tops;
    Vector<Ctrl*> list;
    for (Ctrl* c : tops)
        if (c->InLoop())
            list.Add(c);
    if (TopWindow* main = window.GetMainWindow())
        CollectOwnedTree(main, list);
    return list;
}

// A nested Run on the same window keeps the outer loop's flag and code. A window destroyed inside its
// loop has ended the loop with 1; after that only what lives on this stack frame is touched.
int TopWindow::Run(bool appmodal)
{
    WeakPtr<Ctrl> self = this;
    if (!IsOpen())
        OpenWithActiveOwner();
    if (!IsShown())
        Show();
    bool wasInLoop = inloop_;
    int  oldcode = exitcode_;
    exitcode_ = Null;
    Vector<WeakPtr<Ctrl>> disabled = DisableOtherWindows(ModalCandidates(*this, appmodal), this);
    EventLoop(this);
    EnableCtrls(disabled);
    if (!self)
        return 1;
    int code = exitcode_;
    inloop_ = wasInLoop;
    exitcode_ = oldcode;
    return code;
}

int TopWindow::RunAndClose()
{
    WeakPtr<Ctrl> self = this;
    int code = Run(false);
    if (self)
        Close();
    return code;
}

void ModalGuard::Begin(Ctrl* window, bool restoreOnlyIfForeground)
{
    oldfocus_ = Ctrl::FocusCtrl();
    restoreOnlyIfForeground_ = restoreOnlyIfForeground;
    disabled_ = DisableOtherWindows(Ctrl::GetTopWindows(), window);
}

void ModalGuard::End()
{
    EnableCtrls(disabled_);
    Ctrl* focus = oldfocus_;
    if (focus && (!restoreOnlyIfForeground_ || focus->IsForeground()))
        focus->ForceFocus();
    disabled_.Clear();
    oldfocus_ = nullptr;
}

}
