// The glyph renderer slot: no renderer gives the empty image; an installed one gets the request as
// it was made; the GDI back end's renderer, installed at start-up, draws the glyph black on white.
#include "GdiTestSupport.h"

#include "draw/GlyphRender.h"
#include "draw/Image.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct GlyphRequest { int cx, x, ch, top, cy; Font font; };
GlyphRequest lastRequest;

Image RecordingRenderer(int cx, int x, Font font, int ch, int top, int cy)
{
    lastRequest = { cx, x, ch, top, cy, font };
    PixelBuffer b(cx, cy);
    return Image(b);
}

}

TEST(GlyphRender, NoRendererGivesTheEmptyImageAndAnInstalledOneGetsTheRequest)
{
    SetGlyphRenderHook(nullptr);
    EXPECT_TRUE(RenderGlyphImage(8, 1, Font(2, 0, 12, 0), 'A', 3, 14).IsEmpty());

    SetGlyphRenderHook(RecordingRenderer);
    Image img = RenderGlyphImage(8, 1, Font(2, Font::BOLD, 12, 0), 'A', 3, 14);
    EXPECT_EQ(img.GetSize(), Size(8, 14));
    EXPECT_EQ(lastRequest.cx, 8);
    EXPECT_EQ(lastRequest.x, 1);
    EXPECT_EQ(lastRequest.ch, 'A');
    EXPECT_EQ(lastRequest.top, 3);
    EXPECT_EQ(lastRequest.cy, 14);
    EXPECT_EQ(lastRequest.font, Font(2, Font::BOLD, 12, 0));
    SetGlyphRenderHook(RenderGlyphWithImageDraw);
}

TEST(GlyphRender, TheStartUpRendererDrawsTheGlyphBlackOnWhiteAboveItsTop)
{
    Font font(2, 0, 20, 0);
    int cx = font.CharWidth('H') + 4, cy = font.CellHeight();
    Image whole = RenderGlyphImage(cx, 2, font, 'H', 0, cy);
    ASSERT_EQ(whole.GetSize(), Size(cx, cy));
    EXPECT_EQ(whole.GetAlphaKind(), IMAGE_OPAQUE);
    Rect ink = JovTest::InkBox(whole, JovTest::Opaque(White()));
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(JovTest::CountPixels(whole, ink, JovTest::Opaque(Black())), 0);
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.right, 2 + font.CharWidth('H'));
    EXPECT_LE(ink.bottom, font.Ascent() + 1);

    // A top of 2 draws the glyph 2 rows higher.
    ASSERT_GE(ink.top, 2);
    Image raised = RenderGlyphImage(cx, 2, font, 'H', 2, cy);
    Rect moved = JovTest::InkBox(raised, JovTest::Opaque(White()));
    EXPECT_EQ(moved, ink.Offseted(0, -2));
}
