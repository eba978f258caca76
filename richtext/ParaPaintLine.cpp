// Painting one line of a laid-out paragraph: the highlight, the pieces of text between format changes,
// objects, the bullet or number label of the first line, the marker underlines and the selection.
#include "ObjectImageMaker.h"
#include "ParaPaint.h"
#include "StdObjectKinds.h"

#include "draw/FontMetrics.h"
#include "draw/ImageCache.h"
#include "draw/LookVars.h"
#include "draw/PartToPaint.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Jov {

void VisibleSpan(const Draw& w, int& from, int& to)
{
    // A span wholly out of view comes back with from not below to: with 0 to 800 visible, 900 to
    // 1000 becomes 900 to 800. Callers must loop while x < to, which then draws nothing.
    Rect v = w.GetVisibleRect();
    if (from < v.left)
        from = v.left;
    if (to > v.right)
        to = v.right;
}

void FillShown(Draw& w, const Rect& r, Color color)
{
    // A null color means there is nothing to paint, so callers pass an object's paper color
    // without testing it.
    if (IsNull(color))
        return;
    const Rect shown = PartToPaint(w, r);
    if (!shown.IsEmpty())
        w.FillRect(shown, color);
}

void FillShown(Draw& w, int64 left, int64 top, int64 right, int64 bottom, Color color)
{
    // Each side is cut on its own, so a rectangle wholly past the range collapses: left 3000000000
    // and right 3000000100 both become 2147483647 and nothing is filled.
    FillShown(w, Rect(ClampToInt(double(left)), ClampToInt(double(top)), ClampToInt(double(right)),
                      ClampToInt(double(bottom))), color);
}

void PutShown(Draw& w, int64 x, int64 y, const Image& img, Color color)
{
    // The sums are made in 64 bits and tested before the casts to int below, which would otherwise
    // change the place.
    const int64 right = x + img.GetWidth();
    const int64 bottom = y + img.GetHeight();
    if (IsNull(color) || x < INT_MIN || y < INT_MIN || right > INT_MAX || bottom > INT_MAX)
        return;
    if (!PartToPaint(w, Rect(int(x), int(y), int(right), int(bottom))).IsEmpty())
        w.PutImage(int(x), int(y), img, color);
}

int RichLinePainter::Z(int64 v) const
{
    // The value is cut to the int range before zooming, so places beyond it all zoom as its end
    // does; Placed tells when that would happen.
    return pi.zoom.Apply(ClampToInt(double(v)));
}

Rect BandAcross(const Draw& w, int64 a, int64 b, int64 reach)
{
    const Rect v = w.GetVisibleRect();
    return Rect(v.left, ClampToInt(double(std::min(a, b) - reach)), v.right,
                ClampToInt(double(std::max(a, b) + reach)));
}

namespace {

// Objects up to a megapixel (4 MB of image) come from the image cache even when only a part shows.
const int64 PARTLY_SHOWN_CACHED_AREA = 1024 * 1024;

// The object's rendering at this size is made once and then found in the image cache under the
// object's serial, until the object changes.
void PaintCachedObject(Draw& w, const RichEmbed& object, Size size, intptr_t context)
{
    // The image goes to (0, 0) because PaintObject has already moved the origin to the object's
    // box.
    RichObjectImageMaker m;
    m.object = object;
    m.size = size;
    m.context = context;
    w.PutImage(0, 0, MakeCachedImage(m));
}

}

bool HasNumberLabel(const RichParaFormat& f)
{
    if (f.bulletKind >= 1 && f.bulletKind <= 4)
        return false;
    bool levels = false;
    for (byte style : f.levelStyle)
        levels = levels || style;
    return levels || !f.prefixText.IsEmpty() || !f.suffixText.IsEmpty();
}

int RichParagraph::LabelReach(const RichParagraphLines& lines) const
{
    const RichParaFormat& f = format;
    if (!HasNumberLabel(f))
        return 0;
    // Needs at least one line. The format is chosen as PaintBullet chooses it, the first
    // character's or, on an empty line, the paragraph's own; if the two differ, the label may be
    // cut off or missed. The height stays unzoomed.
    const RichParagraphLine& line = lines[0];
    const RichCharFormat& cf = line.charCount ? *lines.formats[line.firstChar] : f.CharFormat();
    return std::abs(cf.font.Metrics().cellHeight);
}

int RichParagraph::LineReach(const RichParagraphLines& lines, int i) const
{
    return std::max(lines[i].reach, i == 0 ? LabelReach(lines) : 0);
}

int RichParagraph::PaintReach(const RichParagraphLines& lines) const
{
    // This is at least as large as LineReach of every line, so Paint can stop its walk by it
    // without losing a line that still reaches into the band.
    int reach = LabelReach(lines);
    for (const RichParagraphLine& line : lines.lines)
        reach = std::max(reach, line.reach);
    return reach;
}

namespace {

bool HoldsTab(const OwningVector<RichRun>& runs)
{
    for (const RichRun& r : runs) {
        // A field is judged by the runs it holds, at any depth, not by its own text.
        if (r.IsField() ? HoldsTab(r.fieldRuns) : r.IsText() && r.text.Find(RichParagraphLines::TAB_CHAR) >= 0)
            return true;
    }
    return false;
}

}

bool RichParagraph::MayPaintPastLines() const
{
    // Answers from the format and runs alone, before any layout: labels and tabs are what can give
    // a line a reach past its band.
    return HasNumberLabel(format) || HoldsTab(runs);
}

bool RichLinePainter::Placed(int64 top, int64 bottom) const
{
    auto inRange = [&](int64 v) {
        // Zoomed in 64 bits rather than through Z, whose saturated result would pass the test:
        // 1500000000 at zoom 2/1 gives 3000000000, which is refused.
        const int64 zoomed = pi.zoom.d ? v * pi.zoom.m / pi.zoom.d : 0;
        return v >= INT_MIN && v <= INT_MAX && zoomed >= INT_MIN && zoomed <= INT_MAX;
    };
    return inRange(top) && inRange(bottom);
}

bool RichLinePainter::CanShow(const Draw& w, int i, int64 y, int reach) const
{
    // The band's own height covers what its glyphs may paint past it.
    const int64 top = Z(y - reach);
    const int64 bottom = Z(y + lines[i].Height() + reach);
    // A band zoomed to 100 to 120 is tested as 76 to 144: its height 20 plus 4 on both sides.
    return !PartToPaint(w, BandAcross(w, top, bottom, std::abs(bottom - top) + SMALLEST_TEXT_REACH)).IsEmpty();
}

void RichLinePainter::PaintObject(Draw& w, int k, int x, int64 lineTop, int lineHeight, int64 baseline) const
{
    const RichCharMetrics& m = lines.metrics[k];
    const RichEmbed& object = *m.object;
    if (!object)
        return;
    Size size(Z(object.size.cx), Z(object.size.cy));
    int width = size.cx;
    int right = Z(page.right);
    // Only the box narrows, not size, so the object is cut and not squeezed: 200 wide at x 700
    // with the page ending at 800 shows its left 100.
    if (pi.clip_objects && int64(x) + width > right)
        width = right - x;
    const int64 paperTop = Z(lineTop);
    // The paper covers the line's whole height, not just the object's, and goes first so that the
    // object lies on it.
    FillShown(w, x, paperTop, int64(x) + width, paperTop + Z(lineHeight), lines.formats[k]->paperColor);
    const int top = Z(baseline - m.ascent);
    // Must precede the box, whose sides are added as ints.
    if (int64(top) + size.cy > INT_MAX || int64(x) + width > INT_MAX)
        return;
    const Rect box(x, top, x + width, top + size.cy);
    const Rect shown = PartToPaint(w, box);
    if (shown.IsEmpty())
        return;
    // Clips to the box and makes its corner the origin. Each branch below must reach Restore, or
    // the rest of the line would be drawn moved and clipped.
    w.ClipAndMove(box);
    if (pi.objects_as_boxes)
        w.FillRect(0, 0, size.cx, size.cy, LookFace());
    // A large object that shows only in part would be made into an image of its whole size for the
    // few pixels that show: where its own paint gives the same pixels, it paints them. Smaller ones
    // keep their cached image, which scrolling them past the edge of a view reuses.
    else if (pi.cache_objects && CachesObjectImage(size) &&
             (shown == box || int64(size.cx) * size.cy <= PARTLY_SHOWN_CACHED_AREA || !PaintsLikeItsImage(object)))
        PaintCachedObject(w, object, size, pi.object_context);
    else
        object.Paint(w, size, pi.object_context);
    w.Restore();
}

void RichLinePainter::PaintBullet(Draw& w, const RichParagraphLine& line, int64 y) const
{
    const RichParaFormat& f = para.format;
    int64 x0 = int64(page.left) + f.leftMargin;
    int a = line.ascent / 2;
    // With an ascent of 20 the shape is 10 high and starts 8 below the line's top, so it ends 2
    // above the baseline.
    int64 top = y + int64(line.ascent - a) * 4 / 5;
    Rect box(Z(x0), Z(top), Z(x0 + a), Z(top + a));
    Rect inner = box;
    // At least one pixel is taken off each side, so a hollow bullet keeps its rim at small zooms.
    inner.Deflate(Max(Z(a / 4), 1));
    Color ink = pi.look_colors ? LookText() : f.inkColor;
    Color white = pi.look_colors ? LookPaper() : White();
    switch (f.bulletKind) {
    case 1:
        w.PutEllipse(box, ink, 0, Null);
        return;
    case 2:
        w.PutEllipse(box, ink, 0, Null);
        w.PutEllipse(inner, white, 0, Null);
        return;
    case 3:
        w.FillRect(box, ink);
        return;
    case 4:
        w.FillRect(box, ink);
        w.FillRect(inner, white);
        return;
    }
    static const int none[8] = {};
    String label = FormatNumberLabel(counters ? counters : none, f);
    if (label.IsEmpty())
        return;
    const RichCharFormat& cf = line.charCount ? *lines.formats[line.firstChar] : f.CharFormat();
    Font font = ZoomedFont(cf.font, pi.zoom);
    WString text = ToUnicodeForFont(label.Begin(), label.GetLength(), CHARSET_DEFAULT, font.face);
    // Subtracting the zoomed font's ascent from the zoomed baseline sets the label on the same
    // baseline as the line's text.
    PutVisibleText(w, Z(x0), Z(y + line.ascent) - font.Ascent(), text.Begin(), text.GetLength(), font,
                   pi.look_colors ? LookText() : cf.inkColor, nullptr);
}

void RichLinePainter::PaintLine(Draw& w, int i, int64 y) const
{
    const RichParagraphLine& line = lines[i];
    const int h = line.Height();
    const int first = line.firstChar;
    const int n = line.charCount;
    const int64 baseline = y + line.ascent;

    // Zoomed x of every character and of the line's end, from document x, so pieces add up exactly.
    Vector<int> zx;
    // The extra entry is the line's end. Two advances of 3 at half size from 0 end at 3, though
    // each alone would be 1.5; dx takes up the rounding.
    zx.Resize(n + 1);
    Vector<int> dx;
    dx.Resize(n + 1);
    int64 x = int64(page.left) + line.x;
    zx[0] = Z(x);
    for (int k = 0; k < n; k++) {
        x += lines.advances[first + k];
        zx[k + 1] = Z(x);
        dx[k] = zx[k + 1] - zx[k];
    }
    const int64 endX = x;

    if (highlighted) {
        const int64 left = Z(page.left);
        const int64 top = Z(y);
        FillShown(w, left, top, left + Z(int64(page.right) - page.left), top + Z(h), pi.highlight_color);
    }

    RichTextPiece piece;
    piece.baseline = Z(baseline);
    piece.lineTop = Z(y);
    piece.lineHeight = Z(h);
    piece.lineAscent = Z(line.ascent);
    // Takes places relative to the line. Empty pieces, as between two adjacent objects, are
    // dropped, and the first character's format stands for the whole piece.
    auto paintPiece = [&](int from, int to) {
        if (from >= to)
            return;
        piece.chars = &lines.chars[first + from];
        piece.dx = &dx[from];
        piece.count = to - from;
        piece.format = lines.formats[first + from];
        piece.x = zx[from];
        piece.width = zx[to] - zx[from];
        PaintRunText(w, piece, pi, highlighted);
    };

    bool startFound = false;
    bool endFound = false;
    int64 selStartX = 0;
    int64 selEndX = 0;
    int pieceStart = 0;
    x = int64(page.left) + line.x;
    for (int k = 0; k < n; k++) {
        int c = first + k;
        // Testing with >= moves an edge at a position without a shown character to the next shown
        // one.
        if (!startFound && lines.positions[c] >= pi.sel_start) {
            startFound = true;
            selStartX = x;
        }
        if (!endFound && lines.positions[c] >= pi.sel_end) {
            endFound = true;
            selEndX = x;
        }
        bool object = lines.metrics[c].object != nullptr;
        // Formats are compared by address, so equal formats held in different places still make
        // separate pieces.
        if (object || lines.formats[c] != lines.formats[first + pieceStart]) {
            paintPiece(pieceStart, k);
            pieceStart = k;
        }
        if (object) {
            PaintObject(w, c, zx[k], y, h, baseline);
            pieceStart = k + 1;
        }
        x += lines.advances[c];
    }
    paintPiece(pieceStart, n);

    if (i == 0)
        PaintBullet(w, line, y);

    // Zoomed from the sum, so it meets the top of a following line on the page exactly; Z(y) +
    // Z(h) could miss by a pixel.
    int bottom = Z(y + h);
    if (Z(h) > 3 && pi.marker_hook)
        for (int k = 0; k < n; k++)
            if (marks.Get(lines.positions[first + k])) {
                w.FillRect(zx[k], bottom - 2, dx[k], 1, Color::FromRaw(0x0000FF));
                if (Z(h) > 16)
                    w.FillRect(zx[k], bottom - 3, dx[k], 1, Color::FromRaw(0x000080));
            }

    int t = line.firstPos;
    int e = line.firstPos + line.posCount;
    // The loop finds only edges that stand before a character; one at the line's end is set here.
    if (pi.sel_end == e) {
        endFound = true;
        selEndX = endX;
    }
    if (pi.sel_start == e) {
        startFound = true;
        selStartX = endX;
    }
    // For a line of positions 10 to 20, a selection 5 to 15 starts at the page's left, and one of
    // 12 to 30 runs to its right.
    if (pi.sel_start < t) {
        startFound = true;
        selStartX = page.left;
    }
    if (e < pi.sel_end) {
        endFound = true;
        selEndX = page.right;
    }
    // Without t < pi.sel_end, a selection ending exactly where this line starts would invert the
    // margin before its text. Inverting comes last so that it covers everything painted above.
    if (pi.sel_start < pi.sel_end && t < pi.sel_end && startFound && endFound)
        w.FillRect(Rect(Z(selStartX), Z(y), Z(selEndX), bottom), InvertColor());
}

}
