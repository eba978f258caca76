// Frame painting: outlines, thick frames inside and outside, the rectangle minus a rectangle, border
// rings that stop when a side runs out, rounded edges with blended corners, and margins.
#include "LogDraw.h"

#include "draw/ColorMix.h"
#include "draw/DrawFrames.h"

using namespace Jov;
using JovTest::LogDraw;

TEST(DrawOutline, DrawsTopLeftRightAndBottomLinesInTheirColours)
{
    // Each case pairs one overload with the lines it should draw; the rectangle and the x, y, cx,
    // cy forms of the same outline must give the same log.
    struct Case { std::function<void(Draw&)> run; const char* slots; };
    // Colours go in as left, top, right, bottom; with two, the first serves left and top, the
    // second right and bottom. For 5 x 4 at 10,20 the top line is 4 wide and leaves the right
    // corner to the right line, and the left line is 3 high and leaves the lower corner to the
    // bottom line. The bottom line spans all 5 and comes last, so it decides the colour of pixel
    // 14,23.
    const Case cases[] = {
        { [](Draw& w) { DrawOutline(w, 10, 20, 5, 4, Red(), Green(), Blue(), Black()); },
          "Rect 10 20 4 1 #008000; Rect 10 20 1 3 #FF0000; Rect 14 20 1 4 #0000FF; Rect 10 23 5 1 #000000" },
        { [](Draw& w) { DrawOutline(w, Rect(10, 20, 15, 24), Red(), Blue()); },
          "Rect 10 20 4 1 #FF0000; Rect 10 20 1 3 #FF0000; Rect 14 20 1 4 #0000FF; Rect 10 23 5 1 #0000FF" },
        { [](Draw& w) { DrawOutline(w, Rect(10, 20, 15, 24), Red(), Green(), Blue(), Black()); },
          "Rect 10 20 4 1 #008000; Rect 10 20 1 3 #FF0000; Rect 14 20 1 4 #0000FF; Rect 10 23 5 1 #000000" },
        { [](Draw& w) { DrawOutline(w, 10, 20, 5, 4, Red(), Blue()); },
          "Rect 10 20 4 1 #FF0000; Rect 10 20 1 3 #FF0000; Rect 14 20 1 4 #0000FF; Rect 10 23 5 1 #0000FF" },
        // One pixel: only the right and bottom lines have an area, and they cover it.
        { [](Draw& w) { DrawOutline(w, 0, 0, 1, 1, Red()); },
          "Rect 0 0 0 1 #FF0000; Rect 0 0 1 0 #FF0000; Rect 0 0 1 1 #FF0000; Rect 0 0 1 1 #FF0000" },
        { [](Draw& w) { DrawOutline(w, Rect(0, 0, 1, 1), Red()); },
          "Rect 0 0 0 1 #FF0000; Rect 0 0 1 0 #FF0000; Rect 0 0 1 1 #FF0000; Rect 0 0 1 1 #FF0000" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        c.run(w);
        EXPECT_EQ(w.Joined(), c.slots);
    }
}

TEST(DrawThickFrame, LiesInsideTheRectangleOrAroundItForANegativeThickness)
{
    LogDraw inside;
    // The top strip takes the full 20, the sides run from below it to the lower edge (20 - 3 =
    // 17), and the bottom strip fits between them (20 - 2 * 3 = 14), so no pixel is painted twice.
    DrawThickFrame(inside, Rect(10, 10, 30, 30), Red(), 3);
    EXPECT_EQ(inside.Joined(), "Rect 10 10 20 3 #FF0000; Rect 10 13 3 17 #FF0000; Rect 27 13 3 17 #FF0000; "
                               "Rect 13 27 14 3 #FF0000");
    LogDraw outside;
    // A thickness of -2 grows the rectangle to 8,8..32,32 and leaves the 20 x 20 inside unpainted.
    // The strips are laid out as before: 24 wide on top, 22 high at the sides, 20 wide at the
    // bottom.
    DrawThickFrame(outside, 10, 10, 20, 20, Red(), -2);
    EXPECT_EQ(outside.Joined(), "Rect 8 8 24 2 #FF0000; Rect 8 10 2 22 #FF0000; Rect 30 10 2 22 #FF0000; "
                                "Rect 10 30 20 2 #FF0000");
}

TEST(FillRectMinusRect, FillsTheFourBandsAroundTheInnerRectangle)
{
    LogDraw w;
    // The top and bottom bands take the full width, 3 and 10 - 8 = 2 high; the left and right
    // ones, 2 and 10 - 7 = 3 wide, cover only the inner rectangle's rows 3..7. The bands do not
    // overlap.
    FillRectMinusRect(w, Rect(0, 0, 10, 10), Rect(2, 3, 7, 8), Blue());
    EXPECT_EQ(w.Joined(), "Rect 0 0 10 3 #0000FF; Rect 0 3 2 5 #0000FF; Rect 7 3 3 5 #0000FF; Rect 0 8 10 2 #0000FF");
}

namespace {

// The leading 2 is the number of rings, outermost first, each in the order left, top, right,
// bottom. The entries are the colour functions themselves, not the results of calling them.
const BorderColors twoRings = { 2, { { Red, Green, Blue, Black }, { White, White, Gray, Gray } } };
// For the DrawBorderRings overload that takes a function returning the colours instead of a
// pointer to them.
const BorderColors* TwoRings() { return &twoRings; }

}

TEST(DrawBorderRings, DrawsRingsFromTheOutsideInWhileBothSidesLast)
{
    LogDraw w;
    // After the first ring the rectangle shrinks by one on every side, to 1,1..9,7, and the second
    // ring is an outline of that 8 x 6 area.
    DrawBorderRings(w, 0, 0, 10, 8, &twoRings);
    EXPECT_EQ(w.Joined(),
              "Rect 0 0 9 1 #008000; Rect 0 0 1 7 #FF0000; Rect 9 0 1 8 #0000FF; Rect 0 7 10 1 #000000; "
              "Rect 1 1 7 1 #FFFFFF; Rect 1 1 1 5 #FFFFFF; Rect 8 1 1 6 #808080; Rect 1 6 8 1 #808080");

    // Three pixels high: the second ring would have a side of 1, the third none.
    LogDraw thin;
    DrawBorderRings(thin, Rect(0, 0, 10, 3), TwoRings);
    // Two rings of four lines each: the second is still drawn with a height of 3 - 2 = 1.
    EXPECT_EQ(thin.log.GetCount(), 8);
    LogDraw flat;
    DrawBorderRings(flat, Rect(0, 0, 10, 2), &twoRings);
    // The first ring uses up both rows, so the second is skipped and only four lines remain.
    EXPECT_EQ(flat.log.GetCount(), 4);

    LogDraw none;
    // A null set of colours is allowed and draws nothing.
    DrawBorderRings(none, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(none.Joined(), "");
}

TEST(DrawRoundedEdge, BlendsEachCornerTowardsItsSidesAndShrinksTheRectangle)
{
    Rect r(0, 0, 10, 8);
    // The corner colours are passed as variables because the call overwrites them, as it does the
    // rectangle.
    Color tl = White(), tr = Red(), bl = Blue(), br = Black();
    Color left = Gray(), top = Silver(), right = Green(), bottom = Navy();
    LogDraw w;
    DrawRoundedEdge(w, r, left, top, right, bottom, tl, tr, bl, br);
    auto B = BlendColors;
    auto C = JovTest::ColorText;
    // A corner's own colour, the colours of the horizontal and vertical sides meeting there, its
    // pixel, and the steps that lead from it along those sides.
    struct Corner { Color c, h, v; int x, y, dx, dy; };
    const Corner corners[] = {
        { White(), top, left, 0, 0, 1, 1 },
        { Red(), top, right, 9, 0, -1, 1 },
        { Blue(), bottom, left, 0, 7, 1, -1 },
        { Black(), bottom, right, 9, 7, -1, -1 },
    };
    String expected;
    expected << "Rect 0 0 1 1 " << C(White()) << "; Rect 9 0 1 1 " << C(Red()) << "; Rect 0 7 1 1 " << C(Blue())
             << "; Rect 9 7 1 1 " << C(Black());
    Color next[4];
    for (int i = 0; i < 4; i++) {
        const Corner& k = corners[i];
        // e is the pixel beside the corner on the horizontal side, f the one on the vertical side.
        // The pixels one step further are blended from e and f, not from the corner, so the colour
        // approaches the side in stages.
        Color e = B(k.c, k.h, 160), f = B(k.c, k.v, 160);
        expected << "; Rect " << k.x + k.dx << " " << k.y << " 1 1 " << C(e)
                 << "; Rect " << k.x << " " << k.y + k.dy << " 1 1 " << C(f)
                 << "; Rect " << k.x + 2 * k.dx << " " << k.y << " 1 1 " << C(B(e, k.h, 128))
                 << "; Rect " << k.x << " " << k.y + 2 * k.dy << " 1 1 " << C(B(f, k.v, 128));
        // The corner colour handed back mixes both neighbours, ready for a following call on the
        // shrunk rectangle.
        next[i] = B(e, f, 128);
    }
    // Each corner has taken three pixels of both its sides, which leaves 10 - 6 = 4 for top and
    // bottom and 8 - 6 = 2 for left and right.
    expected << "; Rect 3 0 4 1 " << C(top) << "; Rect 0 3 1 2 " << C(left) << "; Rect 9 3 1 2 " << C(right)
             << "; Rect 3 7 4 1 " << C(bottom);
    EXPECT_EQ(w.Joined(), std::string(expected.Begin()));
    EXPECT_EQ(tl, next[0]);
    EXPECT_EQ(tr, next[1]);
    EXPECT_EQ(bl, next[2]);
    EXPECT_EQ(br, next[3]);
    EXPECT_EQ(r, Rect(1, 1, 9, 7));
}

TEST(Margins, DeflateAndInflateEachSideByItsOwnMargin)
{
    // The rectangle holds four margins here, not a position: left 1, top 2, right 3, bottom 4.
    const Rect m(1, 2, 3, 4);
    Rect r(10, 10, 50, 50);
    DeflateMargins(r, m);
    // Left and top move in by addition, right and bottom by subtraction: 10 + 1, 10 + 2, 50 - 3,
    // 50 - 4.
    EXPECT_EQ(r, Rect(11, 12, 47, 46));
    InflateMargins(r, m);
    EXPECT_EQ(r, Rect(10, 10, 50, 50));
    Size sz(40, 40);
    DeflateMargins(sz, m);
    // A size loses both margins of each direction: 40 - 1 - 3 = 36 and 40 - 2 - 4 = 34.
    EXPECT_EQ(sz, Size(36, 34));
    InflateMargins(sz, m);
    EXPECT_EQ(sz, Size(40, 40));
}
