/*
 * Feeds RTF to a hidden rich-edit window and measures it by messages alone. StreamIn lends the
 * caller's string to a callback that the control calls for one piece after another, and the page
 * count and last position are then read from that same window. IsOpen must hold before the other
 * methods are used, since they send to the window without checking it.
 */
#include "RichEditBaseline.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace JovBench {

namespace {

struct Reading {
    const std::string* text;
    size_t             at;
};

// Reports zero bytes once the text is used up, which ends the stream. The position never passes
// the size, so the subtraction can't wrap.
DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done)
{
    Reading& r = *reinterpret_cast<Reading*>(cookie);
    size_t n = std::min(size_t(size), r.text->size() - r.at);
    memcpy(buffer, r.text->data() + r.at, n);
    r.at += n;
    *done = LONG(n);
    return 0;
}

}

RichEditBaseline::RichEditBaseline()
    : module_(LoadLibraryW(L"riched20.dll")), hwnd_(nullptr), dc_(CreateCompatibleDC(nullptr))
{
    if (!module_)
        return;
    hwnd_ = CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP | ES_MULTILINE | WS_VSCROLL, 0, 0, 800, 600, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hwnd_)
        SendMessageW(hwnd_, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
}

RichEditBaseline::~RichEditBaseline()
{
    // The window goes before the library, which holds the code of its window procedure.
    if (hwnd_)
        DestroyWindow(hwnd_);
    DeleteDC(dc_);
    if (module_)
        FreeLibrary(module_);
}

bool RichEditBaseline::StreamIn(const std::string& rtf)
{
    Reading r = { &rtf, 0 };
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&r);
    stream.pfnCallback = ReadRtf;
    return SendMessageW(hwnd_, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream)) > 0;
}

int RichEditBaseline::GetLength()
{
    GETTEXTLENGTHEX query = { GTL_NUMCHARS, 1200 };
    return int(SendMessageW(hwnd_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

int RichEditBaseline::FormatPages(int widthTwips, int heightTwips)
{
    FORMATRANGE range = {};
    range.hdc = range.hdcTarget = dc_;
    range.rc = { 0, 0, widthTwips, heightTwips };
    range.rcPage = range.rc;
    range.chrg.cpMin = 0;
    range.chrg.cpMax = -1;
    int length = GetLength();
    int pages = 0;
    while (range.chrg.cpMin < length) {
        LONG next = LONG(SendMessageW(hwnd_, EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range)));
        // A page that takes no characters would repeat forever, so the count is given up.
        if (next <= range.chrg.cpMin) {
            pages = 0;
            break;
        }
        pages++;
        range.chrg.cpMin = next;
    }
    // A null range makes the control drop the formatting data it cached for the device.
    SendMessageW(hwnd_, EM_FORMATRANGE, FALSE, 0);
    return pages;
}

int RichEditBaseline::LastCharY()
{
    POINTL p = {};
    SendMessageW(hwnd_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), GetLength() - 1);
    return int(p.y);
}

}
