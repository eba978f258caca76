// The QTF reader: texts and the documents they give (see QtfDescribe.h for the notation), the error
// paragraph, styles, tables, objects, fields and the limits on hostile numbers and sizes.
#include "richtext/QtfParser.h"

#include "QtfDescribe.h"

#include "foundation/InternedId.h"
#include "foundation/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;
using namespace RichTest;

namespace {

// The look of the error run, as the notation writes it.
const std::string err = "<b u h=84 ink(128,0,0)>";

// One row of a table-driven test. The name only labels a failure. The whole document, written in
// the notation, must equal the expected string character for character, so a change in how
// Describe prints a default value can break many rows at once.
struct ReadCase {
    const char* name;
    const char* qtf;
    std::string document;
};

// Literals such as "\x01" "a" are split because a C++ hex escape takes in the hex digits that
// follow: "\x01a" would be one character. In @$41;@$1F;@$;x@$20AC the reader gives A, nothing for
// the control code 1F, nothing for the empty code, then x and the euro sign, whose number is ended
// by the end of the text. The overlong pair C1 81 gives (1 << 6) | 1 = 0x41, an A.
const ReadCase textCases[] = {
    { "an empty text is one empty paragraph", "", "P" },
    { "the code run consumes only the first space", "[* bold] plain", "P <b>\"bold\" \" plain\"" },
    { "two groups of one format", "[* a][* b]", "P <b>\"ab\"" },
    { "a backslash makes a code character text", "a\\[b", "P \"a[b\"" },
    { "so does a backtick", "a`[b`]", "P \"a[b]\"" },
    { "a backtick at the end adds nothing", "a`", "P \"a\"" },
    { "a control byte after a backtick is skipped", "a`\x01" "b\\\n", "P \"ab\"" },
    { "control bytes and line ends are ignored", "a\r\n\tb", "P \"ab\"" },
    { "a first character without its second is text", "{x}+|:^$@!-", "P \"{x}+|:^$@!-\"" },
    { "paragraph ends", "a&b&", "P \"a\" | P \"b\" | P" },
    { "a page break", "a^^b", "P \"a\" | P(pagebreak) \"b\"" },
    { "tab and non-breaking space", "a-|b_c", "P \"a\tb\xC2\xA0" "c\"" },
    { "@$ characters", "@$41;@$1F;@$;x@$20AC", "P \"Ax\xE2\x82\xAC\"" },
    { "@$ keeps the low 16 bits", "@$10041;", "P \"A\"" },
    { "UTF-8 of two and three bytes", "\xC3\xA9\xE2\x82\xAC", "P \"\xC3\xA9\xE2\x82\xAC\"" },
    { "an overlong form keeps its value", "\xC1\x81", "P \"A\"" },
    { "a two-byte lead cut by the end is dropped", "a\xC3", "P \"a\"" },
    { "a verbatim block", "\x01" "a[b\nc&d\x01[* e]", "P \"a[b\" | P \"c&d\" <b>\"e\"" },
    { "an unclosed verbatim block", "x\x01" "a{{b", "P \"xa{{b\"" },
    { "the paragraph takes the format in force at its end", "[= a&]b", "P(align=3) \"a\" | P \"b\"" },
    { "@@# references add nothing", "@@#1234Xa", "P \"a\"" },
    { "a field of no kind adds nothing", "{:x:y:}z", "P \"z\"" },
};

// Colour parts keep their low 8 bits: 300 gives 44 and -1 gives 255. A height is limited to 32767,
// not wrapped. In [t-5 x] the t finds no digits and takes nothing, so - is read as strikeout and 5
// as the height 167. The tab stop >200 prints as 134217928, which is 200 plus the bit 2^27 for a
// position from the right. In [N-0AQ x] the Q is no numbering code, so it ends the list and is
// read as the orphans flag.
const ReadCase formatCases[] = {
    { "flags", "[*/_-T x]", "P <b i u s T>\"x\"" },
    { "flags toggle", "[** x]", "P \"x\"" },
    { "superscript", "[` x]", "P <sup>\"x\"" },
    { "subscript after superscript", "[`, x]", "P <sub>\"x\"" },
    { "superscript twice is normal", "[`` x]", "P \"x\"" },
    { "small caps and dashed underline", "[cd x]", "P <caps dash>\"x\"" },
    { "height digits", "[0 a][9 b]", "P <h=50>\"a\" <h=400>\"b\"" },
    { "height in dots", "[+120 x]", "P <h=120>\"x\"" },
    { "a height without digits is 0", "[+ x]", "P <h=0>\"x\"" },
    { "a height past 16 bits is cut", "[+99999999999 x]", "P <h=32767>\"x\"" },
    { "faces by letter", "[R a][C b][G c][S d][A e]", "P <face=1>\"a\" <face=3>\"b\" <face=0>\"c\" <face=4>\"d\" \"e\"" },
    { "a face by number", "[.3 x]", "P <face=3>\"x\"" },
    { "faces by name", "[!Courier New! a][!NoSuchFace! b][!STDFONT! c]", "P <face=3>\"a\" \"b\" <face=0>\"c\"" },
    { "grey and rgb ink", "[@(128) a][@(255.0.0) b][@(300) c]",
      "P <ink(128,128,128)>\"a\" <ink(255,0,0)>\"b\" <ink(44,44,44)>\"c\"" },
    { "an rgb form may stop early", "[@(1.2) a][@(-1 b]", "P <ink(1,2,0)>\"a\" <ink(255,255,255)>\"b\"" },
    { "colour letters", "[@x a][@# b][@n c][@Y d][@5 e]",
      "P <ink(255,255,255)>\"a\" <ink(128,0,0)>\"b\" <ink(Null)>\"c\" <ink(255,255,192)>\"d\" <ink(0,0,128)>\"e\"" },
    { "paper", "[$6 x]", "P <paper(255,0,0)>\"x\"" },
    { "link and index entry", "[^http://a`^^I\xC3\xA9`;; x]", "P <link=http://a^ index=\xC3\xA9;>\"x\"" },
    { "languages", "[%cs-CZ a][%% b][%%%- c][%12345 d]", "P <lang=CS-CZ>\"a\" <lang=EN-US>\"b\" \"cd\"" },
    { "charsets", "[{2} \xE9][{windows-1250} \x8A][{WINDOWS-1250} \x8A][{nosuch} \xC3\xA9]\xC3\xA9",
      "P \"\xC3\xA9\xC5\xA0\xC5\xA0\xC3\xA9\xC3\xA9\"" },
    { "alignments", "[> a&][= b&][# c&][< d]", "P(align=2) \"a\" | P(align=3) \"b\" | P(align=4) \"c\" | P \"d\"" },
    { "spacing and margins", "[b10a20l30r40i-50H5h6 x]",
      "P(rule=5 before=10 left=30 indent=-50 right=40 after=20 rcolor(255,0,0)) \"x\"" },
    { "tab width", "[t500 x]", "P(tab=500) \"x\"" },
    { "a tab width without digits changes nothing", "[t-5 x]", "P <s h=167>\"x\"" },
    { "tab stops", "[~500~>.1000~=-_>200 x]", "P(tabs=500/1/0,1000/2/1,134217928/3/3) \"x\"" },
    { "tab stops removed", "[~500~~~>6 x]", "P(tabs=6/2/0) \"x\"" },
    { "bullets", "[O_ a&][O1 b&][O9 c&][Ox d&][o e]",
      "P \"a\" | P(bullet=2) \"b\" | P(bullet=5) \"c\" | P(bullet=1) \"d\" | P(indent=150 bullet=1) \"e\"" },
    { "numbering", "[N1aI!nA;mB; x]", "P(prefix=A suffix=B restart levels=13600000) \"x\"" },
    { "numbering stops at the first other character", "[N-0AQ x]", "P(orphans levels=02400000) \"x\"" },
    { "line spacing", "[pd a&][ph b&][px c]", "P(spacing=-2) \"a\" | P(spacing=-1) \"b\" | P \"c\"" },
    { "page flags", "[PkKQ x]", "P(pagebreak keep keepnext orphans) \"x\"" },
    { "a label", "[:a`:b: x]", "P(label=a:b) \"x\"" },
    { "unknown codes are ignored", "[Zz x]", "P \"x\"" },
    { "numbers saturate", "[l99999999999r-99999999999 x]", "P(left=2147483647 right=-2147483648) \"x\"" },
    { "the largest numbers are kept", "[l2147483647r-2147483648 x]", "P(left=2147483647 right=-2147483648) \"x\"" },
    { "a group restores the format, style id included", "[* a[/ b]c]d", "P <b>\"a\" <b i>\"b\" <b>\"c\" \"d\"" },
};

// Widths are shares of 10000 and the last column takes the rounding: 1:1:1 gives 3333:3333:3334.
// In a {{ table the colours and minimum height of a cell go on to the cells after it, but its k
// does not. Row spans count differently: |1 in a {{ table is one more row, |2 in a ++ table is two
// rows in total, and both print as span(0,1). A covered position prints as ~ and still uses up a
// cell, so the C of the "spans" case does not show.
const ReadCase tableCases[] = {
    { "cells fill the rows", "{{1:1 A||B||C}}", "{{5000:5000 P \"A\" ; P \"B\" // P \"C\" ; P}}" },
    { "a paragraph end only places the table", "{{1 A}}&x", "{{10000 P \"A\"}} | P \"x\"" },
    { "a table is placed before what follows", "{{1 A}}_", "{{10000 P \"A\"}} | P \"\xC2\xA0\"" },
    { "two tables and no paragraph", "{{1 A}}{{1 B}}", "{{10000 P \"A\"}} | {{10000 P \"B\"}}" },
    { "a paragraph with text is stored first", "x{{1 A}}", "P \"x\" | {{10000 P \"A\"}}" },
    { "a table ends with its text", "{{1 ++A++", "{{10000 {{10000 <grid=10> P \"A\"}} | P}}" },
    { "a width without digits is 1", "{{:3 A:: B}}", "{{2500:7500 P \"A\" ; P \"B\"}}" },
    { "cell borders and margins", "{{1:1:1l1/2t3r4/5b/6 A::a7/8 B::! C}}",
      "{{3333:3333:3334 <border(1,3,4,0) margin(2,15,5,6)>P \"A\" ; <border(7,7,7,7) margin(8,8,8,8)>P \"B\" ; P \"C\"}}" },
    { "cell look", "{{1:1^H50@6R3 A::v B::= C||D}}",
      "{{5000:5000 <align=1 minh=50 color(255,0,0) bcolor(128,0,0)>P \"A\" ; <align=2 minh=50 color(255,0,0) "
      "bcolor(128,0,0)>P \"B\" // <minh=50 color(255,0,0) bcolor(128,0,0)>P \"C\" ; <minh=50 color(255,0,0) "
      "bcolor(128,0,0)>P \"D\"}}" },
    { "keep flags", "{{1:1k A:: B}}", "{{5000:5000 <keep> <keep>P \"A\" ; P \"B\"}}" },
    { "the table's keep alone", "{{1K A}}", "{{10000 <keep> P \"A\"}}" },
    { "table format", "{{1B10A20<30>40f5g6F6G3h1; A}}",
      "{{10000 <before=10 left=30 right=40 after=20 frame=5 grid=6 header=1 fcolor(255,0,0) gcolor(128,0,0)> P \"A\"}}" },
    { "no frame and grid", "{{1~ A}}", "{{10000 <frame=0 grid=0> P \"A\"}}" },
    { "spans", "{{1:1|1 A:: B:: C:: D}}", "{{5000:5000 span(0,1)P \"A\" ; P \"B\" // ~ ; P \"D\"}}" },
    { "variable table", "++A||B||C--D++", "{{3333:3333:3334 <grid=10> P \"A\" ; P \"B\" ; P \"C\" // span(2,0)P \"D\" ; ~ ; ~}} | P" },
    { "variable widths", "++::2 A||B++", "{{6666:3334 <grid=10> P \"A\" ; P \"B\"}} | P" },
    { "a variable span covers rows", "++::|2 A||B--||C++",
      "{{5000:5000 <grid=10> span(0,1)P \"A\" ; P \"B\" // ~ ; P \"C\"}} | P" },
    { "later rows take the first row's look", "++::@6 A||::@4 B--::@9 C||D++",
      "{{5000:5000 <grid=10> <color(255,0,0)>P \"A\" ; <color(0,128,0)>P \"B\" // <color(255,255,0)>P \"C\" ; "
      "<color(0,128,0)>P \"D\"}} | P" },
    { "an empty variable table", "++++", "{{10000 <grid=10> P}} | P" },
    // A variable table is placed at once, so the end of the text stores an empty paragraph after
    // it. Widths that sum to 0 in a row count as 1 each; a negative width counts as 0, and a cell
    // of width 0 shares its column with the next one, which takes its place.
    { "zero widths", "++::0 A||::0 B++", "{{5000:5000 <grid=10> P \"A\" ; P \"B\"}} | P" },
    { "a negative width", "++::--3 A||B++", "{{10000 <grid=10> P \"B\"}} | P" },
    { "the divide by zero of a row summed to 0", "++::0 A++", "{{10000 <grid=10> P \"A\"}} | P" },
    { "a span past the table is cut", "{{1:1-9|9 A}}", "{{10000 P \"A\"}}" },
    { "a negative span is none", "{{1:1--5 A:: B}}", "{{5000:5000 P \"A\" ; P \"B\"}}" },
};

// ParseQtf reports a reading error inside the document it returns, not by an exception, so this
// helper serves valid and broken texts alike. An access key of 0 underlines nothing.
std::string ReadCaseDocument(const char* qtf, int accesskey = 0)
{
    return Describe(ParseQtf(qtf, accesskey));
}

void RunCases(const ReadCase* cases, int n)
{
    // EXPECT_EQ does not stop the loop, so one run of the test reports each row that fails, by its
    // name.
    for (int i = 0; i < n; i++)
        EXPECT_EQ(ReadCaseDocument(cases[i].qtf), cases[i].document) << cases[i].name;
}

// The last run of the document, which holds the error message when the reading stopped.
std::string LastRunText(const RichText& text)
{
    // Needs a document whose last part is a paragraph, which holds after an error because the
    // error paragraph is stored last. A paragraph without runs gives an empty string, since Top()
    // needs an element. The std::string copies the bytes while the temporary UTF-8 text still
    // exists, and ends at the first NUL.
    RichParagraph p = text.GetPara(text.GetPartCount() - 1, text.styles);
    return p.runs.IsEmpty() ? "" : std::string(ToUtf8(p.runs.Top().text).Begin());
}

// The smallest field kind that can be registered: Evaluate ignores the values passed in and gives
// the parameter back as one run in the format it is handed.
struct TestField : RichFieldType {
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

}

TEST(QtfReader, ReadsTextEscapesAndParagraphs)
{
    // The row count comes from the array itself, so a new row needs no other change.
    RunCases(textCases, int(sizeof(textCases) / sizeof(textCases[0])));
}

TEST(QtfReader, ReadsEveryFormatCode)
{
    RunCases(formatCases, int(sizeof(formatCases) / sizeof(formatCases[0])));
}

TEST(QtfReader, ReadsFixedAndVariableTables)
{
    RunCases(tableCases, int(sizeof(tableCases) / sizeof(tableCases[0])));
}

TEST(QtfReader, UnderlinesTheAccessKeyOnce)
{
    EXPECT_EQ(ReadCaseDocument("File", 'F'), "P <u>\"F\" \"ile\"");
    // The underline is added to the format in force, so the F becomes bold and underlined, and the
    // run is split right after that one letter.
    EXPECT_EQ(ReadCaseDocument("[* Fi]le", 'F'), "P <b u>\"F\" <b>\"i\" \"le\"");
    // The match ignores case and the first hit uses the key up: the f of "fine" is underlined, so
    // the F of "Fig" stays plain.
    EXPECT_EQ(ReadCaseDocument("a fine Fig", 'F'), "P \"a \" <u>\"f\" \"ine Fig\"");
    // A character given by its number counts as well: 0x46 is F.
    EXPECT_EQ(ReadCaseDocument("@$46;x", 'F'), "P <u>\"F\" \"x\"");
    EXPECT_EQ(ReadCaseDocument("\x01" "F\x01" "F", 'F'), "P \"F\" <u>\"F\"");   // not in a verbatim block
    EXPECT_EQ(ReadCaseDocument("File", 0), "P \"File\"");
}

TEST(QtfReader, StopsAtAnErrorWithTheMessageAndKeepsWhatWasStored)
{
    struct ErrorCase {
        const char* qtf;
        const char* message;
    };
    // A message ends with a full stop when no text is left at the error, otherwise with a colon, a
    // space and the rest. The rest shows how far the reader got: [.99999 x leaves " x", because
    // the number was read before its range was checked, while [s-1 x leaves "-1 x", because a
    // style number takes no sign. The byte F0 is still part of the rest, but the C3 before x has
    // already been consumed.
    const ErrorCase cases[] = {
        { "]", "ERROR: Unmatched ']'." },
        { "]x", "ERROR: Unmatched ']': x" },
        { "[*", "ERROR: Unexpected end of text." },
        { "[O", "ERROR: Unexpected end of text." },
        { "[p", "ERROR: Unexpected end of text." },
        { "[@", "ERROR: Unexpected end of text." },
        { "[.-1", "ERROR: Invalid face number." },
        { "[.99999 x", "ERROR: Invalid face number:  x" },
        { "[ $$1#", "ERROR: Invalid UUID !." },
        { "[ $$1#12:x]", "ERROR: Invalid UUID !: 12:x]" },
        { "\xE0\x80", "ERROR: Invalid UTF-8 sequence." },
        { "\xF0zz", "ERROR: Invalid UTF-8 sequence: \xF0zz" },
        { "\xC3x", "ERROR: Invalid UTF-8 sequence: x" },
        { "[~", "ERROR: Expected number." },
        { "[~x y", "ERROR: Expected number: x y" },
        { "[s-1 x", "ERROR: Expected number: -1 x" },
        { "@@x:1", "ERROR: Expected number." },
        { "@@x?1", "ERROR: Expected number: ?1" },
        { "@@x:1-1", "ERROR: Expected number: -1" },
        { "||", "ERROR: Not in table." },
        { "::x", "ERROR: Not in table: x" },
        { "--", "ERROR: Not in table." },
        { "++{{", "ERROR: {{ in ++ table." },
        { "++{{1 x", "ERROR: {{ in ++ table: 1 x" },
        { "++}}", "ERROR: }} in ++ table." },
        { "++}}x", "ERROR: }} in ++ table: x" },
        { "{{1", "ERROR: Unexpected end of text in cell format." },
        { "{{1Z", "ERROR: Invalid cell format." },
        { "{{1Zx", "ERROR: Invalid cell format: x" },
        { "{{1H A", "ERROR: Expected number:  A" },
        { "{{1 A::2 B", "ERROR: Invalid cell format:  B" },
    };
    for (const ErrorCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        // Compares just the text of the last run; its look and what stands before it are the next
        // test's subject.
        EXPECT_EQ(LastRunText(text), c.message) << c.qtf;
    }
}

TEST(QtfReader, TheErrorRunEndsTheParagraphBeingBuiltAndShowsTwentyBytesWithoutControls)
{
    // The finished paragraph x stays as it is, and abc, still being built, gets the error run
    // after it. The twenty bytes after ] are def, the control byte and g to v: 3 + 1 + 16. The
    // control byte counts towards the twenty but is not shown, so 19 characters appear.
    EXPECT_EQ(ReadCaseDocument("x&abc]def\x01ghijklmnopqrstuvwxyz"),
              "P \"x\" | P \"abc\" " + err + "\"ERROR: Unmatched ']': defghijklmnopqrstuv\"");
    // Inside a table the error paragraph goes to the document; the open table is dropped.
    EXPECT_EQ(ReadCaseDocument("a&{{1 b&c]"), "P \"a\" | P \"c\" " + err + "\"ERROR: Unmatched ']'.\"");
    // The }} ends the current paragraph before it finds that no table is open, so x stands alone
    // and the error run goes into a new, empty paragraph.
    EXPECT_EQ(ReadCaseDocument("x}}"), "P \"x\" | P " + err + "\"ERROR: Not in table.\"");
    // Characters not yet added to the paragraph are not added.
    EXPECT_EQ(ReadCaseDocument("++A}}"), "P " + err + "\"ERROR: }} in ++ table.\"");
    // The bold a was already a run of the paragraph when the error came, while bc was still being
    // collected and is lost. The bytes of the cut sequence come back in the message unchanged.
    EXPECT_EQ(ReadCaseDocument("[* a]bc\xF0\x9F"), "P <b>\"a\" " + err + "\"ERROR: Invalid UTF-8 sequence: \xF0\x9F\"");
    // A closed table that nothing has placed yet is dropped too.
    EXPECT_EQ(ReadCaseDocument("{{1 a}}]"), "P " + err + "\"ERROR: Unmatched ']'.\"");
    // Here the & has placed the closed table, so it is part of the document before the error
    // comes.
    EXPECT_EQ(ReadCaseDocument("{{1 a}}&]"), "{{10000 P \"a\"}} | P " + err + "\"ERROR: Unmatched ']'.\"");
}

TEST(QtfReader, DefinesAndUsesStyles)
{
    // In $$1,2#...:Heading the 1 is the style's own number and the 2 that of the style to follow
    // it; then come the Uuid and the name. Style 1 refers to style 2 before that is defined, so
    // the link can be turned into a Uuid only after the later definition has been read. A style
    // takes the format in force at its definition, here bold and height 150.
    const char* qtf =
        "[*+150 $$1,2#0123456789ABCDEF0123456789ABCDEF:Heading]"
        "[/ $$2,1#FEDCBA9876543210FEDCBA9876543210:Quote]"
        "[s1 a&][s'Quote' b&][s\"Heading\" c&][s7 d&][s'None' e]";
    RichText text = ParseQtf(qtf);
    EXPECT_EQ(DescribeStyles(text),
              "Default#00000000000000000000000000000000 next=Default | "
              "Heading#0123456789ABCDEF0123456789ABCDEF next=Quote (style=Heading) <b h=150> | "
              "Quote#FEDCBA9876543210FEDCBA9876543210 next=Heading (style=Quote) <i>");
    // A style is chosen by number or by name, in either kind of quotes. Nothing defines the number
    // 7 or the name None, so d and e fall under the default style and reading goes on without an
    // error.
    EXPECT_EQ(Describe(text), "P(style=Heading) <b h=150>\"a\" | P(style=Quote) <i>\"b\" | "
                              "P(style=Heading) <b h=150>\"c\" | P \"d\" | P \"e\"");
}

TEST(QtfReader, StylesKeepTheCurrentLanguageAndPageBreak)
{
    // Choosing a style replaces the current format except for the language and the page break.
    // Both codes stand before s1 for that reason: set after it, they would simply be added to the
    // style and the test would prove nothing.
    RichText text = ParseQtf("[* $$1#0123456789ABCDEF0123456789ABCDEF:S][%cs-CZPs1 x]");
    EXPECT_EQ(Describe(text), "P(pagebreak style=S) <b lang=CS-CZ>\"x\"");
}

TEST(QtfReader, TheDefaultStyleDefinitionBecomesTheCurrentFormat)
{
    RichText text = ParseQtf("[*+120 $$0,0#00000000000000000000000000000000:Default][/ $$1#0123456789ABCDEF0123456789ABCDEF:I]"
                             "x&[s1 y]");
    EXPECT_EQ(DescribeStyles(text), "Default#00000000000000000000000000000000 next=Default <b h=120> | "
                                    "I#0123456789ABCDEF0123456789ABCDEF next=I (style=I) <b i h=120>");
    EXPECT_EQ(Describe(text), "P <b h=120>\"x\" | P(style=I) <b i h=120>\"y\"");
}

TEST(QtfReader, StyleNumbersOutsideTheRangeAreIgnored)
{
    // 65535 is the highest style number accepted. The definitions of 65536 and -1 are dropped
    // without an error, so the default style and Last remain, and b and c, which ask for numbers
    // with no style, fall under the default one.
    RichText text = ParseQtf("[* $$65535#0123456789ABCDEF0123456789ABCDEF:Last][/ $$65536#FEDCBA9876543210FEDCBA9876543210:Past]"
                             "[_ $$-1#11111111111111111111111111111111:Negative]"
                             "[s65535 a&][s65536 b&][s2000000000 c]");
    // An ASSERT, because the next check reads entry 1 and needs it to exist.
    ASSERT_EQ(text.styles.GetCount(), 2);
    EXPECT_EQ(text.styles[1].name, "Last");
    EXPECT_EQ(Describe(text), "P(style=Last) <b>\"a\" | P \"b\" | P \"c\"");
    // Unnumbered styles get a fresh Uuid each; the style 0 without one is the default style.
    RichText fresh = ParseQtf("[* $$0:Zero][/ $$3:Three]");
    ASSERT_EQ(fresh.styles.GetCount(), 2);
    EXPECT_EQ(fresh.styles.GetKey(0), Uuid());
    EXPECT_NE(fresh.styles.GetKey(1), Uuid());
}

TEST(QtfReader, ReadsQuotedAndPackedObjectData)
{
    EXPECT_EQ(ReadCaseDocument("@@image:100&100`data`"), "P @image:100&100\"data\"");
    // Between backticks a doubled backtick stands for one and control bytes are skipped. The
    // single backtick ends the data, so " c" is ordinary text again.
    EXPECT_EQ(ReadCaseDocument("@@image:100*100/-20`a``b\x01` c"), "P @image:100*100/-20\"a`b\" \" c\"");
    // Packed data comes in groups: a lead byte that holds the top bits of up to seven bytes, then
    // those bytes with their own top bit set. In 80 C1 bit 0 of the lead is clear, so C1 becomes
    // 41, an A. In the next case the lead 81 has that bit set, so C8 stays C8.
    EXPECT_EQ(ReadCaseDocument("@@x:1&1\x80\xC1"), "P @x:1&1\"A\"");
    EXPECT_EQ(ReadCaseDocument("@@x:1&1\x81\n\xC8"), "P @x:1&1\"\xC8\"");
    // The ] has its top bit clear, so it cannot be packed data: it ends the data and closes the
    // group as usual.
    EXPECT_EQ(ReadCaseDocument("[ @@x:1&1\x80\xC1\xC2]x"), "P @x:1&1\"AB\" \"x\"");
    // Seven bytes travel as eight; the next group starts after them.
    EXPECT_EQ(ReadCaseDocument("@@x:2*3\xFF\xC1\xC2\xC3\xC4\xC5\xC6\xC7\x80\xC8"),
              "P @x:2*3\"\xC1\xC2\xC3\xC4\xC5\xC6\xC7H\"");
    // Sizes above 32767 are cut to 32767, in width and in height, and 0 is kept.
    EXPECT_EQ(ReadCaseDocument("@@x:32767&32768`d`@@y:99999999999*0`e`"), "P @x:32767&32767\"d\" @y:32767*0\"e\"");
}

TEST(QtfReader, AddsFieldsOfRegisteredKindsWithoutInterningNames)
{
    // Static, so that the kind still exists after the test, which never takes the registration
    // back.
    static TestField kind;
    // The name is interned before the parse because the reader only looks names up and never adds
    // them.
    int id = InternedId("qtf-test-field").GetNumber();
    RegisterRichFieldType(id, kind);
    EXPECT_EQ(ReadCaseDocument("[* {:qtf-test-field:par`:am:}]x"), "P <b>{:qtf-test-field:par:am} \"x\"");
    EXPECT_EQ(ReadCaseDocument("{:qtf-never-seen-name:y:}z"), "P \"z\"");
    // Has to be asked after the parse. The -1 shows that an unknown field name left no entry
    // behind, so a text full of invented names cannot fill the table of names.
    EXPECT_EQ(InternedId::Find("qtf-never-seen-name"), -1);
}

TEST(QtfReader, VariableTablesLargerThanTheLimitAreRefused)
{
    // Row r has r + 1 cells of width 1: the distinct starts grow with the square of the rows.
    auto table = [](int rows, int padding) {
        // Cell c of row r starts at c / (r + 1) of the width, and equal fractions share a column.
        // Rows 1 to 14 bring 1+1+2+2+4+2+6+4+6+4+10+4+12+6 = 64 distinct starts, and the fifteenth
        // adds 8 more, giving 72. The padding lengthens the text of the last cell, so the byte
        // count grows while the grid stays the same.
        std::string qtf = "++";
        for (int r = 0; r < rows; r++) {
            if (r)
                qtf += "--";
            for (int c = 0; c <= r; c++)
                qtf += c ? "||" : "";
        }
        return qtf + std::string(padding, 'x') + "++";
    };
    // Gives -1 when the document does not begin with a table, which tells a refused table from one
    // of the wrong width.
    auto columns = [](const RichText& t) { return t.IsTable(0) ? t.GetTable(0).GetColumns() : -1; };
    // 14 rows: 14 x 64 starts = 896 cells; 15 rows: 15 x 72 = 1080.
    EXPECT_EQ(columns(ParseQtf(table(14, 0).c_str())), 64);
    EXPECT_EQ(LastRunText(ParseQtf(table(15, 0).c_str())), "ERROR: Table too large.");
    // Past 1024 cells a grid is still read when the text has as many bytes.
    int bare = int(table(15, 0).size());
    // The padding brings the text to exactly 1080 bytes, one for each of the 15 x 72 cells, and
    // the table is read. The next line has one byte less and is refused.
    EXPECT_EQ(columns(ParseQtf(table(15, 1080 - bare).c_str())), 72);
    EXPECT_EQ(LastRunText(ParseQtf(table(15, 1079 - bare).c_str())), "ERROR: Table too large.");
}

TEST(QtfReader, TablesNestSixtyFourDeep)
{
    std::string deep;
    for (int i = 0; i < 64; i++)
        deep += "{{1 ";
    // None of the 64 tables is closed in the text; the end of the text closes them all.
    RichText text = ParseQtf((deep + "x").c_str());
    int depth = 0;
    const RichTxt* body = &text;
    // The part count is tested first because IsTable(0) needs a part to ask about. The body
    // pointer leads into text, which must stay alive and unchanged during the walk.
    while (body->GetPartCount() && body->IsTable(0)) {
        body = &body->GetTable(0).cell[0][0].text;
        depth++;
    }
    EXPECT_EQ(depth, 64);
    EXPECT_EQ(DescribeBody(*body, text.styles), "P \"x\"");
    // The limit counts open tables of both kinds together: the 65th is refused whether it opens
    // with {{ or with ++, and the rest shown in the message begins just after that sign.
    EXPECT_EQ(LastRunText(ParseQtf((deep + "{{1 x").c_str())), "ERROR: Nesting too deep: 1 x");
    EXPECT_EQ(LastRunText(ParseQtf((deep + "++x").c_str())), "ERROR: Nesting too deep: x");
}

TEST(QtfReader, RichQtfParserThrowsAtTheErrorAndHoldsTheDocument)
{
    // The class lets the error out as an exception, where ParseQtf does not. Its target is
    // complete by then, with the error run after b, so a caller that catches Exc can still use the
    // document.
    RichQtfParser parser(0);
    EXPECT_THROW(parser.Parse("a&b]", 0), RichQtfParser::Exc);
    EXPECT_EQ(Describe(parser.target), "P \"a\" | P \"b\" " + err + "\"ERROR: Unmatched ']'.\"");
    RichQtfParser good(0);
    EXPECT_NO_THROW(good.Parse("a", 0));
    EXPECT_EQ(Describe(good.target), "P \"a\"");
}

TEST(QtfReader, SetCellQtfTakesTheBodyAndDropsTheStyles)
{
    RichTable table;
    // Just a column is added; the row comes into being when the cell is set, as the check of
    // GetRows shows.
    table.AddColumn(1);
    table.SetCellQtf(0, 0, "[* $$1#0123456789ABCDEF0123456789ABCDEF:S][s1 a&]b");
    ASSERT_EQ(table.GetRows(), 1);
    const RichTxt& body = table.cell[0][0].text;
    ASSERT_EQ(body.GetPartCount(), 2);
    // The paragraph goes on naming its style by Uuid although the cell keeps no style list. With
    // the empty list passed below, that Uuid has no name and prints after a question mark.
    EXPECT_EQ(body.GetParaStyle(0), Uuid(0x01234567, 0x89ABCDEF, 0x01234567, 0x89ABCDEF));
    EXPECT_EQ(DescribeBody(body, RichStyles()), "P(style=?0123456789ABCDEF0123456789ABCDEF) \"a\" | P \"b\"");
}
