// The text painter of one piece of a line: consecutive characters of one format. Tabs with a fill
// draw their fill character at multiples of its width, so that fills of consecutive lines line up;
// formatting marks (spaces, tabs) are drawn only with a marks colour and only when they fit the line.
// The text goes to the target only as far as it can show: the target renders every glyph it is
// handed, and a run of a font thousands of pixels high reaching far past the target costs seconds.
#include "ParaPaint.h"

#include "draw/FontMetrics.h"
#include "draw/LookVars.h"
#include "draw/PartToPaint.h"
#include "draw/RichTextImg.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cstdlib>

namespace Jov {

Font ZoomedFont(const Font& font, ZoomRatio zoom)
{
    int h = font.PixelHeight();
    return font(Max(zoom.Apply(h < 0 ? -h : h), 1));
}

namespace {

const wchar TAB_FILLS[] = { '.', '-', '_' };

// The fill character c repeated at the multiples of its width m inside [x, x + dx), never reaching
// past it. A character without width (a tiny font, a face without it) fills nothing.
void PaintTabFill(Draw& w, int x, int dx, int y, wchar c, Font font, Color ink)
{
    int m = font.CharWidth(c);
    if (m <= 0)
        return;
    int64 end = int64(x) + dx;
    int64 r = ((int64(x) % m) + m) % m;
    int64 p = r == 0 ? x : x + (m - r);
    int from = x;
    int to = x + dx;
    VisibleSpan(w, from, to);
    if (from - m > p)
        p += (from - m - p) / m * m;
    for (; p + m < end && p < to; p += m)
        w.PutText(int(p), y, &c, font, ink, 1);
}

Image MarkImage(int c)
{
    if (c == ' ')
        return RichTextImg::SpaceChar();
    if (c == 0xA0)
        return RichTextImg::HardSpaceChar();
    if (c >= RichParagraphLines::TAB_CHAR && c <= RichParagraphLines::TAB_CHAR + 3)
        return RichTextImg::TabChar();
    return Image();
}

}

int TextReach(const RichParagraphLines& lines, const RichParagraphLine& line)
{
    // Every other character took its metrics from the font it is drawn in (or a taller one: a height
    // given as the characters' is drawn as the cell's), so only the tabs' cells count, on the lines
    // that hold a tab.
    if (!line.hasTab)
        return 0;
    const int end = line.firstChar + line.charCount;
    const RichTabCell* cell = std::lower_bound(lines.tabCells.Begin(), lines.tabCells.End(), line.firstChar,
                                               [](const RichTabCell& t, int k) { return t.index < k; });
    int64 reach = 0;
    for (; cell < lines.tabCells.End() && cell->index < end; cell++)
        if (cell->ascent > line.ascent || int64(cell->descent) > int64(line.descent) + line.externalLeading)
            reach = std::max(reach, int64(cell->ascent) + cell->descent);
    return ClampToInt(double(reach));
}

void PaintRunText(Draw& w, const RichTextPiece& p, const RichPaintParams& pi, bool highlighted)
{
    const RichCharFormat& f = *p.format;
    // A line near the int range's end puts its baseline and top there: every rectangle is formed in
    // 64 bits and filled where the target shows it.
    const int64 x0 = p.x;
    const int64 right = x0 + p.width;
    if (!IsNull(f.paperColor) && !highlighted)
        FillShown(w, x0, p.lineTop, right, int64(p.lineTop) + p.lineHeight,
                  pi.look_colors ? LookPaper() : f.paperColor);
    if (!f.indexEntry.IsEmpty())
        FillShown(w, x0, p.baseline, right, int64(p.baseline) + 2, pi.index_entry_color);

    // Superscript and subscript keep the full font's ascent and descent for their placement.
    Font font = ZoomedFont(f.font, pi.zoom);
    const int ascent = font.Ascent();
    const int descent = font.Descent();
    if (f.verticalPosition != RichCharFormat::NORMAL)
        font = font(Max(font.height * 3 / 5, 1));

    Color ink = pi.look_colors ? LookText() : f.inkColor;
    if (f.dashedUnderline) {
        int step = Max(ascent / 5, 2);
        int from = p.x;
        int to = p.x + p.width;
        VisibleSpan(w, from, to);
        // In 64 bits: a line placed near an end of the int range lies farther from the target's
        // left edge than an int holds.
        int64 d = from > p.x ? (int64(from) - p.x) / step * step : 0;
        const int64 top = int64(p.baseline) + descent / 2;
        for (; d < p.width && x0 + d < to; d += step)
            FillShown(w, x0 + d, top, x0 + d + step / 2, top + Max(descent / 3, 1), ink);
    }
    if (!f.linkTarget.IsEmpty() && !IsNull(pi.link_color) && !(font.flags & Font::UNDERLINE) &&
        !f.dashedUnderline) {
        font.flags |= Font::UNDERLINE;
        if (!pi.look_colors)
            ink = pi.link_color;
    }

    Vector<wchar> text;
    text.Resize(p.count);
    int x = p.x;
    for (int k = 0; k < p.count; k++) {
        int c = p.chars[k];
        int dx = p.dx[k];
        text[k] = wchar(c);
        if (c >= RichParagraphLines::TAB_CHAR && c <= RichParagraphLines::TAB_CHAR + 3) {
            if (c > RichParagraphLines::TAB_CHAR)
                PaintTabFill(w, x, dx, p.baseline - ascent, TAB_FILLS[c - RichParagraphLines::TAB_CHAR - 1], font, ink);
            text[k] = ' ';
        }
        Image mark = MarkImage(c);
        if (!mark.IsEmpty() && !IsNull(pi.codes_color) && mark.GetHeight() < p.lineAscent)
            PutShown(w, x + (int64(dx) - mark.GetWidth()) / 2, int64(p.baseline) - mark.GetHeight(), mark,
                     pi.codes_color);
        x += dx;
    }

    int y = p.baseline - ascent;
    if (f.verticalPosition == RichCharFormat::SUBSCRIPT)
        y = p.baseline + descent - font.CellHeight();
    PutVisibleText(w, p.x, y, text.Begin(), p.count, font, ink, p.dx);
}

void PutVisibleText(Draw& w, int x, int y, const wchar* text, int n, Font font, Color ink, const int* dx)
{
    const FontMetrics& m = font.Metrics();
    const int64 cell = std::abs(m.cellHeight);
    const int64 reach = cell + std::abs(m.maxWidth);
    // The pen's span over the whole text; without advances the target may place each character a
    // pixel off the font's whole advance (below), which a pixel more per character takes in.
    int64 low = x;
    int64 high = x;
    int64 pen = x;
    for (int k = 0; k < n; k++) {
        pen += dx ? dx[k] : font.CharWidth(text[k]) + 1;
        low = std::min(low, pen);
        high = std::max(high, pen);
    }
    const Rect v = PartToPaint(w, Rect(ClampToInt(double(low - reach)), ClampToInt(double(y - reach)),
                                     ClampToInt(double(high + reach)), ClampToInt(double(y + cell + reach))));
    if (v.IsEmpty())
        return;
    if (!dx) {
        // The target lays out a text without advances by itself, a fraction of a pixel per character
        // from the font's whole advances: the text keeps its start, and its end is cut where even a
        // pixel of difference per character cannot bring it back.
        int64 at = x;
        int count = 0;
        while (count < n && at - count - reach < v.right)
            at += font.CharWidth(text[count++]);
        w.PutText(x, y, text, font, ink, count, nullptr);
        return;
    }
    int first = -1;
    int last = -1;
    int64 firstX = 0;
    int64 at = x;
    for (int k = 0; k < n; k++) {
        int64 next = at + dx[k];
        if (std::min(at, next) - reach < v.right && std::max(at, next) + reach > v.left) {
            if (first < 0) {
                first = k;
                firstX = at;
            }
            last = k;
        }
        at = next;
    }
    if (first >= 0)
        w.PutText(int(firstX), y, text + first, font, ink, last - first + 1, dx + first);
}

}
