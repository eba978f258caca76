// Painting 1,000 one-line captions into a back buffer through static-text painting (the caption
// painter measures, then draws), against the bare plain-or-QTF drawing call of the same texts, and
// against ExtTextOutW of the same characters in the same font into the same kind of memory DC, in
// the same run. QTF captions are parsed at every measure and every paint.
#include "Bench.h"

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

void Run(const char* kind, bool qtf)
{
    Captions c(qtf);
    HDC screenDc = GetDC(nullptr);
    SystemDraw screen(screenDc);
    BackDraw back;
    back.Create(screen, BUFFER);
    double label = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            l->Paint(back);
    });
    double painter = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            l->GetLabelPainter().Paint(back, Rect(0, 0, BUFFER.cx, BUFFER.cy), false);
    });
    double keys = NsPerOp(COUNT, [&] {
        for (auto& l : c.labels)
            Keep(l->AccessKeysVisible());
    });
    double bare = NsPerOp(COUNT, [&] {
        for (const String& t : c.texts)
            DrawPlainOrRichText(back, 0, 0, BUFFER.cx, t, DefaultFont(), Color(0, 0, 0), 0);
    });

    HDC dc = CreateCompatibleDC(screen.GetHandle());
    HBITMAP bitmap = CreateCompatibleBitmap(screen.GetHandle(), BUFFER.cx, BUFFER.cy);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    Font font = DefaultFont();
    if (qtf)
        font.flags |= Font::BOLD;
    HGDIOBJ oldFont = SelectObject(dc, GetFontHandle(font, 0));
    SetBkMode(dc, TRANSPARENT);
    double gdi = NsPerOp(COUNT, [&] {
        for (const WString& t : c.plain)
            ExtTextOutW(dc, 0, 0, 0, nullptr, t.Begin(), UINT(t.GetLength()), nullptr);
    });
    double measure = NsPerOp(COUNT, [&] {
        for (const String& t : c.texts)
            Keep(MeasurePlainOrRichText(t, DefaultFont(), BUFFER.cx));
    });
    double extent = NsPerOp(COUNT, [&] {
        SIZE sz;
        for (const WString& t : c.plain)
            GetTextExtentPoint32W(dc, t.Begin(), t.GetLength(), &sz);
        Keep(sz);
    });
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
