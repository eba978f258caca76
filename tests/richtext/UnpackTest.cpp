// Unpacking: the edge cases of the packed form (style values, cut operands, stray object markers), round
// trips of paragraphs held in the form Unpack gives, generated paragraphs packing stably, and content
// the writer never produces.
#include "richtext/Paragraph.h"

#include "foundation/Utf8.h"

#include "ParagraphText.h"
#include "hostile/richtext/ParagraphGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>

using namespace Jov;
using RichTest::Bytes;
using RichTest::Dump;
using RichTest::Hex;

namespace {

// A minimal object type, so that the tests can put objects into paragraphs without a real embed.
// It gives only a type name; what tells one object from another is the number held in its data.
class UnpackKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "unpack-kind"; }
};

// Makes a recognisable object: tests read n back through embed.data.ToInt() to see which object a
// marker took. The type is static because the embed is given its address, so one instance serves
// all objects and outlives the call.
RichEmbed Object(int n)
{
    static UnpackKind kind;
    return RichEmbed(&kind, Value(n), Size(100, 100));
}

RichParagraph Unpacked(const String& content, const OwningVector<RichEmbed>& objects,
                       const RichParaFormat& style = RichParaFormat())
{
    RichParagraph p;
    p.Unpack(content, objects, style);
    return p;
}

// Packs and unpacks under the same style. The packed string holds only markers for objects; the
// objects themselves go into the vector in marker order, so the vector Pack filled has to be the
// one Unpack reads.
RichParagraph RoundTrip(const RichParagraph& p, const RichParaFormat& style)
{
    OwningVector<RichEmbed> objects;
    String packed = p.Pack(style, objects);
    return Unpacked(packed, objects, style);
}

// What a paragraph becomes on its way through the packed form: its own character format is the one
// in force at its end, its style id the style's, and empty tab-stop entries are gone.
RichParagraph AsUnpacked(RichParagraph p, const RichParaFormat& style)
{
    // With no runs there is no last run to take a format from, so an empty paragraph keeps its own
    // character format, as the first round trip case expects.
    if (!p.runs.IsEmpty())
        p.format.CharFormat() = p.runs.Top().format;
    p.format.styleId = style.styleId;
    Vector<RichTabStop> kept;
    // INT_MIN as a position marks an empty entry. The others keep their order, which the
    // comparison of dumps relies on.
    for (const RichTabStop& t : p.format.tabStops)
        if (t.position != INT_MIN)
            kept.Add(t);
    p.format.tabStops = kept;
    return p;
}

RichCharFormat Bold()
{
    RichCharFormat f;
    f.font.flags = Font::BOLD;
    return f;
}

}

// Content starts with a four-byte header. All zero, it overrides nothing, so the paragraph takes
// over the whole format of the style given to Unpack, the style id included.
TEST(RichUnpack, FourZeroBytesGiveNoRunsAndTheStyleFormat)
{
    RichParaFormat style;
    style.alignment = 4;
    style.font = Font(3, Font::ITALIC, 80, 0);
    style.styleId = Uuid(9, 9, 9, 9);
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0 }), OwningVector<RichEmbed>(), style);
    EXPECT_TRUE(p.runs.IsEmpty());
    EXPECT_EQ(Dump(p.format), Dump(style));
}

TEST(RichUnpack, TheStylesCodesResolveToTheStyleAndTextStaysOneRun)
{
    RichParaFormat style;
    style.font = Font(3, Font::BOLD, 120, 0);
    // The style's bold is off after 12 and back after 14. Operand 0xFFFF after 4 and 5 brings back
    // the style's face and height. Byte 9 is a tab and belongs to the text, so "a\tb" is not
    // split.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 12, 4, 2, 0, 'a', 9, 'b', 14, 4, 0xFF, 0xFF, 5, 0xFF, 0xFF, 'c' }),
                               OwningVector<RichEmbed>(), style);
    ASSERT_EQ(p.runs.GetCount(), 2);
    EXPECT_TRUE(p.runs[0].text == WString(L"a\tb"));
    EXPECT_TRUE(p.runs[0].format.font == Font(2, 0, 120, 0));
    EXPECT_TRUE(p.runs[1].format.font == Font(3, Font::BOLD, 120, 0));
}

// A byte that cannot be decoded becomes the character 0xEE00 plus its value, so it can be written
// back unchanged. FF gives 0xEEFF; C3 wants a continuation byte, and since 28 is none, both come
// back escaped, although 28 alone would be "(".
TEST(RichUnpack, MalformedUtf8ComesBackAsRawByteEscapes)
{
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 'a', 0xFF, 0xC3, 0x28 }), OwningVector<RichEmbed>());
    ASSERT_EQ(p.runs.GetCount(), 1);
    // A broken sequence gives an escape for each of its bytes, the ASCII one included.
    EXPECT_TRUE(p.runs[0].text == WString(L"a\xEEFF\xEEC3\xEE28"));
}

TEST(RichUnpack, AFieldTakesTheNextObjectAndItsCodesEndWithIt)
{
    OwningVector<RichEmbed> objects;
    objects.Add(Object(1));
    objects.Add(Object(2));
    objects.Add(Object(3));
    // The field has id 7, the parameter "p" of length 1, and content of length 3: bold on, "x" and
    // an object marker. Markers share one count across nesting levels, so the one inside the field
    // takes object 2 and the last one object 3. Bold ends with the field's content, which leaves
    // "y" plain.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 31, 3, 7, 0, 0, 0, 1, 'p', 3, 13, 'x', 31, 'y', 31 }), objects);
    ASSERT_EQ(p.runs.GetCount(), 4);
    EXPECT_EQ(p.runs[0].embed.data.ToInt(), 1);
    const RichRun& field = p.runs[1];
    EXPECT_EQ(field.fieldId, 7);
    ASSERT_EQ(field.fieldRuns.GetCount(), 2);
    EXPECT_EQ(field.fieldRuns[0].format.font.flags, Font::BOLD);
    EXPECT_EQ(field.fieldRuns[1].embed.data.ToInt(), 2);
    EXPECT_TRUE(p.runs[2].text == WString(L"y"));
    EXPECT_EQ(p.runs[2].format.font.flags, 0);
    // The paragraph ends with the object; the empty run after it is dropped.
    EXPECT_EQ(p.runs[3].embed.data.ToInt(), 3);
    EXPECT_EQ(p.format.font.flags, 0);
}

TEST(RichUnpack, TheParagraphsOwnFormatIsTheOneInForceAtItsEnd)
{
    // Codes 13 and 16 come after the last character. They open no run of their own and leave "a"
    // plain, but the paragraph's own format takes up the bold and italic.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 'a', 13, 16 }), OwningVector<RichEmbed>());
    ASSERT_EQ(p.runs.GetCount(), 1);
    EXPECT_EQ(p.runs[0].format.font.flags, 0);
    EXPECT_EQ(p.format.font.flags, Font::BOLD | Font::ITALIC);
}

TEST(RichUnpack, CharacterCodeOneAddsItsCharacterToTheRun)
{
    // Code 1 is followed by a character in two bytes, low byte first: 10, 0 is a line feed and
    // 0x1F, 0xEE is 0xEE1F. The lone C3 between them is cut off by the next code and becomes an
    // escape. All of it stays in one run.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 'a', 1, 10, 0, 0xC3, 1, 0x1F, 0xEE, 'b' }), OwningVector<RichEmbed>());
    ASSERT_EQ(p.runs.GetCount(), 1);
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the escape.
    EXPECT_TRUE(p.runs[0].text == WString(L"a\n\xEEC3\xEE1F" L"b"));
}

namespace {

// Paragraphs are made by a function, so each case can build its own with several statements inside
// the table.
struct RoundTripCase {
    const char*                    what;
    std::function<RichParagraph()> make;
};

}

TEST(RichUnpack, ParagraphsInTheUnpackedFormComeBackAsTheyWere)
{
    // The style differs from the defaults on purpose: a paragraph that holds default values then
    // differs from its style, and a value wrongly taken from the style shows up in the dump.
    RichParaFormat style;
    style.font = Font(4, Font::UNDERLINE, 90, 0);
    style.tabWidth = 100;
    style.labelText = "style label";
    style.styleId = Uuid(1, 2, 3, 4);
    const RoundTripCase cases[] = {
        { "empty with its own format", [] { RichParagraph p; p.format.font.flags = Font::BOLD; p.format.inkColor = Red(); return p; } },
        { "raw-byte escapes as FromUtf8 gives them", [] {
              RichParagraph p;
              // The length is given because the string ends in a cut sequence, E2 82 without its
              // third byte. The literal is split so that "b" does not join the escape 1F.
              p.AddText(FromUtf8(String("a\xC3\x1F" "b\xFF\xE2\x82", 7)), RichCharFormat());
              return p; } },
        // A control character between a lead and the byte its sequence took in left that byte to
        // read back as a character; the raw bytes of a character read back as it.
        { "raw-byte escapes whose bytes would read back otherwise", [] {
              RichParagraph p;
              p.AddText(FromUtf8("\xE8\x1E\x5C!\xE4\x01\xB8\xAD\xC3\x05\xA9"), RichCharFormat());
              p.AddText(WString(L"\xEE09\xEE41\xEEC3\xEEA9"), Bold());
              return p; } },
        { "control characters", [] {
              RichParagraph p;
              p.AddText(WString(L"\x01\x02\x1E\n\r\xEE0A\xEE1F\tz", 9), Bold());
              return p; } },
        { "every attribute", [] {
              RichParagraph p;
              RichCharFormat f;
              f.font = Font(7, Font::BOLD | Font::ITALIC | Font::STRIKEOUT | Font::NON_ANTI_ALIASED, 333, 0);
              // Wider than 16 bits, so a language code cut to two bytes would not survive.
              f.languageCode = 0x12345;
              f.inkColor = Color(1, 2, 3);
              f.paperColor = Color(4, 5, 6);
              f.linkTarget = "http://x";
              f.indexEntry = WString(L"entry\xE9");
              f.verticalPosition = 1;
              f.smallCaps = 1;
              f.dashedUnderline = 1;
              p.AddText(WString(L"x"), f);
              // A plain run after the full one checks that each attribute is also switched off
              // again, not only on.
              p.AddText(WString(L"y"), RichCharFormat());
              return p; } },
        { "paragraph fields, negative and wide", [] {
              RichParagraph p;
              RichParaFormat& f = p.format;
              // The values probe the widths of numbers: 70000 does not fit 16 bits, 32767 and
              // -32767 lie at their edge, and INT_MIN + 1 needs all 32. The zero tab width and the
              // empty label must win over the style's 100 and "style label".
              f.alignment = 4; f.ruleThickness = 70000; f.spaceBefore = -1; f.leftMargin = -150;
              f.firstIndent = INT_MIN + 1; f.rightMargin = 32767; f.spaceAfter = -32767; f.tabWidth = 0;
              f.bulletKind = 5; f.lineSpacing = -1; f.pageBreakBefore = true; f.keepWithNext = true;
              f.ruleColor = Null; f.labelText = ""; f.restartNumbering = true; f.levelStyle[7] = 255;
              // 300 characters, more than a length held in a single byte could count.
              f.prefixText = String('p', 300);
              p.AddText(WString(L"t"), RichCharFormat());
              return p; } },
        { "tab stops with an empty entry", [] {
              RichParagraph p;
              // The INT_MIN entry is the empty one, which AsUnpacked drops, so four of the five
              // stops are expected back, in this order.
              for (int pos : { 10, INT_MIN, -20, RichTabStop::FROM_RIGHT | 30, INT_MAX }) {
                  RichTabStop& t = p.format.tabStops.AddNew();
                  t.position = pos;
                  t.alignment = 3;
                  t.fill = byte(pos & 3);
              }
              return p; } },
        { "objects and nested fields", [] {
              RichParagraph p;
              p.AddObject(Object(1), Bold());
              p.AddField(11, "outer", RichCharFormat());
              // A field within a field, holding an object and a control character, followed by
              // more text in the outer field: reading has to return to the right level after the
              // inner content ends.
              RichRun& inner = p.runs[1].fieldRuns.AddNew();
              inner.fieldId = 12;
              inner.fieldParam = "inner";
              inner.format = Bold();
              inner.fieldRuns.AddNew().embed = Object(2);
              inner.fieldRuns.AddNew().text = WString(L"in\x01");
              p.runs[1].fieldRuns.AddNew().text = WString(L"after");
              p.AddText(WString(L"end"), RichCharFormat());
              return p; } },
    };
    for (const RoundTripCase& c : cases) {
        RichParagraph p = c.make();
        EXPECT_EQ(Dump(RoundTrip(p, style)), Dump(AsUnpacked(p, style))) << c.what;
    }
}

TEST(RichUnpack, TabStopCountsPast32767Survive)
{
    RichParagraph p;
    // 65536 is one more than 16 bits can hold; a count cut to 16 bits would read as 0. Each stop's
    // position is its index, so the last one shows that none was lost or shifted.
    for (int i = 0; i < 65536; i++)
        p.format.tabStops.AddNew().position = i;
    RichParagraph back = RoundTrip(p, RichParaFormat());
    ASSERT_EQ(back.format.tabStops.GetCount(), 65536);
    EXPECT_EQ(back.format.tabStops[65535].position, 65535);
}

TEST(RichUnpack, GeneratedParagraphsPackStablyAndKeepTheirLength)
{
    const unsigned seed = 20260522;
    // Printed so that the output of a failed run names the seed its paragraphs came from.
    printf("seed %u\n", seed);
    JovHostile::ParagraphGenerator g(seed);
    for (int i = 0; i < 400; i++) {
        RichParaFormat style = g.Style();
        RichParagraph p = g.Paragraph();
        OwningVector<RichEmbed> objects;
        String packed = p.Pack(style, objects);
        RichParagraph back = Unpacked(packed, objects, style);
        OwningVector<RichEmbed> again;
        // Compares packed bytes instead of dumps, because a generated paragraph need not be in the
        // form Unpack gives. What must hold is that a second packing, under the same style,
        // repeats the first; the checks below add that objects, length and text are kept.
        ASSERT_EQ(Hex(back.Pack(style, again)), Hex(packed)) << "paragraph " << i;
        EXPECT_EQ(again.GetCount(), objects.GetCount()) << i;
        EXPECT_EQ(back.GetLength(), p.GetLength()) << i;
        EXPECT_TRUE(back.GetText() == p.GetText()) << i;
    }
}

TEST(RichUnpack, AnObjectMarkerPastTheLastObjectIsIgnored)
{
    OwningVector<RichEmbed> objects;
    objects.Add(Object(1));
    // The first marker takes the only object. The other two find none and leave no run behind, not
    // even an empty one, so only the object and "a" remain.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 31, 31, 'a', 31 }), objects);
    ASSERT_EQ(p.runs.GetCount(), 2);
    EXPECT_EQ(p.runs[0].embed.data.ToInt(), 1);
    EXPECT_TRUE(p.runs[1].text == WString(L"a"));
    EXPECT_EQ(Unpacked(Bytes({ 0, 0, 0, 0, 31 }), OwningVector<RichEmbed>()).runs.GetCount(), 0);
}

namespace {

// depth fields, each holding the next, the innermost holding "x"; then "after".
RichParagraph Nested(int depth)
{
    RichParagraph p;
    // Points to the list that takes the next run and moves one level down with each field, so "x"
    // lands in the innermost one. Ids start at 1, since Depth takes a run with id 0 for no field.
    OwningVector<RichRun>* runs = &p.runs;
    for (int i = 0; i < depth; i++) {
        RichRun& r = runs->AddNew();
        r.fieldId = i + 1;
        runs = &r.fieldRuns;
    }
    runs->AddNew().text = WString(L"x");
    p.AddText(WString(L"after"), RichCharFormat());
    return p;
}

// Levels of fields below a list of runs: 0 without fields, otherwise one more than the deepest
// content of any field in it.
int Depth(const OwningVector<RichRun>& runs)
{
    int d = 0;
    for (const RichRun& r : runs)
        if (r.fieldId)
            d = std::max(d, 1 + Depth(r.fieldRuns));
    return d;
}

}

TEST(RichUnpack, FieldsNestDeeperThan32LevelsEndTheParagraph)
{
    RichParagraph deepest = RoundTrip(Nested(32), RichParaFormat());
    EXPECT_EQ(Depth(deepest.runs), 32);
    // In the text a whole field counts as the single character 0x7F, however deep it is.
    EXPECT_TRUE(deepest.GetText() == WString(L"\x7F" L"after"));

    RichParagraph tooDeep = RoundTrip(Nested(40), RichParaFormat());
    EXPECT_EQ(Depth(tooDeep.runs), 32);
    // The 33rd level ends the whole paragraph, not just the field that holds it, so "after" is
    // lost while the 32 outer fields stay.
    EXPECT_TRUE(tooDeep.GetText() == WString(L"\x7F"));
}

TEST(RichUnpack, AFieldWithoutAKindEndsTheParagraph)
{
    // The field's id is 0. The text before it is kept, and the "b" after it is not read.
    RichParagraph p = Unpacked(Bytes({ 0, 0, 0, 0, 'a', 3, 0, 0, 0, 0, 0, 0, 'b' }), OwningVector<RichEmbed>());
    ASSERT_EQ(p.runs.GetCount(), 1);
    EXPECT_TRUE(p.runs[0].text == WString(L"a"));
}

TEST(RichUnpack, OperandsCutShortReadAsLoadErrors)
{
    // Each code comes after the "a", so its effect shows in the paragraph's own format and the run
    // count stays 1. The ink has one byte of its operand and becomes Null; the link announces five
    // characters but has one, and comes back empty instead of as "x".
    const struct { const char* what; String content; std::string format; } cases[] = {
        { "ink", Bytes({ 0, 0, 0, 0, 'a', 7, 1 }), "ink=4294967295" },
        { "face", Bytes({ 0, 0, 0, 0, 'a', 4 }), "font=2/0/100/0" },
        { "link", Bytes({ 0, 0, 0, 0, 'a', 10, 5, 'x' }), "link= " },
    };
    for (const auto& c : cases) {
        RichParagraph p = Unpacked(c.content, OwningVector<RichEmbed>());
        ASSERT_EQ(p.runs.GetCount(), 1) << c.what;
        EXPECT_NE(Dump(p.format.CharFormat()).find(c.format), std::string::npos) << Dump(p.format.CharFormat());
    }
    // Content too short for the header is the style's paragraph.
    RichParaFormat style;
    style.alignment = 2;
    for (const String& content : { String(), Bytes({ 1, 0 }) }) {
        RichParagraph empty = Unpacked(content, OwningVector<RichEmbed>(), style);
        // A paragraph without runs dumps as its format alone, so it can be compared with the style
        // directly.
        EXPECT_EQ(Dump(empty), Dump(style)) << Hex(content);
    }
    // A header whose tab count runs past the content reads the stops that are there.
    RichParagraph tabs = Unpacked(Bytes({ 0, 0x80, 0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0x7F, 5, 0, 0, 0, 1, 0 }),
                                  OwningVector<RichEmbed>());
    EXPECT_EQ(tabs.format.tabStops.GetCount(), 1);
}
