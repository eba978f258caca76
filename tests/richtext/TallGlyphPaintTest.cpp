// A document whose glyphs are too large for the platform's bitmaps (filled from their outlines), painted
// into a small target over part of a glyph, shows what that area of the whole paint shows, on the
// road of a band painted with the document moved up and on the viewer's road, told the band it shows.
#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "draw/GdiTestSupport.h"
#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using JovTest::PixelDifference;

namespace {

// Paints the document on w with its top left at the origin.
void PaintEndless(const RichText& text, ZoomRatio z, int cx, Draw& w)
{
    text.Paint(z, w, 0, 0, cx);
}

// As a viewer paints: only the band of the document that w shows, told to the paint.
void PaintBanded(const RichText& text, ZoomRatio z, int cx, Draw& w)
{
    const Rect v = w.GetVisibleRect();
    RichPaintParams pi;
    pi.zoom = z;
    pi.top = PagePos(0, DivideByZoom(v.top, z) - 1);
    pi.bottom = PagePos(0, DivideByZoom(v.bottom, z) + 1);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(cx, z), 0x7FFFFFFF), pi);
}

using Road = void (*)(const RichText& text, ZoomRatio z, int cx, Draw& w);

// The paint on a white target of the size whose top left lies at the corner of the paint.
Image Painted(Road road, const RichText& text, ZoomRatio z, int cx, Size size, Point corner)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, White());
    w.MoveOrigin(-corner.x, -corner.y);
    road(text, z, cx, w);
    w.Restore();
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
    const struct {
        const char* name;
        Road        road;
    } roads[] = { { "a band", PaintEndless }, { "a viewer's band", PaintBanded } };
    for (const TallGlyphCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        const Size wholeSize(c.cx, text.GetHeight(c.zoom, c.cx));
        ASSERT_GE(wholeSize.cy, c.corner.y + c.size.cy) << c.qtf;
        const Image whole = Painted(PaintEndless, text, c.zoom, c.cx, wholeSize, Point(0, 0));
        const Image area = Crop(whole, c.corner.x, c.corner.y, c.size.cx, c.size.cy);
        const int paper = JovTest::CountPixels(area, Rect(Point(0, 0), c.size), JovTest::Opaque(White()));
        ASSERT_GT(paper, 0) << c.qtf;
        ASSERT_LT(paper, c.size.cx * c.size.cy) << c.qtf;
        for (const auto& r : roads)
            EXPECT_EQ(PixelDifference(Painted(r.road, text, c.zoom, c.cx, c.size, c.corner), area), "")
                << c.qtf << " at (" << c.corner.x << ", " << c.corner.y << "), " << r.name;
    }
}
