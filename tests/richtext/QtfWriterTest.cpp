// The QTF writer: exact texts for each code, option flag and escape, and the round-trip mends.
#include "richtext/QtfWriter.h"

#include "BodyBuild.h"

#include "foundation/Charset.h"
#include "foundation/InternedId.h"
#include "services/Language.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;
using namespace RichTest;

namespace {

const dword BARE = QTF_BODY | QTF_NO_STYLES | QTF_NO_CHARSET | QTF_NO_LANGUAGE;

std::string Str(const String& s)
{
    return std::string(s.Begin(), s.GetLength());
}

RichText OneParagraph(const RichParagraph& p)
{
    RichText text;
    text.CatPara(p, text.styles);
    return text;
}

// The paragraph as the bare body writes it: "[ [" codes " " content "]".
std::string Bare(const RichParagraph& p, byte charset = CHARSET_UTF8)
{
    return Str(WriteQtfWithOptions(OneParagraph(p), charset, BARE));
}

RichParagraph Text(const wchar_t* text, void (*format)(RichCharFormat&) = nullptr)
{
    RichCharFormat f;
    if (format)
        format(f);
    return Para(text, f);
}

// A kind whose data is text: it travels between backticks.
struct TextualKind : RichObjectType {
    String GetTypeName(const Value&) override { return "qtftext"; }
    bool   IsTextual(const Value&) override   { return true; }
};

struct ColorCase {
    Color       color;
    const char* text;
};

}

TEST(QtfWriter, WritesColoursAsDigitsGreysAndTriples)
{
    const ColorCase cases[] = {
        { Color(), "N" }, { Color(128, 128, 128), "(128)" }, { Color(255, 0, 0), "6" }, { Color(1, 2, 3), "(1.2.3)" },
        { Color(0, 0, 0), "0" }, { Color(255, 255, 0), "9" }, { Color(224, 224, 224), "7" },
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(Str(WriteQtfColor(c.color)), c.text) << c.text;
}

TEST(QtfWriter, WritesTheDefaultStyleOfAnEmptyDocument)
{
    EXPECT_EQ(Str(WriteQtfWithOptions(RichText(), CHARSET_UTF8, 0)), "[ $$0,0#00000000000000000000000000000000:Default]");
    EXPECT_EQ(Str(WriteQtf(RichText())), "[ $$0,0#00000000000000000000000000000000:Default]\r\n");
}

TEST(QtfWriter, EscapesTextCharacterByCharacter)
{
    struct TextCase {
        const wchar_t* text;
        const char*    qtf;
    };
    const TextCase cases[] = {
        { L"Hi", "[ [ Hi]" },
        { L"a:b", "[ [ a:b]" },
        { L"a::b", "[ [ a`::b]" },
        { L"a:", "[ [ a:]" },
        { L"a&b[c]`", "[ [ a`&b`[c`]``]" },
        { L"a\tb\u00A0c", "[ [ a-|b_c]" },
        { L"\u00E9\u20AC", "[ [ \xC3\xA9\xE2\x82\xAC]" },
        // Raw-byte escapes in their own three bytes, not as the bytes they carry.
        { L"\uEE01\uEE80\uEEFF", "[ [ \xEE\xB8\x81\xEE\xBA\x80\xEE\xBB\xBF]" },
        // Control characters in a verbatim block; 1 and the line feed, which would end the block
        // or the paragraph there, as the two UTF-8 bytes that the reader decodes to them.
        { L"a\x01" L"b\x1F\r\n", "[ [ a\xC0\x81" "b\x01\x1F\r\x01\xC0\x8A]" },
        { L"a:\x15:b", "[ [ a:\x01\x15\x01:b]" },
        { L"\x02\x01\x03", "[ [ \x01\x02\x01\xC0\x81\x01\x03\x01]" },
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Bare(Para(c.text)), c.qtf);
    // A NUL, which would end the text, too.
    RichParagraph nul;
    nul.AddText(WString(L"a\0b", 3), RichCharFormat());
    EXPECT_EQ(Bare(nul), "[ [ a\xC0\x80" "b]");
}

TEST(QtfWriter, WritesCharactersThroughTheCharset)
{
    EXPECT_EQ(Bare(Para(L"\u00E9\u20AC\u0410"), 17), "[ [ \xE9\x80@$0410;]");
    EXPECT_EQ(Bare(Para(L"\u0410"), 16), "[ [ \xC0]");
    // A raw-byte escape goes as its byte only where that byte reads back as the escape itself.
    EXPECT_EQ(Bare(Para(L"\uEE01\uEE80\uEE81"), 17), "[ [ @$EE01;@$EE80;\x81]");
    // A verbatim block reads its control bytes alike in every charset; the two-byte forms need UTF-8.
    EXPECT_EQ(Bare(Para(L"a\x15" L"b"), 17), "[ [ a\x01\x15\x01" "b]");
    EXPECT_EQ(Bare(Para(L"a\x15\n" L"b"), 17), "[ [ a[{_} \x01\x15\x01\xC0\x8A]b]");
}

TEST(QtfWriter, WritesRunsAgainstTheBaseWithTheirCodes)
{
    struct RunCase {
        void (*format)(RichCharFormat&);
        const char* qtf;
    };
    const RunCase cases[] = {
        { [](RichCharFormat& f) { f.inkColor = Color(); }, "[ [ [@N x]]" },
        { [](RichCharFormat& f) { f.inkColor = Red(); f.font.height = 84; }, "[ [ [@6;2 x]]" },
        { [](RichCharFormat& f) { f.font.height = 90; }, "[ [ [+90 x]]" },
        { [](RichCharFormat& f) { f.font.flags = 0xF800; f.smallCaps = 1; f.dashedUnderline = 1; }, "[ [ [*/_-Tcd x]]" },
        { [](RichCharFormat& f) { f.verticalPosition = 1; f.font.face = 3; }, "[ [ [`C x]]" },
        { [](RichCharFormat& f) { f.verticalPosition = 2; f.font.face = 0; }, "[ [ [,G x]]" },
        { [](RichCharFormat& f) { f.linkTarget = "a^b"; f.indexEntry = L"\u00E9;"; f.paperColor = Yellow(); },
          "[ [ [^a`^b^I\xC3\xA9`;;$9 x]]" },
        // The header carries the document's language: a run of that language needs no code.
        { [](RichCharFormat& f) { f.languageCode = 178867; }, "[ [ x]" },
    };
    for (const RunCase& c : cases)
        EXPECT_EQ(Bare(Text(L"x", c.format)), c.qtf);
    RichParagraph face = Text(L"x", [](RichCharFormat& f) { f.font.face = 5; });
    EXPECT_EQ(Bare(face), "[ [ [!" + Str(Font(5, 0, 0, 0).FaceName()) + "! x]]");

    // Every run against the base, never the run before; the paragraph takes its last run's language.
    RichParagraph p = Text(L"a", [](RichCharFormat& f) { f.languageCode = 178867; f.font.flags = Font::BOLD; });
    RichCharFormat czech;
    czech.languageCode = SetLanguageCharset(ParseLanguageCode("cs-CZ"), 0);
    p.AddText(WString(L"b"), czech);
    p.AddText(WString(L"c"), RichCharFormat());
    EXPECT_EQ(Bare(p), "[ [ [%%* a][%CS-CZ b]c]");
}

TEST(QtfWriter, WritesCharacterCodesForWhatDiffersFromTheBase)
{
    RichCharFormat sup, plain, sub;
    sup.verticalPosition = 1;
    sub.verticalPosition = 2;
    struct Change {
        const RichCharFormat& base;
        const RichCharFormat& format;
        const char*           codes;
    };
    const Change changes[] = { { sup, plain, "`" }, { sub, plain, "," }, { sup, sub, "," }, { plain, plain, "" } };
    for (const Change& c : changes) {
        String out;
        WriteQtfCharFormat(out, c.base, c.format);
        EXPECT_EQ(Str(out), c.codes);
    }
}

TEST(QtfWriter, WritesParagraphCodesForWhatDiffersFromTheBase)
{
    RichParaFormat f;
    f.alignment = 3;
    f.leftMargin = 100;
    f.rightMargin = 20;
    f.firstIndent = -5;
    f.ruleThickness = 3;
    f.ruleColor = Red();
    f.spaceBefore = 10;
    f.spaceAfter = 20;
    f.pageBreakBefore = f.keepTogether = f.keepWithNext = f.allowOrphans = true;
    f.lineSpacing = -1;
    f.bulletKind = 5;
    f.labelText = "L:1";
    f.tabWidth = 500;
    String out;
    WriteQtfParaFormat(out, f, RichParaFormat());
    EXPECT_EQ(Str(out), "=l100;r20;i-5;H3;h6b10;a20;PkKQphO9;:L`:1:t500;");

    struct Case {
        void (*change)(RichParaFormat&);
        const char* codes;
    };
    const Case cases[] = {
        { [](RichParaFormat& f) { f.lineSpacing = -2; }, "pd" },
        { [](RichParaFormat& f) { f.lineSpacing = 7; }, "po" },
        { [](RichParaFormat& f) { f.bulletKind = 0; }, "" },
        { [](RichParaFormat& f) { f.bulletKind = 8; }, "O0;" },
        { [](RichParaFormat& f) { f.prefixText = "A"; }, "nA;N;" },
        { [](RichParaFormat& f) { f.suffixText = ")"; f.levelStyle[0] = 1; f.levelStyle[2] = 9; f.restartNumbering = true; },
          "m`);N1--!" },
        { [](RichParaFormat& f) { f.levelStyle[1] = 6; }, "N-I;" },
        { [](RichParaFormat& f) { f.tabStops.AddNew().position = 500; f.tabStops.Top().alignment = 2; f.tabStops.Top().fill = 1; },
          "~~~>.500;" },
        { [](RichParaFormat& f) { f.tabStops.AddNew().position = 0x8000000 | 40; f.tabStops.Top().alignment = 3; f.tabStops.Top().fill = 3; },
          "~~~=_134217768;" },
        // The reader takes these as unsigned numbers: a negative value is written as 0.
        { [](RichParaFormat& f) { f.tabWidth = -5; }, "t0;" },
        { [](RichParaFormat& f) { f.tabStops.AddNew().position = -7; }, "~~~0;" },
    };
    for (const Case& c : cases) {
        RichParaFormat f;
        c.change(f);
        String out;
        WriteQtfParaFormat(out, f, RichParaFormat());
        EXPECT_EQ(Str(out), c.codes);
    }
    RichParaFormat stops;
    stops.tabStops.AddNew().position = 500;
    String cleared;
    WriteQtfParaFormat(cleared, RichParaFormat(), stops);
    EXPECT_EQ(Str(cleared), "~~");
}

TEST(QtfWriter, AnEmptyParagraphWritesItsOwnCharacterFormat)
{
    RichParagraph p;
    p.format.font.flags = Font::BOLD;
    p.format.font.height = 134;
    p.format.languageCode = 178867;
    EXPECT_EQ(Bare(p), "[ [*4 ]");
}

TEST(QtfWriter, WrapsLongLinesWithLineBreaks)
{
    const dword wrap = BARE | QTF_LINE_BREAKS;
    std::wstring a(100, L'a');
    EXPECT_EQ(Str(WriteQtfWithOptions(OneParagraph(Para(a.c_str())), CHARSET_UTF8, wrap)),
              "[ \r\n[ " + std::string(80, 'a') + "\r\n" + std::string(20, 'a') + "]");
    // Words: the line ends after the first space at 61 or more.
    std::wstring words;
    for (int i = 0; i < 16; i++)
        words += L"abcd ";
    std::string first, second;
    for (int i = 0; i < 12; i++)
        first += "abcd ";
    for (int i = 0; i < 4; i++)
        second += "abcd ";
    EXPECT_EQ(Str(WriteQtfWithOptions(OneParagraph(Para(words.c_str())), CHARSET_UTF8, wrap)),
              "[ \r\n[ " + first + "\r\n" + second + "]");
}

TEST(QtfWriter, WritesObjectsWithPackedOrQuotedData)
{
    static TextualKind textual;
    RichEmbed::RegisterType("qtftext", textual);
    RichParagraph p;
    RichEmbed packed;
    packed.ReadNamed("blob", String("A\xC8", 2), Size(100, 50));
    p.AddObject(packed, RichCharFormat());
    RichEmbed quoted;
    quoted.ReadNamed("qtftext", "a`b", Size(10, 20));
    quoted.keepRatio = false;
    quoted.yDelta = -5;
    p.AddObject(quoted, RichCharFormat());
    EXPECT_EQ(Bare(p), "[ [ @@blob:100&50\x82\xC1\xC8@@qtftext:10*20/-5`a``b`]");
    EXPECT_EQ(Str(WriteQtfWithOptions(OneParagraph(p), CHARSET_UTF8, BARE | QTF_LINE_BREAKS)),
              "[ \r\n[ \r\n@@blob:100&50\r\n\x82\xC1\xC8\r\n\r\n@@qtftext:10*20/-5`a``b`\r\n]");
    // Textual data that holds a control byte, which the reader skips between backticks, goes packed.
    RichParagraph control;
    RichEmbed withControl;
    withControl.ReadNamed("qtftext", "a\x01", Size(1, 1));
    control.AddObject(withControl, RichCharFormat());
    EXPECT_EQ(Bare(control), "[ [ @@qtftext:1&1\x80\xE1\x81]");
    // Ten groups of seven bytes, then a line break.
    RichParagraph big;
    RichEmbed seventy;
    seventy.ReadNamed("blob", String('a', 71), Size(1, 1));
    big.AddObject(seventy, RichCharFormat());
    std::string group = "\x80" + std::string(7, '\xE1');
    std::string groups;
    for (int i = 0; i < 10; i++)
        groups += group;
    EXPECT_EQ(Str(WriteQtfWithOptions(OneParagraph(big), CHARSET_UTF8, BARE | QTF_LINE_BREAKS)),
              "[ \r\n[ \r\n@@blob:1&1\r\n" + groups + "\r\n\x80\xE1\r\n]");
}

TEST(QtfWriter, ObjectsAreWrittenIntoTheRoomTheTextHas)
{
    // Before its data an object makes room beyond what is written so far. Asking for the written
    // length once more as room moved the whole text at every object past half its room: writing
    // n objects copied the text n times.
    RichParagraph p;
    RichEmbed object;
    object.ReadNamed("blob", "a", Size(40, 40));
    for (int i = 0; i < 200; i++)
        p.AddObject(object, RichCharFormat());
    String whole;
    WriteQtfParagraph(whole, p, RichParaFormat(), CHARSET_UTF8, 0, true);
    String out;
    out.Reserve(whole.GetLength() + 64);
    const char* room = out.Begin();
    WriteQtfParagraph(out, p, RichParaFormat(), CHARSET_UTF8, 0, true);
    EXPECT_EQ(Str(out), Str(whole));
    EXPECT_EQ(out.Begin(), room);
}

TEST(QtfWriter, TextAfterPackedDataStartsWithAnEscapedCharacter)
{
    RichParagraph p;
    RichEmbed object;
    object.ReadNamed("blob", "A", Size(1, 1));
    p.AddObject(object, RichCharFormat());
    p.AddText(WString(L"\u00E9\u00E9"), RichCharFormat());
    EXPECT_EQ(Bare(p), "[ [ @@blob:1&1\x80\xC1@$00E9;\xC3\xA9]");
    // Sizes the reader takes unsigned: negative ones are written as 0.
    object.size = Size(-3, -4);
    RichParagraph q;
    q.AddObject(object, RichCharFormat());
    q.AddText(WString(L"x"), RichCharFormat());
    EXPECT_EQ(Bare(q), "[ [ @@blob:0&0\x80\xC1x]");
    // The data takes the control bytes after it as its own: a group's '[' ends it first.
    RichParagraph c;
    c.AddObject(object, RichCharFormat());
    c.AddText(WString(L"\x15x"), RichCharFormat());
    EXPECT_EQ(Bare(c), "[ [ @@blob:0&0\x80\xC1[ \x01\x15\x01]x]");
}

TEST(QtfWriter, TextAfterQuotedDataWithoutLineBreaksEscapesWithTheBackslash)
{
    // Written right after the closing backtick, a backtick would read as one inside the data.
    static TextualKind textual;
    RichEmbed::RegisterType("qtftext", textual);
    RichEmbed quoted;
    quoted.ReadNamed("qtftext", "a", Size(1, 1));
    RichParagraph p;
    p.AddObject(quoted, RichCharFormat());
    p.AddText(WString(L"@`b@"), RichCharFormat());
    EXPECT_EQ(Bare(p), "[ [ @@qtftext:1&1`a`\\@``b`@]");
    // With line breaks the break keeps them apart.
    EXPECT_EQ(Str(WriteQtfWithOptions(OneParagraph(p), CHARSET_UTF8, BARE | QTF_LINE_BREAKS)),
              "[ \r\n[ \r\n@@qtftext:1&1`a`\r\n`@``b`@]");
}

TEST(QtfWriter, WritesFieldsByName)
{
    RichParagraph p;
    p.AddField(InternedId("qtf-writer-field").GetNumber(), "a:b", RichCharFormat());
    EXPECT_EQ(Bare(p), "[ [ {:qtf`-writer`-field:a`:b:}]");
}

TEST(QtfWriter, WritesTablesCellByCellAgainstThePreviousCell)
{
    RichTable table = Table(2, 2, { L"A", L"B", L"C", L"D" });
    table.format.before = 10;
    table.format.keep = 1;
    table.format.frame_color = Red();
    table.format.grid = 0;
    table.format.header = 1;
    RichCellFormat& f = table.GetCell(0, 0).format;
    f.align = 1;
    f.border.left = 2;
    f.min_height = 5;
    f.color = Yellow();
    f.border_color = Red();
    f.keep = 1;
    table.SetSpan(0, 0, 0, 1);
    RichText text;
    text.CatTable(table);
    EXPECT_EQ(Str(WriteQtfWithOptions(text, CHARSET_UTF8, BARE)),
              "[ [ {{5000:5000B10;KF6g0;h1;^l2/25H5;@9R6-1k [ A]::=l0/25H0;@2R0 [ ]:: [ C]:: [ D]}}]");

    RichTable plain = Table(2, 1, { L"A", L"B" });
    plain.GetCell(1, 0).format.border = Rect(-1, 0, 0, 0);
    plain.GetCell(1, 0).format.margin.top = -2;
    plain.format.left_margin = -5;
    RichText second;
    second.CatTable(plain);
    second.CatPara(Para(L"x"), second.styles);
    EXPECT_EQ(Str(WriteQtfWithOptions(second, CHARSET_UTF8, BARE | QTF_LINE_BREAKS)),
              "[ \r\n[ {{10000<0; [ A]\r\n::l0/25t/-2 [ B]}}&]\r\n[ x]");
}

TEST(QtfWriter, WritesStylesAndReferencesThem)
{
    RichText text;
    RichParaStyle heading;
    heading.name = "Head:1";
    heading.format.font.flags = Font::BOLD;
    heading.format.alignment = 3;
    heading.next = Uuid();
    text.SetStyle(Uuid(1, 2, 3, 4), heading);
    RichParagraph p = Para(L"a");
    p.format.styleId = Uuid(1, 2, 3, 4);
    p.format.font.flags = Font::BOLD;
    p.format.alignment = 3;
    p.runs[0].format.font.flags = Font::BOLD;
    text.CatPara(p, text.styles);
    text.CatPara(Para(L"b"), text.styles);
    // A paragraph whose style the document lacks gets no reference at all.
    RichParagraph lost = Para(L"c");
    lost.format.styleId = Uuid(9, 9, 9, 9);
    text.CatPara(lost, text.styles);
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 255, QTF_BODY)),
              "[ $$0,0#00000000000000000000000000000000:Default]"
              "[=* $$1,0#00000001000000020000000300000004:Head`:1]"
              "[{_} [s1; a&][s0; b&][ c]");
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 255, QTF_BODY | QTF_NO_STYLES | QTF_NO_CHARSET)),
              "[ [= [* a]&][ b&][ c]");
}

TEST(QtfWriter, WritesTheHeaderCharsetAndTheDominantLanguage)
{
    RichText text;
    RichCharFormat czech;
    czech.languageCode = ParseLanguageCode("cs-CZ");
    RichCharFormat english;
    english.languageCode = 178867;
    text.CatPara(Para(L"a", english), text.styles);
    text.CatPara(Para(L"b", czech), text.styles);
    text.CatPara(Para(L"c", czech), text.styles);
    const dword flags = QTF_BODY | QTF_NO_STYLES;
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 255, flags)), "[{_}%CS-CZ [%% a&][ b&][ c]");
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 17, flags | QTF_NO_LANGUAGE)), "[{2} [%% a&][ b&][ c]");
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 24, flags | QTF_NO_LANGUAGE)), "[{koi8-r} [%% a&][ b&][ c]");
    // Charsets 1 to 14 by name: their one-letter forms read back as other charsets.
    EXPECT_EQ(Str(WriteQtfWithOptions(text, 2, flags | QTF_NO_LANGUAGE)), "[{iso8859-2} [%% a&][ b&][ c]");
}

TEST(QtfWriter, EscapesPlainText)
{
    // A byte that is no UTF-8 of one to three bytes as its raw-byte escape; valid UTF-8 copied.
    EXPECT_EQ(Str(QtfEscape("a b&c`[\x7F\x80\x01\x02\xC3\xA9\xC3]")),
              "a b`&c```[`\x7F@$EE80;`\x01\x02\xC3\xA9@$EEC3;@$EE5D;");
    EXPECT_EQ(Str(QtfEscapeLines("a\nb&\r\t\x01" "c d\xC3\n\xE4")), "a&b`&c d@$EEC3;&@$EEE4;");
    // An operand reads no "@$": every byte but 0 is kept as it is.
    EXPECT_EQ(Str(QtfEscapeOperand(String("a:b\x01\0\xC3]", 7))), "a`:b\x01\xC3`]");
    EXPECT_EQ(Str(EscapeAmpersands("a&b&&")), "a&&b&&&&");
    String s = "x1";
    AppendSemicolonAfterDigit(s);
    AppendSemicolonAfterDigit(s);
    EXPECT_EQ(Str(s), "x1;");
    String n;
    WriteQtfNumberChange(n, 'l', 5, 5);
    WriteQtfNumberChange(n, 'l', 5, -6);
    WriteQtfNumberChange(n, 'r', 5, INT_MIN);   // the int Null is a number like any other
    EXPECT_EQ(Str(n), "l-6;r-2147483648;");
    String l;
    WriteQtfLanguage(l, 0, 178867);
    WriteQtfLanguage(l, 178867, 0);
    WriteQtfLanguage(l, 178867, 178867);
    EXPECT_EQ(Str(l), "%-%%");
}
