// The edit field against a Win32 EDIT control and the standard library: typing 1,000 characters at the
// end of a 100,000-character text (WM_CHAR sent to the focused field's window; the EDIT control gets
// the same messages with its limit raised; std::u16string::insert does the bare insertion), pasting
// 1 MB of text (against EM_REPLACESEL), and a key the field's key table leaves to its menu, which the
// key scanner rebuilds for it, against a direct call of the bound action; and a repaint of a long
// text scrolled to its end.
#include "Bench.h"

#include "widgets/EditField.h"

#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"

#include <algorithm>

#include <string>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

// Best of three runs of body, each after prepare, in nanoseconds per operation.
template <class P, class B>
double TimedAfter(long long operations, P prepare, B body)
{
    double best = 1e300;
    for (int i = 0; i < 3; i++) {
        prepare();
        double start = Seconds();
        body();
        double t = Seconds() - start;
        if (t < best)
            best = t;
    }
    return best * 1e9 / double(operations);
}

struct FieldHost {
    Ctrl      host;
    EditField field;

    FieldHost()
    {
        host.AddChild(&field);
        field.SetRect(0, 0, 300, EditField::StandardHeight());
        host.SetRect(Rect(0, 0, 320, 40));
        host.Create(nullptr, WS_POPUP, 0, false, SW_SHOWNOACTIVATE, false);
        field.SetFocus();
    }
};

HWND CreateEdit()
{
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_AUTOHSCROLL, 0, 60, 300, 24, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    ShowWindow(edit, SW_SHOWNOACTIVATE);
    return edit;
}

} // namespace

JOV_BENCH(editTyping)
{
    EnsureWindowLayer();
    const int n = 1000;
    WString base('x', 100000);
    FieldHost h;
    HWND hwnd = h.host.GetHWND();
    double field = TimedAfter(n, [&] {
        h.field.SetText(base);
        h.field.PlaceCursor(base.GetLength());
    }, [&] {
        for (int i = 0; i < n; i++)
            SendMessageW(hwnd, WM_CHAR, 'a' + i % 26, 1);
    });
    HWND edit = CreateEdit();
    std::wstring text(100000, L'x');
    double native = TimedAfter(n, [&] {
        SetWindowTextW(edit, text.c_str());
        SendMessageW(edit, EM_SETSEL, 100000, 100000);
    }, [&] {
        for (int i = 0; i < n; i++)
            SendMessageW(edit, WM_CHAR, 'a' + i % 26, 1);
    });
    DestroyWindow(edit);
    std::u16string s;
    double bare = TimedAfter(n, [&] { s.assign(100000, u'x'); }, [&] {
        for (int i = 0; i < n; i++)
            s.insert(s.size(), 1, char16_t('a' + i % 26));
    });
    Keep(s);
    Report("typing at the end of 100k characters, per key", field, "EDIT with WM_CHAR", native);
    Report("typing at the end of 100k characters, per key", field, "std::u16string::insert", bare);
}

JOV_BENCH(editPaste)
{
    EnsureWindowLayer();
    const int size = 1 << 20;
    WString big('p', size);
    FieldHost h;
    double field = TimedAfter(1, [&] { h.field.Clear(); }, [&] { h.field.PasteText(big); });
    HWND edit = CreateEdit();
    std::wstring text(size, L'p');
    double native = TimedAfter(1, [&] { SetWindowTextW(edit, L""); }, [&] {
        SendMessageW(edit, EM_REPLACESEL, FALSE, LPARAM(text.c_str()));
    });
    DestroyWindow(edit);
    Report("pasting 1 MB of text", field, "EDIT EM_REPLACESEL", native);
}

JOV_BENCH(editMenuKey)
{
    EnsureWindowLayer();
    const int n = 100000;
    FieldHost h;
    h.field.SetText("select all of this");
    double scanned = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            h.field.Key(0x30041, 1);
    });
    Callback direct = MakeCallback(&h.field, &EditField::SelectAll);
    double called = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            direct();
    });
    Report("Ctrl+A through the key scanner of the field's menu", scanned, "the bound action called", called);
}

// A repaint of a field holding 100,000 characters, scrolled to its end as after typing there, into an
// image, against ExtTextOutW of the characters the view shows.
JOV_BENCH(editPaint)
{
    EnsureWindowLayer();
    const int n = 2000;
    FieldHost h;
    h.field.SetText(WString('x', 100000));
    h.field.PlaceCursor(100000);
    Size sz = h.field.GetSize();
    ImageDraw w(sz);
    double field = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            h.field.Paint(w);
    });
    int shown = sz.cx / std::max(h.field.GetFont().CharWidth('x'), 1) + 1;
    std::wstring visible(shown, L'x');
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), sz.cx, sz.cy);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT r = {0, 0, sz.cx, sz.cy};
    double gdi = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            ExtTextOutW(dc, 2, 2, ETO_OPAQUE | ETO_CLIPPED, &r, visible.c_str(), UINT(shown), nullptr);
    });
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    Report("repainting a 100k-character field at its end", field, "ExtTextOutW of the shown text", gdi);
}
