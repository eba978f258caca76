// Replaying recorded drawings: at identity, scaled, mirrored, nested, with inline objects, and with
// bytes that break the format, which must end the replay with the target's state as it was.
#include "LogDraw.h"

#include "draw/DrawingDraw.h"
#include "draw/DrawingPos.h"
#include "draw/Painting.h"

#include <cmath>

using namespace Jov;
using JovTest::ByteWriter;
using JovTest::LogDraw;
using JovTest::MakeDrawing;

namespace {

// Also shows the data and painting slots, which LogDraw leaves to Draw.
class ObjectLogDraw : public LogDraw {
public:
    // Adds its line to the same log as the other slots, so Joined shows the order across all of
    // them.
    void EmitData(int x, int y, int cx, int cy, const String& data, const char* id) override
    {
        String line = "Data ";
        line << x << " " << y << " " << cx << " " << cy << " " << id << " " << data;
        log.Add(line);
    }
    void EmitPainting(const Rect& r, const Painting& p) override
    {
        // Paintings are logged by their edges, while data above is logged by position and size,
        // the way each slot receives them.
        String line = "Painting ";
        line << r.left << " " << r.top << " " << r.right << " " << r.bottom << " " << p.commands;
        log.Add(line);
    }
};

Image TestImage(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    for (int i = 0; i < b.GetPixelCount(); i++)
        b.Pixels()[i] = Pixel{ 1, 2, 3, 255 };
    return Image(b);
}

const Font arial(2, 0, 20, 0);
// Used both as a filled polygon and as an open polyline, so the two slots can be compared on the
// same points.
const Point triangle[] = { Point(0, 0), Point(50, 0), Point(50, 20) };

// One drawing with a call for most slots that have a shape, replayed once at its own size and once
// scaled. Text is tested apart, because its expected values depend on the fonts.
Drawing Primitives()
{
    DrawingDraw w(100, 100);
    w.FillRect(10, 10, 20, 20, Red());
    w.PutLine(0, 10, 100, 30, 4, Blue());
    w.PutEllipse(Rect(10, 20, 30, 40), Red(), 2, Blue());
    w.PutArc(Rect(0, 0, 10, 10), Point(10, 5), Point(5, 0), 1, Blue());
    // The pen of -3 is here to show that negative widths are passed on unscaled.
    w.PutPolygon(triangle, 3, Red(), -3, Blue());
    w.PutPolyline(triangle, 3, 6, Blue());
    // The source rectangle is in pixels of the image, so it must stay 1 0 3 2 however the drawing
    // is scaled.
    w.PutImage(10, 10, 40, 20, TestImage(4, 2), Rect(1, 0, 3, 2));
    return w.GetResult();
}

}

TEST(DrawingReplay, AtIdentityTheTargetGetsTheRecordedCalls)
{
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), Primitives());
    // The whole replay sits between a PushClipOffset to the target rectangle and a matching
    // PopState. That is why the coordinates inside start from 0, 0 wherever the drawing is placed.
    EXPECT_EQ(w.Joined(),
              "PushClipOffset 0 0 100 100; Rect 10 10 20 20 #FF0000; Line 0 10 100 30 4 #0000FF; "
              "Ellipse 10 20 30 40 #FF0000 2 #0000FF; Arc 0 0 10 10 10 5 5 0 1 #0000FF; "
              "PolyPolyPolygon 0,0 50,0 50,20 [3] [3] #FF0000 -3 #0000FF 0 null; "
              "PolyPolyline 0,0 50,0 50,20 [3] 6 #0000FF null; Image 10 10 40 20 4x2 src 1 0 3 2 null; PopState");
    EXPECT_EQ(w.depth, 0);
}

TEST(DrawingReplay, ScaledReplayMapsPositionsSizesAndPenWidths)
{
    LogDraw w;
    // (100, 100) into 200 x 50: x doubles, y halves, pen widths scale by 250 / 200.
    w.PutDrawing(Rect(7, 9, 207, 59), Primitives());
    EXPECT_EQ(w.Joined(),
              "PushClipOffset 7 9 207 59; Rect 20 5 40 10 #FF0000; Line 0 5 200 15 5 #0000FF; "
              "Ellipse 20 10 60 20 #FF0000 2 #0000FF; Arc 0 0 20 5 20 2 10 0 1 #0000FF; "
              "PolyPolyPolygon 0,0 100,0 100,10 [3] [3] #FF0000 -3 #0000FF 0 null; "
              "PolyPolyline 0,0 100,0 100,10 [3] 7 #0000FF null; Image 20 5 80 10 4x2 src 1 0 3 2 null; PopState");
}

TEST(DrawingReplay, OffsetsAndClipOffsetsMoveWhatFollowsOnBothSides)
{
    DrawingDraw d(100, 100);
    d.MoveOrigin(10, 10);
    d.FillRect(0, 0, 10, 10, Red());
    // Recorded inside the offset and moving the origin again: its edges 5 to 25 double to 10 to
    // 50, and the rectangle after it is placed relative to that new corner.
    d.ClipAndMove(5, 5, 20, 20);
    d.FillRect(1, 1, 2, 2, Red());
    d.Restore();
    d.Restore();
    // After both Restores this must land at 0, 0 again, which shows that the replay restores its
    // own offsets along with the target's.
    d.FillRect(0, 0, 10, 10, Red());
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 200, 200), d.GetResult());
    EXPECT_EQ(w.Joined(),
              "PushClipOffset 0 0 200 200; PushOffset 20 20; Rect 0 0 20 20 #FF0000; PushClipOffset 10 10 50 50; "
              "Rect 2 2 4 4 #FF0000; PopState; PopState; Rect 0 0 20 20 #FF0000; PopState");
}

TEST(DrawingReplay, NegativeSizesMirrorAndAZeroSideSumKeepsPenWidths)
{
    DrawingDraw d(100, 100);
    d.FillRect(10, 10, 20, 20, Red());
    d.PutLine(0, 0, 10, 0, 4, Red());
    Drawing mirrored = d.GetResult();
    // The x factor becomes 100 / -100 = -1, so x and cx change sign. The sides add up to -100 +
    // 100 = 0, which can't serve as a divisor for pen widths, so the pen stays 4.
    mirrored.size = Size(-100, 100);
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), mirrored);
    EXPECT_EQ(w.Joined(), "PushClipOffset 0 0 100 100; Rect -10 10 -20 20 #FF0000; Line 0 0 -10 0 4 #FF0000; PopState");
}

TEST(DrawingReplay, AZeroSideOrANullSizeDrawsAndPushesNothing)
{
    Drawing d = Primitives();
    Drawing nullSize = d;
    // INT_MIN in both sides is the null size, which must be told apart from a merely negative,
    // mirroring one.
    nullSize.size = Size(INT_MIN, INT_MIN);
    Drawing flat = d;
    flat.size = Size(100, 0);
    struct Case { Rect r; const Drawing* drawing; };
    const Case cases[] = {
        { Rect(0, 0, 0, 100),   &d },
        { Rect(0, 0, 100, 0),   &d },
        { Rect(0, 0, 100, 100), &nullSize },
        { Rect(0, 0, 100, 100), &flat },
    };
    for (const Case& c : cases) {
        LogDraw w;
        w.PutDrawing(c.r, *c.drawing);
        // An empty log also means no PushClipOffset: the check comes before the target is touched.
        EXPECT_EQ(w.Joined(), "");
    }
}

TEST(DrawingReplay, TextAtIdentityKeepsItsPositionAndRecordedAdvances)
{
    const int dx[] = { 9, 11 };
    DrawingDraw d(100, 100);
    // EmitText writes straight to the slot, so the recording holds exactly these advances and no
    // splitting into runs takes place first.
    d.EmitText(5, 6, 0, L"AB", arial, Red(), 2, dx);
    d.EmitText(5, 30, 4500, L"C", arial, Red(), 1, nullptr);
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), d.GetResult());
    ASSERT_EQ(w.texts.GetCount(), 2);
    EXPECT_EQ(w.texts[0].pos, Point(5, 6));
    ASSERT_EQ(w.texts[0].dx.GetCount(), 2);
    EXPECT_EQ(w.texts[0].dx[0], 9);
    EXPECT_EQ(w.texts[0].dx[1], 11);
    EXPECT_EQ(w.texts[0].font, arial);
    // The angle is taken modulo 3600.
    EXPECT_EQ(w.texts[1].angle, 900);
}

TEST(DrawingReplay, ScaledTextTakesScaledAdvancesAndHeight)
{
    DrawingDraw d(100, 100);
    // Recorded without advances, so a scaled replay has to supply them from the font's own widths.
    d.EmitText(5, 6, 0, L"AB", arial, Red(), 2, nullptr);
    const int dx[] = { 3, 3, 3 };
    d.EmitText(0, 50, 0, L"xyz", Font(2, 0, 10, 4), Red(), 3, dx);
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 200, 200), d.GetResult());
    ASSERT_EQ(w.texts.GetCount(), 2);
    const JovTest::TextCall& ab = w.texts[0];
    EXPECT_EQ(ab.pos, Point(10, 12));
    // The height doubles from 20 to 40, but the width stays 0, because it was not set.
    EXPECT_EQ(ab.font, Font(2, 0, 40, 0));
    ASSERT_EQ(ab.dx.GetCount(), 2);
    // The font's own widths, doubled up to the truncation of the running position.
    EXPECT_NEAR(ab.dx[0], 2 * arial.CharWidth('A'), 1);
    // Advances are differences between positions cut to whole pixels, so an error in one is made
    // up by the next and the sum stays within one pixel. Scaling each advance separately would let
    // the errors pile up.
    EXPECT_NEAR(ab.dx[0] + ab.dx[1], 2 * (arial.CharWidth('A') + arial.CharWidth('B')), 1);

    const JovTest::TextCall& xyz = w.texts[1];
    EXPECT_EQ(xyz.pos, Point(0, 100));
    EXPECT_EQ(xyz.font.PixelHeight(), 20);
    // A width that was set scales with the text: 4 becomes 8.
    EXPECT_EQ(xyz.font.width, 8);
    ASSERT_EQ(xyz.dx.GetCount(), 3);
    EXPECT_NEAR(xyz.dx[0] + xyz.dx[1] + xyz.dx[2], 18, 1);

    // Unequal ratios: the height follows the smaller one, the advances the diagonal.
    LogDraw narrow;
    // The ratios are 3 across and 1 down. The height takes the smaller, so 20 stays 20.
    narrow.PutDrawing(Rect(0, 0, 300, 100), d.GetResult());
    ASSERT_EQ(narrow.texts.GetCount(), 2);
    EXPECT_EQ(narrow.texts[0].font.PixelHeight(), 20);
    // The ratio of the diagonals: about 316.2 / 141.4 = 2.24, so the recorded advances, 9 in all,
    // come to about 20.
    double q = std::hypot(300.0, 100.0) / std::hypot(100.0, 100.0);
    EXPECT_NEAR(narrow.texts[1].dx[0] + narrow.texts[1].dx[1] + narrow.texts[1].dx[2], 9 * q, 1);
}

TEST(DrawingReplay, TextOfAFontWithoutHeightTakesItsEmHeight)
{
    DrawingDraw d(100, 100);
    Font unset(2, 0, 0, 0);
    d.EmitText(0, 0, 0, L"a", unset, Red(), 1, nullptr);
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), d.GetResult());
    ASSERT_EQ(w.texts.GetCount(), 1);
    // The height is filled in even at identity. It is the cell height less the internal leading,
    // the size of the em, and not the taller cell.
    EXPECT_EQ(w.texts[0].font.PixelHeight(), unset.CellHeight() - unset.InternalLeading());
}

TEST(DrawingReplay, NestedDrawingsReplayIntoTheirMappedRectangle)
{
    DrawingDraw inner(10, 10);
    inner.FillRect(0, 0, 5, 5, Red());
    DrawingDraw outer(100, 100);
    // Position and size give the edges 10 to 30, which double to 20 to 60. The inner drawing is 10
    // wide and now fills 40, so its rectangle of 5 becomes 20.
    outer.PutDrawing(10, 10, 20, 20, inner.GetResult());
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 200, 200), outer.GetResult());
    EXPECT_EQ(w.Joined(), "PushClipOffset 0 0 200 200; PushClipOffset 20 20 60 60; Rect 0 0 20 20 #FF0000; "
                          "PopState; PopState");
}

// With an empty value list each object is expected inline. Its place depends on the command: an
// image stands between its position and source rectangle, a drawing or painting before its
// rectangle, and a data payload after its id.
TEST(DrawingReplay, WithoutValuesTheObjectsAreReadFromTheBytes)
{
    Image img = TestImage(3, 2);
    DrawingDraw inner(10, 10);
    inner.FillRect(0, 0, 10, 10, Blue());
    Painting painting;
    painting.commands = "pc";
    ByteWriter b;
    b.Packed(DRAWING_IMAGE).Ints({ 1, 2, 3, 4 }).Stored(img).Rc(0, 0, 3, 2).Colour(Red());
    b.Packed(DRAWING_DRAWING).Stored(inner.GetResult()).Rc(0, 0, 10, 10);
    b.Packed(DRAWING_DATA).Ints({ 1, 2, 3, 4 }).Text("kind").Text("payload");
    b.Packed(DRAWING_PAINTING).Stored(painting).Rc(5, 6, 7, 8);
    ObjectLogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), MakeDrawing(Size(100, 100), b.Get()));
    EXPECT_EQ(w.Joined(), "PushClipOffset 0 0 100 100; Image 1 2 3 4 3x2 src 0 0 3 2 #FF0000; "
                          "PushClipOffset 0 0 10 10; Rect 0 0 10 10 #0000FF; PopState; Data 1 2 3 4 kind payload; "
                          "Painting 5 6 7 8 pc; PopState");
}

TEST(DrawingReplay, ValuesOfAnotherTypeReadAsEmptyObjects)
{
    ValueArray values;
    // A number where an image is expected and a text where a drawing is expected. Because the list
    // isn't empty, the objects are taken from it and the bytes below hold none.
    values.Add(Value(12));
    values.Add(Value("text"));
    ByteWriter b;
    b.Packed(DRAWING_IMAGE).Ints({ 1, 2, 3, 4 }).Rc(0, 0, 3, 2).Colour(Red());
    b.Packed(DRAWING_DRAWING).Rc(0, 0, 10, 10);
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 100, 100), MakeDrawing(Size(100, 100), b.Get(), values));
    // A wrong type is not treated as broken bytes: the image slot is still called, with a 0x0
    // image, and the empty drawing adds no calls. Reading goes on to the end in both cases.
    EXPECT_EQ(w.Joined(), "PushClipOffset 0 0 100 100; Image 1 2 3 4 0x0 src 0 0 3 2 #FF0000; PopState");
}

TEST(DrawingReplay, BrokenBytesEndTheReplayWithTheTargetsStateAsItWas)
{
    // One value for the case below that has two image commands.
    ValueArray oneImage;
    oneImage.Add(TestImage(1, 1));
    struct Case {
        const char* what;
        String      data;
        ValueArray  values;
        // The exact log expected, including the outer PushClipOffset and PopState that must be
        // there however the bytes end.
        const char* slots;
    };
    // Lets a case build its bytes inside the table, in the middle of an initializer.
    auto bytes = [](std::function<void(ByteWriter&)> f) { ByteWriter b; f(b); return b.Get(); };
    // A pop without a push is skipped, since passing it on would close the replay's own outer
    // state. Counts must fit exactly: 2 and 1 ask for three vertices where there are two, and 3
    // and -1 add up to 2 but contain a negative. A disjunct count of 3 ends inside the second of
    // two pairs. In these count cases nothing of the broken command reaches the target.
    const Case cases[] = {
        { "pops without pushes are ignored",
          bytes([](ByteWriter& b) { b.Packed(7).Packed(1).Packed(7).Packed(7).Packed(8).Ints({ 0, 0, 1, 1 }).Colour(Red()); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PushState; PopState; Rect 0 0 1 1 #FF0000; PopState" },
        { "open states are closed at the end",
          bytes([](ByteWriter& b) { b.Packed(1).Packed(2).Pt(1, 1).Packed(3).Rc(0, 0, 5, 5).Packed(4).Rc(0, 0, 5, 5); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PushState; PushOffset 1 1; PushClip 0 0 5 5; "
                        "PushClipOffset 0 0 5 5; PopState; PopState; PopState; PopState; PopState" },
        { "a missing value ends the replay",
          bytes([](ByteWriter& b) {
              // This image takes the only value, so it is drawn.
              b.Packed(9).Ints({ 0, 0, 1, 1 }).Rc(0, 0, 1, 1).Int(-1);
              // No value is left for this one. The list isn't empty, so the object isn't looked
              // for in the bytes; the replay ends.
              b.Packed(9).Ints({ 2, 2, 1, 1 }).Rc(0, 0, 1, 1).Int(-1);
              // Complete in itself but never drawn, because nothing is read after the failure.
              b.Packed(8).Ints({ 0, 0, 1, 1 }).Colour(Red()); }),
          oneImage, "PushClipOffset 0 0 10 10; Image 0 0 1 1 1x1 src 0 0 1 1 null; PopState" },
        { "polyline counts beyond the vertices",
          bytes([](ByteWriter& b) { b.Packed(16).Packed(2).Int(1).Colour(Red()).Int(-1).Int(2).Int(2).Pt(0, 0).Pt(1, 1).Ints({ 2, 1 }); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "a negative count",
          bytes([](ByteWriter& b) { b.Packed(16).Packed(2).Int(1).Colour(Red()).Int(-1).Int(2).Int(2).Pt(0, 0).Pt(1, 1).Ints({ 3, -1 }); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "a negative vertex count",
          bytes([](ByteWriter& b) { b.Packed(16).Packed(2).Int(1).Colour(Red()).Int(-1).Int(-2).Int(0); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "more vertices than the bytes hold",
          bytes([](ByteWriter& b) { b.Packed(17).Packed(2).Colour(Red()).Int(1).Colour(Red()).Quad(0).Int(-1)
                                     .Int(0x10000000).Int(1).Int(1).Pt(0, 0); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "a disjunct count that cuts a subpolygon",
          bytes([](ByteWriter& b) { b.Packed(17).Packed(2).Colour(Red()).Int(1).Colour(Red()).Quad(0).Int(-1)
                                     .Int(4).Int(2).Int(1).Pt(0, 0).Pt(1, 0).Pt(1, 1).Pt(0, 1).Ints({ 2, 2, 3 }); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "a text count beyond the bytes",
          bytes([](ByteWriter& b) { b.Packed(14).Ints({ 0, 0, 0 }).Stored(arial).Colour(Red()).Packed(1000).Byte(0xFF).Wide(L"ab"); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "advances beyond the bytes",
          bytes([](ByteWriter& b) { b.Packed(14).Ints({ 0, 0, 0 }).Stored(arial).Colour(Red()).Packed(2).Byte(0xFF).Wide(L"ab").Byte(1).Packed(3); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PopState" },
        { "a command cut short",
          bytes([](ByteWriter& b) { b.Packed(1).Packed(8).Ints({ 0, 0, 1 }); }),
          ValueArray(), "PushClipOffset 0 0 10 10; PushState; PopState; PopState" },
        { "unknown opcodes are skipped",
          bytes([](ByteWriter& b) { b.Packed(10).Packed(99).Packed(8).Ints({ 0, 0, 1, 1 }).Colour(Red()); }),
          ValueArray(), "PushClipOffset 0 0 10 10; Rect 0 0 1 1 #FF0000; PopState" },
    };
    for (const Case& c : cases) {
        LogDraw w;
        w.PutDrawing(Rect(0, 0, 10, 10), MakeDrawing(Size(10, 10), c.data, c.values));
        EXPECT_EQ(w.Joined(), c.slots) << c.what;
        EXPECT_EQ(w.depth, 0) << c.what;
        // The final depth alone would miss a pop below the starting state that a later push made
        // up for; the lowest depth reached shows it.
        EXPECT_EQ(w.lowestDepth, 0) << c.what;
    }
}

TEST(DrawingReplay, NestingStopsAtAFixedDepth)
{
    DrawingDraw d(10, 10);
    d.FillRect(0, 0, 1, 1, Red());
    Drawing nested = d.GetResult();
    // Wraps the filled rectangle in 40 further drawings, each the same size, so 41 are nested in
    // all.
    for (int i = 0; i < 40; i++) {
        DrawingDraw level(10, 10);
        level.PutDrawing(0, 0, 10, 10, nested);
        nested = level.GetResult();
    }
    LogDraw w;
    w.PutDrawing(Rect(0, 0, 10, 10), nested);
    int levels = 0;
    for (const String& line : w.log)
        levels += line.StartsWith("PushClipOffset");
    // The outermost drawing counts as the first of the 16. The rectangle lies deeper than that, so
    // it is not reached, and the states that were opened are closed again.
    EXPECT_EQ(levels, 16);
    EXPECT_EQ(w.depth, 0);
    EXPECT_EQ(w.lowestDepth, 0);
    // The limit is per replay: the next one starts from the top again.
    LogDraw again;
    // A level count left over from the replay above would already be at its limit and would log
    // nothing here.
    again.PutDrawing(Rect(0, 0, 10, 10), d.GetResult());
    EXPECT_EQ(again.Joined(), "PushClipOffset 0 0 10 10; Rect 0 0 1 1 #FF0000; PopState");
}

TEST(DrawingPos, MapsThroughTheOffsetsAndKeepsPenWidthsForAZeroSum)
{
    // Takes the bytes, the recorded size and the size to fill; the bytes are empty because only
    // the mapping is used. x doubles and y halves.
    Draw::DrawingPos pos(String(), Size(100, 100), Size(200, 50));
    EXPECT_EQ(pos.Map(Point(10, 10)), Point(20, 5));
    // 4 * (200 + 50) / (100 + 100) = 5.
    EXPECT_EQ(pos.L(4), 5);
    // The position maps to 20, 5 and the size to 40 by 10; the result is given as edges, so it
    // ends at 60, 15.
    EXPECT_EQ(pos.MapSized(10, 10, 20, 20), Rect(20, 5, 60, 15));
    EXPECT_FALSE(pos.IsIdentity());
    pos.PushOffsets();
    // The first offset is added before scaling and the second taken off after it. For x of 10 that
    // is (10 + 10) * 2 - 20 = 20, and for 0 it is 10 * 2 - 20 = 0. The second is the target's own
    // move, which must not be counted twice.
    pos.AddOffsets(Point(10, 10), Point(20, 5));
    EXPECT_EQ(pos.Map(Point(0, 0)), Point(0, 0));
    EXPECT_EQ(pos.Map(Point(10, 10)), Point(20, 5));
    EXPECT_TRUE(pos.PopOffsets());
    // One push allows one pop. The second returns false and leaves the mapping as it was, which
    // the next line checks.
    EXPECT_FALSE(pos.PopOffsets());
    EXPECT_EQ(pos.Map(Point(10, 10)), Point(20, 5));

    // 5 and -5 add up to 0, so there is no ratio to scale by, and the width comes back unchanged.
    Draw::DrawingPos zeroSum(String(), Size(5, -5), Size(10, 10));
    EXPECT_EQ(zeroSum.L(3), 3);
    Draw::DrawingPos identity(String(), Size(7, 9), Size(7, 9));
    EXPECT_TRUE(identity.IsIdentity());
    EXPECT_EQ(identity.L(3), 3);
}
