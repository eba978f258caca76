// The rich-text viewer and the prompt against the system's own: a 2,000-paragraph document of mixed
// fonts with a few tables laid out, painted and repainted 100 times against Wine's rich-edit control
// given the same content as RTF (EM_STREAMIN) and repainted the same way (InvalidateRect,
// UpdateWindow); 1,000 one-line scrolls with the paint flushed against the rich-edit control
// (WM_VSCROLL SB_LINEDOWN) and against a bare window that scrolls with ScrollWindowEx and paints the
// exposed band; and MessageOk to its first paint against MessageBoxW, both marked the same way, median
// of 100 each.
#include "bench/widgetcore/WindowLayer.h"
#include "BaselineWindow.h"
#include "Bench.h"
#include "PaintedPixels.h"

#include "widgets/Prompt.h"
#include "widgets/RichTextView.h"

#include "foundation/NumberFormat.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <richedit.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int paragraphs = 2000;
const int viewCx = 600, viewCy = 400;

String DocumentQtf()
{
    static const char* const fonts[] = {"[A2 ", "[R3 ", "[C2* ", "[A4/ "};
    String qtf;
    for (int i = 0; i < paragraphs; i++) {
        if (i % 500 == 250)
            qtf << "{{1:1:1 cell one:: cell two:: cell three:: four:: five:: six}}&";
        qtf << fonts[i % 4] << "Paragraph " << FormatInt(i) << " of the document, with words enough to fill "
            << "most of a line.]&";
    }
    return qtf;
}

std::string DocumentRtf()
{
    static const char* const fonts[] = {"\\f0\\fs20 ", "\\f1\\fs24 ", "\\f2\\b\\fs20 ", "\\f0\\i\\fs28 "};
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}";
    for (int i = 0; i < paragraphs; i++) {
        if (i % 500 == 250)
            rtf += "\\trowd\\cellx2000\\cellx4000\\cellx6000 cell one\\cell cell two\\cell cell three\\cell\\row"
                   "\\trowd\\cellx2000\\cellx4000\\cellx6000 four\\cell five\\cell six\\cell\\row";
        rtf += std::string("{") + fonts[i % 4] + "Paragraph " + std::to_string(i) +
               " of the document, with words enough to fill most of a line.\\par}";
    }
    return rtf + "}";
}

struct RtfSource {
    const std::string* text;
    size_t             at;
};

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* done)
{
    RtfSource* s = reinterpret_cast<RtfSource*>(cookie);
    size_t n = std::min(size_t(cb), s->text->size() - s->at);
    memcpy(buffer, s->text->data() + s->at, n);
    s->at += n;
    *done = LONG(n);
    return 0;
}

HWND CreateRichEdit(const std::string& rtf)
{
    LoadLibraryA("riched20.dll");
    HWND edit = CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                                0, 0, viewCx, viewCy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    RtfSource src = {&rtf, 0};
    EDITSTREAM es = {DWORD_PTR(&src), 0, ReadRtf};
    SendMessageW(edit, EM_STREAMIN, SF_RTF, LPARAM(&es));
    ShowWindow(edit, SW_SHOWNOACTIVATE);
    UpdateWindow(edit);
    return edit;
}

struct ViewerHost {
    TopWindow    top;
    RichTextView view;

    ViewerHost()
    {
        top.SetFrameless();
        top.AddChild(&view);
        view.SetRect(0, 0, viewCx, viewCy);
        view.SetTrackResizes(false);
        top.SetRect(0, 0, viewCx, viewCy);
    }
    void Open()
    {
        top.Open(nullptr);
        UpdateWindow(top.GetHWND());
    }
};

void Repaint(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

// A bare window of text lines: scrolls its pixels and paints only the band that comes into view.
int rawTop = 0;
const int rawLine = 16;

LRESULT CALLBACK RawProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_PAINT)
        return DefWindowProcW(hwnd, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    FillRect(dc, &ps.rcPaint, HBRUSH(GetStockObject(WHITE_BRUSH)));
    for (int y = ps.rcPaint.top / rawLine * rawLine; y < ps.rcPaint.bottom; y += rawLine) {
        std::wstring line = L"Paragraph " + std::to_wstring((rawTop + y) / rawLine) +
                            L" of the document, with words enough to fill most of a line.";
        TextOutW(dc, 2, y, line.c_str(), int(line.size()));
    }
    EndPaint(hwnd, &ps);
    return 0;
}

HWND CreateRawWindow()
{
    HWND hwnd = CreateBaselineWindow(L"JovBenchRawScroll", RawProc, WS_POPUP, 0, viewCx, viewCy);
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    return hwnd;
}

} // namespace

JOV_BENCH(richTextViewPaint)
{
    EnsureWindowLayer();
    String qtf = DocumentQtf();
    ViewerHost h;
    h.Open();
    double setAndPaint = NsPerOp(1, [&] {
        h.view.SetQtf(qtf);
        UpdateWindow(h.top.GetHWND());
    });
    double repaints = NsPerOp(100, [&] {
        for (int i = 0; i < 100; i++)
            Repaint(h.top.GetHWND());
    });
    std::string rtf = DocumentRtf();
    HWND edit = nullptr;
    double nativeSet = NsPerOp(1, [&] {
        if (edit)
            DestroyWindow(edit);
        edit = CreateRichEdit(rtf);
    });
    double nativeRepaints = NsPerOp(100, [&] {
        for (int i = 0; i < 100; i++)
            Repaint(edit);
    });
    RequireWork(WindowShowsDrawing(h.top.GetHWND()), "the view painted its document");
    RequireWork(GetWindowTextLengthW(edit) > 0 && WindowShowsDrawing(edit), "the rich edit painted its document");
    DestroyWindow(edit);
    Report("2,000 paragraphs set and painted", setAndPaint, "Wine's rich edit: EM_STREAMIN and paint", nativeSet);
    Report("full repaint of the view", repaints, "Wine's rich edit repainted", nativeRepaints);
}

JOV_BENCH(richTextViewScroll)
{
    EnsureWindowLayer();
    const int n = 1000;
    ViewerHost h;
    h.view.SetQtf(DocumentQtf());
    h.Open();
    ScrollBar& sb = h.view.GetScrollBar();
    double viewer = NsPerOp(n, [&] {
        sb.Set(0);
        UpdateWindow(h.top.GetHWND());
        for (int i = 0; i < n; i++) {
            sb.NextLine();
            UpdateWindow(h.top.GetHWND());
        }
    });
    RequireWork(sb.GetPos() > 0 && WindowShowsDrawing(h.top.GetHWND()), "the view scrolled and painted");
    HWND edit = CreateRichEdit(DocumentRtf());
    double native = NsPerOp(n, [&] {
        SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
        UpdateWindow(edit);
        for (int i = 0; i < n; i++) {
            SendMessageW(edit, WM_VSCROLL, SB_LINEDOWN, 0);
            UpdateWindow(edit);
        }
    });
    RequireWork(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0) > 0 && WindowShowsDrawing(edit),
                "the rich edit scrolled and painted");
    DestroyWindow(edit);
    HWND raw = CreateRawWindow();
    double bare = NsPerOp(n, [&] {
        rawTop = 0;
        Repaint(raw);
        for (int i = 0; i < n; i++) {
            rawTop += rawLine;
            ScrollWindowEx(raw, 0, -rawLine, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
            UpdateWindow(raw);
        }
    });
    RequireWork(WindowShowsDrawing(raw), "the bare window painted its lines");
    DestroyWindow(raw);
    Report("one-line scroll with the paint flushed", viewer, "Wine's rich edit SB_LINEDOWN", native);
    Report("one-line scroll with the paint flushed", viewer, "ScrollWindowEx and the exposed band", bare);
}

namespace {

// Both prompts are marked the same way: a WH_CBT hook sets a 0 ms timer on the prompt's window when it
// activates. The timer's message comes only once no paint of the window is pending (the system raises
// a 0 ms timer to its 10 ms minimum, so a figure holds up to that much granularity); its procedure
// notes the time, checks that no paint is left and closes the window with the message given.
HHOOK cbtHook;
bool  marking;
UINT  closeMessage;
WPARAM closeWParam;
double markStart, markTime;
bool   markPainted;

void CALLBACK MarkFirstPaint(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    markTime = Seconds() - markStart;
    markPainted = !GetUpdateRect(hwnd, nullptr, FALSE);
    PostMessageW(hwnd, closeMessage, closeWParam, 0);
}

LRESULT CALLBACK MarkHook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_ACTIVATE && marking) {
        marking = false;
        SetTimer(HWND(wp), 0x4A0B, 0, MarkFirstPaint);
    }
    return CallNextHookEx(cbtHook, code, wp, lp);
}

// Seconds from the call of show to the mark of the first paint of the window it opens.
template <class F>
double TimeToFirstPaint(UINT message, WPARAM wParam, F show)
{
    closeMessage = message;
    closeWParam = wParam;
    markTime = -1;
    markPainted = false;
    marking = true;
    cbtHook = SetWindowsHookExW(WH_CBT, MarkHook, nullptr, GetCurrentThreadId());
    markStart = Seconds();
    show();
    UnhookWindowsHookEx(cbtHook);
    RequireWork(markTime >= 0 && markPainted, "the prompt was marked once its first paint was done");
    return markTime;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

JOV_BENCH(promptToFirstPaint)
{
    EnsureWindowLayer();
    std::vector<double> prompt, box;
    for (int i = 0; i < 100; i++) {
        prompt.push_back(1e9 * TimeToFirstPaint(WM_CLOSE, 0, [] { MessageOk("A prompt of the benchmark."); }));
        box.push_back(1e9 * TimeToFirstPaint(WM_COMMAND, IDOK, [] {
            MessageBoxW(nullptr, L"A prompt of the benchmark.", L"Bench", MB_OK | MB_ICONINFORMATION);
        }));
    }
    Report("MessageOk to its first paint, median", Median(prompt), "Wine's MessageBoxW, marked the same way",
           Median(box));
}
