/*
 * Checks how a font borrows a glyph that its own face lacks. FindFallbackFont picks the
 * substitute, and its answer is held against what GetGlyphMetrics and the Font methods report for
 * the same character, so the search and the measuring have to agree. Two tests take parts of the
 * search alone: the lowering of the height and the list of candidate faces. The last ones follow a
 * character that no face can draw, which is measured as a question mark. The expectations rest on
 * the fonts installed, with Liberation Sans behind the name Arial.
 */
#include "draw/FontFace.h"
#include "draw/FontFallback.h"
#include "draw/FontMetrics.h"

#include <gtest/gtest.h>

using namespace Jov;

TEST(FontFallback, ACharacterTheFaceLacksComesFromTheFirstListedFaceThatHasIt)
{
    const Font arial(2, Font::BOLD, 20, 0);
    const int alef = 0x05D0;   // absent from Liberation Sans, present in the DejaVu faces
    ASSERT_FALSE(FontHasGlyph(arial, alef));
    Font result;
    ASSERT_TRUE(FindFallbackFont(arial, alef, result));
    EXPECT_TRUE(FaceNameAt(result.face).StartsWith("DejaVu Sans")) << FaceNameAt(result.face);
    EXPECT_TRUE(FontHasGlyph(result, alef));
    EXPECT_EQ(result.flags, arial.flags);
    EXPECT_EQ(result.width, arial.width);
    // The fallback glyph never makes the line taller.
    EXPECT_LE(result.Ascent(), arial.Ascent());
    EXPECT_LE(result.Descent(), arial.Descent());

    GlyphMetrics gm = GetGlyphMetrics(arial, alef);
    EXPECT_TRUE(gm.IsFallback());
    // In a fallback entry the bearing fields hold the substitute font, not distances: the left one
    // its face index, the right one its pixel height. Ask IsFallback before reading them as
    // bearings.
    EXPECT_EQ(gm.leftBearing, result.face);
    EXPECT_EQ(gm.rightBearing, result.PixelHeight());
    EXPECT_EQ(arial.CharWidth(alef), result.CharWidth(alef));

    Font again;
    ASSERT_TRUE(FindFallbackFont(arial, alef, again));
    EXPECT_EQ(again, result);
}

TEST(FontFallback, ATallerFaceIsLoweredUntilItFits)
{
    const Font arial(2, 0, 40, 0);
    const int alef = 0x05D0;
    Font result;
    ASSERT_TRUE(FindFallbackFont(arial, alef, result));
    Font full = result(40);
    // If the substitute fitted at 40 already, nothing would be lowered and the checks below would
    // prove nothing.
    ASSERT_FALSE(full.Ascent() <= arial.Ascent() && full.Descent() <= arial.Descent())
        << "the DejaVu faces stand taller than Liberation Sans";
    // The first height of the lowering sequence that fits.
    int height = 40;
    // 40 itself is ruled out above, so the first height tried is 36. The loop has to stop at 1,
    // because NextFallbackHeight(1) is 1 again.
    while (height > 1) {
        height = NextFallbackHeight(height);
        Font f = full(height);
        if (f.Ascent() <= arial.Ascent() && f.Descent() <= arial.Descent())
            break;
    }
    EXPECT_LT(result.PixelHeight(), 40);
    EXPECT_EQ(result.PixelHeight(), height);
}

TEST(FontFallback, TheLoweringSequenceTakesATenthOrAtLeastOnePixel)
{
    struct Case { int height; int next; };
    // A tenth of 9, 5 or 2 is under one pixel, so a whole pixel comes off instead. 1 is the floor,
    // and zero or negative heights go to it.
    const Case cases[] = {
        { 100, 90 }, { 40, 36 }, { 20, 18 }, { 10, 9 }, { 9, 8 }, { 5, 4 }, { 2, 1 }, { 1, 1 }, { 0, 1 }, { -7, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextFallbackHeight(c.height), c.next) << c.height;
}

TEST(FontFallback, KeepsTheFoundFacesInOrderAndAtMostTwenty)
{
    const char* const mixed[] = { "No Such Face", "Courier New", "Arial", "nosuch", "Tahoma" };
    Vector<int> faces = PickFallbackFaces(mixed, 5);
    // Unknown names are skipped without leaving a gap, and the order is that of the list, not of
    // the face table: 3, 2, 6.
    ASSERT_EQ(faces.GetCount(), 3);
    EXPECT_EQ(faces[0], 3);
    EXPECT_EQ(faces[1], 2);
    EXPECT_EQ(faces[2], 6);

    const char* many[30];
    for (const char*& name : many)
        name = "Arial";
    // Repeated names are not merged, so the limit counts entries and not distinct faces.
    EXPECT_EQ(PickFallbackFaces(many, 30).GetCount(), 20);
}

TEST(FontFallback, ACharacterNoFaceHasIsMissingAndTakesTheWidthOfTheQuestionMark)
{
    const Font arial(2, 0, 20, 0);
    const int unassigned = 0x0FFF;
    Font result;
    EXPECT_FALSE(FindFallbackFont(arial, unassigned, result));
    EXPECT_TRUE(arial.IsMissingGlyph(unassigned));
    EXPECT_FALSE(arial.IsDrawableGlyph(unassigned));
    EXPECT_EQ(arial.CharWidth(unassigned), arial.CharWidth('?'));
}

// Wingdings has no '?' of its own: the '?' shown for a missing character comes from a fallback face.
TEST(FontFallback, AFaceWithoutTheQuestionMarkShowsOneFromAFallbackFace)
{
    const Font wingdings(5, 0, 20, 0);
    const int unassigned = 0x0FFF;
    ASSERT_FALSE(FontHasGlyph(wingdings, '?'));
    ASSERT_TRUE(wingdings.IsFallbackGlyph('?'));
    EXPECT_GT(wingdings.CharWidth('?'), 0);
    EXPECT_EQ(wingdings.CharWidth(unassigned), wingdings.CharWidth('?'));
    EXPECT_EQ(wingdings.LeftBearing(unassigned), wingdings.LeftBearing('?'));
}
