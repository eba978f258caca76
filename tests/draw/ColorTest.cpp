/*
 * Checks the colour type through small tables and direct calls: its text forms, its 32-bit word,
 * its conversion from and to premultiplied pixels, and its life inside a Value or a stream. The
 * tables pair an input with the expected result, and a test loops over each of them. One rule runs
 * through the tests: Null has a word of its own, 0xFFFFFFFF, so it differs from black although its
 * channels read as zero.
 */
#include "draw/Color.h"

#include "services/Framed.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

struct TextCase { Color c; const char* text; const char* html; };
const TextCase textCases[] = {
    { Color(1, 2, 3),     "Color(1, 2, 3)",       "#010203" },
    { Color(255, 0, 16),  "Color(255, 0, 16)",    "#FF0010" },
    { Color(171, 205, 239), "Color(171, 205, 239)", "#ABCDEF" },   // upper-case hex
    { Black(),            "Color(0, 0, 0)",       "#000000" },
    { Color(),            "Color(Null)",          "#000000" },     // Null reads as black in the code
};

TEST(Color, TextFormsAndHtmlCodes)
{
    for (const TextCase& t : textCases) {
        EXPECT_STREQ(ToTextOf(t.c), t.text);
        EXPECT_STREQ(ColorHtmlCode(t.c), t.html);
    }
}

TEST(Color, WordIsACOLORREFAndNullReadsAsBlack)
{
    Color c(0x12, 0x34, 0x56);
    // Red lies in the low byte and blue in the third: 0x12 + (0x34 << 8) + (0x56 << 16) =
    // 0x563412.
    EXPECT_EQ(c.GetRaw(), 0x563412u);
    EXPECT_EQ(c.Packed(), 0x563412u);
    EXPECT_EQ(c.GetRed(), 0x12);
    EXPECT_EQ(c.GetGreen(), 0x34);
    EXPECT_EQ(c.GetBlue(), 0x56);

    Color null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(IsNull(Color(Null)));
    EXPECT_EQ(null.GetRaw(), 0xFFFFFFFFu);
    // GetRaw keeps the Null word, while Packed turns it into plain black.
    EXPECT_EQ(null.Packed(), 0u);
    EXPECT_EQ(null.GetRed() + null.GetGreen() + null.GetBlue(), 0);
    EXPECT_FALSE(Black().IsNull());
    EXPECT_NE(null, Black());
}

// The words have red lowest, so Red is 0x0000FF and Blue is 0xFF0000, the reverse of HTML order.
struct ConstantCase { Color (*fn)(); dword word; };
const ConstantCase constantCases[] = {
    { Black, 0x000000 }, { Gray, 0x808080 }, { Silver, 0xC0C0C0 }, { LightSilver, 0xE0E0E0 },
    { White, 0xFFFFFF }, { Maroon, 0x000080 }, { Red, 0x0000FF }, { Green, 0x008000 }, { Lime, 0x00FF00 },
    { Navy, 0x800000 }, { Blue, 0xFF0000 }, { Teal, 0x808000 }, { Olive, 0x008080 }, { Aqua, 0xFFFF00 },
    { Yellow, 0x00FFFF }, { PaleYellow, 0xC0FFFF }, { Magenta, 0xFF00FF }, { Violet, 0xFF0080 },
    { InvertColor, 0x800000FF }, { NullColor, 0xFFFFFFFF },
};

TEST(Color, ConstantsAreFunctionsOfFixedWords)
{
    for (const ConstantCase& c : constantCases)
        EXPECT_EQ(c.fn().GetRaw(), c.word) << ToTextOf(c.fn());
}

// A Pixel is written blue, green, red, alpha, but a Color red, green, blue, so the outer channels
// swap places between the two columns.
struct FromPixelCase { Pixel p; Color c; };
const FromPixelCase fromPixelCases[] = {
    { { 0, 0, 0, 0 },         Color() },                // alpha 0 is Null whatever the channels
    { { 9, 9, 9, 0 },         Color() },
    { { 1, 2, 3, 255 },       Color(3, 2, 1) },         // opaque: the channels as they are
    { { 64, 64, 64, 128 },    Color(128, 128, 128) },
    { { 128, 128, 128, 128 }, Color(255, 255, 255) },   // 256 capped
    { { 64, 64, 64, 64 },     Color(255, 255, 255) },
    { { 0, 50, 100, 200 },    Color(127, 63, 0) },      // f = 327: (100 * 327) >> 8 = 127
};

TEST(Color, FromPremultipliedPixelDividesByAlphaAndCaps)
{
    for (const FromPixelCase& c : fromPixelCases)
        EXPECT_EQ(Color(c.p), c.c) << int(c.p.b) << " " << int(c.p.a) << " gives " << ToTextOf(Color(c.p));
}

TEST(Color, ToPixelAndAlphaTimesColour)
{
    EXPECT_EQ(White().ToPixel(), (Pixel{ 255, 255, 255, 255 }));
    EXPECT_EQ(Color(1, 2, 3).ToPixel(), (Pixel{ 3, 2, 1, 255 }));
    EXPECT_EQ(Color().ToPixel(), ZeroPixel());
    // Unlike ToPixel, the product keeps the given alpha for Null and treats its channels as black.
    EXPECT_EQ(128 * Color(), (Pixel{ 0, 0, 0, 128 }));
    // With m = alpha + 1, full alpha multiplies by 256 and the shift by 8 gives each channel back
    // exactly.
    EXPECT_EQ(255 * Color(10, 20, 30), (Pixel{ 30, 20, 10, 255 }));
    EXPECT_EQ(0 * White(), ZeroPixel());
    // m = 128 + 1: (200 * 129) >> 8 = 100.
    EXPECT_EQ(128 * Color(200, 100, 0), (Pixel{ 0, 50, 100, 128 }));
}

TEST(Color, IsValueTypeThirtyNine)
{
    Value v = Color(1, 2, 3);
    EXPECT_EQ(v.TypeNumber(), 39u);
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(Color(v), Color(1, 2, 3));
    EXPECT_EQ(v.Hash(), 0x030201u);
    EXPECT_STREQ(v.ToText(), "Color(1, 2, 3)");
    EXPECT_EQ(v, Value(Color(1, 2, 3)));
    EXPECT_NE(v, Value(Color(1, 2, 4)));
    EXPECT_NE(v, Value(0x030201));   // no equality across types

    Value null = Color();
    EXPECT_EQ(null.TypeNumber(), 39u);
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(Color(Value()).IsNull());
    EXPECT_TRUE(Color(Value(Null)).IsNull());
}

TEST(Color, StoresItsWordInFourLittleEndianBytes)
{
    Color c(0x11, 0x22, 0x33);
    StringStream out;
    c.Serialize(out);
    // The length is passed because the last byte is zero and would otherwise end the literal
    // early.
    EXPECT_EQ(out.GetText(), String("\x11\x22\x33\x00", 4));

    // Null and InvertColor have a non-zero top byte, so they come back only if the whole word is
    // stored, not just three channels.
    for (Color x : { Color(1, 2, 3), Color(), InvertColor() }) {
        Value v = x;
        StringStream s;
        v.Serialize(s);
        StringStream in(s.GetText());
        in.SetLoading();
        Value back;
        back.Serialize(in);
        EXPECT_TRUE(in.IsOK());
        EXPECT_EQ(back.TypeNumber(), 39u);
        EXPECT_EQ(Color(back).GetRaw(), x.GetRaw());
    }
}

TEST(Color, ShortStreamLeavesTheColourAndFails)
{
    Color c(7, 8, 9);
    // One byte fewer than the word needs: the load must fail without storing a partly read colour.
    StringStream in(String("\x01\x02\x03", 3));
    in.SetLoading();
    c.Serialize(in);
    EXPECT_TRUE(in.IsError());
    EXPECT_EQ(c, Color(7, 8, 9));
}

}
