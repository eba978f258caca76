// The edit field against a Win32 EDIT control (Wine's own, under Wine) and the standard library:
// typing 1,000 characters at the end of texts of 10^3, 10^4 and 10^5 characters (WM_CHAR sent to the
// focused field's window; the EDIT control gets the same messages with its limit raised, fewer of
// them on the longer texts, where each costs it milliseconds; std::u16string::insert does the bare
// insertion), with the growth of the field's cost per key from the shortest text to the longest;
// pasting 1 MB of text (against EM_REPLACESEL), and a key the field's key table leaves to its menu,
// which the key scanner rebuilds for it, against a direct call of the bound action; and a repaint of
// a long text scrolled to its end.
#include "bench/widgetcore/WindowLayer.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/EditField.h"

#include "widgetcore/Win32Layer.h"

#include "draw/ImageDraw.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace Jov;
using namespace JovBench;

namespace {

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

// Each run starts after one key typed: the text's own copy, made by the first edit after SetText
// (which shares the text it is given), and its first growth come once per text, not per key.
JOV_BENCH(editTyping)
{
    EnsureWindowLayer();
    const int keys = 1000;
    const int lengths[3] = { 1000, 10000, 100000 };
    FieldHost h;
    HWND hwnd = h.host.GetHWND();
    HWND edit = CreateEdit();
    double field[3];
    for (int k = 0; k < 3; k++) {
        int len = lengths[k];
        WString base('x', len);
        field[k] = NsPerOpAfter(keys, [&] {
            h.field.SetText(base);
            h.field.PlaceCursor(len);
            SendMessageW(hwnd, WM_CHAR, 'a', 1);
        }, [&] {
            for (int i = 0; i < keys; i++)
                SendMessageW(hwnd, WM_CHAR, 'a' + i % 26, 1);
        });
        RequireWork(h.field.GetLength() == len + 1 + keys, "the field took the typed keys");
        int editKeys = keys * lengths[0] / len;
        std::wstring text(len, L'x');
        double native = NsPerOpAfter(editKeys, [&] {
            SetWindowTextW(edit, text.c_str());
            SendMessageW(edit, EM_SETSEL, len, len);
            SendMessageW(edit, WM_CHAR, 'a', 1);
        }, [&] {
            for (int i = 0; i < editKeys; i++)
                SendMessageW(edit, WM_CHAR, 'a' + i % 26, 1);
        });
        RequireWork(GetWindowTextLengthW(edit) == len + 1 + editKeys, "the EDIT control took the typed keys");
        std::u16string s;
        double bare = NsPerOpAfter(keys, [&] {
            s.assign(len, u'x');
            s.insert(s.size(), 1, u'a');
        }, [&] {
            for (int i = 0; i < keys; i++)
                s.insert(s.size(), 1, char16_t('a' + i % 26));
        });
        Keep(s);
        char what[64];
        snprintf(what, sizeof(what), "typing at the end of %dk characters, per key", len / 1000);
        Report(what, field[k], "Wine's EDIT with WM_CHAR", native);
        Report(what, field[k], "std::u16string::insert", bare);
    }
    DestroyWindow(edit);
    Note("the field's cost per key from 10^3 to 10^5 characters: x%.2f (1 is flat)", field[2] / field[0]);
}

JOV_BENCH(editPaste)
{
    EnsureWindowLayer();
    const int size = 1 << 20;
    WString big('p', size);
    FieldHost h;
    double field = NsPerOpAfter(1, [&] { h.field.Clear(); }, [&] { h.field.PasteText(big); });
    RequireWork(h.field.GetLength() == size, "the field took the pasted text");
    HWND edit = CreateEdit();
    std::wstring text(size, L'p');
    double native = NsPerOpAfter(1, [&] { SetWindowTextW(edit, L""); }, [&] {
        SendMessageW(edit, EM_REPLACESEL, FALSE, LPARAM(text.c_str()));
    });
    RequireWork(GetWindowTextLengthW(edit) == size, "the EDIT control took the pasted text");
    DestroyWindow(edit);
    Report("pasting 1 MB of text", field, "Wine's EDIT EM_REPLACESEL", native);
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
    RequireWork(h.field.GetAnchor() == 0 && h.field.GetCursor() == h.field.GetLength(),
                "Ctrl+A selected the text");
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
    RequireWork(ShowsDrawing(w.GetHandle(), 0, 0, sz.cx, sz.cy), "the field painted its text");
    int shown = sz.cx / std::max(h.field.GetFont().CharWidth('x'), 1) + 1;
    std::wstring visible(shown, L'x');
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(GetDC(nullptr), sz.cx, sz.cy);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT r = {0, 0, sz.cx, sz.cy};
    int drawn = 0;
    double gdi = NsPerOp(n, [&] {
        for (int i = 0; i < n; i++)
            drawn += ExtTextOutW(dc, 2, 2, ETO_OPAQUE | ETO_CLIPPED, &r, visible.c_str(), UINT(shown), nullptr) != 0;
    });
    RequireWork(drawn > 0, "ExtTextOutW drew the text");
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    Report("repainting a 100k-character field at its end", field, "ExtTextOutW of the shown text", gdi);
}
