// The packed bytes of small paragraphs, one table of cases: header fields, each format code, objects,
// fields and the characters that need code 1.
#include "richtext/Paragraph.h"

#include "ParagraphText.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

using namespace Jov;
using RichTest::Bytes;
using RichTest::Hex;

namespace {

// A kind with nothing but a type name, enough for an embed to point at; packing tests look at the
// embeds' number, order, data and serial.
class PackKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "pack-kind"; }
};

// The kind is static because the embed keeps a pointer to it and outlives this call. n becomes the
// embed's data, by which a test can tell which object landed where in the array.
RichEmbed Object(int n)
{
    static PackKind kind;
    return RichEmbed(&kind, Value(n), Size(100, 100));
}

RichCharFormat Flags(word flags)
{
    RichCharFormat f;
    f.font.flags = flags;
    return f;
}

// Starts from a default format, which is also the character format of the default style, so the
// packed codes come from what the change sets and nothing else.
template <class F>
RichCharFormat Changed(F change)
{
    RichCharFormat f;
    change(f);
    return f;
}

// "a" in the style's format, then "b" in the given one.
RichParagraph TwoRuns(const RichCharFormat& second)
{
    RichParagraph p;
    p.AddText(WString(L"a"), RichCharFormat());
    p.AddText(WString(L"b"), second);
    return p;
}

// The change is applied before the text is added, so the run takes the character part of the
// changed format. Run and paragraph then agree, and x follows the header fields with no format
// code between them.
template <class F>
RichParagraph Para(F change)
{
    RichParagraph p;
    change(p.format);
    p.AddText(WString(L"x"), p.format);
    return p;
}

// Takes a WString rather than a literal so that a case can give the length itself: the
// one-character NUL text would otherwise end before its only character.
RichParagraph Text(const WString& text)
{
    RichParagraph p;
    p.AddText(text, RichCharFormat());
    return p;
}

// One paragraph and what Pack must make of it. make builds the paragraph when the case is run,
// bytes is the whole packed string with its header, and objects is the number of embeds left in
// the array afterwards.
struct PackCase {
    const char*                     what;
    std::function<RichParagraph()>  make;
    String                          bytes;
    int                             objects;
};

const int NONE = 0;
const int X = 'x';

}

// Packs each paragraph against a default style. The first four bytes are a bit mask, lowest byte
// first, of the paragraph fields that differ from the style; the values of those fields follow in
// bit order, then the runs. A first indent of -150 sets bit 3, so the header is 8, 0, 0, 0 and the
// value 0x6A, 0xFF comes next.
TEST(RichPack, WritesTheHeaderFieldsAndFormatCodesItDiffersIn)
{
    const PackCase cases[] = {
        { "identical to the style, no runs", [] { return RichParagraph(); }, Bytes({ 0, 0, 0, 0 }), 0 },
        { "one run in the style's format", [] { return Text(WString(L"Hi")); },
          Bytes({ 0, 0, 0, 0, 'H', 'i' }), 0 },
        { "a tab stays byte 9 in the text", [] { return Text(WString(L"a\tb")); },
          Bytes({ 0, 0, 0, 0, 'a', 9, 'b' }), 0 },
        { "UTF-8", [] { return Text(WString(L"\xE9\x20AC")); },
          Bytes({ 0, 0, 0, 0, 0xC3, 0xA9, 0xE2, 0x82, 0xAC }), 0 },
        { "a raw-byte escape writes its byte", [] { return Text(WString(L"\xEEFF" L"a")); },
          Bytes({ 0, 0, 0, 0, 0xFF, 'a' }), 0 },
        { "control characters and their escapes take code 1",
          [] { return Text(WString(L"a\x01\n\x1F\xEE1F\xEE00" L"b", 7)); },
          Bytes({ 0, 0, 0, 0, 'a', 1, 1, 0, 1, 10, 0, 1, 0x1F, 0, 1, 0x1F, 0xEE, 1, 0, 0xEE, 'b' }), 0 },
        { "the NUL character", [] { return Text(WString(L"\0", 1)); }, Bytes({ 0, 0, 0, 0, 1, 0, 0 }), 0 },
        // The tab's escape as its byte read back as a tab; C3 then A9 as one character.
        { "a raw-byte escape whose byte alone would read back otherwise takes code 1",
          [] { return Text(WString(L"\xEE09\xEE41\xEEC3\xEEA9\xEEE4")); },
          Bytes({ 0, 0, 0, 0, 1, 9, 0xEE, 1, 'A', 0xEE, 1, 0xC3, 0xEE, 0xA9, 1, 0xE4, 0xEE }), 0 },
        { "an empty paragraph stores its own format", [] {
              // There is no run to carry the format, so the paragraph's own bold is written as
              // code 13 after the header. The header stays zero because the font is not one of its
              // fields.
              RichParagraph p;
              p.format.font.flags = Font::BOLD;
              return p; }, Bytes({ 0, 0, 0, 0, 13 }), 0 },
        { "bold on and back", [] { RichParagraph p = TwoRuns(Flags(Font::BOLD)); p.AddText(WString(L"c"), RichCharFormat()); return p; },
          Bytes({ 0, 0, 0, 0, 'a', 13, 'b', 14, 'c' }), 0 },
        { "italic", [] { return TwoRuns(Flags(Font::ITALIC)); }, Bytes({ 0, 0, 0, 0, 'a', 16, 'b' }), 0 },
        { "underline", [] { return TwoRuns(Flags(Font::UNDERLINE)); }, Bytes({ 0, 0, 0, 0, 'a', 19, 'b' }), 0 },
        { "strikeout", [] { return TwoRuns(Flags(Font::STRIKEOUT)); }, Bytes({ 0, 0, 0, 0, 'a', 25, 'b' }), 0 },
        { "non-antialiased", [] { return TwoRuns(Flags(Font::NON_ANTI_ALIASED)); },
          Bytes({ 0, 0, 0, 0, 'a', 30, 2, 'b' }), 0 },
        { "small capitals", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.smallCaps = 1; })); },
          Bytes({ 0, 0, 0, 0, 'a', 22, 'b' }), 0 },
        { "dashed underline", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.dashedUnderline = 1; })); },
          Bytes({ 0, 0, 0, 0, 'a', 28, 'b' }), 0 },
        { "subscript", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.verticalPosition = 2; })); },
          Bytes({ 0, 0, 0, 0, 'a', 11, 2, 'b' }), 0 },
        { "face", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.font.face = 3; })); },
          Bytes({ 0, 0, 0, 0, 'a', 4, 3, 0, 'b' }), 0 },
        { "height", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.font.height = 300; })); },
          Bytes({ 0, 0, 0, 0, 'a', 5, 0x2C, 1, 'b' }), 0 },
        // -1 is the style's code in 16 bits, read back as the style's height: no code, and no run.
        { "a height of -1 where the style's stands", [] {
              RichParagraph p = TwoRuns(Changed([](RichCharFormat& f) { f.font.height = -1; }));
              p.AddText(WString(L"c"), RichCharFormat());
              return p; }, Bytes({ 0, 0, 0, 0, 'a', 'b', 'c' }), 0 },
        { "a height of -1 after another", [] {
              // The height in force before b is 300, so -1 is a change here and code 5 is written
              // with 0xFF, 0xFF. The case before has the style's height in force and needs no
              // code.
              RichParagraph p;
              p.AddText(WString(L"a"), Changed([](RichCharFormat& f) { f.font.height = 300; }));
              p.AddText(WString(L"b"), Changed([](RichCharFormat& f) { f.font.height = -1; }));
              return p; }, Bytes({ 0, 0, 0, 0, 5, 0x2C, 1, 'a', 5, 0xFF, 0xFF, 'b' }), 0 },
        { "link", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.linkTarget = "go"; })); },
          Bytes({ 0, 0, 0, 0, 'a', 10, 2, 'g', 'o', 'b' }), 0 },
        { "ink", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.inkColor = Color(1, 2, 3); })); },
          Bytes({ 0, 0, 0, 0, 'a', 7, 1, 2, 3, 0, 'b' }), 0 },
        { "paper", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.paperColor = Color(4, 5, 6); })); },
          Bytes({ 0, 0, 0, 0, 'a', 8, 4, 5, 6, 0, 'b' }), 0 },
        { "language", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.languageCode = 178867; })); },
          Bytes({ 0, 0, 0, 0, 'a', 6, 0xB3, 0xBA, 0x02, 0, 'b' }), 0 },
        { "index entry", [] { return TwoRuns(Changed([](RichCharFormat& f) { f.indexEntry = WString(L"k"); })); },
          Bytes({ 0, 0, 0, 0, 'a', 2, 1, 'k', 0, 'b' }), 0 },
        { "codes in their order", [] { return TwoRuns(Changed([](RichCharFormat& f) {
              // The members are set in another order than the codes come out: 13 and 16 for the
              // flags, 22 for small capitals, 4 with face 5, then 7 with the ink. The height of
              // 100 is the default one, so code 5 is absent.
              f.font = Font(5, Font::BOLD | Font::ITALIC, 100, 0);
              f.inkColor = Color(9, 0, 0);
              f.smallCaps = 1; })); },
          Bytes({ 0, 0, 0, 0, 'a', 13, 16, 22, 4, 5, 0, 7, 9, 0, 0, 0, 'b' }), 0 },
        { "alignment", [] { return Para([](RichParaFormat& f) { f.alignment = 3; }); },
          Bytes({ 1, 0, 0, 0, 3, 0, X }), 0 },
        { "a negative indent keeps its two bytes", [] { return Para([](RichParaFormat& f) { f.firstIndent = -150; }); },
          Bytes({ 8, 0, 0, 0, 0x6A, 0xFF, X }), 0 },
        { "a margin past 32767 takes 0x8000 and 32 bits", [] { return Para([](RichParaFormat& f) { f.leftMargin = 40000; }); },
          Bytes({ 4, 0, 0, 0, 0, 0x80, 0x40, 0x9C, 0, 0, X }), 0 },
        { "-32768 is wide too", [] { return Para([](RichParaFormat& f) { f.spaceAfter = -32768; }); },
          Bytes({ 0x20, 0, 0, 0, 0, 0x80, 0, 0x80, 0xFF, 0xFF, X }), 0 },
        { "spacing fields in bit order", [] { return Para([](RichParaFormat& f) {
              // The six fields take bits 1, 4, 6, 9, 16 and 17, which gives 0x52, 0x02, 0x03, 0.
              // Their values follow in that order, whatever the order of assignment. A tab width
              // of 32767 is the largest value that still fits the two-byte form.
              f.spaceBefore = 1; f.rightMargin = 2; f.bulletKind = 5; f.tabWidth = 32767; f.ruleThickness = 9;
              f.ruleColor = Color(1, 1, 1); }); },
          Bytes({ 0x52, 0x02, 0x03, 0, 1, 0, 2, 0, 5, 0, 0xFF, 0x7F, 9, 0, 1, 1, 1, 0, X }), 0 },
        { "flags as bytes", [] { return Para([](RichParaFormat& f) {
              // Bits 7, 8, 11 and 12 give 0x80, 0x19. Each flag that differs adds a single byte of
              // 1, unlike the two-byte distances.
              f.keepTogether = true; f.pageBreakBefore = true; f.keepWithNext = true; f.allowOrphans = true; }); },
          Bytes({ 0x80, 0x19, 0, 0, 1, 1, 1, 1, X }), 0 },
        { "label", [] { return Para([](RichParaFormat& f) { f.labelText = "L"; }); },
          Bytes({ 0, 4, 0, 0, 1, 'L', X }), 0 },
        { "numbering", [] { return Para([](RichParaFormat& f) {
              // All of the numbering shares bit 13, so a difference in one part writes the whole
              // group: prefix and suffix, each after its length, and the level styles including
              // those left at 0.
              f.prefixText = "("; f.suffixText = ")"; f.levelStyle[0] = 1; f.levelStyle[1] = 3; }); },
          Bytes({ 0, 0x20, 0, 0, 1, '(', 1, ')', 0, 1, 3, 0, 0, 0, 0, 0, 0, X }), 0 },
        { "line spacing as a signed byte", [] { return Para([](RichParaFormat& f) { f.lineSpacing = -2; }); },
          Bytes({ 0, 0x40, 0, 0, 0xFE, X }), 0 },
        { "tab stops, the empty entry skipped", [] { return Para([](RichParaFormat& f) {
              // Three entries are added but the count is written as 2, 0, since a position of
              // INT_MIN marks an empty entry. Positions take 32 bits, so the FROM_RIGHT flag is
              // stored together with the distance: 5 comes out as 5, 0, 0, 8.
              RichTabStop& t = f.tabStops.AddNew(); t.position = 100; t.alignment = 2; t.fill = 1;
              f.tabStops.AddNew().position = INT_MIN;
              f.tabStops.AddNew().position = RichTabStop::FROM_RIGHT | 5; }); },
          Bytes({ 0, 0x80, 0, 0, 2, 0, 100, 0, 0, 0, 2, 1, 5, 0, 0, 8, 1, 0, X }), 0 },
        { "empty tab entries alone are no difference", [] { return Para([](RichParaFormat& f) {
              // Lists are compared without their empty entries, so this one equals the style's
              // empty list and bit 15 stays clear.
              f.tabStops.AddNew().position = INT_MIN; }); }, Bytes({ 0, 0, 0, 0, X }), 0 },
        { "objects in order", [] {
              // The text holds one byte 31 for each object and nothing that identifies it. The
              // embed itself goes to the array, so a reader has to match marks and entries by
              // order.
              RichParagraph p = Text(WString(L"a"));
              p.AddObject(Object(1), RichCharFormat());
              p.AddObject(Object(2), RichCharFormat());
              return p; }, Bytes({ 0, 0, 0, 0, 'a', 31, 31 }), 2 },
        { "a field holding an object; its codes do not reach the runs after it", [] {
              // After code 3 come the field's id in four bytes, its parameter with a length, and
              // the length of the packed field runs. That last 3 counts 13, x and 31: both field
              // runs are bold, so one code serves them.
              RichParagraph p;
              p.AddField(7, "p", RichCharFormat());
              p.runs[0].fieldRuns.AddNew().format = Flags(Font::BOLD);
              p.runs[0].fieldRuns[0].text = WString(L"x");
              RichRun& o = p.runs[0].fieldRuns.AddNew();
              o.embed = Object(3);
              o.format = Flags(Font::BOLD);
              // This run has the style's format. No code 14 stands before y, because the bold was
              // switched on inside the field and the outer runs keep their own current format.
              p.AddText(WString(L"y"), RichCharFormat());
              return p; },
          Bytes({ 0, 0, 0, 0, 3, 7, 0, 0, 0, 1, 'p', 3, 13, 'x', 31, 'y' }), 1 },
    };
    for (const PackCase& c : cases) {
        OwningVector<RichEmbed> objects;
        // An entry left from before must not survive: Pack has to empty the array first, or the
        // cases that expect 0 objects would count 1.
        objects.AddNew();
        String packed = c.make().Pack(RichParaFormat(), objects);
        EXPECT_EQ(Hex(packed), Hex(c.bytes)) << c.what;
        EXPECT_EQ(objects.GetCount(), c.objects) << c.what;
    }
}

// Uses a style that is not the default, so that returning to the style can be told from setting a
// value that merely equals it.
TEST(RichPack, WritesTheStylesCodeWhereTheFormatReturnsToTheStyle)
{
    RichParaFormat style;
    style.font = Font(3, Font::BOLD, 120, 0);
    style.labelText = "L";
    RichParagraph p;
    p.format = style;
    // A default format against this style differs in three ways: not bold gives 12, the default
    // face gives 4, 2, 0 and the default height gives 5, 100, 0.
    p.AddText(WString(L"a"), Flags(0));
    // Only the character part of the style is copied, so the second run matches the style in
    // flags, face and height.
    RichCharFormat back = style;
    p.AddText(WString(L"b"), back);
    OwningVector<RichEmbed> objects;
    // Plain after the bold style is 12; back to it is 14, not 13. The face and height return as
    // 0xFFFF. The label is written though the style has it.
    EXPECT_EQ(Hex(p.Pack(style, objects)),
              Hex(Bytes({ 0, 4, 0, 0, 1, 'L', 12, 4, 2, 0, 5, 100, 0, 'a', 14, 4, 0xFF, 0xFF, 5, 0xFF, 0xFF, 'b' })));
}

// The number in each embed's data shows its place: 1 and 3 are runs of the paragraph and 2 sits
// inside the field between them, so the field's runs must be walked where the field stands, not
// after the other runs.
TEST(RichPack, ObjectsAreCopiedIntoTheArrayInOrderFieldsIncluded)
{
    RichParagraph p;
    p.AddObject(Object(1), RichCharFormat());
    p.AddField(5, "", RichCharFormat());
    p.runs[1].fieldRuns.AddNew().embed = Object(2);
    p.AddObject(Object(3), RichCharFormat());
    OwningVector<RichEmbed> objects;
    p.Pack(RichParaFormat(), objects);
    // Stops the test on a wrong count, since the loop below would index past the end of a shorter
    // array.
    ASSERT_EQ(objects.GetCount(), 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(objects[i].data.ToInt(), i + 1);
    // The copy keeps the serial of the embed it was made from, so both can still be recognised as
    // the same object.
    EXPECT_EQ(objects[0].serial, p.runs[0].embed.serial);
}
