/*
 * Exercises a format gathered over a range of text: SetChar or SetPara takes the first piece,
 * CombineChar or CombinePara clears the valid bit of an attribute in which a further piece
 * differs, and ApplyChar or ApplyPara writes just the attributes whose bits are still set. Two
 * tables, one for character and one for paragraph attributes, pair a bit with a way to change its
 * attribute and a way to read or compare it. The table-driven tests change one attribute at a time
 * and check the others too, so a bit tied to the wrong field shows up. The last tests apply
 * paragraph styles and run whole formats over a body with a table in it.
 */
#include "richtext/Document.h"
#include "richtext/RangeFormat.h"

#include "BodyBuild.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Jov;
using namespace RichTest;

namespace {

// One character attribute and the bit that guards it. The tests pair each case with all the
// others, so a new attribute needs an entry here and a value in Unusual() that differs both from
// the default and from what its change sets.
struct CharCase {
    const char*                                       name;
    dword                                             bit;
    std::function<void(RichCharFormat&)>              change;   // makes the second piece differ
    // Returns a string whatever the type of the attribute, so that one loop can compare and print
    // flags, numbers, colours and texts alike.
    std::function<std::string(const RichCharFormat&)> read;
    const char*                                       combined;  // read after a differing piece
};

std::string Flag(const RichCharFormat& f, int flag) { return f.font.flags & flag ? "on" : "off"; }
std::string Number(int n) { return std::to_string(n); }
// The narrow string is a temporary; its characters are copied into the result before it is
// destroyed at the end of the full expression.
std::string Narrow(const WString& s) { return std::string(s.ToNarrow().Begin()); }

// The flags are toggled with ^=, which turns them off because Unusual() has them on. After a
// difference most attributes fall back to a neutral value, but face and height keep those of the
// first piece: 4 and 120, not 3 and 90. The colours read as -1 because the raw value 0xFFFFFFFF is
// converted to int.
const CharCase charCases[] = {
    { "bold", RichRangeFormat::CHAR_BOLD, [](RichCharFormat& f) { f.font.flags ^= Font::BOLD; },
      [](const RichCharFormat& f) { return Flag(f, Font::BOLD); }, "off" },
    { "italic", RichRangeFormat::CHAR_ITALIC, [](RichCharFormat& f) { f.font.flags ^= Font::ITALIC; },
      [](const RichCharFormat& f) { return Flag(f, Font::ITALIC); }, "off" },
    { "underline", RichRangeFormat::CHAR_UNDERLINE, [](RichCharFormat& f) { f.font.flags ^= Font::UNDERLINE; },
      [](const RichCharFormat& f) { return Flag(f, Font::UNDERLINE); }, "off" },
    { "strikeout", RichRangeFormat::CHAR_STRIKEOUT, [](RichCharFormat& f) { f.font.flags ^= Font::STRIKEOUT; },
      [](const RichCharFormat& f) { return Flag(f, Font::STRIKEOUT); }, "off" },
    { "non-antialiased", RichRangeFormat::CHAR_NON_AA,
      [](RichCharFormat& f) { f.font.flags ^= Font::NON_ANTI_ALIASED; },
      [](const RichCharFormat& f) { return Flag(f, Font::NON_ANTI_ALIASED); }, "off" },
    { "face", RichRangeFormat::CHAR_FACE, [](RichCharFormat& f) { f.font.face = 3; },
      [](const RichCharFormat& f) { return Number(f.font.face); }, "4" },   // the first piece's stays
    { "height", RichRangeFormat::CHAR_HEIGHT, [](RichCharFormat& f) { f.font.height = 90; },
      [](const RichCharFormat& f) { return Number(f.font.height); }, "120" },
    { "language", RichRangeFormat::CHAR_LANGUAGE, [](RichCharFormat& f) { f.languageCode = 3; },
      [](const RichCharFormat& f) { return Number(f.languageCode); }, "0" },
    { "ink", RichRangeFormat::CHAR_INK, [](RichCharFormat& f) { f.inkColor = Blue(); },
      [](const RichCharFormat& f) { return Number(int(f.inkColor.GetRaw())); }, "-1" },
    { "paper", RichRangeFormat::CHAR_PAPER, [](RichCharFormat& f) { f.paperColor = Blue(); },
      [](const RichCharFormat& f) { return Number(int(f.paperColor.GetRaw())); }, "-1" },
    { "link", RichRangeFormat::CHAR_LINK, [](RichCharFormat& f) { f.linkTarget = "other"; },
      [](const RichCharFormat& f) { return std::string(f.linkTarget.Begin()); }, "" },
    { "vertical", RichRangeFormat::CHAR_VERTICAL,
      [](RichCharFormat& f) { f.verticalPosition = RichCharFormat::SUBSCRIPT; },
      [](const RichCharFormat& f) { return Number(f.verticalPosition); }, "0" },
    { "small caps", RichRangeFormat::CHAR_SMALL_CAPS, [](RichCharFormat& f) { f.smallCaps = 0; },
      [](const RichCharFormat& f) { return Number(f.smallCaps); }, "0" },
    { "dashed", RichRangeFormat::CHAR_DASHED, [](RichCharFormat& f) { f.dashedUnderline = 0; },
      [](const RichCharFormat& f) { return Number(f.dashedUnderline); }, "0" },
    { "index entry", RichRangeFormat::CHAR_INDEX_ENTRY, [](RichCharFormat& f) { f.indexEntry = WString(L"y"); },
      [](const RichCharFormat& f) { return Narrow(f.indexEntry); }, "" },
};

// A first piece in which every attribute differs from the default.
RichCharFormat Unusual()
{
    // No attribute may keep its default here: ApplyingCopiesExactlyTheValidAttributes could not
    // tell a copied value from an untouched one if the two were equal.
    RichCharFormat f;
    f.font = Font(4, Font::BOLD | Font::ITALIC | Font::UNDERLINE | Font::STRIKEOUT | Font::NON_ANTI_ALIASED, 120, 0);
    f.languageCode = 5;
    f.inkColor = Red();
    f.paperColor = Yellow();
    f.linkTarget = "link";
    f.indexEntry = WString(L"x");
    f.verticalPosition = RichCharFormat::SUPERSCRIPT;
    f.smallCaps = 1;
    f.dashedUnderline = 1;
    return f;
}

}

TEST(RichRangeFormatChar, CombiningClearsAndNeutralisesOnlyTheDifferingAttribute)
{
    for (const CharCase& c : charCases) {
        RichRangeFormat r;
        r.SetChar(Unusual());
        r.CombineChar(Unusual());
        // An equal piece clears nothing. The whole mask is compared, so the bits that no case
        // names must stay set as well.
        EXPECT_EQ(r.char_valid, 0xFFFFFFFFu) << c.name;
        RichCharFormat other = Unusual();
        c.change(other);
        r.CombineChar(other);
        // Exactly one bit may go. For a bit of 0x0001, say, the mask must be 0xFFFFFFFE.
        EXPECT_EQ(r.char_valid, ~c.bit) << c.name;
        // The case under test is recognised by its address, so both loops must walk the table by
        // reference; with copies &k == &c would never hold.
        for (const CharCase& k : charCases)
            EXPECT_EQ(k.read(r), &k == &c ? c.combined : k.read(Unusual())) << c.name << ": " << k.name;
    }
}

TEST(RichRangeFormatChar, ApplyingCopiesExactlyTheValidAttributes)
{
    for (const CharCase& c : charCases) {
        RichRangeFormat r;
        r.SetChar(Unusual());
        // Narrows the mask by hand after SetChar: r still holds all the unusual values, so only
        // the mask can keep the other attributes out of the target.
        r.char_valid = c.bit;
        RichCharFormat target;
        r.ApplyChar(target);
        for (const CharCase& k : charCases)
            EXPECT_EQ(k.read(target), k.read(&k == &c ? Unusual() : RichCharFormat())) << c.name << ": " << k.name;
    }
}

// The language has its own bit, CHAR_LANGUAGE. With 0x0020 alone in the mask, the 7 in r must not
// reach f, whose language stays 0.
TEST(RichRangeFormatChar, BitTwentyHexGuardsNothing)
{
    RichRangeFormat r;
    r.languageCode = 7;
    r.char_valid = 0x0020;
    RichCharFormat f;
    r.ApplyChar(f);
    EXPECT_EQ(f.languageCode, 0);
    // Starts afresh from a default piece with language 0; combining it with language 9 must clear
    // the language bit, so the later ApplyChar leaves the target's 4 alone.
    r.SetChar(RichCharFormat());
    RichCharFormat other;
    other.languageCode = 9;
    r.CombineChar(other);
    EXPECT_FALSE(r.char_valid & RichRangeFormat::CHAR_LANGUAGE);
    RichCharFormat target;
    target.languageCode = 4;
    r.ApplyChar(target);
    EXPECT_EQ(target.languageCode, 4);   // a range of mixed languages keeps each its own
}

namespace {

// The paragraph counterpart of CharCase. It compares two formats instead of reading a string,
// since tab stops and numbering are not single printable values.
struct ParaCase {
    const char*                          name;
    dword                                bit;
    std::function<void(RichParaFormat&)> change;
    std::function<bool(const RichParaFormat&, const RichParaFormat&)> same;
};

RichTabStop Stop(int position, int alignment, int fill)
{
    RichTabStop t;
    t.position = position;
    t.alignment = byte(alignment);
    t.fill = byte(fill);
    return t;
}

bool SameStops(const RichParaFormat& a, const RichParaFormat& b)
{
    // The counts must match before the loop, which uses the index of one array for both.
    if (a.tabStops.GetCount() != b.tabStops.GetCount())
        return false;
    for (int i = 0; i < a.tabStops.GetCount(); i++)
        if (a.tabStops[i].position != b.tabStops[i].position || a.tabStops[i].fill != b.tabStops[i].fill)
            return false;
    return true;
}

// Builds a case for a plain field: #field gives the name shown on failure, and the same field is
// set by the change and compared with ==. A value with commas, such as Uuid(1, 2, 3, 4), still
// passes as one argument because its commas are inside parentheses. Tab stops and numbering are
// written out because they need a comparison of their own.
#define FIELD_CASE(bit, field, value) \
    { #field, RichRangeFormat::bit, [](RichParaFormat& f) { f.field = value; }, \
      [](const RichParaFormat& a, const RichParaFormat& b) { return a.field == b.field; } }

const ParaCase paraCases[] = {
    FIELD_CASE(PARA_ALIGNMENT, alignment, RichParaFormat::ALIGN_JUSTIFY),
    FIELD_CASE(PARA_RULE, ruleThickness, 7),
    FIELD_CASE(PARA_BEFORE, spaceBefore, 11),
    FIELD_CASE(PARA_LEFT_MARGIN, leftMargin, 12),
    FIELD_CASE(PARA_FIRST_INDENT, firstIndent, 13),
    FIELD_CASE(PARA_RIGHT_MARGIN, rightMargin, 14),
    FIELD_CASE(PARA_AFTER, spaceAfter, 15),
    FIELD_CASE(PARA_RULE_COLOR, ruleColor, Green()),
    FIELD_CASE(PARA_TAB_WIDTH, tabWidth, 100),
    FIELD_CASE(PARA_BULLET, bulletKind, 3),
    FIELD_CASE(PARA_LINE_SPACING, lineSpacing, RichParaFormat::SPACING_DOUBLE),
    FIELD_CASE(PARA_NEW_PAGE, pageBreakBefore, true),
    FIELD_CASE(PARA_KEEP, keepTogether, true),
    FIELD_CASE(PARA_KEEP_NEXT, keepWithNext, true),
    FIELD_CASE(PARA_ORPHANS, allowOrphans, true),
    FIELD_CASE(PARA_LABEL, labelText, "label"),
    FIELD_CASE(PARA_STYLE, styleId, Uuid(1, 2, 3, 4)),
    { "tab stops", RichRangeFormat::PARA_TAB_STOPS, [](RichParaFormat& f) { f.tabStops.Add(Stop(500, 2, 1)); },
      SameStops },
    { "numbering", RichRangeFormat::PARA_NUMBERING, [](RichParaFormat& f) { f.levelStyle[3] = 5; },
      [](const RichParaFormat& a, const RichParaFormat& b) {
          // The casts limit the comparison to the numbering part of the format, so a difference in
          // any other paragraph field does not count.
          return !(static_cast<const RichNumberFormat&>(a) != static_cast<const RichNumberFormat&>(b));
      } },
};

#undef FIELD_CASE

}

TEST(RichRangeFormatPara, CombiningClearsTheBitAndKeepsTheFirstValue)
{
    for (const ParaCase& c : paraCases) {
        RichParaFormat first;
        // One stop from the start, so that the emptied list expected after a difference in tab
        // stops can be told from a list that was never filled.
        first.tabStops.Add(Stop(100, 1, 0));
        RichRangeFormat r;
        r.SetPara(first);
        r.CombinePara(first);
        EXPECT_EQ(r.para_valid, 0xFFFFFFFFu) << c.name;
        RichParaFormat other = first;
        c.change(other);
        r.CombinePara(other);
        EXPECT_EQ(r.para_valid, ~c.bit) << c.name;
        EXPECT_EQ(r.char_valid, 0xFFFFFFFFu) << c.name;   // the character part is not combined here
        // Tab stops are the exception: here the first piece has one stop and the other two, and
        // the combined format keeps none. The other attributes keep the first piece's value even
        // though their bit is cleared.
        if (c.bit == RichRangeFormat::PARA_TAB_STOPS)
            EXPECT_EQ(r.tabStops.GetCount(), 0) << c.name;
        else
            EXPECT_TRUE(c.same(r, first)) << c.name;
    }
}

TEST(RichRangeFormatPara, TabStopsDifferByPositionAlignmentOrFill)
{
    // Each variant departs from position 100, alignment 1, fill 0 in a single member, so each
    // member must be enough by itself to clear the bit.
    for (RichTabStop changed : { Stop(101, 1, 0), Stop(100, 2, 0), Stop(100, 1, 3) }) {
        RichParaFormat a, b;
        a.tabStops.Add(Stop(100, 1, 0));
        b.tabStops.Add(changed);
        RichRangeFormat r;
        r.SetPara(a);
        r.CombinePara(b);
        EXPECT_FALSE(r.para_valid & RichRangeFormat::PARA_TAB_STOPS);
    }
}

TEST(RichRangeFormatPara, ApplyingCopiesTheValidAttributesAndTheCharacterPart)
{
    for (const ParaCase& c : paraCases) {
        RichParaFormat source;
        c.change(source);
        source.font.flags = Font::BOLD;
        RichRangeFormat r;
        r.SetPara(source);
        // SetPara has filled in every attribute; both masks are now cut to one bit each. ApplyPara
        // must then bring over that paragraph attribute and, through char_valid, the bold flag.
        r.para_valid = c.bit;
        r.char_valid = RichRangeFormat::CHAR_BOLD;
        RichParaFormat target;
        r.ApplyPara(target);
        EXPECT_TRUE(c.same(target, source)) << c.name;
        EXPECT_EQ(target.font.flags, Font::BOLD) << c.name;
        // Everything outside the chosen bit must still equal a default format, which shows that no
        // other field was copied along.
        for (const ParaCase& other : paraCases)
            if (other.bit != c.bit) {
                EXPECT_TRUE(other.same(target, RichParaFormat())) << c.name << " touched " << other.name;
            }
    }
}

TEST(RichRangeFormatPara, ApplyingAStyleNeedsItsBitAndTheStyle)
{
    RichStyles styles;
    RichParaStyle& heading = styles.Add(Uuid(5, 5, 5, 5));
    heading.format.font.height = 200;
    heading.format.alignment = RichParaFormat::ALIGN_CENTER;
    // The style's format carries the id under which it is stored; the paragraph is expected to
    // have that id once the style is applied.
    heading.format.styleId = Uuid(5, 5, 5, 5);

    RichRangeFormat r;
    r.styleId = Uuid(5, 5, 5, 5);
    RichParagraph p = Para(L"x");
    r.ApplyStyle(styles, p);
    EXPECT_EQ(p.format.alignment, RichParaFormat::ALIGN_LEFT);   // no style bit

    r.para_valid = RichRangeFormat::PARA_STYLE;
    r.ApplyStyle(styles, p);
    EXPECT_EQ(p.format.alignment, RichParaFormat::ALIGN_CENTER);
    EXPECT_EQ(p.runs[0].format.font.height, 200);   // the run followed the old style, so it follows the new
    EXPECT_EQ(p.format.styleId, Uuid(5, 5, 5, 5));

    RichParagraph q = Para(L"y");
    // The style bit is still set, but the styles hold no entry for this id: the paragraph must
    // keep its default style id rather than take one that leads nowhere.
    r.styleId = Uuid(6, 6, 6, 6);
    r.ApplyStyle(styles, q);
    EXPECT_EQ(q.format.styleId, Uuid());
}

TEST(RichRangeFormatBody, ApplyFormatReachesParagraphsAndCellsOfTheRange)
{
    RichTxt body = Body(L"a");
    RichTable t = Table(1, 2, { L"b", L"c" });
    body.CatTable(t);
    body.CatPara(Para(L"d"), NoStyles());
    // Resets the update marks left by building the body, so that the UPDATE_FROM checked below
    // comes from the formatting.
    body.update_kind = RichTxt::UPDATE_NONE;
    body.parts[1].Get<RichTable>().ResetUpdateState();

    RichRangeFormat r;
    r.font.flags = Font::ITALIC;
    r.char_valid = RichRangeFormat::CHAR_ITALIC;
    r.alignment = RichParaFormat::ALIGN_RIGHT;
    r.para_valid = RichRangeFormat::PARA_ALIGNMENT;
    // The body has three parts: paragraph a at 0, the table at 1 and paragraph d at 2. The range
    // takes in the first two, so the format must reach the cells inside the table and stop before
    // d.
    body.ApplyFormat(r, 0, 2, NoStyles());

    auto italic = [](const RichParagraph& p) { return (p.runs[0].format.font.flags & Font::ITALIC) != 0; };
    RichParagraph a = body.GetPara(0, NoStyles());
    RichParagraph c = body.GetTable(1).GetCell(0, 1).text.GetPara(0, NoStyles());
    RichParagraph d = body.GetPara(2, NoStyles());
    EXPECT_TRUE(italic(a));
    EXPECT_EQ(a.format.alignment, RichParaFormat::ALIGN_RIGHT);
    EXPECT_TRUE(italic(c));
    EXPECT_EQ(c.format.alignment, RichParaFormat::ALIGN_RIGHT);
    EXPECT_FALSE(italic(d));
    EXPECT_EQ(d.format.alignment, RichParaFormat::ALIGN_LEFT);
    EXPECT_EQ(body.GetTable(1).changed_row, -1);
    EXPECT_EQ(body.update_kind, RichTxt::UPDATE_FROM);
    // Formatting must leave the text and its order as they were.
    EXPECT_EQ(Plain(body), "a|b|c|d");
}

// The run of x has no height of its own that departs from the default style. After the change of
// style it must therefore read back with the new style's 300, not with the old height kept as an
// explicit difference.
TEST(RichRangeFormatBody, ApplyFormatWithAStyleUnpacksAgainstTheNewStyle)
{
    RichStyles styles;
    styles.Add(Uuid());
    RichParaStyle& big = styles.Add(Uuid(7, 7, 7, 7));
    big.format.font.height = 300;
    big.format.styleId = Uuid(7, 7, 7, 7);
    RichTxt body;
    body.CatPara(Para(L"x"), styles);
    RichRangeFormat r;
    r.styleId = Uuid(7, 7, 7, 7);
    r.para_valid = RichRangeFormat::PARA_STYLE;
    body.ApplyFormat(r, 0, 1, styles);
    EXPECT_EQ(body.GetParaStyle(0), Uuid(7, 7, 7, 7));
    EXPECT_EQ(body.GetPara(0, styles).runs[0].format.font.height, 300);
}
