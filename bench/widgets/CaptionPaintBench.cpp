// Painting 1,000 one-line captions into a back buffer through static-text painting (the caption
// painter measures, then draws), against the bare plain-or-QTF drawing call of the same texts, and
// against ExtTextOutW of the same characters in the same font into the same kind of memory DC, in
// the same run. QTF captions are parsed at every measure and every paint.
#include "Bench.h"
#include "PaintedPixels.h"

#include "draw/BackDraw.h"
#include "draw/FontHandle.h"
#include "draw/SystemDraw.h"
#include "richtext/PlainOrRichText.h"
#include "widgets/Label.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

const int COUNT = 1000;
const Size BUFFER(300, 24);

struct Captions {
    std::vector<std::unique_ptr<StaticText>> labels;
    std::vector<String>  texts;
    std::vector<WString> plain;   // the characters ExtTextOutW draws

    explicit Captions(bool qtf)
    {
        for (int i = 0; i < COUNT; i++) {
            char words[64];
            snprintf(words, sizeof(words), "Caption number %d", i);
            texts.push_back(qtf ? String("\1[* ") + words + "]" : String(words));
            plain.push_back(WString(words));
            labels.emplace_back(new StaticText);
            labels.back()->SetText(texts.back());
            labels.back()->SetRect(0, 0, BUFFER.cx, BUFFER.cy);
        }
    }
};

// The buffer is made white before each measurement, so that black text on it shows.
void Whiten(HDC dc)
{
    RECT r = {0, 0, BUFFER.cx, BUFFER.cy};
    FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
}

void RequireText(HDC dc, const char* what)
{
    RequireWork(ShowsDrawing(dc, 0, 0, BUFFER.cx, BUFFER.cy), what);
    Whiten(dc);
}

void Run(const char* kind, bool qtf)
{
    Captions c(qtf);
    HDC screenDc = GetDC(nullptr);
    SystemDraw screen(screenDc);
    BackDraw back;
    back.Create(screen, BUFFER);
    Whiten(back.GetHandle());
    double label = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            l->Paint(back);
    });
    RequireText(back.GetHandle(), "the static texts painted their captions");
    double painter = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            l->GetLabelPainter().Paint(back, Rect(0, 0, BUFFER.cx, BUFFER.cy), false);
    });
    RequireText(back.GetHandle(), "the label painters painted their captions");
    double keys = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            Keep(l->AccessKeysVisible());
    });
    double bare = NsPerOp(COUNT, [&] {
        for (const String& t : c.texts)
            DrawPlainOrRichText(back, 0, 0, BUFFER.cx, t, DefaultFont(), Color(0, 0, 0), 0);
    });
    RequireText(back.GetHandle(), "DrawPlainOrRichText painted the captions");

    HDC dc = CreateCompatibleDC(screen.GetHandle());
    HBITMAP bitmap = CreateCompatibleBitmap(screen.GetHandle(), BUFFER.cx, BUFFER.cy);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    Font font = DefaultFont();
    if (qtf)
        font.flags |= Font::BOLD;
    HGDIOBJ oldFont = SelectObject(dc, GetFontHandle(font, 0));
    SetBkMode(dc, TRANSPARENT);
    Whiten(dc);
    double gdi = NsPerOp(COUNT, [&] {
        for (const WString& t : c.plain)
            ExtTextOutW(dc, 0, 0, 0, nullptr, t.Begin(), UINT(t.GetLength()), nullptr);
    });
    RequireText(dc, "ExtTextOutW painted the captions");
    Size measured;
    double measure = NsPerOp(COUNT, [&] {
        for (const String& t : c.texts)
            measured = MeasurePlainOrRichText(t, DefaultFont(), BUFFER.cx);
    });
    SIZE extents = {};
    double extent = NsPerOp(COUNT, [&] {
        for (const WString& t : c.plain)
            GetTextExtentPoint32W(dc, t.Begin(), t.GetLength(), &extents);
    });
    RequireWork(measured.cx > 0 && extents.cx > 0, "both measures gave the captions a width");
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    back.Destroy();
    ReleaseDC(nullptr, screenDc);

    char what[96];
    snprintf(what, sizeof(what), "StaticText paint, %s caption", kind);
    Report(what, label, "DrawPlainOrRichText", bare);
    Report(what, label, "ExtTextOutW", gdi);
    snprintf(what, sizeof(what), "LabelPainter::Paint, %s caption", kind);
    Report(what, painter, "DrawPlainOrRichText", bare);
    snprintf(what, sizeof(what), "DrawPlainOrRichText, %s caption", kind);
    Report(what, bare, "ExtTextOutW", gdi);
    snprintf(what, sizeof(what), "MeasurePlainOrRichText, %s caption", kind);
    Report(what, measure, "GetTextExtentPoint32W", extent);
    // Static text asks the widget core whether access keys show (the Alt key's state) at each paint.
    Note("Ctrl::AccessKeysVisible: %.1f ns per call", keys);
}

}

JOV_BENCH(CaptionPaint)
{
    Run("plain", false);
    Run("QTF", true);
}
