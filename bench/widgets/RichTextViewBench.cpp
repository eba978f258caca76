// The rich-text viewer and the prompt against the system's own: a 2,000-paragraph document of mixed
// fonts with a few tables laid out, painted and repainted 100 times against a rich-edit control given
// the same content as RTF (EM_STREAMIN) and repainted the same way (InvalidateRect, UpdateWindow);
// 1,000 one-line scrolls with the paint flushed against the rich-edit control (WM_VSCROLL SB_LINEDOWN)
// and against a bare window that scrolls with ScrollWindowEx and paints the exposed band; and
// MessageOk to its first completed paint against MessageBoxW, median of 100 each.
#include "BaselineWindow.h"
#include "Bench.h"

#include "widgets/Prompt.h"
#include "widgets/RichTextView.h"

#include "foundation/NumberFormat.h"
#include "widgetcore/Timer.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include <richedit.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

void EnsureWindowLayer()
{
    if (!UtilityWindow())
        Ctrl::InitWin32(GetModuleHandleA(nullptr));
}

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
    DestroyWindow(edit);
    Report("2,000 paragraphs set and painted", setAndPaint, "rich edit EM_STREAMIN and paint", nativeSet);
    Report("full repaint of the view", repaints, "rich edit repaint", nativeRepaints);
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
    HWND edit = CreateRichEdit(DocumentRtf());
    double native = NsPerOp(n, [&] {
        SendMessageW(edit, WM_VSCROLL, SB_TOP, 0);
        UpdateWindow(edit);
        for (int i = 0; i < n; i++) {
            SendMessageW(edit, WM_VSCROLL, SB_LINEDOWN, 0);
            UpdateWindow(edit);
        }
    });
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
    DestroyWindow(raw);
    Report("one-line scroll with the paint flushed", viewer, "rich edit SB_LINEDOWN", native);
    Report("one-line scroll with the paint flushed", viewer, "ScrollWindowEx and the exposed band", bare);
}

namespace {

// The prompt: closed by a timed callback once its first paint has completed.
int    promptOwner;
double promptStart, promptPainted;

void ClosePaintedPrompt()
{
    for (Ctrl* c : Ctrl::GetTopWindows())
        if (auto* p = dynamic_cast<PromptDlgWnd__*>(c))
            if (p->IsOpen() && !GetUpdateRect(p->GetHWND(), nullptr, FALSE)) {
                promptPainted = Seconds() - promptStart;
                p->Break(1);
                return;
            }
    StartTimedCallback(0, MakeCallback(ClosePaintedPrompt), &promptOwner);
}

double PromptOnce()
{
    promptStart = Seconds();
    StartTimedCallback(0, MakeCallback(ClosePaintedPrompt), &promptOwner);
    MessageOk("A prompt of the benchmark.");
    StopTimedCallbacks(&promptOwner);
    return promptPainted;
}

HHOOK cbtHook;
double boxStart, boxPainted;

void CALLBACK CloseBox(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    boxPainted = Seconds() - boxStart;
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK BoxHook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_ACTIVATE)
        SetTimer(HWND(wp), 1, 0, CloseBox);
    return CallNextHookEx(cbtHook, code, wp, lp);
}

double BoxOnce()
{
    cbtHook = SetWindowsHookExW(WH_CBT, BoxHook, nullptr, GetCurrentThreadId());
    boxStart = Seconds();
    MessageBoxW(nullptr, L"A prompt of the benchmark.", L"Bench", MB_OK | MB_ICONINFORMATION);
    UnhookWindowsHookEx(cbtHook);
    return boxPainted;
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
        prompt.push_back(PromptOnce() * 1e9);
        box.push_back(BoxOnce() * 1e9);
    }
    Report("MessageOk to its first completed paint, median", Median(prompt), "MessageBoxW until its timer",
           Median(box));
}
