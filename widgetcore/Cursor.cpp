// The mouse cursor: asked from the control under the mouse after every move, unless an override
// (the busy cursor, a drag) is installed. A cursor handle is made only when the image changes.
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Mouse.h"
#include "PlatformHelpers.h"

namespace Jov {

// The key state is read only when a control will be asked.
void Ctrl::SyncCursor()
{
    bool asks = GetMouseState().overrideCursor.IsEmpty() && GetCtrlGlobals().mouseCtrl;
    SyncCursor(asks ? CurrentMouseFlags() : 0);
}

void Ctrl::SyncCursor(dword keyflags)
{
    MouseState& m = GetMouseState();
    if (!m.overrideCursor.IsEmpty())
        SetCursorImage(m.overrideCursor);
    else if (Ctrl* mouse = GetCtrlGlobals().mouseCtrl)
        SetCursorImage(mouse->DispatchToCtrl(0x40, m.lastTargetPos, 0, keyflags));
    else
        SetCursorImage(Image::ArrowCursor());
}

// Images compare by the serial number of their data, so a control that answers the same image on
// every move costs no new handle.
void Ctrl::SetCursorImage(const Image& image)
{
    MouseState& m = GetMouseState();
    if (image.GetSerialId() == m.cursor.GetSerialId())
        return;
    m.cursor = image;
    HCURSOR previous = m.cursorHandle;
    m.cursorHandle = HCURSOR(ImageToHICON(image, true));
    ::SetCursor(m.cursorHandle);
    if (previous)
        DestroyCursor(previous);
}

Image Ctrl::OverrideCursor(const Image& image)
{
    MouseState& m = GetMouseState();
    Image previous = m.overrideCursor;
    m.overrideCursor = image;
    SyncCursor();
    if (!GetCtrlGlobals().mouseCtrl)
        ::SetCursor(m.cursorHandle);
    return previous;
}

}
