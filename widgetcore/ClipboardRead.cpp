// Reading the system clipboard. Readers try to open it once: a paste that finds the clipboard busy
// gets nothing rather than waiting.
#include "ClipInternal.h"
#include "Ctrl.h"

namespace Jov {

// What a String can hold; a larger block from another program is cut there.
static const SIZE_T maxBlockBytes = 0x7FFFFFFF - 64;

String ReadGlobalBlock(HGLOBAL block)
{
    const void* p = GlobalLock(block);
    if (!p)
        return String();
    SIZE_T size = GlobalSize(block);
    String s(static_cast<const char*>(p), int(size < maxBlockBytes ? size : maxBlockBytes));
    GlobalUnlock(block);
    return s;
}

String ReadClipboard(const char* format)
{
    int code = ClipFormatCode(format);
    if (!OpenClipboard(nullptr))
        return String();
    String s;
    if (HANDLE data = GetClipboardData(UINT(code)))
        s = ReadGlobalBlock(data);
    CloseClipboard();
    return s;
}

String ReadClipboardText()
{
    return TextBeforeZero(ReadClipboard("text"));
}

WString ReadClipboardWText()
{
    return WideTextBeforeZero(ReadClipboard("wtext"));
}

bool IsClipboardTextAvailable()
{
    return IsClipboardFormatAvailable(CF_TEXT);
}

bool IsClipboardAvailable(const char* format)
{
    return IsClipboardFormatAvailable(UINT(ClipFormatCode(format)));
}

Image ReadClipboardImage()
{
    ClipOffer offer = Ctrl::ClipboardOffer();
    return GetClipImage(offer);
}

}
