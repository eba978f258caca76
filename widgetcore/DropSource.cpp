// The drop source of a drag from this program. OLE calls it from inside DoDragDrop's own loop, so it
// keeps the framework's events and timers running while a button is held, leaving the keys to OLE's
// loop: a key taken by the framework would never reach the drag (Escape would not end it). A loop
// that one of those events starts (a dialog, a menu) takes its own keys.
#include "DragDrop.h"
#include "Win32Layer.h"

namespace Jov {

STDMETHODIMP UDropSource::QueryContinueDrag(BOOL escape, DWORD keys)
{
    if (escape)
        return DRAGDROP_S_CANCEL;
    if (!(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
        return DRAGDROP_S_DROP;
    KeysLeftToSystemLoop leaveKeys;
    Ctrl::ProcessEvents();
    return S_OK;
}

STDMETHODIMP UDropSource::GiveFeedback(DWORD effect)
{
    Image cursor = move.IsEmpty() ? copy : move;
    if (effect & DROPEFFECT_COPY) {
        if (!copy.IsEmpty())
            cursor = copy;
    }
    else if (effect & DROPEFFECT_MOVE) {
        if (!move.IsEmpty())
            cursor = move;
    }
    else
        cursor = noDrop;
    Ctrl::OverrideCursor(cursor);
    return S_OK;
}

}
