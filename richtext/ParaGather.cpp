// Gathering: the shown characters of a paragraph with their advances, text positions, metrics and
// formats, before the lines are broken. Text is measured in the run's font, superscript and subscript
// at 3/5 of its height but with the full font's metrics; small capitals show lower-case letters upper
// case at 4/5 of the height; an object is one character as wide as its display size.
#include "ParaPaint.h"
#include "Paragraph.h"
#include "ParagraphLines.h"
#include "RichTxt.h"

#include "draw/FontMetrics.h"
#include "foundation/CharClass.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

RichCharMetrics FontCharMetrics(const Font& font)
{
    const FontMetrics& m = font.Metrics();
    RichCharMetrics cm;
    cm.ascent = m.ascent;
    cm.descent = m.descent;
    cm.externalLeading = m.externalLeading;
    cm.baselineOffset = 0;
    cm.object = nullptr;
    return cm;
}

namespace {

// num/den of a font's pixel height with its sign; never 0, which would ask for the standard height.
Font ScaledFont(const Font& font, int num, int den)
{
    int h = font.PixelHeight();
    int s = h * num / den;
    return font(s == 0 && h != 0 ? (h < 0 ? -1 : 1) : s);
}

// The font advances are measured in: superscript and subscript at 3/5 of the height.
Font MeasuringFont(const RichCharFormat& f)
{
    if (f.verticalPosition == RichCharFormat::NORMAL)
        return f.font;
    return ScaledFont(f.font, 3, 5);
}

bool IsSmallCapsLetter(int c)
{
    return c < 0x800 && HasCharEntry(c) && (CharacterTable[c] & CHAR_LOWER_LETTER);
}

}

void RichParagraphLines::GatherRun(const RichRun& run, int pos, const Font& ownFont, bool inField)
{
    if (run.IsField()) {
        if (!inField)
            for (const RichRun& r : run.fieldRuns)
                GatherRun(r, pos, ownFont, true);
        return;
    }
    const RichCharFormat* f = &ownedFormats.Add(run.format);
    auto add = [&](int c, int advance, int p, const RichCharMetrics& m, const RichCharFormat* cf) {
        chars.Add(wchar(c));
        advances.Add(advance);
        positions.Add(p);
        metrics.Add(m);
        formats.Add(cf);
    };
    if (run.IsObject()) {
        const RichEmbed& o = objects.Add(run.embed);
        RichCharMetrics m;
        m.ascent = ClampToInt(double(int64(o.size.cy) - o.yDelta));
        m.descent = Max(o.yDelta, 0);
        m.externalLeading = 0;
        m.baselineOffset = o.yDelta;
        m.object = &o;
        add('x', o.size.cx, pos, m, f);
        return;
    }
    RichCharMetrics normal = FontCharMetrics(f->font);
    RichCharMetrics tab = FontCharMetrics(ownFont);
    Font measure = MeasuringFont(*f);
    const RichCharFormat* reduced = nullptr;
    RichCharMetrics reducedMetrics = normal;
    Font reducedMeasure;
    if (f->smallCaps) {
        RichCharFormat& r = ownedFormats.Add(*f);
        r.font = ScaledFont(f->font, 4, 5);
        reduced = &r;
        reducedMetrics = FontCharMetrics(r.font);
        reducedMeasure = MeasuringFont(r);
    }
    // The paint draws a tab, and the characters 10 to 12 that stand for a filled one, as a tab in the
    // run's font at the document's size: that cell is taken once per run, here, where the run's own
    // metrics are at hand, so that a line holding tabs looks up no font.
    bool tabMet = false;
    RichCharMetrics drawn = normal;
    const WString& text = run.text;
    for (int i = 0; i < text.GetLength(); i++) {
        int c = text[i];
        int p = inField ? pos : pos + i;
        if (c >= TAB_CHAR && c <= TAB_CHAR + 3) {
            if (!tabMet) {
                Font font = ZoomedFont(f->font, ZoomRatio(1, 1));
                if (font != f->font)
                    drawn = FontCharMetrics(font);
                tabMet = true;
            }
            RichTabCell& cell = tabCells.AddNew();
            cell.index = chars.GetCount();
            cell.ascent = drawn.ascent;
            cell.descent = drawn.descent;
        }
        if (c == TAB_CHAR)
            add(c, 0, p, tab, f);
        else if (reduced && IsSmallCapsLetter(c)) {
            int u = ToUpper(c);
            add(u, reducedMeasure.CharWidth(u), p, reducedMetrics, reduced);
        }
        else
            add(c, c < 32 ? 0 : measure.CharWidth(c), p, normal, f);
    }
}

void RichParagraph::GatherLines(RichParagraphLines& lines) const
{
    lines.length = GetLength();
    lines.shownCount = RichTxt::CountRunLength(runs);
    lines.Reserve(lines.shownCount);
    int pos = 0;
    for (const RichRun& r : runs) {
        lines.GatherRun(r, pos, format.font, false);
        pos += r.GetLength();
    }
}

}
