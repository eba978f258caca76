// A document whose glyphs are too large for the platform's bitmaps (they are filled from their
// outlines), painted into a small target over part of a glyph with the document moved up and left,
// shows what that area of the whole paint shows.
#include "richtext/Document.h"
#include "richtext/QtfParser.h"

#include "draw/GdiTestSupport.h"
#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"

#include <gtest/gtest.h>

using namespace Jov;
using JovTest::PixelDifference;

namespace {

// The document painted as one endless page cx wide on a white target of the size, whose top left
// lies at the corner of the paint.
Image Painted(const RichText& text, ZoomRatio z, int cx, Size size, Point corner)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, White());
    text.Paint(z, w, -corner.x, -corner.y, cx);
    return w;
}

struct TallGlyphCase {
    const char* qtf;
    ZoomRatio   zoom;
    int         cx;       // the page's width on the target
    Point       corner;   // the small target's top left on the whole paint
    Size        size;     // the small target's
};

}

// The glyphs' curves rounded differently where they lay above or left of the target's first pixel.
TEST(TallGlyphPaint, APartOfAHugeGlyphShowsWhatTheWholePaintShows)
{
    const TallGlyphCase cases[] = {
        { "[+1200 wo", ZoomRatio(2, 1), 300, Point(0, 4028), Size(300, 121) },
        { "[+1200 wo", ZoomRatio(2, 1), 300, Point(140, 4028), Size(150, 121) },
    };
    for (const TallGlyphCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        const int height = text.GetHeight(c.zoom, c.cx);
        ASSERT_GE(height, c.corner.y + c.size.cy) << c.qtf;
        const Image whole = Painted(text, c.zoom, c.cx, Size(c.cx, height), Point(0, 0));
        const Image area = Crop(whole, c.corner.x, c.corner.y, c.size.cx, c.size.cy);
        const int paper = JovTest::CountPixels(area, Rect(Point(0, 0), c.size), JovTest::Opaque(White()));
        ASSERT_GT(paper, 0) << c.qtf;
        ASSERT_LT(paper, c.size.cx * c.size.cy) << c.qtf;
        EXPECT_EQ(PixelDifference(Painted(text, c.zoom, c.cx, c.size, c.corner), area), "")
            << c.qtf << " at (" << c.corner.x << ", " << c.corner.y << ")";
    }
}
