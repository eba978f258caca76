// The glyph renderer slot: no renderer gives the empty image; an installed one gets the request as
// it was made.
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
    SetGlyphRenderHook(nullptr);
}
