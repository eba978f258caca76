// Places in a laid-out paragraph: the caret of a text position, the position under a point, the
// position within a line and the moves between lines. The caret and the point walk the lines as the
// paint does (Begin, then BreaksPage line by line); the vertical move breaks lines for the width alone.
// Line places run in 64 bits and saturate at the int range's end, as the layout's do: a paragraph
// placed near it has lines past it, whose tops and feet would wrap around to its start.
#include "Paragraph.h"
#include "CaretRect.h"
#include "ParagraphLines.h"

#include "draw/FontMetrics.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

RichCaretRect RichParagraph::GetCaret(int pos, const Rect& page, RichPlace start, int nextBefore,
                                      int nextHeight) const
{
    RichParagraphLines lines = Begin(page, start, nextBefore, nextHeight);
    RichCaretRect r;
    RichCharMetrics cur = FontCharMetrics(format.font);
    r.caretAscent = cur.ascent;
    r.caretDescent = cur.descent;
    int64 y = start.y;
    int pg = start.page;
    for (int i = 0; i < lines.GetCount(); i++) {
        const RichParagraphLine& line = lines[i];
        int h = line.Height();
        if (BreaksPage(ClampToInt(double(y)), lines, i, page)) {
            y = page.top;
            pg++;
        }
        r.page = pg;
        r.top = ClampToInt(double(y));
        r.bottom = ClampToInt(double(y + h));
        r.lineAscent = line.ascent;
        r.lineIndex = i;
        if (pos < line.firstPos + line.posCount) {
            int64 x = int64(page.left) + line.x;
            int k = line.firstChar;
            int end = k + line.charCount;
            if (k < end)
                cur = lines.metrics[k];
            for (; k < end && lines.positions[k] < pos; k++) {
                x += lines.advances[k];
                cur = lines.metrics[k];
            }
            const RichCharMetrics& at = k < end ? lines.metrics[k] : cur;
            r.left = ClampToInt(double(x));
            r.right = ClampToInt(double(x + (k < end ? lines.advances[k] : 0)));
            r.caretAscent = cur.ascent;
            r.caretDescent = cur.descent;
            r.charAscent = at.ascent + at.baselineOffset;
            r.charOffset = at.baselineOffset;
            int lineDescent = line.descent + line.externalLeading;
            if (lineDescent < r.caretDescent)
                r.caretDescent = lineDescent;
            return r;
        }
        y += h;
    }
    const RichParagraphLine& last = lines[lines.GetCount() - 1];
    r.left = ClampToInt(double(int64(page.left) + last.x + last.width));
    r.right = page.right;
    int below = last.Height() - last.ascent;
    if (below < r.caretDescent)
        r.caretDescent = below;
    return r;
}

int RichParagraph::GetPos(int x, PagePos target, const Rect& page, RichPlace start, int nextBefore,
                          int nextHeight) const
{
    if (IsEmpty())
        return 0;
    RichParagraphLines lines = Begin(page, start, nextBefore, nextHeight);
    int64 y = start.y;
    int pg = start.page;
    for (int i = 0; i < lines.GetCount(); i++) {
        int h = lines[i].Height();
        if (BreaksPage(ClampToInt(double(y)), lines, i, page)) {
            y = page.top;
            pg++;
        }
        if (target < PagePos(pg, ClampToInt(double(y + h))) || i == lines.GetCount() - 1)
            return PosInLine(x, page, lines, i);
        y += h;
    }
    return 0;
}

int RichParagraph::PosInLine(int x, const Rect& page, const RichParagraphLines& lines, int i) const
{
    const RichParagraphLine& line = lines[i];
    int b = line.firstChar;
    int e = b + line.charCount;
    // A wrapped line's trailing space is not a place to click on: beyond the text it is the answer.
    if (i + 1 < lines.GetCount() && e > b && lines.chars[e - 1] == ' ')
        e--;
    int64 sum = int64(page.left) + line.x;
    for (int k = b; k < e; k++) {
        sum += lines.advances[k];
        if (sum > x)
            return lines.positions[k];
    }
    return e < lines.chars.GetCount() ? lines.positions[e] : lines.length;
}

int RichParagraph::GetVertMove(int pos, int x, const Rect& page, int dir) const
{
    RichParagraphLines lines = BreakLines(ClampToInt(double(int64(page.right) - page.left)));
    int count = lines.GetCount();
    int i;
    if (pos < 0)
        i = dir < 0 ? count - 1 : 0;
    else {
        i = 0;
        while (i < count - 1 && lines[i].firstPos + lines[i].posCount <= pos)
            i++;
        i += dir > 0 ? 1 : dir < 0 ? -1 : 0;
        if (i < 0 || i >= count)
            return -1;
    }
    return PosInLine(x, page, lines, i);
}

}
