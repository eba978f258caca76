// What the paragraph's paint files share: the painter of one laid-out paragraph (its lines, objects,
// bullets, marks and selection) and the text painter of one piece of a line in one format.
// Everything here is in target units unless a name says otherwise; zoomed means scaled by the
// paint's zoom, advances cumulatively so that the zoomed pieces of a line add up exactly.
#pragma once

#include "richtext/PaintParams.h"
#include "richtext/Paragraph.h"
#include "richtext/ParagraphLines.h"

#include "draw/DrawInterface.h"

namespace Jov {

// A piece of a line: consecutive shown characters of one format.
struct RichTextPiece {
    const wchar*          chars;
    const int*            dx;          // zoomed advances
    int                   count;
    const RichCharFormat* format;
    int                   x;           // zoomed start
    int                   width;       // zoomed width
    int                   baseline;    // zoomed
    int                   lineTop;     // zoomed
    int                   lineHeight;  // zoomed
    int                   lineAscent;  // zoomed
};

// The format's font at the zoomed size of its pixel height (taken positive), at least 1.
Font ZoomedFont(const Font& font, ZoomRatio zoom);

// Paper, index-entry bar, dashed underline, link, tab fills, formatting marks and the text of a piece.
void PaintRunText(Draw& w, const RichTextPiece& piece, const RichPaintParams& pi, bool highlighted);

// How far the text PaintRunText draws for the line's characters stands past the line's height, in
// document units: each piece is drawn in its own font's cell around the baseline, which the line's
// metrics hold for every character but a tab, which takes the paragraph's own font's metrics and is
// drawn in its run's font (its blank, its underline or strikeout and its fill characters). The cell
// height of the tallest tab font whose cell stands above the line's ascent or below its descent, 0
// when none does; the cells are those the gathering kept (RichTabCell).
int TextReach(const RichParagraphLines& lines, const RichParagraphLine& line);

// The characters of the text that can put ink where the target shows (PartToPaint), drawn where the
// whole text would draw them: with advances dx, those that reach it; without, the text from its start
// up to the last character that can. A glyph's ink is taken to reach no further from its cell than a
// cell height and the font's widest advance.
void PutVisibleText(Draw& w, int x, int y, const wchar* text, int n, Font font, Color ink, const int* dx);

// Fills what of r the target can show (PartToPaint). A rectangle that a place near the int range's
// end puts there (a zoomed place saturates) would reach past the range on the device once the
// target's origin moves it, where the platform wraps it around into view.
void FillShown(Draw& w, const Rect& r, Color color);
// The same for the rectangle from (left, top) to (right, bottom), whose sides are cut to the int
// range: what a place near its end adds a height to would wrap around it.
void FillShown(Draw& w, int64 left, int64 top, int64 right, int64 bottom, Color color);

// Puts the image (a mark, in the color) with its top left at (x, y) when the target can show some of
// it and all of it lies in the int range. The platform's blit reads and writes the target area
// around an image whole: one whose foot passes the range's end wraps around it and takes minutes.
void PutShown(Draw& w, int64 x, int64 y, const Image& img, Color color);

// The part of [from, to) (target x) the target can show; marks repeated along a span are drawn only
// there, so that a hostile span costs at most the visible width. On a recording too: it reports its
// whole size as visible whatever the origin, so through an origin moved left it keeps only the marks
// inside that size: keeping every mark would let a document's endless span make an endless
// recording.
void VisibleSpan(const Draw& w, int& from, int& to);

// Whether the paint draws a number label beside the first line: the format numbers the paragraph or
// gives it a prefix or suffix, and its bullet is none of those drawn as shapes.
bool HasNumberLabel(const RichParaFormat& f);

// What is painted for lines stays within their band but for glyphs of fonts whose zoomed cells round
// up, which the lines' height covers, and a few pixels more of fonts zoomed to a pixel or two.
const int SMALLEST_TEXT_REACH = 4;

// The band between the target y a and b (either order) across the visible width of w, widened by
// reach on both sides.
Rect BandAcross(const Draw& w, int64 a, int64 b, int64 reach);

struct RichLinePainter {
    const RichParagraph&      para;
    const RichParagraphLines& lines;
    const Rect&               page;     // document units
    const RichPaintParams&    pi;
    const int*                counters;
    const BitSet&             marks;
    bool                      highlighted;

    int  Z(int64 v) const;
    // Whether what lies from top to bottom (document units) keeps its places, zoomed too, inside the
    // int range. Past its end places saturate: the lines there would all be drawn on its last place,
    // their glyphs piled up above it, where no band test can find them.
    bool Placed(int64 top, int64 bottom) const;
    // Whether line i, whose top is y (document units), can put anything where w shows, what it
    // paints reaching up to reach past its band (RichParagraph::LineReach).
    bool CanShow(const Draw& w, int i, int64 y, int reach) const;
    // Paints line i, whose top is y (document units), on w.
    void PaintLine(Draw& w, int i, int64 y) const;

private:
    void PaintObject(Draw& w, int k, int x, int64 lineTop, int lineHeight, int64 baseline) const;
    void PaintBullet(Draw& w, const RichParagraphLine& line, int64 y) const;
};

}
