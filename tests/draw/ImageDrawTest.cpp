// The image target: what is drawn comes back as an opaque image, or through the alpha surface as an
// image with alpha; a surface GDI refuses gives the empty image. Drawing into an image without the
// back end goes through the hooks installed at start-up, and a second factory is ignored.
#include "GdiTestSupport.h"

#include "draw/ImageAnyDraw.h"
#include "draw/NilDraw.h"
#include "draw/Premultiply.h"

using namespace Jov;
using namespace JovTest;

TEST(ImageDraw, WhatIsFilledComesBackOpaque)
{
    ImageDraw w(10, 10);
    w.FillRect(0, 0, 10, 10, Red());
    // FillRect takes a position and a size, whereas the Rect given to CountPixels below takes
    // edges. 2, 3, 4, 5 therefore covers (2, 3, 6, 8), which is 20 pixels.
    w.FillRect(2, 3, 4, 5, Blue());
    Image img = w;
    ASSERT_EQ(img.GetSize(), Size(10, 10));
    EXPECT_EQ(img.GetKindNoScan(), IMAGE_OPAQUE);
    EXPECT_EQ(CountPixels(img, Rect(0, 0, 10, 10), Opaque(Red())), 100 - 20);
    EXPECT_EQ(CountPixels(img, Rect(2, 3, 6, 8), Opaque(Blue())), 20);
}

TEST(ImageDraw, TheAlphaSurfaceMakesWhiteOpaqueBlackTransparentAndGreyPartial)
{
    ImageDraw w(Size(12, 4));
    w.FillRect(0, 0, 12, 4, Color(200, 100, 50));
    // The alpha surface now has three bands of four columns: white, untouched and grey. The checks
    // read one column from each: 0, 5 and 9.
    w.Alpha().FillRect(0, 0, 4, 4, White());
    w.Alpha().FillRect(8, 0, 4, 4, Color(128, 128, 128));

    // Straight extraction keeps the drawn colour even where alpha is 0. Pixel lists blue first, so
    // Color(200, 100, 50) appears as 50, 100, 200.
    Image straight = w.ExtractStraight();
    EXPECT_EQ(straight.GetKindNoScan(), IMAGE_ALPHA);
    EXPECT_EQ(At(straight, 0, 0), (Pixel{ 50, 100, 200, 255 }));
    EXPECT_EQ(At(straight, 5, 0), (Pixel{ 50, 100, 200, 0 }));
    EXPECT_EQ(At(straight, 9, 0), (Pixel{ 50, 100, 200, 128 }));

    Image premultiplied = w;
    Pixel grey = { 50, 100, 200, 128 };
    // The expected grey goes through PremultiplyPixels, so the comparison uses the library's own
    // rounding instead of a number worked out by hand.
    PremultiplyPixels(&grey, &grey, 1);
    EXPECT_EQ(At(premultiplied, 0, 3), (Pixel{ 50, 100, 200, 255 }));
    EXPECT_EQ(At(premultiplied, 5, 3), (Pixel{ 0, 0, 0, 0 }));
    EXPECT_EQ(At(premultiplied, 9, 3), grey);
}

TEST(ImageDraw, TheAlphaSurfaceStartsTransparentOnFirstUseOnly)
{
    ImageDraw w(3, 3);
    w.FillRect(0, 0, 3, 3, Red());
    // The call alone, with nothing drawn on the surface, is enough to turn the red image wholly
    // transparent.
    w.Alpha();
    Image img = w;
    EXPECT_EQ(CountPixels(img, Rect(0, 0, 3, 3), ZeroPixel()), 9);

    w.Alpha().FillRect(0, 0, 1, 1, White());
    // A further call must not clear the surface again, or the white pixel just drawn would be lost
    // and (0, 0) would come out transparent.
    w.Alpha();
    Image again = w;
    EXPECT_EQ(At(again, 0, 0), Opaque(Red()));
    EXPECT_EQ(At(again, 1, 1), ZeroPixel());
}

TEST(ImageDraw, APixelBufferTakesTheDrawnImage)
{
    ImageDraw w(5, 4);
    w.FillRect(0, 0, 5, 4, Green());
    PixelBuffer b(w);
    ASSERT_EQ(b.GetSize(), Size(5, 4));
    // Row 3, column 4 is the last pixel of the 5 x 4 buffer; the row index comes first.
    EXPECT_EQ(b[3][4], Opaque(Green()));
}

// CreateDIBSection refuses sizes of 0, negative ones and ones beyond memory; drawing on such a target
// reaches no pixels and its image is empty.
TEST(ImageDraw, ASurfaceGdiRefusesGivesTheEmptyImage)
{
    const Size sizes[] = { Size(0, 0), Size(0, 5), Size(-3, 5), Size(100000, 100000) };
    for (Size size : sizes) {
        ImageDraw w(size);
        // Drawing on the main surface, on the alpha surface and with text must all be harmless on
        // a refused target, before the conversion is tried.
        w.FillRect(0, 0, 10, 10, Red());
        w.Alpha().FillRect(0, 0, 10, 10, White());
        w.PutText(0, 0, "x", Font(2, 0, 12, 0), Black());
        EXPECT_TRUE(Image(w).IsEmpty()) << size.cx << " x " << size.cy;
    }
}

TEST(ImageDraw, TheTargetIsAScreenTargetClippedToTheImage)
{
    ImageDraw w(30, 20);
    EXPECT_EQ(w.GetTargetFlags(), TargetScreen | TargetNativeUnits | TargetBandedData);
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 30, 20));
    EXPECT_TRUE(w.IsVisible(Rect(25, 15, 40, 40)));
    // The right edge is exclusive: a rectangle starting at x = 30 only touches the target and
    // isn't visible.
    EXPECT_FALSE(w.IsVisible(Rect(30, 0, 40, 10)));
}

TEST(ImageAnyDraw, DrawsThroughTheFactoryInstalledAtStartUp)
{
    // Nothing in this test installs the factory, so the hooks must already be in place when it
    // runs.
    EXPECT_EQ(GetImageAnyDrawMaker(), &CreateImageDrawForAny);
    EXPECT_EQ(GetImageAnyDrawGetter(), &ExtractImageFromDraw);
    ImageAnyDraw w(8, 6);
    EXPECT_EQ(w.GetTargetFlags(), TargetScreen | TargetNativeUnits | TargetBandedData);
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 8, 6));
    w.FillRect(0, 0, 8, 6, Yellow());
    // The blue square drawn at 0, 0 lands on pixels 2 and 3 in both directions. That is why (3, 3)
    // is blue and (4, 4) is still yellow.
    w.MoveOrigin(2, 2);
    w.FillRect(0, 0, 2, 2, Blue());
    // The state depth is Draw's own, not the target's.
    EXPECT_EQ(w.GetStateDepth(), 0);
    w.Restore();
    Image img = w;
    ASSERT_EQ(img.GetSize(), Size(8, 6));
    EXPECT_EQ(At(img, 0, 0), Opaque(Yellow()));
    EXPECT_EQ(At(img, 3, 3), Opaque(Blue()));
    EXPECT_EQ(At(img, 4, 4), Opaque(Yellow()));
}

namespace {

// If this maker and its getter took over, images would come out empty, and the size check in the
// next test would notice.
Draw* OtherMaker(Size)          { return new NilDraw; }
Image OtherGetter(Draw*)        { return Image(); }

}

TEST(ImageAnyDraw, ASecondFactoryIsIgnored)
{
    // The hooks are shared by the whole program, so a replacement accepted here would also reach
    // later tests.
    SetImageDrawFactory(OtherMaker, OtherGetter);
    EXPECT_EQ(GetImageAnyDrawMaker(), &CreateImageDrawForAny);
    EXPECT_EQ(GetImageAnyDrawGetter(), &ExtractImageFromDraw);
    ImageAnyDraw w(2, 2);
    EXPECT_EQ(Image(w).GetSize(), Size(2, 2));
}

TEST(ImageAnyDraw, TheExtractorGivesImagesOfImageDrawsOnly)
{
    NilDraw nil;
    // A target that isn't an ImageDraw and a null pointer both give the empty image.
    EXPECT_TRUE(ExtractImageFromDraw(&nil).IsEmpty());
    EXPECT_TRUE(ExtractImageFromDraw(nullptr).IsEmpty());
    Draw* made = CreateImageDrawForAny(Size(3, 2));
    made->FillRect(0, 0, 3, 2, Red());
    // The image is taken before the target is deleted and must remain usable afterwards. The
    // caller owns what the maker returns.
    Image img = ExtractImageFromDraw(made);
    delete made;
    EXPECT_EQ(img.GetSize(), Size(3, 2));
    EXPECT_EQ(At(img, 2, 1), Opaque(Red()));
}
