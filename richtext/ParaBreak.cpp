// Breaking a gathered paragraph into lines for a width: words wrap after their spaces (a space never
// breaks a line, and a line keeps the spaces before an overflowing word), a word longer than the line
// is broken inside, tabs are resolved against the paragraph's stops as they are met, and each line is
// finished with its metrics, line spacing and alignment. The layout cache is looked into first.
#include "ParaPaint.h"
#include "Paragraph.h"
#include "ParagraphLines.h"

#include "draw/FontMetrics.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

namespace {

int ClampInt(int64 v)
{
    return ClampToInt(double(v));
}

// Whether a tab resolved to t cannot stand on a line of the available width: a right tab whose stop
// lies past it, any other tab whose stop lies at or past it.
bool TabOverflows(const RichTabStop& t, int leftMargin, int avail)
{
    int64 stop = int64(t.position) - leftMargin;
    return t.alignment == RichTabStop::RIGHT ? stop > avail : stop >= avail;
}

// Gives the tab at i its shown character and advance; returns x after it. A left tab moves to its
// stop; a right or centre tab moves so that the text up to the next tab ends at (is centred on) the
// stop, and not at all when that text does not fit before it. A tab never moves back: a stop at or
// before x (a zero tab width) gives advance 0.
int ResolveTab(RichParagraphLines& lines, int i, const RichTabStop& t, int x, int leftMargin)
{
    lines.chars[i] = wchar(RichParagraphLines::TAB_CHAR + t.fill);
    int64 stop = int64(t.position) - leftMargin;
    int64 advance;
    if (t.alignment == RichTabStop::RIGHT || t.alignment == RichTabStop::CENTER) {
        int64 w = 0;
        for (int k = i + 1; k < lines.chars.GetCount() && lines.chars[k] != RichParagraphLines::TAB_CHAR; k++)
            w += lines.advances[k];
        if (t.alignment == RichTabStop::CENTER)
            w /= 2;
        int64 d = stop - x - w;
        advance = d >= 1 ? d : 0;
    }
    else
        advance = Max<int64>(stop - x, 0);
    lines.advances[i] = ClampInt(advance);
    return ClampInt(x + advance);
}

}

RichTabStop RichParagraph::NextTab(int x, int width) const
{
    const RichParaFormat& f = format;
    const RichTabStop* best = nullptr;
    int64 bestPos = 0;
    for (const RichTabStop& stop : f.tabStops) {
        int64 p = stop.position;
        if (p >= 0 && (p & RichTabStop::FROM_RIGHT))
            p = int64(width) - (p & ~int64(RichTabStop::FROM_RIGHT));
        if (p > x && (!best || p < bestPos)) {
            best = &stop;
            bestPos = p;
        }
    }
    RichTabStop t;
    int64 bullet = int64(f.leftMargin) + f.firstIndent;
    if (f.bulletKind == RichParaFormat::BULLET_TEXT && bullet > x && (!best || bullet < bestPos)) {
        t.position = ClampInt(bullet);
        return t;
    }
    if (best) {
        t.position = ClampInt(bestPos);
        t.alignment = best->alignment;
        t.fill = best->fill <= RichTabStop::UNDERSCORE_FILL ? best->fill : byte(RichTabStop::NO_FILL);
        return t;
    }
    int64 w = f.tabWidth;
    t.position = w > 0 ? ClampInt(w * ((x + w) / w)) : 0;
    return t;
}

void RichParagraph::LineMetrics(RichParagraphLines& lines, RichParagraphLine& line, bool first) const
{
    for (int k = line.firstChar; k < line.firstChar + line.charCount; k++) {
        const RichCharMetrics& m = lines.metrics[k];
        line.ascent = Max(line.ascent, m.ascent);
        line.descent = Max(line.descent, m.descent);
        line.externalLeading = Max(line.externalLeading, m.externalLeading);
    }
    if (format.lineSpacing == RichParaFormat::SPACING_ONE_AND_HALF) {
        line.ascent = ClampInt((int64(line.ascent) * 3) >> 1);
        line.descent = ClampInt((int64(line.descent) * 3) >> 1);
    }
    else if (format.lineSpacing == RichParaFormat::SPACING_DOUBLE) {
        line.ascent = ClampInt(int64(line.ascent) * 2);
        line.descent = ClampInt(int64(line.descent) * 2);
    }
    line.reach = TextReach(lines, line);
    int indent = first ? lines.firstIndent : lines.nextIndent;
    int64 x = int64(indent) + format.leftMargin;
    if (!line.hasTab) {
        int64 room = int64(lines.width) - format.leftMargin - format.rightMargin - line.width;
        if (format.alignment == RichParaFormat::ALIGN_RIGHT)
            x += room;
        else if (format.alignment == RichParaFormat::ALIGN_CENTER)
            x += room / 2;
    }
    line.x = ClampInt(x);
    line.width -= indent;
}

void RichParagraph::BreakIntoLines(RichParagraphLines& lines) const
{
    const int lm = format.leftMargin;
    const int avail = ClampInt(int64(lines.width) - lm - format.rightMargin);
    const int n = lines.chars.GetCount();
    if (n == 0) {
        // One line of the paragraph's own font; line spacing does not apply to it.
        RichParagraphLine& line = lines.lines.AddNew();
        line.width = lines.firstIndent;
        LineMetrics(lines, line, true);
        const FontMetrics& m = format.font.Metrics();
        line.ascent = m.ascent;
        line.descent = m.descent;
        line.externalLeading = m.externalLeading;
        line.posCount = lines.length;
        return;
    }
    for (int start = 0; start < n;) {
        bool first = start == 0;
        RichParagraphLine& line = lines.lines.AddNew();
        line.firstChar = start;
        int x = first ? lines.firstIndent : lines.nextIndent;
        int i = start;
        if (!first && lines.chars[i] == RichParagraphLines::TAB_CHAR) {
            // A tab that opens a wrapped line resolves against the whole layout width.
            x = ResolveTab(lines, i, NextTab(ClampInt(int64(x) + lm), lines.width), x, lm);
            line.hasTab = true;
            i++;
        }
        int space = -1;      // the last space met: the line may end with it
        int spaceX = 0;      // x before it
        for (; i < n; i++) {
            int c = lines.chars[i];
            int advance = lines.advances[i];
            if (c == ' ') {
                space = i;
                spaceX = x;
                x = ClampInt(int64(x) + advance);
                continue;
            }
            if (c == RichParagraphLines::TAB_CHAR) {
                RichTabStop t = NextTab(ClampInt(int64(x) + lm), avail);
                space = -1;
                if (i > start && (x > avail || TabOverflows(t, lm, avail)))
                    break;
                x = ResolveTab(lines, i, t, x, lm);
                line.hasTab = true;
                continue;
            }
            if (i > start && int64(x) + advance > avail)
                break;
            x = ClampInt(int64(x) + advance);
        }
        int end = n;
        if (i < n && space >= 0) {
            end = space + 1;
            x = spaceX;
        }
        else if (i < n)
            end = i;
        line.charCount = end - start;
        line.width = x;
        LineMetrics(lines, line, first);
        start = end;
    }
    for (int k = 0; k < lines.lines.GetCount(); k++) {
        RichParagraphLine& line = lines.lines[k];
        line.firstPos = lines.positions[line.firstChar];
        int next = k + 1 < lines.lines.GetCount() ? lines.positions[lines.lines[k + 1].firstChar] : lines.length;
        line.posCount = next - line.firstPos;
    }
}

RichParagraphLines RichParagraph::LayOut(int width, bool justifiedToo) const
{
    if (cacheKey) {
        OwningVector<RichParagraphLines>& cache = LineLayoutCache();
        for (int i = 0; i < cache.GetCount(); i++) {
            RichParagraphLines& e = cache[i];
            if (e.cacheKey == cacheKey && e.width == width && (justifiedToo || !e.justified)) {
                RichParagraphLines lines(static_cast<RichParagraphLines&&>(e));
                cache.Remove(i);
                lines.cached = false;
                return lines;
            }
        }
    }
    RichParagraphLines lines;
    lines.width = width;
    lines.cacheKey = cacheKey;
    lines.firstIndent = lines.nextIndent = format.firstIndent;
    if (format.bulletKind == RichParaFormat::BULLET_TEXT)
        lines.firstIndent = 0;
    if (format.bulletKind == RichParaFormat::BULLET_NONE && !format.IsNumbered())
        lines.nextIndent = 0;
    GatherLines(lines);
    BreakIntoLines(lines);
    return lines;
}

RichParagraphLines RichParagraph::BreakLines(int width) const
{
    return LayOut(width, false);
}

}
