// Writing the system clipboard. The framework's utility window opens it, so that it becomes the owner
// Windows asks for delayed formats. Every writer opens and closes the clipboard itself; another
// program may hold it for a moment, so writers retry for about a third of a second, then give up
// silently.
#include "ClipInternal.h"
#include "Win32Layer.h"

#include "foundation/CodePage.h"
#include "foundation/TextSplit.h"

#include <cstring>

namespace Jov {

static ClipboardOpener openClipboard = OpenClipboard;

void SetClipboardOpener(ClipboardOpener open)
{
    openClipboard = open ? open : OpenClipboard;
}

// A sleep after the last try would only delay the failure, so one more try follows the last sleep.
bool OpenClipboardRetry()
{
    for (int delay = 10;; delay *= 2) {
        if (openClipboard(UtilityWindow()))
            return true;
        if (delay > 160)
            return false;
        Sleep(DWORD(delay));
    }
}

// Two zero bytes follow the data, so that any text in it ends, 8-bit or 16-bit.
void SetClipboardBytes(int code, const void* bytes, int length)
{
    if (!bytes) {
        SetClipboardData(UINT(code), nullptr);
        return;
    }
    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, SIZE_T(length) + 2);
    if (!block)
        return;
    byte* p = static_cast<byte*>(GlobalLock(block));
    if (!p) {
        GlobalFree(block);
        return;
    }
    memcpy(p, bytes, size_t(length));
    p[length] = 0;
    p[length + 1] = 0;
    GlobalUnlock(block);
    if (!SetClipboardData(UINT(code), block))
        GlobalFree(block);
}

void PutClipboardFormat(int code, const void* bytes, int length)
{
    if (!OpenClipboardRetry())
        return;
    SetClipboardBytes(code, bytes, length);
    CloseClipboard();
}

void ClearClipboard()
{
    DelayedClipRenderers().Clear();
    if (!OpenClipboardRetry())
        return;
    EmptyClipboard();
    CloseClipboard();
}

void AppendClipboard(const char* formats, const void* bytes, int length)
{
    for (const String& f : SplitByChar(formats, ';', true))
        PutClipboardFormat(ClipFormatCode(f), bytes, length);
}

void AppendClipboard(const char* formats, const String& data)
{
    AppendClipboard(formats, data.Begin(), data.GetLength());
}

void AppendClipboardDelayed(const char* formats, const Value& data, ClipItem::Render render)
{
    for (const String& f : SplitByChar(formats, ';', true)) {
        int code = ClipFormatCode(f);
        DelayedClipRenderers().GetAdd(code) = ClipItem(data, render);
        PutClipboardFormat(code, nullptr, 0);
    }
}

void AppendClipboardText(const String& text)
{
    AppendClipboard("text", ToSystemCodePage(text));
}

void AppendClipboardWText(const WString& text)
{
    AppendClipboardText(text.ToNarrow());
    AppendClipboard("wtext", text.Begin(), 2 * text.GetLength());
}

void WriteClipboardWText(const WString& text)
{
    ClearClipboard();
    AppendClipboardWText(text);
}

void AppendClipboardImage(const Image& img)
{
    if (img.IsEmpty())
        return;
    AppendClipboardDelayed(ImageClipFormatName(), img, RenderImageClip);
    AppendClipboardDelayed("dib", img, RenderDibClip);
}

}
