// The recorder: the exact command bytes of every slot, written here by hand from the format table,
// the objects it puts in the values, what it leaves unrecorded, what it reports as a target, and the
// reading interface that decodes a recording back.
#include "LogDraw.h"

#include "draw/DrawingDraw.h"

#include <functional>

using namespace Jov;
using JovTest::ByteWriter;
using JovTest::Hex;

namespace {

// A solid image of the given size; the tests look at its size and identity, so the pixel values
// don't matter.
Image TestImage(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    for (int i = 0; i < b.GetPixelCount(); i++)
        b.Pixels()[i] = Pixel{ 1, 2, 3, 255 };
    return Image(b);
}

const Font font(2, Font::BOLD, 13, 0);
const Point zigzag[] = { Point(1, 2), Point(3, 4), Point(5, 6) };
// Splits the three vertices into groups of 2 and 1. The disjunct counts below are in vertices too,
// so a single 3 joins both groups.
const int subpolygons[] = { 2, 1 };
const int disjunct[] = { 3 };
// The negative entry makes the packed form carry a value below zero.
const int advances[] = { 7, -2 };

// One row of the table: run makes the call on a fresh recorder, and bytes writes what that call
// must have recorded. Both work on the object passed to them, so rows don't depend on each other.
struct ByteCase {
    const char*                       call;
    std::function<void(DrawingDraw&)> run;
    std::function<void(ByteWriter&)>  bytes;
    // Images, drawings, data and paintings are kept beside the bytes, so a row that records one
    // expects 1 here and no object in its bytes.
    int                               values;   // objects put in the values
};

// Packed(n) is one byte holding n + 1 for small values: opcode 8 is the byte 0x09, and a pen of -1
// is the byte 0. Clips, drawings and paintings store edges, so ClipTo(1, 2, 3, 4) gives 1, 2, 4,
// 6, while rectangles, images and data store position and size. A Null colour is written as -1.
const ByteCase byteCases[] = {
    { "PushState",      [](DrawingDraw& w) { w.Save(); },                    [](ByteWriter& b) { b.Packed(1); }, 0 },
    { "PopState",       [](DrawingDraw& w) { w.Restore(); },                 [](ByteWriter& b) { b.Packed(7); }, 0 },
    { "PushOffset",     [](DrawingDraw& w) { w.MoveOrigin(3, -4); },         [](ByteWriter& b) { b.Packed(2).Pt(3, -4); }, 0 },
    { "PushClip",       [](DrawingDraw& w) { w.ClipTo(1, 2, 3, 4); },        [](ByteWriter& b) { b.Packed(3).Rc(1, 2, 4, 6); }, 0 },
    { "PushClipOffset", [](DrawingDraw& w) { w.ClipAndMove(1, 2, 3, 4); },   [](ByteWriter& b) { b.Packed(4).Rc(1, 2, 4, 6); }, 0 },
    { "ClipExclude",    [](DrawingDraw& w) { w.ExcludeRect(1, 2, 3, 4); },   [](ByteWriter& b) { b.Packed(5).Rc(1, 2, 4, 6); }, 0 },
    { "ClipIntersect",  [](DrawingDraw& w) { w.IntersectRect(1, 2, 3, 4); }, [](ByteWriter& b) { b.Packed(6).Rc(1, 2, 4, 6); }, 0 },
    { "EmitRect",       [](DrawingDraw& w) { w.FillRect(10, 10, 20, 20, Red()); },
                        [](ByteWriter& b) { b.Byte(0x09).Ints({ 10, 10, 20, 20 }).Colour(Red()); }, 0 },
    { "EmitImage",      [](DrawingDraw& w) { w.PutImage(1, 2, 8, 6, TestImage(4, 3), Rect(0, 1, 4, 3), Blue()); },
                        [](ByteWriter& b) { b.Packed(9).Ints({ 1, 2, 8, 6 }).Rc(0, 1, 4, 3).Colour(Blue()); }, 1 },
    { "EmitImage colourless", [](DrawingDraw& w) { w.PutImage(1, 2, TestImage(4, 3)); },
                        [](ByteWriter& b) { b.Packed(9).Ints({ 1, 2, 4, 3 }).Rc(0, 0, 4, 3).Int(-1); }, 1 },
    { "EmitDrawing",    [](DrawingDraw& w) { w.PutDrawing(1, 2, 3, 4, Drawing()); },
                        [](ByteWriter& b) { b.Packed(11).Rc(1, 2, 4, 6); }, 1 },
    { "EmitLine",       [](DrawingDraw& w) { w.PutLine(1, 2, 3, 4, -3, Green()); },
                        [](ByteWriter& b) { b.Packed(12).Ints({ 1, 2, 3, 4, -3 }).Colour(Green()); }, 0 },
    { "EmitEllipse",    [](DrawingDraw& w) { w.PutEllipse(Rect(1, 2, 3, 4), Red(), 300, Blue()); },
                        [](ByteWriter& b) { b.Packed(13).Rc(1, 2, 3, 4).Colour(Red()).Packed(300).Colour(Blue()); }, 0 },
    { "EmitEllipse no pen", [](DrawingDraw& w) { w.PutEllipse(Rect(1, 2, 3, 4), Red(), -1, Null); },
                        [](ByteWriter& b) { b.Packed(13).Rc(1, 2, 3, 4).Colour(Red()).Byte(0).Int(-1); }, 0 },
    { "EmitText",       [](DrawingDraw& w) { w.EmitText(5, 6, 900, L"ab", font, Red(), 2, nullptr); },
                        [](ByteWriter& b) {
                            // The order is position and angle, font, ink, character count, the
                            // characters, and a last byte that says whether advances follow; 0
                            // means none.
                            b.Packed(14).Ints({ 5, 6, 900 }).Stored(font).Colour(Red()).Packed(2).Byte(0xFF)
                             .Wide(L"ab").Byte(0); }, 0 },
    { "EmitText advances", [](DrawingDraw& w) { w.EmitText(5, 6, 0, L"ab", font, Red(), -1, advances); },
                        [](ByteWriter& b) {
                            // A count of -1 is resolved before writing: the bytes hold 2, the
                            // length up to the terminating zero. The last byte is 1, followed by
                            // one packed advance for each character.
                            b.Packed(14).Ints({ 5, 6, 0 }).Stored(font).Colour(Red()).Packed(2).Byte(0xFF)
                             .Wide(L"ab").Byte(1).Packed(7).Packed(-2); }, 0 },
    { "EmitArc",        [](DrawingDraw& w) { w.PutArc(Rect(0, 0, 10, 8), Point(10, 4), Point(5, 0), 2, Blue()); },
                        [](ByteWriter& b) { b.Packed(15).Rc(0, 0, 10, 8).Pt(10, 4).Pt(5, 0).Colour(Blue()).Int(2); }, 0 },
    { "EmitPolyPolyline", [](DrawingDraw& w) { w.PutPolyline(zigzag, 3, 2, Red(), Blue()); },
                        [](ByteWriter& b) {
                            // Both list lengths, 3 vertices and 1 polyline, come before the lists
                            // themselves, so a reader can check them against the bytes left before
                            // it reads on.
                            b.Packed(16).Packed(2).Int(2).Colour(Red()).Colour(Blue()).Int(3).Int(1)
                             .Pt(1, 2).Pt(3, 4).Pt(5, 6).Int(3); }, 0 },
    { "EmitPolyPolyPolygon", [](DrawingDraw& w) {
                            w.PutPolyPolyPolygon(zigzag, 3, subpolygons, 2, disjunct, 1, Red(), 1, Blue(),
                                                 0x0102030405060708ull, Null); },
                        [](ByteWriter& b) {
                            // Three lengths come first: 3 vertices, 2 subpolygons and 1 disjunct
                            // group. The lists follow in the same order: the points, then 2 and 1,
                            // then 3. The Int(-1) before the lengths is the Null xor colour.
                            b.Packed(17).Packed(2).Colour(Red()).Int(1).Colour(Blue()).Quad(0x0102030405060708ull)
                             .Int(-1).Int(3).Int(2).Int(1).Pt(1, 2).Pt(3, 4).Pt(5, 6).Int(2).Int(1).Int(3); }, 0 },
    { "EmitData",       [](DrawingDraw& w) { w.EmitData(1, 2, 3, 4, "payload", "kind"); },
                        [](ByteWriter& b) { b.Packed(18).Ints({ 1, 2, 3, 4 }).Text("kind"); }, 1 },
    { "EmitPainting",   [](DrawingDraw& w) { w.PutPainting(Rect(1, 2, 3, 4), Painting()); },
                        [](ByteWriter& b) { b.Packed(19).Rc(1, 2, 3, 4); }, 1 },

    // The writer's rules: nothing for a Null colour or ink, no characters, fewer than two vertices or
    // no vertices at all.
    { "EmitRect Null",  [](DrawingDraw& w) { w.FillRect(10, 10, 20, 20, Null); },         [](ByteWriter&) {}, 0 },
    { "EmitText Null",  [](DrawingDraw& w) { w.EmitText(0, 0, 0, L"ab", font, Null, 2, nullptr); }, [](ByteWriter&) {}, 0 },
    { "EmitText n 0",   [](DrawingDraw& w) { w.EmitText(0, 0, 0, L"ab", font, Red(), 0, nullptr); }, [](ByteWriter&) {}, 0 },
    { "EmitText empty", [](DrawingDraw& w) { w.EmitText(0, 0, 0, L"", font, Red(), -1, nullptr); }, [](ByteWriter&) {}, 0 },
    { "Polyline of 1",  [](DrawingDraw& w) { w.PutPolyline(zigzag, 1, 1, Red()); },       [](ByteWriter&) {}, 0 },
    { "Polyline Null",  [](DrawingDraw& w) { w.PutPolyline(zigzag, 3, 1, Null); },        [](ByteWriter&) {}, 0 },
    { "Polygon of 0",   [](DrawingDraw& w) { w.PutPolygon(zigzag, 0, Red(), 1, Red()); },  [](ByteWriter&) {}, 0 },
};

}

TEST(DrawingDraw, WritesEachSlotAsItsOpcodeAndOperands)
{
    for (const ByteCase& c : byteCases) {
        DrawingDraw w(100, 100);
        c.run(w);
        ByteWriter expected;
        c.bytes(expected);
        Drawing d = w.GetResult();
        // Compared as hex text so that a failure shows the differing bytes; the call's name says
        // which row it was.
        EXPECT_EQ(Hex(d.data), Hex(expected.Get())) << c.call;
        EXPECT_EQ(d.values.GetCount(), c.values) << c.call;
    }
}

// A command holds no index to its object: the reader takes the values one after another as it
// meets commands that need one. The order must therefore match across the different kinds, which
// is why four kinds are mixed here.
TEST(DrawingDraw, ObjectsGoToTheValuesInTheOrderOfTheirCommands)
{
    Image img = TestImage(2, 2);
    DrawingDraw inner(5, 5);
    inner.FillRect(0, 0, 5, 5, Red());
    Painting painting;
    painting.commands = "p";
    DrawingDraw w(100, 100);
    w.PutData(Rect(0, 0, 1, 1), "payload", "kind");
    w.PutImage(0, 0, img);
    w.PutDrawing(0, 0, 5, 5, inner.GetResult());
    w.PutPainting(0, 0, 5, 5, painting);
    Drawing d = w.GetResult();
    ASSERT_EQ(d.values.GetCount(), 4);
    EXPECT_EQ(d.values[0], Value("payload"));
    // The image is kept by reference to the same pixels, so recording a large image doesn't copy
    // it.
    EXPECT_TRUE(Image(d.values[1]).SharesData(img));
    EXPECT_EQ(Drawing(d.values[2]), inner.GetResult());
    EXPECT_EQ(Painting(d.values[3]), painting);
    EXPECT_EQ(d.size, Size(100, 100));
}

TEST(DrawingDraw, ALongTextCountTakesTheWidePackedForm)
{
    WString text('x', 300);
    DrawingDraw w(10, 10);
    w.EmitText(0, 0, 0, text.Begin(), font, Red(), text.GetLength(), nullptr);
    ByteWriter head;
    // 300 doesn't fit the one-byte form, so the count is written as 0xFF followed by 300 + 1 in 32
    // bits. The last 0xFF here belongs to the text format and also stands after a short count.
    head.Packed(14).Ints({ 0, 0, 0 }).Stored(font).Colour(Red()).Byte(0xFF).Int(301).Byte(0xFF);
    String h = head.Get();
    String data = w.GetResult().data;
    EXPECT_EQ(Hex(data.Mid(0, h.GetLength())), Hex(h));
    // After the head come 300 characters of two bytes each, and one byte for no advances: 600 + 1.
    EXPECT_EQ(data.GetLength(), h.GetLength() + 600 + 1);
}

TEST(DrawingDraw, ReportsItsSizeAndFlagsAndSeesEverything)
{
    DrawingDraw w(Size(30, 20), TargetDots | TargetPrinter);
    EXPECT_EQ(w.GetTargetFlags(), TargetDots | TargetPrinter);
    EXPECT_EQ(w.GetPageExtent(), Size(30, 20));
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 30, 20));
    // The recorder clips nothing: a point far outside its 30 by 20 size still counts as visible,
    // and the clip calls below return true even when nothing could be left to see. Callers that
    // skip invisible parts therefore record everything.
    EXPECT_TRUE(w.IsVisible(1000, 1000, 1, 1));
    EXPECT_TRUE(w.ClipTo(1000, 1000, 1, 1));
    EXPECT_TRUE(w.ClipAndMove(1000, 1000, 1, 1));
    EXPECT_TRUE(w.ExcludeRect(0, 0, 30, 20));
    EXPECT_TRUE(w.IntersectRect(-5, -5, 1, 1));
    // ClipTo and ClipAndMove each opened a state above and none was closed, yet the depth is 0:
    // the recorder writes the pushes down but doesn't count them.
    EXPECT_EQ(w.GetStateDepth(), 0);
}

TEST(DrawingDraw, TakingTheResultKeepsRecordingAndCreateStartsAgain)
{
    DrawingDraw w(10, 10);
    w.FillRect(0, 0, 1, 1, Red());
    Drawing first = w.GetResult();
    w.PutImage(0, 0, TestImage(1, 1));
    Drawing second = w.GetResult();
    // The earlier bytes are an exact prefix of the later ones, so taking a result neither closes
    // nor rewrites what was recorded.
    EXPECT_EQ(second.data.Mid(0, first.data.GetLength()), first.data);
    EXPECT_GT(second.data.GetLength(), first.data.GetLength());
    // The first drawing is a snapshot; the image recorded afterwards must not turn up in its
    // values.
    EXPECT_EQ(first.values.GetCount(), 0);
    EXPECT_EQ(second.values.GetCount(), 1);

    // Create drops the bytes and the values together. Keeping either one would pair new commands
    // with old objects. Size and flags are replaced as well.
    w.Create(Size(4, 5), TargetScreen);
    Drawing fresh = w.GetResult();
    EXPECT_TRUE(fresh.data.IsEmpty());
    EXPECT_EQ(fresh.values.GetCount(), 0);
    EXPECT_EQ(fresh.size, Size(4, 5));
    EXPECT_EQ(w.GetTargetFlags(), TargetScreen);
}

TEST(DrawingDraw, PutOpcodeLetsATargetWriteItsOwnCommands)
{
    DrawingDraw w(10, 10);
    // PutOpcode returns the stream, so operands can be chained onto it. 300 is too large for one
    // byte and takes the wide form.
    w.PutOpcode(300).Put32LE(5);
    ByteWriter expected;
    expected.Packed(300).Int(5);
    EXPECT_EQ(Hex(w.GetResult().data), Hex(expected.Get()));
}

TEST(DrawingCommands, DecodeEverySlotBackWithItsOperands)
{
    Image img = TestImage(4, 3);
    Painting painting;
    painting.commands = "p";
    // The size shows in the decoded text of the painting as "(1.5, 2)".
    painting.size = Sizef(1.5, 2);
    DrawingDraw w(100, 100);
    w.MoveOrigin(3, 4);
    w.ClipTo(1, 2, 3, 4);
    w.FillRect(10, 11, 12, 13, Red());
    w.PutImage(1, 2, 8, 6, img, Rect(0, 1, 4, 3), Blue());
    w.PutLine(1, 2, 3, 4, 5, Green());
    w.PutEllipse(Rect(1, 2, 3, 4), Red(), -3, Blue());
    w.EmitText(5, 6, 900, L"ab", font, Red(), 2, advances);
    w.PutArc(Rect(0, 0, 10, 8), Point(10, 4), Point(5, 0), 2, Blue());
    w.PutPolyline(zigzag, 3, 2, Red(), Blue());
    w.PutPolyPolyPolygon(zigzag, 3, subpolygons, 2, disjunct, 1, Red(), 1, Blue(), 0xF0F0, Null);
    w.PutData(Rect(1, 2, 4, 6), "payload", "kind");
    w.PutPainting(Rect(1, 2, 3, 4), painting);
    // One Restore for MoveOrigin and one for ClipTo; they decode as the two PopState lines at the
    // end.
    w.Restore();
    w.Restore();

    Vector<DrawingCommand> c = w.GetCommands();
    // What is expected in recording order, one line per command. The clip and the data were both
    // given the corners 1, 2 to 4, 6 or their equivalent, but data reads back as position and
    // size, 1, 2, 3, 4. Pen widths and Null colours appear as recorded.
    const char* const lines[] = {
        "PushOffset 3, 4",
        "PushClip 1, 2, 4, 6",
        "Rect 10, 11, 12, 13 Color(255, 0, 0)",
        "Image 1, 2, 8, 6 Image (4, 3) src 0, 1, 4, 3 Color(0, 0, 255)",
        "Line 1, 2, 3, 4 width 5 Color(0, 128, 0)",
        "Ellipse 1, 2, 3, 4 fill Color(255, 0, 0) pen -3 Color(0, 0, 255)",
        "Text 5, 6 angle 900 <Arial:13 Bold> Color(255, 0, 0) \"ab\" dx [7 -2]",
        "Arc 0, 0, 10, 8 from [10, 4] to [5, 0] width 2 Color(0, 0, 255)",
        "PolyPolyline [1, 2] [3, 4] [5, 6] [3] width 2 Color(255, 0, 0) xor Color(0, 0, 255)",
        "PolyPolyPolygon [1, 2] [3, 4] [5, 6] [2 1] [3] fill Color(255, 0, 0) width 1 outline Color(0, 0, 255) "
            "pattern f0f0 xor Color(Null)",
        "Data 1, 2, 3, 4 \"kind\" 7 bytes",
        "Painting 1, 2, 3, 4 painting (1.5, 2)",
        "PopState",
        "PopState",
    };
    // Must stop the test on a mismatch, since the loop below indexes lines by the number of
    // commands.
    ASSERT_EQ(c.GetCount(), int(sizeof(lines) / sizeof(lines[0])));
    for (int i = 0; i < c.GetCount(); i++)
        EXPECT_EQ(ToTextOf(c[i]), String(lines[i])) << i;

    // The text lines leave out some details, such as the content of the data or which image it is,
    // so these fields are checked directly. Indexes count from the two pushes, which makes the
    // rectangle number 2.
    EXPECT_EQ(c[2].opcode, DRAWING_RECT);
    EXPECT_EQ(c[2].color, Red());
    EXPECT_TRUE(c[3].image.SharesData(img));
    EXPECT_EQ(c[6].font, font);
    EXPECT_TRUE(c[6].text == L"ab");
    EXPECT_EQ(c[9].pattern, 0xF0F0u);
    EXPECT_EQ(c[10].data, String("payload"));
    EXPECT_EQ(c[11].painting, painting);

    // A copy is deep: the original keeps its vertices.
    DrawingCommand copy = c[8];
    EXPECT_EQ(copy.vertices.GetCount(), 3);
    EXPECT_EQ(c[8].vertices.GetCount(), 3);
}

TEST(DrawingCommands, ACommandCutShortEndsTheReadingAndIsReported)
{
    DrawingDraw w(10, 10);
    w.FillRect(0, 0, 1, 1, Red());
    w.PutLine(0, 0, 5, 5, 1, Red());
    Drawing d = w.GetResult();
    Vector<DrawingCommand> c;
    EXPECT_TRUE(ReadDrawingCommands(d, c));
    EXPECT_EQ(c.GetCount(), 2);
    // The line command ends with its colour, so taking off three bytes leaves that last operand
    // incomplete while the rectangle before it stays whole.
    d.data.Truncate(d.data.GetLength() - 3);
    EXPECT_FALSE(ReadDrawingCommands(d, c));
    // One command, not three: the vector still held two from the first reading, so a reading
    // starts by emptying it. Commands completed before the cut are kept.
    ASSERT_EQ(c.GetCount(), 1);
    EXPECT_EQ(c[0].opcode, DRAWING_RECT);
}
