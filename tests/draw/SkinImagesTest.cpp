// The skin image helpers: recolouring the neutral skin scheme into the look colours, copying images
// between lists by name, mirroring, the four-state looks and one-colour images.
#include "ImageFixtures.h"

#include "draw/ColorMix.h"
#include "draw/LookVars.h"
#include "draw/SkinImages.h"

#include <gtest/gtest.h>

using namespace Jov;
using JovTest::Pixels;
using JovTest::Words;

namespace {

// The look colours are set through free functions and so outlive a test. They are reset before
// each test, so that it starts from the default look, and again after it, so that colours set here
// reach no later test in the process.
class SkinImagesTest : public ::testing::Test {
protected:
    void SetUp() override    { ResetLookVars(); }
    void TearDown() override { ResetLookVars(); }

    // Look colours far apart, so that each rule's pair of colours shows in its result.
    void SetDistinctLook()
    {
        // Call this before working out an expected value as well as before recolouring, since both
        // read the look colours at the moment of the call.
        SetLookText(Color(40, 0, 0));
        SetLookShadow(Color(0, 200, 0));
        SetLookFace(Color(0, 0, 200));
        SetLookLight(Color(200, 0, 0));
        SetLookHighlight(Color(200, 200, 0));
        SetLookPaper(Color(0, 200, 200));
    }
};

Image OnePixel(dword word)
{
    return Pixels(1, 1, { word });
}

// The opaque pixel of a colour as a word 0xAARRGGBB.
dword WordOf(Color c)
{
    // The alpha is FF whatever the colour, so a Null colour would come out opaque too: pass real
    // colours only.
    return 0xFF000000 | dword(c.GetRed()) << 16 | dword(c.GetGreen()) << 8 | dword(c.GetBlue());
}

// Built from the named channels, so the word does not depend on their order in memory. The
// channels are taken as stored, without dividing by the alpha.
dword WordOf(Pixel p)
{
    return dword(p.a) << 24 | dword(p.r) << 16 | dword(p.g) << 8 | p.b;
}

}

TEST_F(SkinImagesTest, RecolorToLookMapsGreysAndMarkerColoursOntoTheLookColours)
{
    SetDistinctLook();
    struct Case { dword source; Color (*from)(); Color (*to)(); int weight; };
    // The weight follows the source channel v. Dark greys give 2 v (0x40 is 64, so 128), the two
    // upper grey ranges 4 times the distance from their start (0xA0 - 0x80 = 32, so 128), red or
    // blue alone 2 (v - 128) (0xC0 gives 128), and yellow v itself. White therefore stops at 252,
    // just short of the full light colour.
    const Case cases[] = {
        { 0xFF000000, LookText,          LookShadow,    0   },   // grey ramp, dark third
        { 0xFF404040, LookText,          LookShadow,    128 },
        { 0xFF7F7F7F, LookText,          LookShadow,    254 },
        { 0xFF808080, LookShadow,    LookFace,      0   },   // middle quarter
        { 0xFFA0A0A0, LookShadow,    LookFace,      128 },
        { 0xFFBFBFBF, LookShadow,    LookFace,      252 },
        { 0xFFC0C0C0, LookFace,      LookLight,     0   },   // light quarter
        { 0xFFE0E0E0, LookFace,      LookLight,     128 },
        { 0xFFFFFFFF, LookFace,      LookLight,     252 },
        { 0xFF0000C0, LookText,          LookHighlight, 128 },   // blue only
        { 0xFF0000FF, LookText,          LookHighlight, 254 },
        { 0xFFC00000, LookText,          LookHighlight, 128 },   // red only
        { 0xFF808000, LookText,          LookPaper,     128 },   // yellow
        { 0xFFFFFF00, LookText,          LookPaper,     255 },
        // A channel below the middle gives a weight below 0, taken as 0: the text colour.
        { 0xFF000040, LookText,          LookHighlight, 0   },
        { 0xFF400000, LookText,          LookHighlight, 0   },
    };
    for (const Case& c : cases) {
        // The sources are opaque, so premultiplying changes nothing and the pixel can be compared
        // with the plain blend.
        Image out = RecolorToLook(OnePixel(c.source));
        EXPECT_EQ(WordOf(out[0][0]), WordOf(BlendColors(c.from(), c.to(), c.weight))) << std::hex << c.source;
    }
}

TEST_F(SkinImagesTest, RecolorToLookLeavesOtherColoursAsTheyAre)
{
    SetDistinctLook();
    // Green alone, cyan, magenta and uneven mixtures match no rule. The last one, at half alpha,
    // must come back bit for bit, not multiplied by its alpha a second time.
    for (dword source : { 0xFF00FF00u, 0xFF123456u, 0xFF00FFFFu, 0xFFFF00FFu, 0x80400010u })
        EXPECT_EQ(WordOf(RecolorToLook(OnePixel(source))[0][0]), source) << std::hex << source;
}

// The rule is chosen from the channels as stored: 0x40 under alpha 0x80 counts as grey 64, not
// 128. The products are cut, not rounded: 19 x 129 / 256 = 9.57 gives 09, and 100 x 129 / 256 =
// 50.4 gives hex 32.
TEST_F(SkinImagesTest, RecolorToLookKeepsAlphaAndPremultipliesTheNewColour)
{
    SetDistinctLook();
    // Transparent black is grey 0: the text colour, multiplied away by alpha 0.
    EXPECT_EQ(WordOf(RecolorToLook(OnePixel(0x00000000))[0][0]), 0x00000000u);
    // Grey 64 at half alpha: halfway from text to shadow, (19, 100, 0), times 129 / 256.
    EXPECT_EQ(WordOf(RecolorToLook(OnePixel(0x80404040))[0][0]), 0x80093200u);
}

TEST_F(SkinImagesTest, RecolorToLookWithTheDefaultLookGivesTheExactColours)
{
    // These greys start their ranges, so each has weight 0 and becomes the first colour of its
    // pair: text, shadow and face. The default look holds the same three greys, so the pixels come
    // through unchanged.
    Image out = RecolorToLook(Pixels(3, 1, { 0xFF000000, 0xFF808080, 0xFFC0C0C0 }, Point(1, 0), Point(2, 0)));
    EXPECT_EQ(Words(out), "3x1: FF000000 FF808080 FFC0C0C0");
    EXPECT_EQ(out.GetHotSpot(), Point(1, 0));
    EXPECT_EQ(out.GetSecondSpot(), Point(2, 0));
    EXPECT_TRUE(RecolorToLook(Image()).IsEmpty());
}

TEST_F(SkinImagesTest, OverrideImagesCopiesTheImagesOfCommonNames)
{
    // The common names stand at different indices, Arrow at 0 and 2, Check at 2 and 0, so copying
    // by index instead of by name would fail.
    static const char* const targetNames[] = { "Arrow", "Box", "Check" };
    static const char* const sourceNames[] = { "Check", "Other", "Arrow" };
    static const char* const strangerNames[] = { "Nothing", "Alike" };
    const Image arrow = OnePixel(0xFF404040), box = OnePixel(0xFF00FF00), check = OnePixel(0xFFC0C0C0);
    const Image newArrow = OnePixel(0xFF808080), other = OnePixel(0xFF123456), newCheck = OnePixel(0xFF000000);
    for (bool recolor : { false, true }) {
        SetDistinctLook();
        ImageList target(nullptr, targetNames, 3), source(nullptr, sourceNames, 3);
        ImageList strangers(nullptr, strangerNames, 2);
        target.Set(0, arrow);
        target.Set(1, box);
        target.Set(2, check);
        source.Set(0, newCheck);
        source.Set(1, other);
        source.Set(2, newArrow);
        strangers.Set(0, other);
        strangers.Set(1, other);

        // Without a common name no image is replaced, and with recolor set none is recoloured in
        // place either.
        OverrideImages(target, strangers, recolor);
        EXPECT_TRUE(target.Get(0).SharesData(arrow));
        EXPECT_TRUE(target.Get(1).SharesData(box));
        EXPECT_TRUE(target.Get(2).SharesData(check));

        OverrideImages(target, source, recolor);
        EXPECT_EQ(Words(target.Get(0)), Words(recolor ? RecolorToLook(newArrow) : newArrow)) << recolor;
        EXPECT_TRUE(target.Get(1).SharesData(box));
        EXPECT_EQ(Words(target.Get(2)), Words(recolor ? RecolorToLook(newCheck) : newCheck)) << recolor;
        // Recolouring leaves the source list neutral, so it can be applied again after the look
        // has changed.
        EXPECT_EQ(Words(source.Get(2)), Words(newArrow));
    }
}

TEST_F(SkinImagesTest, OverrideImagesRecoloredRecolours)
{
    static const char* const names[] = { "One" };
    SetDistinctLook();
    ImageList target(nullptr, names, 1), source(nullptr, names, 1);
    // Grey 0xA0 becomes a blend of shadow and face, so a plain copy without recolouring would
    // fail.
    source.Set(0, OnePixel(0xFFA0A0A0));
    OverrideImagesRecolored(target, source);
    EXPECT_EQ(Words(target.Get(0)), Words(RecolorToLook(OnePixel(0xFFA0A0A0))));
}

TEST(SkinImages, MirrorLeftHalfCopiesTheLeftHalfOntoTheRight)
{
    struct Case { int cx; const char* mirrored; };
    // Column x is copied to cx - 1 - x. With 5 columns, 0 and 1 go to 4 and 3 and the middle one
    // stays; with 4, they go to 3 and 2; a single column has nothing to copy.
    const Case cases[] = {
        { 5, "5x2: 00000001 00000002 00000003 00000002 00000001 / 00000006 00000007 00000008 00000007 00000006" },
        { 4, "4x2: 00000001 00000002 00000002 00000001 / 00000005 00000006 00000006 00000005" },
        { 1, "1x2: 00000001 / 00000002" },
    };
    for (const Case& c : cases) {
        PixelBuffer b(c.cx, 2);
        for (int i = 0; i < b.GetPixelCount(); i++)
            b.Begin()[i] = JovTest::Word(i + 1);
        // The spots are not mirrored with the pixels: in the image 5 wide the hot spot stays at x
        // = 1 and does not move to 3.
        b.SetHotSpot(Point(1, 1));
        b.SetSecondSpot(Point(0, 1));
        Image img(b);
        Image out = MirrorLeftHalf(img);
        EXPECT_EQ(Words(out), c.mirrored) << c.cx;
        EXPECT_EQ(out.GetHotSpot(), Point(1, 1));
        EXPECT_EQ(out.GetSecondSpot(), Point(0, 1));
        EXPECT_EQ(img[0][c.cx - 1], JovTest::Word(c.cx)) << "the source stays as it was";
    }
    EXPECT_TRUE(MirrorLeftHalf(Image()).IsEmpty());
}

TEST_F(SkinImagesTest, FillStateLooksGivesTheLightFaceAndTheTextColour)
{
    SetDistinctLook();
    Value looks[4];
    FillStateLooks(looks);
    // States 0, 1 and 3 share the face colour moved about two thirds of the way towards paper;
    // only state 2 takes the plain text colour.
    Color face = BlendColors(Color(0, 0, 200), Color(0, 200, 200), 170);
    EXPECT_EQ(Color(looks[0]), face);
    EXPECT_EQ(Color(looks[1]), face);
    EXPECT_EQ(Color(looks[2]), Color(40, 0, 0));
    EXPECT_EQ(Color(looks[3]), face);
}

TEST(SkinImages, MakeFilledImageFillsEveryPixel)
{
    EXPECT_EQ(Words(MakeFilledImage(Size(3, 2), Color(1, 2, 3))),
              "3x2: FF010203 FF010203 FF010203 / FF010203 FF010203 FF010203");
    EXPECT_EQ(Words(MakeFilledImage(Size(2, 1), Null)), "2x1: 00000000 00000000");
    // A side of zero or below gives an empty image, whatever the other side is.
    for (Size sz : { Size(0, 5), Size(5, 0), Size(-1, 3) })
        EXPECT_TRUE(MakeFilledImage(sz, Color(1, 2, 3)).IsEmpty()) << sz.cx << " " << sz.cy;
}
