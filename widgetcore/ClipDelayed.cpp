// Delayed rendering: a format announced without data is rendered when another program asks for it
// (WM_RENDERFORMAT reaches the utility window, which owns the clipboard), forgotten when another
// program empties the clipboard (WM_DESTROYCLIPBOARD), and rendered all together at exit, so that
// what was copied outlives the program.
#include "ClipInternal.h"
#include "Win32Layer.h"

namespace Jov {

HashMap<int, ClipItem>& DelayedClipRenderers()
{
    static HashMap<int, ClipItem> renderers;
    return renderers;
}

static const bool delayedRenderersMade = (DelayedClipRenderers(), true);

// Windows holds the clipboard open while it asks.
void RenderDelayedClipFormat(int code)
{
    int i = DelayedClipRenderers().Find(code);
    if (i < 0)
        return;
    // A copy: the renderer is the program's own code and may change the map.
    ClipItem item = DelayedClipRenderers()[i];
    String bytes = item.Rendered();
    SetClipboardBytes(code, bytes.Begin(), bytes.GetLength());
}

void ForgetDelayedClipFormats()
{
    DelayedClipRenderers().Clear();
}

void RenderPendingClipFormats()
{
    if (DelayedClipRenderers().IsEmpty() || !OpenClipboard(UtilityWindow()))
        return;
    Vector<int> codes;
    for (int i = 0; i < DelayedClipRenderers().GetCount(); i++)
        codes.Add(DelayedClipRenderers().GetKey(i));
    for (int code : codes)
        RenderDelayedClipFormat(code);
    CloseClipboard();
}

bool ClipboardWindowMessage(UINT message, WPARAM wParam, LRESULT& result)
{
    switch (message) {
    case WM_RENDERFORMAT:
        RenderDelayedClipFormat(int(wParam));
        break;
    case WM_DESTROYCLIPBOARD:
        ForgetDelayedClipFormats();
        break;
    default:
        return false;
    }
    result = 0;
    return true;
}

}
