// Paragraph line layout: 10^4 paragraphs of about 300 characters in one font broken into lines at a
// fixed width, cold (no cache key, so the line layout cache never answers), against DrawTextW with
// DT_CALCRECT | DT_WORDBREAK of the same texts in the same font on a memory context: GDI's own word
// wrapping and measuring. Then the same paragraphs with a tab in about every sixth word, their text in
// a smaller font than the paragraph's own (as a tabbed list set in a small size is), against the same
// paragraphs with a space for each tab: what the tabs cost the layout.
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

// Words of 2 to 11 lower-case letters from a fixed generator, as in running text; with tabs, about
// every sixth word is followed by a tab instead of a space.
WString SampleText(unsigned& state, bool tabs = false)
{
    WString text;
    while (text.GetLength() < LENGTH) {
        state = state * 1103515245 + 12345;
        int length = 2 + (state >> 16) % 10;
        for (int j = 0; j < length; j++) {
            state = state * 1103515245 + 12345;
            text.AppendChar('a' + (state >> 16) % 26);
        }
        state = state * 1103515245 + 12345;
        text.AppendChar(tabs && (state >> 16) % 6 == 0 ? '\t' : ' ');
    }
    return text;
}

// The lines of every paragraph at WIDTH.
int BreakAll(const Vector<RichParagraph*>& paragraphs)
{
    int lines = 0;
    for (RichParagraph* p : paragraphs)
        lines += p->BreakLines(WIDTH).GetCount();
    return lines;
}

void Free(Vector<RichParagraph*>& paragraphs)
{
    for (RichParagraph* p : paragraphs)
        delete p;
    paragraphs.Clear();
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
    Timing t = NsPerOpPair(PARAGRAPHS, [&] { lines = BreakAll(paragraphs); }, [&] {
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
    Free(paragraphs);

    RichCharFormat small = format;
    small.font.height = 84;
    Vector<RichParagraph*> spaced;
    state = 4321;
    int tabs = 0;
    for (int i = 0; i < PARAGRAPHS; i++) {
        WString text = SampleText(state, true);
        RichParagraph* p = new RichParagraph;
        p->AddText(text, small);
        paragraphs.Add(p);
        for (int k = 0; k < text.GetLength(); k++)
            if (text[k] == '\t') {
                text.SetChar(k, ' ');
                tabs++;
            }
        p = new RichParagraph;
        p->AddText(text, small);
        spaced.Add(p);
    }
    int spacedLines = 0;
    t = NsPerOpPair(PARAGRAPHS, [&] { lines = BreakAll(paragraphs); }, [&] { spacedLines = BreakAll(spaced); });
    RequireWork(lines >= PARAGRAPHS && spacedLines >= PARAGRAPHS && tabs > PARAGRAPHS, "both broke the paragraphs");
    Note("with tabs: %.1f tabs and %.1f lines a paragraph (%.1f with spaces)", double(tabs) / PARAGRAPHS,
         double(lines) / PARAGRAPHS, double(spacedLines) / PARAGRAPHS);
    Report("BreakLines, cold, lines with tabs, per paragraph", t.ns, "spaces for the tabs", t.baselineNs);
    Free(paragraphs);
    Free(spaced);
}
