// The look-function chain and the standard look function's colours, borders and looks with images:
// painting (seen as slot calls), margins, opacity and the margin arithmetic.
#include "ImageFixtures.h"
#include "LogDraw.h"

#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/NilDraw.h"
#include "draw/StandardFont.h"

#include <gtest/gtest.h>

using namespace Jov;
using JovTest::LogDraw;
using JovTest::Pixels;

namespace {

// A look kind of the tests' own, answered by the two functions below.
struct TestLook {
    // The tests use who 2 for a look that NewerFunction answers and who 1 for one that it passes
    // on to OlderFunction.
    int who;
};

// Count the TestLook queries that reach each function. They are shared by the whole test program
// and SetUp does not clear them, so a test must zero them itself before it compares counts.
int olderCalls, newerCalls;

// Answers each TestLook with text, whatever its who and op, and draws nothing. The null Value for
// other kinds is the reply that lets the chain go on.
Value OlderFunction(Draw&, const Rect&, const Value& look, int op)
{
    if (!IsValueOfType<TestLook>(look))
        return Value();
    olderCalls++;
    return "older";
}

// Answers only the looks of who 2.
Value NewerFunction(Draw&, const Rect&, const Value& look, int op)
{
    if (!IsValueOfType<TestLook>(look))
        return Value();
    // Counted before who is looked at, so a look that is then declined counts as a call too.
    newerCalls++;
    return static_cast<const RawValueRep<TestLook>*>(look.GetRep())->Get().who == 2 ? Value("newer") : Value();
}

Value Look(int who)
{
    return WrapAsValue(TestLook{ who });
}

// The leading 2 is the ring count; the tests below expect it back as a margin of 2 pixels on each
// side.
const BorderColors twoRings = { 2, { { Red, Green, Blue, Black }, { White, White, Gray, Gray } } };

// Read by InkOf when it is called, so a test can change the ink between making a look and painting
// it.
Color inkNow;
Color InkOf(int arg)
{
    // Only the argument 3 gives the ink. If the look handed on another argument, the logged image
    // call would end in null instead of a colour.
    return arg == 3 ? inkNow : Null;
}

// A 20 x 30 image whose hot spot (3, 5) gives the margins (3, 5, 3, 5).
Image Margined(dword centre = 0xFF00FF00)
{
    PixelBuffer b(20, 30);
    // The centre covers x 3 to 16 and y 5 to 24, which is exactly the area inside the margins;
    // everything around it is fully transparent.
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 20; x++)
            b[y][x] = JovTest::Word(x >= 3 && x < 17 && y >= 5 && y < 25 ? centre : 0);
    b.SetHotSpot(Point(3, 5));
    return Image(b);
}

class LookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: NewerFunction goes in last and so is asked first. SetUp runs again
        // for each test, which is harmless because registering a function already in the chain
        // adds nothing.
        RegisterLookFunction(StandardLookFunction);
        RegisterLookFunction(OlderFunction);
        RegisterLookFunction(NewerFunction);
    }
};

}

TEST_F(LookTest, TheChainAsksFromTheNewestUntilAFunctionAnswers)
{
    int count = LookFunctions().GetCount();
    // A second registration neither adds an entry nor moves the function to the front: otherwise
    // OlderFunction would answer Look(2) below and its count would not stay 0.
    RegisterLookFunction(OlderFunction);
    EXPECT_EQ(LookFunctions().GetCount(), count);

    NilDraw w;
    olderCalls = newerCalls = 0;
    EXPECT_EQ(LookOp(w, Rect(0, 0, 5, 5), Look(2), LookOpPaint).ToString(), "newer");
    EXPECT_EQ(olderCalls, 0);
    EXPECT_EQ(newerCalls, 1);
    // NewerFunction is asked first and declines who 1, which takes its count from 1 to 2; then
    // OlderFunction answers.
    EXPECT_EQ(LookOp(w, Rect(0, 0, 5, 5), Look(1), LookOpMargins).ToString(), "older");
    EXPECT_EQ(olderCalls, 1);
    EXPECT_EQ(newerCalls, 2);

    LogDraw log;
    PaintLook(log, 0, 0, 10, 10, Value());
    PaintLook(log, Rect(0, 0, 10, 10), Color());
    EXPECT_EQ(newerCalls, 2);
    EXPECT_TRUE(log.log.IsEmpty());
    // An int is a look to none of the three functions, so the query runs off the end of the chain
    // and gives a null Value.
    EXPECT_TRUE(LookOp(w, Rect(), Value(5), LookOpPaint).IsNull());
}

TEST_F(LookTest, ColoursFillOutlineAndMeasureOnePixel)
{
    LogDraw fill;
    // This overload takes position and size, so 2 3 10 4 is the same area as Rect(2, 3, 12, 7)
    // below.
    PaintLook(fill, 2, 3, 10, 4, Blue());
    EXPECT_EQ(fill.Joined(), "Rect 2 3 10 4 #0000FF");
    LogDraw edge;
    PaintLookEdge(edge, Rect(2, 3, 12, 7), Blue());
    LogDraw outline;
    DrawOutline(outline, Rect(2, 3, 12, 7), Blue());
    EXPECT_EQ(edge.Joined(), outline.Joined());
    EXPECT_EQ(edge.log.GetCount(), 4);
    EXPECT_EQ(LookMargins(Blue()), Rect(1, 1, 1, 1));
}

TEST_F(LookTest, BordersPaintTheirFaceInsideTheRingsAndMeasureTheRingCount)
{
    Value border = LookBorder(&twoRings, Yellow());
    LogDraw w;
    PaintLook(w, Rect(0, 0, 20, 10), border);
    LogDraw want;
    // The face comes first and is shrunk by the two rings, from 0..20 by 0..10 to 2..18 by 2..8;
    // the rings follow. Joined keeps the order of the calls, so swapping them would fail.
    want.FillRect(Rect(2, 2, 18, 8), Yellow());
    DrawBorderRings(want, Rect(0, 0, 20, 10), &twoRings);
    EXPECT_EQ(w.Joined(), want.Joined());

    LogDraw edge;
    PaintLookEdge(edge, Rect(0, 0, 20, 10), border);
    LogDraw rings;
    DrawBorderRings(rings, Rect(0, 0, 20, 10), &twoRings);
    EXPECT_EQ(edge.Joined(), rings.Joined());
    EXPECT_EQ(LookMargins(border), Rect(2, 2, 2, 2));
}

TEST_F(LookTest, ALookWithImagePaintsTheImageCentredOverItsLookInTheInkAskedAtPaintTime)
{
    Image img = Pixels(4, 2, {});
    struct Case { Value look; const char* image; };
    // The ink is green while the look is made and blue by the time it is painted. The expected
    // #0000FF therefore shows that InkOf is called during painting and its result is not stored in
    // the look.
    inkNow = Green();
    Value byFunction = LookWithImage(Red(), img, InkOf, 3, Point(1, 2));
    inkNow = Blue();
    // The 4 x 2 image centred in the 40 x 20 area lands at 10 + 18 = 28 and 20 + 9 = 29. The
    // offset is then added: (1, 2) gives 29 31 and (-1, 0) gives 27 29.
    const Case cases[] = {
        { LookWithImage(Red(), img, Point(1, 2)), "Image 29 31 4 2 4x2 src 0 0 4 2 null" },
        { LookWithImage(Red(), img, Green(), Point(-1, 0)), "Image 27 29 4 2 4x2 src 0 0 4 2 #008000" },
        { byFunction, "Image 29 31 4 2 4x2 src 0 0 4 2 #0000FF" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        PaintLook(w, Rect(10, 20, 50, 40), c.look);
        EXPECT_EQ(w.Joined(), std::string("Rect 10 20 40 20 #FF0000; ") + c.image);
    }
    // Margins and opacity are those of the look under the image; its edge is the look's edge alone.
    EXPECT_EQ(LookMargins(LookWithImage(LookBorder(&twoRings, Red()), img, Point(0, 0))), Rect(2, 2, 2, 2));
    EXPECT_TRUE(IsLookWhollyOpaque(LookWithImage(Red(), img, Point(0, 0))));
    LogDraw edge;
    PaintLookEdge(edge, Rect(10, 20, 50, 40), byFunction);
    EXPECT_EQ(edge.log.GetCount(), 4);
}

TEST_F(LookTest, MarginsOfLooksNoFunctionKnowsAreNull)
{
    // Null margins differ from zero margins: they say that nobody answered. The arithmetic tested
    // further down turns them into no margin.
    for (const Value& v : { Value(7), Value("text"), Value() })
        EXPECT_TRUE(IsNull(LookMargins(v)));
    EXPECT_TRUE(IsNull(LookMargins(Color())));
}

TEST_F(LookTest, OpacityQueriesFollowTheKindOfLook)
{
    // whole is the expected IsLookWhollyOpaque and body the expected IsLookOpaque. They part only
    // for an image with see-through edges around an opaque middle.
    struct Case { Value look; bool whole, body; const char* what; };
    const Case cases[] = {
        { Red(), true, true, "colour" },
        { Color(), false, false, "Null colour" },
        { LookBorder(&twoRings, Red()), false, false, "border" },
        { Value(3), false, false, "int" },
        { Margined(), false, true, "transparent corners, opaque middle" },
        { Margined(0x80008000), false, false, "half-transparent middle" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLookWhollyOpaque(c.look), c.whole) << c.what;
        EXPECT_EQ(IsLookOpaque(c.look), c.body) << c.what;
    }
}

TEST_F(LookTest, MarginsForAShortAreaKeepAStandardTextLineBetweenTopAndBottom)
{
    int h = StandardTextHeight();
    // The expectations below are worked out from these margins, so the test stops here if they
    // differ.
    ASSERT_EQ(LookMargins(Margined()), Rect(3, 5, 3, 5));
    struct Case { int height; int topBottom; };
    // Top and bottom are half of what the height leaves beside a text line, held between 0 and the
    // image's own 5. A height of h + 11 leaves 11 / 2 = 5, h + 7 leaves 3 and h + 1 leaves 0. Left
    // and right stay 3.
    const Case cases[] = {
        { h + 10, 5 },         // room for both margins
        { h + 11, 5 },
        { h + 7, 3 },          // (7) / 2
        { h + 1, 0 },
        { h - 3, 0 },          // less than a line: not below 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookMarginsFor(Rect(0, 0, 50, c.height), Margined()), Rect(3, c.topBottom, 3, c.topBottom))
            << c.height;
    EXPECT_EQ(LookMarginsFor(Rect(0, 0, 50, 2), Value(1)), Rect(0, 0, 0, 0));
}

TEST_F(LookTest, MarginArithmeticMovesRectanglesAndSizesAndTakesNullMarginsAsNone)
{
    Rect r(10, 10, 40, 50);
    // Left and top move in by 3 and 5, right and bottom by the same: 10, 10, 40, 50 becomes 13,
    // 15, 37, 45.
    DeflateByLookMargins(r, Margined());
    EXPECT_EQ(r, Rect(13, 15, 37, 45));
    InflateByLookMargins(r, Margined());
    EXPECT_EQ(r, Rect(10, 10, 40, 50));
    Size sz(30, 40);
    // A size loses both opposite margins at once: 30 - 3 - 3 = 24 and 40 - 5 - 5 = 30.
    DeflateByLookMargins(sz, Margined());
    EXPECT_EQ(sz, Size(24, 30));
    InflateByLookMargins(sz, Margined());
    EXPECT_EQ(sz, Size(30, 40));

    DeflateByLookMargins(r, Value(1));
    InflateByLookMargins(sz, Value(1));
    EXPECT_EQ(r, Rect(10, 10, 40, 50));
    EXPECT_EQ(sz, Size(30, 40));
}

TEST_F(LookTest, PaintLookBodyPaintsTheLookGrownByItsMarginsClippedToTheRectangle)
{
    LogDraw w;
    // Grown by 2 the rectangle is (8, 8, 32, 22). The border's face, set in by 2 again, then
    // covers the asked rectangle exactly, and the rings fall outside the clip.
    PaintLookBody(w, Rect(10, 10, 30, 20), LookBorder(&twoRings, Red()));
    ASSERT_GE(w.log.GetCount(), 3);
    EXPECT_EQ(w.log[0], String("PushClip 10 10 30 20"));
    EXPECT_EQ(w.log[1], String("Rect 10 10 20 10 #FF0000"));
    EXPECT_EQ(w.log.Top(), String("PopState"));

    LogDraw unknown;
    // OlderFunction answers this look without drawing, so only the clip remains, and it is still
    // popped.
    PaintLookBody(unknown, 10, 10, 20, 10, Look(1));
    EXPECT_EQ(unknown.Joined(), "PushClip 10 10 30 20; PopState");
}
