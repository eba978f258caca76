// The nested loop of a local interaction.
#include "LocalLoop.h"

namespace Jov {

// A master destroyed during the loop has already detached this control from itself; the focus goes
// back only to a control that still exists.
void LocalLoop::Run()
{
    Ctrl* master = master_;
    if (!master)
        return;
    master->AddChild(this);
    WeakPtr<Ctrl> focus = FocusCtrl();
    SetCapture();
    ForceFocus();
    EventLoop(this);
    if (master_)
        Detach();
    if (focus)
        focus->ForceFocus();
}

}
