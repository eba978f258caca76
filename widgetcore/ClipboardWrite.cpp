// Writing the system clipboard. The framework's utility window opens it, so that it becomes the owner
// Windows asks for delayed formats. Every writer opens and closes the clipboard itself; another
// program may hold it for a moment, so writers retry for about a third of a second, then give up and
// return false.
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

// Waits ms, answering meanwhile every message another thread or process sends to this thread's
// windows, and taking nothing else: the holder of the clipboard may be waiting for this thread, as
// one that asked the utility window for a delayed format does until it is rendered.
static void WaitAnsweringSentMessages(DWORD ms)
{
    DWORD start = GetTickCount();
    for (DWORD left = ms;;) {
        if (MsgWaitForMultipleObjectsEx(0, nullptr, left, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0)
            return;
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        DWORD waited = GetTickCount() - start;
        if (waited >= ms)
            return;
        left = ms - waited;
    }
}

// A wait after the last try would only delay the failure, so one more try follows the last wait.
bool OpenClipboardRetry()
{
    for (int delay = 10;; delay *= 2) {
        if (openClipboard(UtilityWindow()))
            return true;
        if (delay > 160)
            return false;
        WaitAnsweringSentMessages(DWORD(delay));
    }
}

// Two zero bytes follow the data, so that any text in it ends, 8-bit or 16-bit. An announcement
// without data succeeds with a null result too, which only the error code tells from a failure.
bool SetClipboardBytes(int code, const void* bytes, int length)
{
    if (!bytes) {
        SetLastError(ERROR_SUCCESS);
        return SetClipboardData(UINT(code), nullptr) || GetLastError() == ERROR_SUCCESS;
    }
    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, SIZE_T(length) + 2);
    if (!block)
        return false;
    byte* p = static_cast<byte*>(GlobalLock(block));
    if (!p) {
        GlobalFree(block);
        return false;
    }
    memcpy(p, bytes, size_t(length));
    p[length] = 0;
    p[length + 1] = 0;
    GlobalUnlock(block);
    if (SetClipboardData(UINT(code), block))
        return true;
    GlobalFree(block);
    return false;
}

bool PutClipboardFormat(int code, const void* bytes, int length)
{
    if (!OpenClipboardRetry())
        return false;
    bool written = SetClipboardBytes(code, bytes, length);
    CloseClipboard();
    return written;
}

bool ClearClipboard()
{
    DelayedClipRenderers().Clear();
    if (!OpenClipboardRetry())
        return false;
    bool emptied = EmptyClipboard();
    CloseClipboard();
    return emptied;
}

// A format that fails does not keep the others from being written.
bool AppendClipboard(const char* formats, const void* bytes, int length)
{
    bool written = true;
    for (const String& f : SplitByChar(formats, ';', true))
        written = PutClipboardFormat(ClipFormatCode(f), bytes, length) && written;
    return written;
}

bool AppendClipboard(const char* formats, const String& data)
{
    return AppendClipboard(formats, data.Begin(), data.GetLength());
}

bool AppendClipboardDelayed(const char* formats, const Value& data, ClipItem::Render render)
{
    bool written = true;
    for (const String& f : SplitByChar(formats, ';', true)) {
        int code = ClipFormatCode(f);
        DelayedClipRenderers().GetAdd(code) = ClipItem(data, render);
        written = PutClipboardFormat(code, nullptr, 0) && written;
    }
    return written;
}

bool AppendClipboardText(const String& text)
{
    return AppendClipboard("text", ToSystemCodePage(text));
}

bool AppendClipboardWText(const WString& text)
{
    bool narrow = AppendClipboardText(text.ToNarrow());
    return AppendClipboard("wtext", text.Begin(), 2 * text.GetLength()) && narrow;
}

bool WriteClipboardWText(const WString& text)
{
    bool cleared = ClearClipboard();
    return AppendClipboardWText(text) && cleared;
}

bool AppendClipboardImage(const Image& img)
{
    if (img.IsEmpty())
        return true;
    bool typed = AppendClipboardDelayed(ImageClipFormatName(), img, RenderImageClip);
    return AppendClipboardDelayed("dib", img, RenderDibClip) && typed;
}

}
