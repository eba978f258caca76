// Drawing and Painting as values: their stored bytes, round trips with and without values, the Null
// drawing's flag bit, Values of types 49 and 48, text forms, equality, Append and RatioSize.
#include "LogDraw.h"

#include "draw/Drawing.h"
#include "draw/DrawingDraw.h"
#include "draw/Painting.h"

using namespace Jov;
using JovTest::ByteWriter;
using JovTest::Hex;

namespace {

Image TestImage()
{
    PixelBuffer b(2, 1);
    b.Pixels()[0] = Pixel{ 1, 2, 3, 255 };
    return Image(b);
}

// With values the recording holds two commands and one image in values; without, a single
// rectangle and no values. The tests below rely on these counts and on the size of 100 x 50.
Drawing Recorded(bool withValues)
{
    DrawingDraw w(100, 50);
    w.FillRect(1, 2, 3, 4, Red());
    if (withValues)
        w.PutImage(0, 0, TestImage());
    return w.GetResult();
}

// Takes its argument by value because Serialize works in both directions and so is not const; the
// copy lets a const Drawing be stored too.
template <class T>
String Stored(T x)
{
    StringStream s;
    x.Serialize(s);
    return s.GetText();
}

// Returns only whether the stream stayed good. Whatever Serialize left in x stays there, so
// callers can also look at the target of a failed load.
template <class T>
bool Load(const String& bytes, T& x)
{
    StringStream s(bytes);
    s.SetLoading();
    x.Serialize(s);
    return s.IsOK();
}

// Loading starts from an empty Value, so both the type and the content must come from the bytes.
Value StoreAndLoadValue(Value v)
{
    StringStream out;
    v.Serialize(out);
    StringStream in(out.GetText());
    in.SetLoading();
    Value loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.IsOK());
    return loaded;
}

}

TEST(DrawingValue, StoresItsSizeDataAndValuesWithTheFlagBitOnlyInTheBytes)
{
    Drawing plain = Recorded(false);
    ByteWriter expected;
    expected.Int(100).Int(50).Text(plain.data);
    EXPECT_EQ(Hex(Stored(plain)), Hex(expected.Get()));

    Drawing rich = Recorded(true);
    Drawing sharing = rich;
    ByteWriter flagged;
    // The top bit of the stored height says that values follow the data: a height of 50 goes out
    // as 0x80000032. The plain drawing above has no values and stores a bare 50.
    flagged.Int(100).Int(int(0x80000000u | 50)).Text(rich.data).Stored(rich.values);
    EXPECT_EQ(Hex(Stored(rich)), Hex(flagged.Get()));
    // Storing changes neither the drawing nor a drawing sharing its values.
    EXPECT_EQ(rich.size, Size(100, 50));
    EXPECT_EQ(sharing.size, Size(100, 50));

    for (const Drawing& d : { plain, rich }) {
        Drawing loaded;
        ASSERT_TRUE(Load(Stored(d), loaded));
        EXPECT_EQ(loaded, d);
        // The height must come back as 50, with the flag bit taken off again.
        EXPECT_EQ(loaded.size, Size(100, 50));
    }
}

TEST(DrawingValue, TheNullDrawingStoresItsHeightAsTheFlagAndLoadsWithHeightZero)
{
    Drawing null;
    EXPECT_TRUE(IsNull(null));
    EXPECT_TRUE(IsNull(null.size));
    ByteWriter expected;
    // A Null height, INT_MIN, has the same bits as the flag over a height of 0. It therefore reads
    // as flagged, and an empty list of values has to follow the empty data.
    expected.Int(INT_MIN).Int(INT_MIN).Byte(0).Packed(0);
    EXPECT_EQ(Hex(Stored(null)), Hex(expected.Get()));
    EXPECT_EQ(null.size, Size(INT_MIN, INT_MIN));

    // Starts from a filled drawing, so that the load has to replace its size and empty its values.
    Drawing loaded = Recorded(true);
    ASSERT_TRUE(Load(Stored(null), loaded));
    // Taking the flag off 0x80000000 leaves 0, while the width keeps INT_MIN. The drawing must
    // still count as Null in this form.
    EXPECT_EQ(loaded.size, Size(INT_MIN, 0));
    EXPECT_TRUE(IsNull(loaded));
    EXPECT_TRUE(loaded.values.IsEmpty());
}

TEST(DrawingValue, AFailedLoadLeavesTheDrawingAsItWas)
{
    Drawing d = Recorded(true);
    String bytes = Stored(Recorded(true));
    // The cuts fall inside the width, right after the 8 bytes of size, four bytes further on, and
    // one byte before the end of the values, which are stored last.
    for (int cut : { 3, 8, 12, bytes.GetLength() - 1 }) {
        Drawing target = d;
        EXPECT_FALSE(Load(bytes.Mid(0, cut), target)) << cut;
        EXPECT_EQ(target, d) << cut;
        EXPECT_EQ(target.size, d.size) << cut;
    }
}

TEST(DrawingValue, TravelsInAValueOfTypeFortyNine)
{
    Drawing d = Recorded(true);
    Value v = d;
    EXPECT_EQ(v.TypeNumber(), 49u);
    EXPECT_EQ(Drawing(v), d);
    EXPECT_EQ(v.ToText(), String("drawing (100, 50)"));
    EXPECT_EQ(v.Hash(), d.GetHashValue());
    EXPECT_FALSE(v.IsNull());
    EXPECT_TRUE(Value(Drawing()).IsNull());
    EXPECT_EQ(Drawing(StoreAndLoadValue(v)), d);
    // A Null Value, or one of another type, gives the Null drawing.
    EXPECT_TRUE(IsNull(Drawing(Value())));
    EXPECT_TRUE(IsNull(Drawing(Value(12)).size));
}

TEST(DrawingValue, EqualityAndHashFollowDataValuesAndSize)
{
    Drawing a = Recorded(true);
    Drawing b = Recorded(true);
    // Two recordings of one image share nothing, but their pixels are equal.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashValue(), b.GetHashValue());
    // Data and values still match here, so the size alone makes the two differ.
    b.size = Size(100, 51);
    EXPECT_NE(a, b);
    Drawing c = Recorded(false);
    EXPECT_NE(a, c);
    EXPECT_NE(a.GetHashValue(), c.GetHashValue());
}

TEST(DrawingValue, AppendTakesTheOtherSizeWhenItsOwnIsNullAndJoinsDataAndValues)
{
    Drawing a;
    a.Append(Recorded(true));
    EXPECT_EQ(a, Recorded(true));
    a.Append(Recorded(true));
    // The second append finds a size already set and keeps it; sizes are not added up.
    EXPECT_EQ(a.size, Size(100, 50));
    EXPECT_EQ(a.data, Recorded(true).data + Recorded(true).data);
    EXPECT_EQ(a.values.GetCount(), 2);
    Vector<DrawingCommand> commands;
    EXPECT_TRUE(ReadDrawingCommands(a, commands));
    // Each recording brings a rectangle and an image, so two of them read back as 2 x 2 commands.
    EXPECT_EQ(commands.GetCount(), 4);
}

TEST(DrawingValue, RatioSizeFillsAMissingSideFromTheAspect)
{
    Drawing d = Recorded(false);
    // The missing side follows from 100 x 50: 50 * 50 / 100 = 25, and below 100 * 100 / 50 = 200.
    // With both sides zero the drawing's own size is returned; with both given they are kept,
    // whatever the aspect.
    EXPECT_EQ(d.RatioSize(50, 0), Size(50, 25));
    EXPECT_EQ(d.RatioSize(0, 100), Size(200, 100));
    EXPECT_EQ(d.RatioSize(0, 0), Size(100, 50));
    EXPECT_EQ(d.RatioSize(Size(7, 9)), Size(7, 9));
}

TEST(PaintingValue, StoresCommandsDataAndSizeAndTravelsAsTypeFortyEight)
{
    Painting p;
    EXPECT_TRUE(IsNull(p));
    EXPECT_TRUE(IsNull(p.size));
    p.commands = "M 0 0 L 10 10";
    p.data.Add(Value(5));
    p.size = Sizef(1.5, 2);
    ByteWriter expected;
    expected.Text(p.commands).Stored(p.data);
    String bytes = Stored(p);
    // The size comes last as two 8-byte doubles. Its bytes are only counted here; its value is
    // checked after loading.
    ASSERT_EQ(bytes.GetLength(), expected.Get().GetLength() + 16);
    EXPECT_EQ(Hex(bytes.Mid(0, bytes.GetLength() - 16)), Hex(expected.Get()));
    Painting loaded;
    ASSERT_TRUE(Load(bytes, loaded));
    EXPECT_EQ(loaded, p);
    EXPECT_EQ(loaded.size, Sizef(1.5, 2));

    Value v = p;
    EXPECT_EQ(v.TypeNumber(), 48u);
    EXPECT_EQ(v.ToText(), String("painting (1.5, 2)"));
    EXPECT_EQ(Painting(StoreAndLoadValue(v)), p);
    EXPECT_EQ(v.Hash(), p.GetHashValue());
    EXPECT_TRUE(Value(Painting()).IsNull());
    EXPECT_TRUE(IsNull(Painting(Value("x"))));

    Painting other = p;
    other.size = Sizef(1.5, 3);
    EXPECT_NE(other, p);
    // The hash leaves the size out, though equality compares it. Unequal paintings may share a
    // hash; equal ones must.
    EXPECT_EQ(other.GetHashValue(), p.GetHashValue());

    Painting kept = p;
    // Three bytes short ends inside the last double of the size, after the commands and data have
    // been read.
    EXPECT_FALSE(Load(bytes.Mid(0, bytes.GetLength() - 3), kept));
    EXPECT_EQ(kept, p);
}
