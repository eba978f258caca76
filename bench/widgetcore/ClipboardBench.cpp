// The clipboard against bare Win32: round trips of 1 MB of UTF-16 text through WriteClipboardWText
// and ReadClipboardWText (which also write and convert the 8-bit twin) against OpenClipboard,
// EmptyClipboard, SetClipboardData and GetClipboardData of the wide text alone; and the decoding of a
// 1000 x 1000 32-bit "dib" against StretchDIBits into a DIB section made by hand. The clipboard is the
// session's: another process that empties it meanwhile makes a read come back short, and the run stops
// rather than time a round trip that did not happen.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgetcore/Clip.h"
#include "widgetcore/Ctrl.h"

#include "foundation/StringBuilder.h"

#include <cstring>

using namespace Jov;
using namespace JovBench;

namespace {

WString MegabyteOfText()
{
    WString text;
    const wchar* line = L"The quick brown fox jumps over the lazy dog, caf\u00e9 cr\u00e8me \u20ac 42.\r\n";
    while (text.GetLength() < 512 * 1024)
        text += line;
    return WString(text.Begin(), 512 * 1024);
}

void RawRoundTrip(HWND owner, const WString& text, Vector<wchar>& back)
{
    SIZE_T bytes = SIZE_T(text.GetLength() + 1) * 2;
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(block), text.Begin(), bytes);
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
    }
    if (OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            const wchar* p = static_cast<const wchar*>(GlobalLock(data));
            int n = int(GlobalSize(data) / 2);
            back.Resize(n);
            memcpy(back.Begin(), p, size_t(n) * 2);
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
}

String DibOf(int cx, int cy)
{
    BITMAPINFOHEADER h = TopDownBitmap32(cx, cy).bmiHeader;
    StringBuilder b;
    b.Append(reinterpret_cast<const char*>(&h), sizeof(h));
    for (int i = 0; i < cx * cy; i++) {
        dword v = dword(i) * 2654435761u;
        b.Append(reinterpret_cast<const char*>(&v), 4);
    }
    return String(b);
}

// True when every row was copied.
bool DibByHand(const String& dib, int cx, int cy)
{
    BITMAPINFO info = TopDownBitmap32(cx, cy);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    int rows = StretchDIBits(dc, 0, 0, cx, cy, 0, 0, cx, cy, dib.Begin() + sizeof(BITMAPINFOHEADER),
                             reinterpret_cast<const BITMAPINFO*>(dib.Begin()), DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    Keep(static_cast<const byte*>(bits)[cx * cy * 2]);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return rows == cy;
}

}

JOV_BENCH(clipboard)
{
    EnsureWindowLayer();
    const int trips = 100;
    WString text = MegabyteOfText();
    int whole = 0;
    double framework = NsPerOp(trips, [&] {
        for (int i = 0; i < trips; i++) {
            WriteClipboardWText(text);
            whole += ReadClipboardWText().GetLength() == text.GetLength();
        }
    });
    RequireWork(whole == LastRunCount() * trips, "every framework round trip brought the text back");
    HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    Vector<wchar> back;
    whole = 0;
    double raw = NsPerOp(trips, [&] {
        for (int i = 0; i < trips; i++) {
            back.Clear();
            RawRoundTrip(owner, text, back);
            whole += back.GetCount() == text.GetLength() + 1;
        }
    });
    RequireWork(whole == LastRunCount() * trips, "every raw round trip brought the text back");
    DestroyWindow(owner);
    Report("1 MB UTF-16 round trip (both texts)", framework, "raw wide text only", raw);

    const int side = 1000;
    const int decodes = 20;
    String dib = DibOf(side, side);
    int decoded = 0;
    double decode = NsPerOp(decodes, [&] {
        for (int i = 0; i < decodes; i++)
            decoded += ReadDibImage(dib).GetWidth() == side;
    });
    RequireWork(decoded == LastRunCount() * decodes, "ReadDibImage decoded every dib");
    decoded = 0;
    double byHand = NsPerOp(decodes, [&] {
        for (int i = 0; i < decodes; i++)
            decoded += DibByHand(dib, side, side);
    });
    RequireWork(decoded == LastRunCount() * decodes, "StretchDIBits copied every row of every dib");
    Report("1000 x 1000 32-bit dib decoded", decode, "StretchDIBits into a DIB section", byHand);
}
