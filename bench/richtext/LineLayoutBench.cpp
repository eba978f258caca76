// Paragraph line layout: 10^4 paragraphs of about 300 characters in one font broken into lines at a
// fixed width, cold (no cache key, so the line layout cache never answers), against DrawTextW with
// DT_CALCRECT | DT_WORDBREAK of the same texts in the same font on a memory context: GDI's own word
// wrapping and measuring.
#include "Bench.h"

#include "richtext/Paragraph.h"
#include "richtext/ParagraphLines.h"

#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"

namespace {

using namespace JovBench;
using namespace Jov;

const int PARAGRAPHS = 10000;
const int LENGTH = 300;
const int WIDTH = 3000;   // document units; the font is 100 high, so about 7 lines a paragraph

// Words of 2 to 11 lower-case letters from a fixed generator, as in running text.
WString SampleText(unsigned& state)
{
    WString text;
    while (text.GetLength() < LENGTH) {
        state = state * 1103515245 + 12345;
        int length = 2 + (state >> 16) % 10;
        for (int j = 0; j < length; j++) {
            state = state * 1103515245 + 12345;
            text.AppendChar('a' + (state >> 16) % 26);
        }
        text.AppendChar(' ');
    }
    return text;
}

}

JOV_BENCH(linelayout)
{
    const RichCharFormat format;
    Font font = format.font;
    Vector<WString> texts;
    Vector<RichParagraph*> paragraphs;
    unsigned state = 4321;
    for (int i = 0; i < PARAGRAPHS; i++) {
        texts.Add(SampleText(state));
        RichParagraph* p = new RichParagraph;
        p->AddText(texts.Top(), format);
        paragraphs.Add(p);
    }
    int lines = 0;
    RealizeFont(font);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetFontHandle(font, 0));
    int height = 0;
    Timing t = NsPerOpPair(PARAGRAPHS, [&] {
        lines = 0;
        for (RichParagraph* p : paragraphs)
            lines += p->BreakLines(WIDTH).GetCount();
    }, [&] {
        height = 0;
        for (const WString& t : texts) {
            RECT r = { 0, 0, WIDTH, 0 };
            DrawTextW(dc, t.Begin(), t.GetLength(), &r, DT_CALCRECT | DT_WORDBREAK);
            height += r.bottom;
        }
    });
    SelectObject(dc, old);
    DeleteDC(dc);
    RequireWork(lines >= PARAGRAPHS && height > 0, "both broke the paragraphs into lines");
    double layout = t.ns, gdi = t.baselineNs;

    Note("%d paragraphs of %d characters at width %d: %.1f lines each (DrawTextW: %.1f)", PARAGRAPHS, LENGTH,
         WIDTH, double(lines) / PARAGRAPHS, double(height) / PARAGRAPHS / font.Metrics().lineHeight);
    Note("BreakLines %.2f us per paragraph, DrawTextW %.2f us", layout / 1000, gdi / 1000);
    Report("BreakLines, cold, per paragraph", layout, "DrawTextW DT_CALCRECT|DT_WORDBREAK", gdi);
    for (RichParagraph* p : paragraphs)
        delete p;
}
