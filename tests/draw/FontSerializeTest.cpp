/*
 * Pins down the stored form of a Font byte by byte and checks that it loads back, alone and inside
 * a Value. Stored and Load run the same Serialize method in its two directions, while Bytes, Named
 * and Tail build the expected or the damaged data by hand. A record is a version, a face given as
 * a number or a name, and then flags, height and width. Older codes and layouts must go on
 * loading, and a load that fails must leave the font as it was.
 */
#include "draw/Font.h"
#include "draw/FontFace.h"
#include "draw/StandardFont.h"

#include "services/MemStream.h"
#include "services/ValueRep.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

String Stored(Font f)
{
    StringStream s;
    f.Serialize(s);
    return s.GetText();
}

// false on a load error.
bool Load(const String& data, Font& f)
{
    StringStream s(data);
    // The mode has to be switched before Serialize, which otherwise would write the font instead
    // of reading it.
    s.SetLoading();
    f.Serialize(s);
    return s.IsOK();
}

String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s.AppendChar(b);
    return s;
}

// flags, height and width as the three 16-bit scalars.
String Tail(Font f)
{
    // The low byte comes first, and negative numbers are in two's complement: a width of -3 gives
    // 0xFD, 0xFF.
    return Bytes({ f.flags & 0xFF, f.flags >> 8, f.height & 0xFF, (f.height >> 8) & 0xFF, f.width & 0xFF,
                   (f.width >> 8) & 0xFF });
}

String Named(const char* name)
{
    String s;
    // One byte of length comes before the name, with no terminating zero after it.
    s.AppendChar(int(strlen(name)));
    s << name;
    return s;
}

}

TEST(FontSerialize, StoresFacesZeroToThreeByNumberAndOthersByName)
{
    const Font arial(2, Font::BOLD, 12, -3);
    // The leading 2 is version 1, and the 3 is face 2, each stored one higher than its value.
    EXPECT_EQ(Stored(arial), Bytes({ 2, 3 }) + Tail(arial));   // packed int: value + 1
    const Font wingdings(5, Font::ITALIC, 20, 0);
    // A packed 0 is code -1, which says that a name follows. Face 5 goes by name because the codes
    // 4 to 6 have older meanings, as the loading test below shows.
    EXPECT_EQ(Stored(wingdings), Bytes({ 2, 0 }) + Named("Wingdings") + Tail(wingdings));
    const Font standard = DefaultFont();
    EXPECT_EQ(Stored(standard), Bytes({ 2, 1 }) + Tail(standard));
}

TEST(FontSerialize, EveryFontLoadsBackAsItself)
{
    const int liberation = FindFaceIndex("Liberation Sans");
    const Font fonts[] = {
        Font(), DefaultFont(), Font(1, 0, 10, 0), Font(2, 0xFC00, 12, 5), Font(3, Font::BOLD, -32768, 32767),
        Font(4, 0, 14, 0), Font(5, Font::UNDERLINE, 20, 0), Font(6, 0, 11, -1), Font(liberation, 0, 9, 0),
        Font(Null),
    };
    for (const Font& f : fonts) {
        // Starts from a font equal to none of the samples, so a load that changed nothing would be
        // noticed.
        Font loaded(7, 0, 1, 1);
        EXPECT_TRUE(Load(Stored(f), loaded)) << ToTextOf(f);
        EXPECT_EQ(loaded, f) << ToTextOf(f);
    }
}

TEST(FontSerialize, RoundTripsInsideAValue)
{
    const Value values[] = { Font(5, Font::BOLD, 16, 0), Font(2, 0, 12, 0), Font(Null) };
    for (const Value& v : values) {
        StringStream out;
        Value stored = v;
        stored.Serialize(out);
        StringStream in(out.GetText());
        in.SetLoading();
        Value loaded;
        loaded.Serialize(in);
        EXPECT_TRUE(in.IsOK());
        // A Null font keeps its type number through the stream and does not come back as a plain
        // null Value.
        EXPECT_EQ(loaded.TypeNumber(), 40u);
        EXPECT_EQ(Font(loaded), Font(v)) << v.ToText();
    }
}

TEST(FontSerialize, OldFaceCodesAndTheOldLayoutLoad)
{
    // Tail writes no face, so the face of the loaded font can come only from the bytes in front of
    // it.
    const Font tail(0, Font::BOLD, 13, 0);
    struct Case { String data; int face; };
    const Case cases[] = {
        { Bytes({ 2, 5 }) + Tail(tail), 1 },                // code 4: Times New Roman
        { Bytes({ 2, 6 }) + Tail(tail), 2 },                // code 5: Arial
        { Bytes({ 2, 7 }) + Tail(tail), 3 },                // code 6: Courier New
        { Bytes({ 2, 8 }) + Tail(tail), 7 },                // any other code is the face number
        { Bytes({ 2, 0 }) + Named("courier new") + Tail(tail), 3 },   // found loosely
        { Bytes({ 2, 0 }) + Named("No Such Face") + Tail(tail), 0 },
        { Bytes({ 1 }) + Named("Tahoma") + Tail(tail), 6 },          // version 0: the name only
        { Bytes({ 0 }) + Named("Symbol") + Tail(tail), 4 },          // version -1: the old layout too
    };
    for (const Case& c : cases) {
        Font f;
        EXPECT_TRUE(Load(c.data, f));
        EXPECT_EQ(f, Font(c.face, Font::BOLD, 13, 0)) << c.face;
    }
}

TEST(FontSerialize, AFaceNumberBeyondTheTableLoadsButActsAsTheStandardFace)
{
    Font f;
    // 0xFF announces a full 32-bit number, low byte first: 0x01F5 is 501, one more than the code
    // 500.
    ASSERT_TRUE(Load(Bytes({ 2, 0xFF, 0xF5, 0x01, 0, 0 }) + Tail(Font(0, 0, 12, 0)), f));   // code 500
    EXPECT_EQ(f.face, 500);
    EXPECT_EQ(f.FaceName(), "");
    RealizeFont(f);
    // Loading keeps the unknown number as it is; only realizing the font replaces it with the
    // standard face.
    EXPECT_EQ(f.face, GetStandardFont().face);
}

TEST(FontSerialize, AFailedLoadMarksTheStreamAndKeepsTheFont)
{
    const Font kept(3, Font::ITALIC, 9, 2);
    const String whole = Stored(Font(5, Font::BOLD, 16, 0));
    // Tries every shorter piece of the record, from no bytes to one byte too few. Wherever the
    // data ends, no field may have been changed, so the fields cannot be assigned one by one as
    // they are read.
    for (int n = 0; n < whole.GetLength(); n++) {
        Font f = kept;
        EXPECT_FALSE(Load(whole.Left(n), f)) << n << " bytes";
        EXPECT_EQ(f, kept) << n << " bytes";
    }
    // Codes that name no face: below -1, and beyond 16 bits.
    const String badCodes[] = {
        Bytes({ 2, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF }) + Tail(kept),   // -2
        Bytes({ 2, 0xFF, 0x01, 0x00, 0x01, 0x00 }) + Tail(kept),   // 65536
        Bytes({ 2, 0, 0x81 }) + Tail(kept),                        // a name length with bit 7 set
        Bytes({ 2, 0, 40, 'A' }) + Tail(kept),                     // a name longer than the data
    };
    for (const String& data : badCodes) {
        Font f = kept;
        EXPECT_FALSE(Load(data, f));
        EXPECT_EQ(f, kept);
    }
}
