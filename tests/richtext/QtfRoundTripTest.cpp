// Documents built in code, written as QTF, read back and compared: styles (a default style of its
// own look among them), tables, objects of unknown kinds, fields, escapes and raw-byte escapes,
// under several charsets and option flags, control characters among them.
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"

#include "BodyBuild.h"
#include "ObjectFixtures.h"
#include "QtfDescribe.h"

#include "hostile/richtext/QtfKeep.h"

#include "draw/ImageStream.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/InternedId.h"
#include "services/Language.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace RichTest;
using JovHostile::HeldContent;

namespace {

const Uuid heading(0x11111111, 0x22222222, 0x33333333, 0x44444444);
const Uuid bodyStyle(0x55555555, 0x66666666, 0x77777777, 0x88888888);
// Stands for two things: in StylesDocument a style whose name is full of code characters, and in a
// later test a style that the document never defines.
const Uuid odd(0x99999999, 0xAAAAAAAA, 0xBBBBBBBB, 0xCCCCCCCC);

// Being textual makes the writer put the data between backticks, where a backtick in the data has
// to be doubled. Data with control bytes is the exception, shown by the last test.
struct RoundTextKind : RichObjectType {
    String GetTypeName(const Value&) override { return "qtfroundtext"; }
    bool   IsTextual(const Value&) override   { return true; }
};

// A field is compared by its name and parameter, which the notation prints, so the run that
// Evaluate returns plays no part in the round trip.
struct RoundField : RichFieldType {
    OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>&,
                                   const RichCharFormat& f) override
    {
        OwningVector<RichRun> runs;
        RichRun& r = runs.AddNew();
        r.text = param.ToWide();
        r.format = f;
        return runs;
    }
};

RichParagraph Styled(const Uuid& style, const RichText& text)
{
    // The paragraph starts from the full format of its style, so what a test changes afterwards is
    // all that sets it apart. The style must already be in the text's style list.
    RichParagraph p;
    p.format = GetStyle(text.styles, style);
    return p;
}

RichCharFormat Char(void (*change)(RichCharFormat&))
{
    // Starts from a default RichCharFormat and not from the paragraph's, so a run made this way
    // also differs from its style in whatever the lambda leaves unset, such as height or ink. The
    // parameter is a plain function pointer, so the lambdas cannot capture variables.
    RichCharFormat f;
    change(f);
    return f;
}

RichText StylesDocument()
{
    RichText text;
    RichParaStyle def;
    def.name = "Default";
    // The default style departs from the built-in look in height, margin and ink. A paragraph that
    // has the built-in values therefore needs explicit codes to get them back.
    def.format.font.height = 120;
    def.format.leftMargin = 50;
    def.format.inkColor = Navy();
    text.SetStyle(Uuid(), def);
    RichParaStyle h;
    h.name = "Heading";
    // Names the Body style before it is set, so the style list holds a forward reference for a
    // while.
    h.next = bodyStyle;
    // Heading begins as a copy of the default style's format, while Body below begins with the
    // built-in one. One inherits the changed look and the other has to undo it.
    h.format = def.format;
    h.format.font.flags = Font::ITALIC;
    h.format.alignment = 3;
    h.format.spaceBefore = 100;
    text.SetStyle(heading, h);
    RichParaStyle b;
    b.name = "Body";
    b.next = bodyStyle;
    b.format.spaceAfter = 30;
    b.format.prefixText = "(";
    b.format.levelStyle[0] = 1;
    b.format.tabStops.AddNew().position = 400;
    // The flag lies in the same integer as the position, so the 800 and the flag must both survive
    // the writing and reading of one value.
    b.format.tabStops.AddNew().position = 800 | RichTabStop::FROM_RIGHT;
    b.format.tabStops.Top().alignment = 3;
    b.format.tabStops.Top().fill = 2;
    text.SetStyle(bodyStyle, b);
    RichParaStyle o;
    // The colon, bracket, backtick and ampersand are codes in QTF. Written bare, they would end
    // the name or the definition early.
    o.name = "A:b]c`d&e";
    o.format.font = Font(5, Font::BOLD, 150, 0);
    o.format.paperColor = PaleYellow();
    text.SetStyle(odd, o);

    RichParagraph p = Styled(heading, text);
    p.AddText(WString(L"Title "), p.format);
    // Italic, height 120 and navy repeat the Heading style, so just the face and the underline
    // differ from the paragraph around the run.
    p.AddText(WString(L"underlined"), Char([](RichCharFormat& f) { f.font = Font(2, Font::ITALIC | Font::UNDERLINE, 120, 0); f.inkColor = Navy(); }));
    text.CatPara(p, text.styles);

    RichParagraph q = Styled(bodyStyle, text);
    q.AddText(WString(L"cesky \u010Desky"), Char([](RichCharFormat& f) { f.languageCode = ParseLanguageCode("cs-CZ"); }));
    q.AddText(WString(L" english"), Char([](RichCharFormat& f) { f.languageCode = 178867; f.font.flags = Font::BOLD; }));
    q.format.keepWithNext = true;
    // Set after the text was added, which works because these values belong to the paragraph and
    // the runs hold their own formats. The value -2 is what the reader gives for the code pd.
    q.format.lineSpacing = -2;
    text.CatPara(q, text.styles);

    RichParagraph e = Styled(Uuid(), text);
    e.AddText(WString(L"a::b a:b & [x] `q` \\ {x} {{ }} @$41; @@ ++ -- || ^^ $$ _ \t\u00A0 "
                      L"\u00E9\u20AC\u4E2D\uEE01\uEE80\uEEFF\uFFFD : end:"),
              e.format);
    text.CatPara(e, text.styles);

    RichParagraph pb = Styled(odd, text);
    pb.format.pageBreakBefore = true;
    pb.AddText(WString(L"new page"), pb.format);
    text.CatPara(pb, text.styles);

    RichParagraph empty = Styled(Uuid(), text);
    // The paragraph has no run that could carry a look, so bold, strikeout and height 84 have to
    // come back through the paragraph's own format.
    empty.format.font.flags = Font::BOLD | Font::STRIKEOUT;
    empty.format.font.height = 84;
    text.CatPara(empty, text.styles);
    return text;
}

RichText TablesDocument()
{
    RichText text;
    text.CatPara(Para(L"before"), text.styles);
    RichTable t = Table(3, 3, { L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i" });
    t.format.column[0] = 2;
    t.format.before = 20;
    t.format.after = 30;
    t.format.left_margin = 40;
    t.format.right_margin = 50;
    t.format.frame = 7;
    t.format.frame_color = Green();
    // A grid of 0 is not the default of a table, so leaving it out would bring the default grid
    // back.
    t.format.grid = 0;
    t.format.grid_color = Color(1, 2, 3);
    t.format.header = 1;
    t.SetSpan(0, 0, 0, 1);
    t.SetSpan(1, 1, 1, 1);
    RichCellFormat& f = t.GetCell(1, 0).format;
    f.border = Rect(1, 2, 3, 4);
    // The top margin is negative because QTF cell margins take a sign and must come back with it.
    // Borders do not, as the test of negative values shows.
    f.margin = Rect(5, -6, 7, 8);
    f.align = 2;
    f.min_height = 90;
    f.color = LightSilver();
    f.border_color = Color(10, 20, 30);
    t.GetCell(2, 0).format.align = 1;
    RichTable inner = Table(1, 2, { L"x", L"y" });
    inner.GetCell(0, 1).format.color = Red();
    RichTxt cell;
    // A RichTxt body has no style list of its own, so its paragraphs are added against the styles
    // of the document that will hold it.
    cell.CatPara(Para(L"nested"), text.styles);
    cell.CatTable(inner);
    cell.CatPara(Para(L"after nested"), text.styles);
    t.SetCellText(2, 2, cell);
    text.CatTable(t);
    text.CatPara(Para(L"after"), text.styles);
    return text;
}

RichText ObjectsDocument()
{
    static RoundTextKind textual;
    static RoundField field;
    // The kinds are registered before the document is built, so they are in place when the written
    // text is read back. They are static because the registration outlasts this function.
    RichEmbed::RegisterType("qtfroundtext", textual);
    int fieldId = InternedId("qtf-round-field").GetNumber();
    RegisterRichFieldType(fieldId, field);
    RichText text;
    RichParagraph p;
    String bytes;
    // Each byte value once, NUL included. Packed in groups of seven, 256 bytes make 36 full groups
    // and a last one of four, so both the group borders and a short end are covered.
    for (int i = 0; i < 256; i++)
        bytes.AppendChar(i);
    RichEmbed all;
    all.ReadNamed("blob_1", bytes, Size(300, 200));
    p.AddObject(all, RichCharFormat());
    // The UTF-8 bytes of this first character have their top bit set, just like packed data. The
    // writer must separate the two, or the reader would take the character for more data.
    p.AddText(WString(L"\u00E9 after the data"), RichCharFormat());
    RichEmbed quoted;
    // Single and double backticks, brackets and a two-byte character: the backticks need doubling,
    // and the rest must pass through as data without acting as codes.
    quoted.ReadNamed("qtfroundtext", "a`b``c [x] \xC3\xA9", Size(10, 20));
    quoted.keepRatio = false;
    quoted.yDelta = -15;
    p.AddObject(quoted, Char([](RichCharFormat& f) { f.font.flags = Font::BOLD; }));
    RichEmbed last;
    // The width 32767 is the largest the reader keeps and the height 0 must stay 0. The bytes 80
    // and FF both need their top bit restored, and a non-ASCII character follows here too.
    last.ReadNamed("Z", String("\x80\xFF", 2), Size(32767, 0));
    p.AddObject(last, RichCharFormat());
    p.AddText(WString(L"\u20AC"), Char([](RichCharFormat& f) { f.font.flags = Font::ITALIC; }));
    // A colon separates the parts of a field and a backtick is the escape sign, so both have to be
    // escaped inside the parameter.
    p.AddField(fieldId, "param: with `marks`", Char([](RichCharFormat& f) { f.inkColor = Red(); }));
    p.AddText(WString(L"tail"), RichCharFormat());
    text.CatPara(p, text.styles);
    return text;
}

// Every standard kind, from valid data and, where the kind keeps it, from data that does not decode.
RichText StandardKindsDocument()
{
    Image img = SolidImage(Size(20, 10), Olive(), Size(120, 60));
    // The stored data is a String, which carries its own length, because encoded images can hold
    // NUL bytes that would cut a plain character pointer short.
    const struct {
        const char* kind;
        String      stored;
    } objects[] = {
        { "image", ImageToPackedString(img) }, { "image", "twelve bytes" }, { "PNG", PngBytes(img) },
        { "PNG", "not a png file" }, { "rawimage", PngBytes(img) }, { "rawimage", "not an image" },
        { "iml", "CtrlImg:arrow" }, { "iml", "No`List:x" }, { "Drawing", StoredDrawing(HalfGreenDrawing(), Size(9, 8)) },
        { "PING", PngBytes(img) }, { "PING", "not an image" },
    };
    RichText text;
    RichParagraph p;
    for (const auto& o : objects) {
        RichEmbed object;
        object.ReadNamed(o.kind, o.stored, Size(300, 150));
        p.AddObject(object, RichCharFormat());
        // Puts a character right behind the data of each object, so a wrongly found end of the
        // data would show up as changed text.
        p.AddText(WString(L" "), RichCharFormat());
    }
    text.CatPara(p, text.styles);
    return text;
}

RichText LooksDocument()
{
    RichText text;
    RichParagraph p;
    // In QTF a colon ends the label, so the one inside this text comes back only if it is escaped.
    p.format.labelText = "label:1";
    p.format.alignment = 4;
    p.format.firstIndent = -150;
    p.format.rightMargin = 70;
    p.format.ruleThickness = 5;
    p.format.ruleColor = Olive();
    p.format.bulletKind = 5;
    p.format.keepTogether = p.format.allowOrphans = true;
    p.format.tabWidth = 111;
    p.format.suffixText = ")";
    p.format.levelStyle[0] = 3;
    p.format.levelStyle[1] = 6;
    p.format.restartNumbering = true;
    p.AddText(WString(L"link"), Char([](RichCharFormat& f) { f.linkTarget = "http://x/?a=1&b=[2]"; }));
    p.AddText(WString(L"index"), Char([](RichCharFormat& f) { f.indexEntry = L"\u00E9;\uEE90`"; }));
    p.AddText(WString(L"sup"), Char([](RichCharFormat& f) { f.verticalPosition = 1; f.smallCaps = 1; }));
    p.AddText(WString(L"sub"), Char([](RichCharFormat& f) { f.verticalPosition = 2; f.dashedUnderline = 1; }));
    // One height for each face in the loop below, so the array length and the loop bound must
    // change together. 50 and 400 are the heights that the digits 0 and 9 give.
    const int heights[] = { 50, 90, 100, 134, 235, 400 };
    for (int face = 0; face <= 5; face++) {
        RichCharFormat f;
        f.font.face = word(face);
        f.font.height = int16_t(heights[face]);
        f.font.flags = Font::NON_ANTI_ALIASED;
        // The parts stay within a byte: the first reaches 200 and the last goes down to 250. The
        // colour changes in each round, so the six runs with the same text are not joined into
        // one.
        f.paperColor = Color(face * 40, 0, 255 - face);
        p.AddText(WString(L"face"), f);
    }
    text.CatPara(p, text.styles);
    return text;
}

void ExpectRoundTrip(const RichText& original, const char* name)
{
    const std::string styles = DescribeStyles(original);
    const std::string body = Describe(original);
    struct Way {
        byte  charset;
        dword flags;
    };
    // The same description is expected whatever the charset, so a character that a charset lacks
    // has to be written in another form. Running with and without line breaks shows that the
    // breaks add nothing to the text.
    const Way ways[] = {
        { CHARSET_UTF8, QTF_BODY | QTF_LINE_BREAKS }, { CHARSET_UTF8, QTF_BODY }, { 17, QTF_BODY | QTF_LINE_BREAKS },
        { 16, QTF_BODY },
    };
    for (const Way& w : ways) {
        String qtf = WriteQtfWithOptions(original, w.charset, w.flags);
        // The parser class is used because it throws at an error. ParseQtf would put the error
        // into the document, and the failure would look like a mere difference. A new parser for
        // each way keeps styles and content from carrying over.
        RichQtfParser parser(0);
        EXPECT_NO_THROW(parser.Parse(qtf, 0)) << name << " " << int(w.charset) << " " << w.flags;
        EXPECT_EQ(DescribeStyles(parser.target), styles) << name << " " << int(w.charset) << " " << w.flags;
        EXPECT_EQ(Describe(parser.target), body) << name << " " << int(w.charset) << " " << w.flags << "\n" << qtf.Begin();
    }
    // Writing must settle at once: the text written from the document read back equals the first
    // text. This also catches differences that the descriptions do not print.
    EXPECT_EQ(WriteQtf(ParseQtf(WriteQtf(original))), WriteQtf(original)) << name;
}

}

TEST(QtfRoundTrip, DocumentsComeBackAsTheyWereWritten)
{
    ExpectRoundTrip(StylesDocument(), "styles");
    ExpectRoundTrip(TablesDocument(), "tables");
    ExpectRoundTrip(ObjectsDocument(), "objects");
    ExpectRoundTrip(LooksDocument(), "looks");
    ExpectRoundTrip(StandardKindsDocument(), "standard kinds");
}

TEST(QtfRoundTrip, AParagraphOfAMissingStyleComesBackUnderTheDefaultStyleWithItsLook)
{
    RichText text;
    RichParaStyle def;
    def.format.font.flags = Font::BOLD;
    def.format.leftMargin = 200;
    text.SetStyle(Uuid(), def);
    RichParagraph p;
    // No style with this Uuid is in the list, so the paragraph refers to nothing.
    p.format.styleId = odd;
    p.format.alignment = 2;
    p.AddText(WString(L"x"), Char([](RichCharFormat& f) { f.font.flags = Font::ITALIC; }));
    text.CatPara(p, text.styles);
    RichText back = ParseQtf(WriteQtf(text));
    EXPECT_EQ(back.GetParaStyle(0), Uuid());
    // The default style is bold with a left margin of 200, and neither appears here. The writer
    // has to switch both off for this paragraph, or it would take on the look of the style it
    // falls back to.
    EXPECT_EQ(Describe(back), "P(align=2) <i>\"x\"");
}

TEST(QtfRoundTrip, NegativeValuesOfUnsignedCodesComeBackAsZero)
{
    RichText text;
    RichParagraph p = Para(L"x");
    p.format.tabWidth = -5;
    p.format.leftMargin = -10;
    p.format.firstIndent = -20;
    p.format.tabStops.AddNew().position = -7;
    text.CatPara(p, text.styles);
    RichTable t = Table(1, 1, { L"c" });
    t.format.left_margin = -1;
    t.format.right_margin = -2;
    t.format.before = -3;
    t.format.after = -4;
    t.format.frame = -5;
    t.format.grid = -6;
    t.format.header = -1;
    RichCellFormat& f = t.GetCell(0, 0).format;
    f.border = Rect(-1, -2, -3, -4);
    f.margin = Rect(-5, -6, -7, -8);
    f.min_height = -9;
    text.CatTable(t);
    text.CatPara(Para(L"y"), text.styles);
    // Tab width, tab stops, frame and grid have codes without a sign and come back as 0. So do the
    // space around the table, the cell borders and the minimum height, which the notation leaves
    // out at 0. Left margin, indent, cell margins and the header value keep their sign.
    EXPECT_EQ(Describe(ParseQtf(WriteQtf(text))),
              "P(left=-10 indent=-20 tab=0 tabs=0/1/0) \"x\" | "
              "{{10000 <frame=0 grid=0 header=-1> "
              "<margin(-5,-6,-7,-8)>P \"c\"}} | P \"y\"");
}

TEST(QtfRoundTrip, ACellKeepReadsBackAsTheTablesKeepToo)
{
    RichText text;
    RichTable t = Table(1, 2, { L"a", L"b" });
    // On reading, the k of a cell sets the table's keep as well, so the table comes back with a
    // flag it did not have. That is why this document has a test of its own: ExpectRoundTrip would
    // find a difference.
    t.GetCell(0, 1).format.keep = 1;
    text.CatTable(t);
    EXPECT_EQ(Describe(ParseQtf(WriteQtf(text))), "{{5000:5000 <keep> P \"a\" ; <keep>P \"b\"}}");
}

TEST(QtfRoundTrip, ObjectsWithoutDataWriteTheSameTextFromTheFirstWriting)
{
    struct EmptyCase {
        const char* qtf;
        const char* document;
    } cases[] = {
        // An object of a kind nobody registered, with empty stored text: its data is Null, so it is
        // no object and leaves nothing between the texts around it.
        { "[@3 /[2 @@:1&1``]x", "P <ink(128,0,0)>\"/x\"" },
        { "a@@odd_kind:30*40``b", "P \"ab\"" },
        // A registered kind given empty stored text, and a drawing that does not load: the same.
        { "a@@image:5&6``b", "P \"ab\"" },
        { "[@3 a[2 @@Drawing:5&6``]b", "P <ink(128,0,0)>\"ab\"" },
        // With data, the unknown object stays and is written back.
        { "a@@odd_kind:30*40`q`b", "P \"a\" @odd_kind:30*40\"q\" \"b\"" },
    };
    for (const EmptyCase& c : cases) {
        RichText first = ParseQtf(c.qtf);
        // The object leaves no run behind, so the texts on both sides, having the same format,
        // join into one: a and b become "ab". In the first case the height set by [2 applies to
        // the object alone and disappears with it.
        EXPECT_EQ(Describe(first), c.document) << c.qtf;
        String written = WriteQtf(first);
        EXPECT_EQ(WriteQtf(ParseQtf(written)), written) << c.qtf;
    }
}

TEST(QtfRoundTrip, ControlCharactersComeBackWhereTheyStood)
{
    // Control characters come into a document from verbatim blocks ("\x01" to "\x01") and from the
    // two-byte UTF-8 forms. Left out, one that stood between a raw byte and a character let the two
    // be stored as one UTF-8 text, which came back as other characters.
    struct ControlCase {
        const char* name;
        const char* qtf;
    };
    // C0 80, C0 81 and C0 8A are two-byte forms of 0, 1 and the line feed. They bring in
    // characters whose plain bytes would end the text, close the block or start a paragraph. D7 B0
    // is U+05F0, from (0x17 << 6) | 0x30.
    const ControlCase cases[] = {
        // (A verbatim block decodes its UTF-8 as a whole: the raw byte stands in a block of its own,
        // else the byte after it would be raw too.)
        { "a raw byte, a control byte, a character", "[{_} \x01\xC3\x01\x01\x15\xD7\xB0\x01]" },
        { "a run of control characters alone between them", "[{_} \x01\xC3\x01[* \x01\x15\x02\x01]\xD7\xB0]" },
        { "a paragraph of control characters alone", "[{_} \x01\x15\x02\r\x01]" },
        { "colons a control character kept apart", "[{_} \x01:\x15:\x01]" },
        { "a character after object data and a control character", "[{_} @@blob:4&4`a`\x01\x15\xD7\xB0\x01]" },
        { "control characters after packed object data", "[{_} @@blob:4&4\x80\xE1[ \x01\x15\x01]\xC0\x80]" },
        { "0, 1 and the line feed between raw bytes", "[{_} \x01\xC3\x01\xC0\x80\xC0\x81\xC0\x8A\x01\xD7\xB0\x01]" },
        { "control characters in a line the writer wraps",
          "[{_} \x01" "ab\x15 cd\x15 ef\x15 gh\x15 ij\x15 kl\x15 mn\x15 op\x15 qr\x15 st\x15 uv\x15 wx\x15 yz\x15 "
          "ab\x15 cd\x15 ef\x15 gh\x15 ij\x15 kl\x15 mn\x15 op\x15 qr\x15 st\x15 uv\x15\x01]" },
    };
    for (const ControlCase& c : cases) {
        RichText read = ParseQtf(c.qtf);
        // What the first reading gives is the reference: the document read back must hold the same
        // content, and writing it again must give the same text.
        String first = WriteQtf(read);
        RichText back = ParseQtf(first);
        EXPECT_EQ(HeldContent(back), HeldContent(read)) << c.name;
        EXPECT_EQ(WriteQtf(back), first) << c.name;
    }
    RichText back = ParseQtf(WriteQtf(ParseQtf(cases[0].qtf)));
    // The loop compares two readings with each other and would also pass if both lost the control
    // character. This check fixes the actual characters: the byte C3 as U+EEC3, then 0x15, then
    // U+05F0.
    EXPECT_TRUE(back.GetPara(0, back.styles).GetText() == WString(L"\uEEC3\x15\u05F0"));

    // The same under every charset a QTF text can set, with every high byte before the control byte:
    // some charsets give the byte a character, others leave it a raw byte.
    for (int i = 0; i <= CharsetCount(); i++) {
        // The loop makes one round more than there are charsets. The last round uses the name "_",
        // for which CharsetName has no index.
        String name = i < CharsetCount() ? String(CharsetName(byte(i))) : String("_");
        for (int b = 0x80; b <= 0xFF; b++) {
            String qtf = "[{" + name + "} \x01";
            // The byte is appended alone, inside an open verbatim block. The literal that follows
            // closes that block with its first \x01 and opens the next with its second.
            qtf.AppendChar(b);
            qtf << "\x01\x01\x15\xD7\xB0\x01]";
            RichText read = ParseQtf(qtf);
            String first = WriteQtf(read);
            RichText again = ParseQtf(first);
            EXPECT_EQ(HeldContent(again), HeldContent(read)) << name.Begin() << " byte " << b;
            EXPECT_EQ(WriteQtf(again), first) << name.Begin() << " byte " << b;
        }
    }
}

TEST(QtfRoundTrip, TextualObjectDataWithControlBytesGoesPackedAndKeepsThem)
{
    // The reader skips control bytes between the backticks, and a NUL there ended the whole text: the
    // rest of the paragraph and the paragraphs after it were lost.
    static RoundTextKind textual;
    RichEmbed::RegisterType("qtfroundtext", textual);
    // The length is given because the data has a NUL as its second byte. The six bytes are a, NUL,
    // b, 01, tab and c.
    const String data("a\0b\x01\tc", 6);
    RichEmbed quoted;
    quoted.ReadNamed("qtfroundtext", data, Size(10, 20));
    RichParagraph p;
    p.AddObject(quoted, RichCharFormat());
    p.AddText(WString(L"after"), RichCharFormat());
    RichText text;
    text.CatPara(p, text.styles);
    text.CatPara(Para(L"next"), text.styles);
    String first = WriteQtf(text);
    RichText back = ParseQtf(first);
    // In packed form the six bytes travel as 80 E1 80 E2 81 89 E3. Each has its top bit set, so
    // the reader meets no control byte to skip and no NUL. The expected string is built with a
    // length for the same reason, and "next" shows that reading went on past the object.
    EXPECT_EQ(Describe(back), "P @qtfroundtext:10&20\"" + std::string(data.Begin(), 6) + "\" \"after\" | P \"next\"");
    EXPECT_EQ(WriteQtf(back), first);
}
