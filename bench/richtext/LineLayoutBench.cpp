// Paragraph line layout: 10^4 paragraphs of about 300 characters in one font broken into lines at a
// fixed width, cold (no cache key, so the line layout cache never answers), against DrawTextW with
// DT_CALCRECT | DT_WORDBREAK of the same texts in the same font on a memory context: GDI's own word
// wrapping and measuring. Then what tabs cost the layout: paragraphs holding tabs against the same
// paragraphs with a space for each tab, their text in a smaller size than the paragraph's own. The
// long paragraphs again with a tab after about every sixth word, and a tabbed list of one line a
// paragraph, four columns in three formats.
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

unsigned Next(unsigned& state)
{
    state = state * 1103515245 + 12345;
    return state >> 16;
}

// A word of 2 to 11 lower-case letters from a fixed generator.
WString Word(unsigned& state)
{
    WString word;
    int length = 2 + Next(state) % 10;
    for (int j = 0; j < length; j++)
        word.AppendChar('a' + Next(state) % 26);
    return word;
}

// Words as in running text; with tabs, about every sixth word is followed by a tab instead of a
// space.
WString SampleText(unsigned& state, bool tabs = false)
{
    WString text;
    while (text.GetLength() < LENGTH) {
        text += Word(state);
        text.AppendChar(tabs && Next(state) % 6 == 0 ? '\t' : ' ');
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

// The paragraph with a space for each of its tabs, which it counts.
RichParagraph* Spaced(const RichParagraph& p, int& tabs)
{
    RichParagraph* spaced = new RichParagraph;
    for (const RichRun& r : p.runs) {
        WString text = r.text;
        for (int k = 0; k < text.GetLength(); k++)
            if (text[k] == '\t') {
                text.SetChar(k, ' ');
                tabs++;
            }
        spaced->AddText(text, r.format);
    }
    return spaced;
}

// BreakLines of the paragraphs, which hold tabs, against the same paragraphs with spaces for them;
// frees them.
void ReportTabs(const char* row, Vector<RichParagraph*>& tabbed)
{
    Vector<RichParagraph*> spaced;
    int tabs = 0;
    for (RichParagraph* p : tabbed)
        spaced.Add(Spaced(*p, tabs));
    int lines = 0, spacedLines = 0;
    Timing t = NsPerOpPair(tabbed.GetCount(), [&] { lines = BreakAll(tabbed); }, [&] { spacedLines = BreakAll(spaced); });
    RequireWork(lines >= tabbed.GetCount() && spacedLines >= tabbed.GetCount() && tabs >= tabbed.GetCount(), row);
    Note("%d paragraphs, %.1f tabs and %.1f lines each (%.1f with spaces)", tabbed.GetCount(),
         double(tabs) / tabbed.GetCount(), double(lines) / tabbed.GetCount(), double(spacedLines) / tabbed.GetCount());
    Report(row, t.ns, "spaces for the tabs", t.baselineNs);
    Free(tabbed);
    Free(spaced);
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

    // The text in a smaller size than the paragraph's own, as a tabbed list set small is: a tab takes
    // its line's metrics from the paragraph's font but is drawn in its run's.
    RichCharFormat small = format;
    small.font.height = 84;
    state = 4321;
    for (int i = 0; i < PARAGRAPHS; i++) {
        RichParagraph* p = new RichParagraph;
        p->AddText(SampleText(state, true), small);
        paragraphs.Add(p);
    }
    ReportTabs("BreakLines, cold, long paragraphs with tabs", paragraphs);

    // A list of one line a row: a bold word, two words and an italic word, each a run that ends in a
    // tab, and a last word.
    RichCharFormat bold = small, italic = small;
    bold.font.flags |= Font::BOLD;
    italic.font.flags |= Font::ITALIC;
    const RichCharFormat* const columns[] = { &bold, &small, &italic, &small };
    for (int i = 0; i < PARAGRAPHS; i++) {
        RichParagraph* p = new RichParagraph;
        for (int c = 0; c < 4; c++) {
            WString text = Word(state);
            if (c == 1)
                text += WString(L" ") + Word(state);
            if (c < 3)
                text.AppendChar('\t');
            p->AddText(text, *columns[c]);
        }
        paragraphs.Add(p);
    }
    ReportTabs("BreakLines, cold, a tabbed list, per line", paragraphs);
}
