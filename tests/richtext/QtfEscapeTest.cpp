// Plain text made literal by QtfEscape and QtfEscapeLines reads back as itself in the codes around
// it, in the default charset (UTF-8 or an 8-bit one): a prompt's bold name of any bytes (UTF-8 or
// not), in a paragraph and in a table cell, and lines as paragraphs. Every operand the writer writes
// keeps its bytes, a byte 0 left out, and what was read back from the writer's text writes the same
// text again. The escapes write byte for byte what the escape of one byte or character at a time
// wrote, and read nothing past a text's end.
#include "QtfEscapeByBytes.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "richtext/RichTable.h"

#include "hostile/richtext/QtfGenerator.h"

#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/Utf8.h"
#include "services/Format.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

using namespace Jov;

namespace {

// What a reader sees: the characters of the paragraphs joined by "\n", and beside each "*" where it
// is bold and "." where not ("\n" for a paragraph end).
struct Shown {
    WString     text;
    std::string bold;
};

Shown Show(const RichTxt& body, const RichStyles& styles)
{
    Shown s;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (i) {
            s.text.AppendChar('\n');
            s.bold += "\n";
        }
        if (!body.IsPara(i)) {
            s.text += WString(L"<table>");
            continue;
        }
        for (const RichRun& r : body.GetPara(i, styles).runs) {
            s.text += r.text;
            s.bold.append(r.text.GetLength(), r.format.font.flags & Font::BOLD ? '*' : '.');
        }
    }
    return s;
}

// The units in hex, for a message that shows raw-byte escapes apart from the characters.
std::string Hex(const WString& w)
{
    String out;
    for (const wchar* c = w.Begin(); c < w.End(); c++)
        out << Format("%04X ", int(*c));
    return std::string(out.Begin(), out.GetLength());
}

// Where two texts part: the index of the first unit that differs and the units around it in both.
std::string Parting(const WString& got, const WString& want)
{
    int i = 0;
    while (i < got.GetLength() && i < want.GetLength() && got[i] == want[i])
        i++;
    int from = std::max(i - 8, 0);
    return "at " + std::to_string(i) + " of " + std::to_string(want.GetLength()) + ": read " +
           Hex(got.Mid(from, 16)) + "want " + Hex(want.Mid(from, 16));
}

std::string Hex(const String& s)
{
    String out;
    for (const char* c = s.Begin(); c < s.End(); c++)
        out << Format("%02X ", int(byte(*c)));
    return std::string(out.Begin(), out.GetLength());
}

// The default charset, which the escape follows and the reader starts in, while it lives.
class DefaultCharset {
public:
    explicit DefaultCharset(const char* name) : saved_(GetDefaultCharset())
    {
        SetDefaultCharset(byte(CharsetByName(name)));
    }
    ~DefaultCharset() { SetDefaultCharset(saved_); }

private:
    byte saved_;
};

// UTF-8, and 8-bit charsets with (windows-1252: 0x81, 0x8D, ...) and without bytes they leave
// undefined.
const char* const CHARSETS[] = { "UTF-8", "windows-1252", "iso-8859-5" };

// What the reader is to give for escaped text: in UTF-8 the characters FromUtf8 gives, less those
// below 32, which text ignores; in an 8-bit charset the character of each byte from 32 up (31 for a
// byte the charset leaves undefined).
WString Decoded(const String& s)
{
    const byte charset = GetDefaultCharset();
    WString kept;
    if (charset != CHARSET_UTF8) {
        for (const char* p = s.Begin(); p < s.End(); p++)
            if (byte(*p) >= 32)
                kept.AppendChar(ToUnicode(byte(*p), charset));
        return kept;
    }
    WString all = FromUtf8(s);
    for (const wchar* c = all.Begin(); c < all.End(); c++)
        if (*c >= 32)
            kept.AppendChar(*c);
    return kept;
}

String Byte(int b)
{
    return String(char(b), 1);
}

String Repeat(const char* s, int n)
{
    String out;
    for (int i = 0; i < n; i++)
        out << s;
    return out;
}

// Names of any bytes from 1 up: each byte alone (so a lead is cut short by the "]" after the escape)
// and inside a name, UTF-8 of one to four bytes, leads cut short by what follows, overlong forms,
// the UTF-8 of a raw-byte escape, long runs and a fixed-seed jumble; and characters whole and broken
// at every place of the eight bytes that the escape judges at once, so that some begin in one block
// and end in the next, or end the text there.
const Vector<String>& Names()
{
    static Vector<String> names = [] {
        Vector<String> v;
        String every, reversed;
        for (int b = 1; b < 256; b++) {
            v.Add(Byte(b));
            v.Add("Ann" + Byte(b) + "e [x]");
            every.AppendChar(b);
            reversed.AppendChar(256 - b);
        }
        v.Add(every);
        v.Add(reversed);
        const char* const cases[] = {
            "Ann \xF0\x9F\x98\x80 [x]", "Ann \xFF [x]", "\xC3\xA9", "\xE4\xB8\xAD", "\xE2\x82\xAC", "\xED\xA0\x80",
            "\xEF\xBF\xBF", "\xF0\x9F\x98", "\xE4\xB8", "\xC3" "A", "\xE4" "AB", "\xE4\xB8" "A", "\xC3\xC3\xA9",
            "\xE4\xC3\xA9", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xEE\xB8\x80", "\xEE\xBB\xBF",
            "\xC3\x01[* x]\x01", "\xE4\x01\x01", "\x01\x01[* x]\x01", "\xC3`", "\xE4`]", "\xF4\x8F\xBF\xBF",
        };
        for (const char* c : cases)
            v.Add(c);
        v.Add(Repeat("\xF0\x9F\x98\x80", 500));
        v.Add(Repeat("\xFF", 2000));
        v.Add(Repeat("\xC3", 999));
        v.Add(Repeat("\xE4]", 700));
        v.Add(Repeat("a\xE4\xB8\xAD\xC3\xA9\x80", 400));
        // A lead cut short just after the escape has written four kilobytes.
        for (int n = 4090; n <= 4097; n++) {
            v.Add(Repeat("a", n) + "\xC3" "a");
            v.Add(Repeat("a", n) + "\xE4\xB8" "a");
        }
        unsigned state = 20261212;
        String jumble;
        for (int i = 0; i < 6000; i++) {
            state = state * 1103515245 + 12345;
            jumble.AppendChar(1 + (state >> 16) % 255);
        }
        v.Add(jumble);
        const char* const pieces[] = {
            "\xC3\xA9", "\xE4\xB8\xAD", "\xE0\xA0\x80", "\xEE\xB7\xBF", "\xEE\xBC\x80", "\xC3", "\xE4\xB8",
            "\xE0\x9F\xBF", "\xEE\xB8\x80", "\xC0\x80", "\xF0\x9F\x98\x80", "\x80", "`", "\x01",
        };
        const String letters = "abcdefghijklmnopqrstuvwxyz";
        for (const char* piece : pieces)
            for (int before = 0; before <= 16; before++)
                for (int after = 0; after <= 8; after++) {
                    v.Add(letters.Left(before) + piece + letters.Mid(before, after));
                    v.Add(letters.Left(before) + piece + piece + letters.Mid(before, after));
                }
        return v;
    }();
    return names;
}

void ExpectBoldName(const Shown& shown, const String& name, const char* charset)
{
    WString kept = Decoded(name);
    WString want = WString(L"Delete ") + kept + WString(L"?");
    std::string wantBold = std::string(7, '.') + std::string(kept.GetLength(), '*') + ".";
    EXPECT_TRUE(shown.text == want) << charset << " name " << Hex(name.Left(64)) << "\n"
                                    << Parting(shown.text, want);
    EXPECT_TRUE(shown.bold == wantBold) << charset << " name " << Hex(name.Left(64));
}

}

TEST(QtfEscape, APromptShowsTheNameInBoldWhateverBytesItHolds)
{
    // A four-byte sequence, a stray byte from 128 up or a lead cut short stopped the reader with an
    // error that showed the rest of the prompt raw; the byte 1 started a verbatim block that showed
    // "]?" and the backticks of the escapes as text. Under an 8-bit charset the bytes from 128 up
    // were escaped as UTF-8 and came back as raw-byte escapes.
    for (const char* charset : CHARSETS) {
        DefaultCharset in(charset);
        for (const String& name : Names()) {
            String qtf = "Delete [* " + QtfEscape(name) + "]?";
            RichText doc = ParseQtf(qtf);
            ExpectBoldName(Show(doc, doc.styles), name, charset);
        }
    }
}

TEST(QtfEscape, UnderAnEightBitDefaultCharsetANameReadsBackAsItsCharacters)
{
    // Escaped as UTF-8, "Ren\xE9 M\xFCller" read back as "Ren" U+EEE9 U+EE20 U+EE4D U+EEFC "ller".
    DefaultCharset in("windows-1252");
    for (const String& escaped : { QtfEscape("Ren\xE9 M\xFCller"), QtfEscapeLines("Ren\xE9 M\xFCller") }) {
        RichText doc = ParseQtf("[* " + escaped + "]");
        Shown shown = Show(doc, doc.styles);
        EXPECT_TRUE(shown.text == WString(L"Ren\u00E9 M\u00FCller")) << Hex(shown.text);
        EXPECT_EQ(shown.bold, std::string(11, '*'));
    }
}

TEST(QtfEscape, WritesNoEscapeBeyondThoseTheTextNeeds)
{
    // What reads back the same may still be escaped more than it must: the bytes below 32 that text
    // ignores are copied, a backtick goes only before the bytes that begin codes, and a raw-byte code
    // only for the bytes that no character of the default charset takes.
    struct Case {
        const char* charset;
        bool        lines;
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        { "UTF-8", false, "ab\x02\x1F cd,ef\x01gh", "ab\x02\x1F cd`,ef`\x01gh" },
        { "UTF-8", true, "ab\tc\nd\x01" "ef`gh", "abc&def``gh" },
        { "UTF-8", false, "abcdefg\xC3", "abcdefg@$EEC3;" },
        { "UTF-8", true, "abcdefg\xC3\nz", "abcdefg@$EEC3;&z" },
        { "UTF-8", false, "abcdef\xE0\x80\x80z", "abcdef@$EEE0;@$EE80;@$EE80;z" },
        { "UTF-8", false, "abcdefg\xE4\xB8\xAD[x]", "abcdefg\xE4\xB8\xAD`[x`]" },
        { "windows-1252", false, "abcdefg\xC3", "abcdefg\xC3" },
        { "iso-8859-5", true, "\xE0\x80\x80 abcdef\n\xC3", "\xE0\x80\x80 abcdef&\xC3" },
    };
    for (const Case& c : cases) {
        DefaultCharset in(c.charset);
        const String escaped = c.lines ? QtfEscapeLines(c.text) : QtfEscape(c.text);
        EXPECT_EQ(Hex(escaped), Hex(String(c.escaped))) << c.charset << (c.lines ? " lines " : " ") << Hex(String(c.text));
    }
}

namespace {

// Pieces of text for the escapes to meet in any order: every byte alone, runs of letters and digits,
// each byte that takes a backtick, control bytes, characters of two and three bytes at the edges of
// what FromUtf8 takes, and what it keeps as raw-byte escapes (overlong forms, the form of a raw-byte
// escape, four-byte sequences, stray continuation bytes, leads cut short).
Vector<String> Pieces()
{
    Vector<String> pieces;
    for (int b = 1; b < 256; b++)
        pieces.Add(Byte(b));
    const char* const texts[] = {
        "abcdefgh", "Zz09", "0123456789", " ", "  ", "\n", "\r\n", "\t", "\x01", "\x1F", "\x7F", "`", "[", "]",
        "&", "\xC2\x80", "\xDF\xBF", "\xC3\xA9", "\xD0\xB4", "\xE0\xA0\x80", "\xE0\xBF\xBF", "\xE1\x80\x80",
        "\xE4\xB8\xAD", "\xE2\x82\xAC", "\xED\xA0\x80", "\xEE\xB7\xBF", "\xEE\xBC\x80", "\xEF\xBF\xBF",
        "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xEE\xB8\x80", "\xEE\xBB\xBF",
        "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xF8\x88\x80\x80\x80", "\x80", "\xBF", "\xC3", "\xE4", "\xE4\xB8",
    };
    for (const char* t : texts)
        pieces.Add(t);
    return pieces;
}

// Texts of the pieces in a random order, with some pieces of the same kind in a row (text of one
// script), mostly short and some longer than the escape's buffer.
Vector<String> RandomTexts(unsigned seed)
{
    const Vector<String> pieces = Pieces();
    std::mt19937 random(seed);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Vector<String> texts;
    for (int n = 0; n < 3000; n++) {
        String text;
        const int count = n % 100 == 0 ? 2000 + below(2000) : below(40);
        while (text.GetLength() < count) {
            const String& piece = pieces[below(pieces.GetCount())];
            for (int again = below(4) == 0 ? below(12) : 1; again > 0; again--)
                text << piece;
        }
        texts.Add(text.Left(count));
    }
    // A character left open by a run of letters of every length around the sizes at which the
    // escape moves its escaped text from its buffer on the stack to a block of its own, so that it
    // is taken back across the move.
    for (int n = 2000; n <= 4200; n++)
        texts.Add(String('a', n) + (n % 2 ? "\xC3" "a" : "\xE4\xB8" "a"));
    // Texts whose end escapes to more bytes a byte than their beginning (a line's control bytes
    // left out, then letters; letters, then bytes with a backtick or as raw-byte codes), so that the
    // room the escape estimates from the beginning falls short, once or several times; and the
    // reverse, which leaves room unused.
    const char* const runs[][2] = {
        { "\t", "a" }, { "a", "`" }, { "a", "\x80" }, { "\xE4\xB8\xAD", "\xC3" }, { "\x80", "a" },
    };
    for (const auto& run : runs)
        texts.Add(Repeat(run[0], 2100) + Repeat(run[1], 3000));
    return texts;
}

// Whether an escape wrote what the escape of one byte or character at a time wrote. The texts are
// shown in hex only when not: in hex, the long texts take far longer than their escapes.
testing::AssertionResult SameEscape(const String& got, const String& want, const String& text)
{
    if (got == want)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "text " << Hex(text) << "\nwrote " << Hex(got) << "\nwant  " << Hex(want);
}

// A text copied to end where a page that faults on any access begins.
class TextBeforeAGuardPage {
public:
    TextBeforeAGuardPage()
    {
        SYSTEM_INFO si;
        GetSystemInfo(&si);
        page_ = int(si.dwPageSize);
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
    }
    ~TextBeforeAGuardPage() { VirtualFree(base_, 0, MEM_RELEASE); }

    // The text, at most a page less one byte, and its terminating 0 as the last bytes before the
    // guard page.
    const char* Place(const String& text)
    {
        const int n = std::min(text.GetLength(), page_ - 1);
        char* s = base_ + page_ - n - 1;
        memcpy(s, text.Begin(), n);
        s[n] = 0;
        return s;
    }

private:
    int   page_;
    char* base_;
};

}

TEST(QtfEscape, WritesWhatTheEscapeOfOneByteOrCharacterAtATimeWrites)
{
    // The escape that judges several bytes at once writes, byte for byte, what the escape of one byte
    // or character at a time wrote: under UTF-8 (where it judges the characters) and under 8-bit
    // charsets, in random texts of every byte, character and broken character.
    const unsigned seed = 20261215;
    const Vector<String> texts = RandomTexts(seed);
    for (const char* charset : CHARSETS) {
        DefaultCharset in(charset);
        for (const String& text : texts) {
            EXPECT_TRUE(SameEscape(QtfEscape(text), RichTest::QtfEscapeByBytes(text), text))
                << "seed " << seed << ", " << charset;
            EXPECT_TRUE(SameEscape(QtfEscapeLines(text), RichTest::QtfEscapeLinesByBytes(text), text))
                << "seed " << seed << ", " << charset << ", lines";
            if (HasFailure())
                return;
        }
    }
}

TEST(QtfEscape, ATextEndingWhereReadableMemoryEndsIsReadNoFurther)
{
    // The escape reads a text eight bytes at a time; a text of any length whose 0 is the last byte
    // before memory the process cannot read is escaped as the escape of one byte or character at a
    // time escapes it, and nothing past its end is read (a fault would end the test).
    TextBeforeAGuardPage guarded;
    const Vector<String> texts = RandomTexts(20261216);
    for (const char* charset : CHARSETS) {
        DefaultCharset in(charset);
        for (int i = 0; i < 300; i++) {
            const char* s = guarded.Place(texts[i]);
            EXPECT_TRUE(SameEscape(QtfEscape(s), RichTest::QtfEscapeByBytes(s), s)) << charset;
            EXPECT_TRUE(SameEscape(QtfEscapeLines(s), RichTest::QtfEscapeLinesByBytes(s), s)) << charset << ", lines";
        }
    }
}

TEST(QtfEscape, ATableCellShowsTheNameInBoldWhateverBytesItHolds)
{
    // An error inside a table dropped the table and every part after it.
    for (const char* charset : CHARSETS) {
        DefaultCharset in(charset);
        for (const String& name : Names()) {
            String qtf = "{{1:1 Delete [* " + QtfEscape(name) + "]?:: after}}&next";
            RichText doc = ParseQtf(qtf);
            ASSERT_EQ(doc.GetPartCount(), 2) << charset << " " << Hex(name);
            ASSERT_TRUE(doc.IsTable(0)) << charset << " " << Hex(name);
            const RichTable& table = doc.GetTable(0);
            ASSERT_EQ(table.GetRows(), 1) << charset << " " << Hex(name);
            ExpectBoldName(Show(table.GetCell(0, 0).text, doc.styles), name, charset);
            EXPECT_TRUE(Show(table.GetCell(0, 1).text, doc.styles).text == WString(L"after")) << Hex(name);
            EXPECT_TRUE(doc.GetPara(1, doc.styles).runs[0].text == WString(L"next")) << Hex(name);
        }
    }
}

TEST(QtfEscape, LinesBecomeParagraphsInTheFormatAroundThem)
{
    // A line feed ends its line even where it follows a lead byte, which FromUtf8 alone would take
    // into the lead's window.
    Vector<String> texts;
    String ascii;
    for (int b = 1; b < 128; b++)
        ascii.AppendChar(b);
    texts.Add(ascii + "\n\x01[x]\x01\n");
    for (const String& name : Names())
        texts.Add(name + "\n" + name);
    texts.Add("\xC3\n\xA9");
    texts.Add("\xE4\xB8\n\xAD\r\n\xF0\x9F\x98\x80\r\n");
    texts.Add("\n\n\xC3\r\n");
    for (const char* charset : CHARSETS) {
        DefaultCharset in(charset);
        for (const String& text : texts) {
            RichText doc = ParseQtf("Note: [* " + QtfEscapeLines(text) + "]!");
            Shown shown = Show(doc, doc.styles);
            WString lines;
            std::string bold;
            for (int start = 0;;) {
                int end = text.Find('\n', start);
                WString line = Decoded(text.Mid(start, (end < 0 ? text.GetLength() : end) - start));
                lines += line;
                bold.append(line.GetLength(), '*');
                if (end < 0)
                    break;
                lines.AppendChar('\n');
                bold += "\n";
                start = end + 1;
            }
            WString want = WString(L"Note: ") + lines + WString(L"!");
            EXPECT_TRUE(shown.text == want) << charset << " text " << Hex(text.Left(64)) << "\n"
                                            << Parting(shown.text, want);
            EXPECT_TRUE(shown.bold == std::string(6, '.') + bold + ".") << charset << " " << Hex(text.Left(64));
        }
    }
}

namespace {

// The operands the writer writes, each set in one document: a style's name, the numbering texts, a
// label, a link and an index entry (as its UTF-8), and a field's parameter.
struct Operands {
    String styleName, prefix, suffix, label, link, index, param;
};

const Uuid STYLE_ID(0x01010101, 0x02020202, 0x03030303, 0x04040404);

// The paragraph of style STYLE_ID holds a linked run, a field and a plain run. With inStyle, the
// style's own format holds the numbering texts, the link and the index entry as the paragraph's
// are written: a paragraph then writes none of them.
RichText Build(const Operands& o, bool inStyle, const Operands& styleOperands)
{
    RichText text;
    RichParaStyle style;
    style.name = o.styleName;
    if (inStyle) {
        style.format.prefixText = styleOperands.prefix;
        style.format.suffixText = styleOperands.suffix;
        style.format.linkTarget = styleOperands.link;
        style.format.indexEntry = FromUtf8(styleOperands.index);
    }
    text.SetStyle(STYLE_ID, style);
    RichParagraph p;
    p.format = GetStyle(text.styles, STYLE_ID);
    p.format.prefixText = o.prefix;
    p.format.suffixText = o.suffix;
    p.format.labelText = o.label;
    RichCharFormat f = p.format;
    f.linkTarget = o.link;
    f.indexEntry = FromUtf8(o.index);
    p.AddText(WString(L"linked"), f);
    p.AddField(JovHostile::QtfFieldKindId(), o.param, RichCharFormat());
    p.AddText(WString(L"after"), RichCharFormat());
    text.CatPara(p, text.styles);
    return text;
}

// The operands as read back; the field's parameter empty when the paragraph lost its field.
Operands Read(const RichText& text)
{
    Operands o;
    o.styleName = text.GetStyle(STYLE_ID).name;
    if (text.GetPartCount() != 1 || !text.IsPara(0))
        return o;
    RichParagraph p = text.GetPara(0, text.styles);
    o.prefix = p.format.prefixText;
    o.suffix = p.format.suffixText;
    o.label = p.format.labelText;
    if (p.runs.GetCount() == 3) {
        o.link = p.runs[0].format.linkTarget;
        o.index = ToUtf8(p.runs[0].format.indexEntry);
        o.param = p.runs[1].fieldParam;
    }
    return o;
}

String WithoutZeros(const String& s)
{
    String out;
    for (const char* p = s.Begin(); p < s.End(); p++)
        if (*p)
            out.AppendChar(*p);
    return out;
}

struct OperandCase {
    const char*     name;
    String Operands::* field;
    bool            mayBeInStyle;   // a code written only where the paragraph differs from its style
};

const OperandCase operandCases[] = {
    { "style name", &Operands::styleName, false }, { "number prefix", &Operands::prefix, true },
    { "number suffix", &Operands::suffix, true },  { "label", &Operands::label, false },
    { "link", &Operands::link, true },             { "index entry", &Operands::index, true },
    { "field parameter", &Operands::param, false },
};

void ExpectSameOperands(const Operands& got, const Operands& want, const char* what)
{
    for (const OperandCase& c : operandCases)
        EXPECT_EQ(Hex(got.*c.field), Hex(want.*c.field)) << what << ": " << c.name;
}

}

TEST(QtfEscape, EveryOperandTheWriterWritesKeepsItsBytes)
{
    // Escaped for text, the bytes that are no UTF-8 of one to three bytes would become "@$" codes,
    // which an operand takes as characters; the byte 1, which text must escape, an operand keeps.
    const String held = "a\x01]b`\x01\xF0\x9F\x98\x80\xFF\xC3:^;!}\xE4\xB8\xAD";
    Operands o;
    for (const OperandCase& c : operandCases)
        o.*c.field = held;
    String written = WriteQtf(Build(o, false, Operands()));
    RichText back = ParseQtf(written);
    ASSERT_EQ(back.GetPartCount(), 1) << written.Begin();
    ExpectSameOperands(Read(back), o, written.Begin());
    EXPECT_EQ(WriteQtf(back), written);
}

TEST(QtfEscape, AByteZeroInAnOperandIsLeftOutAndTheRestKept)
{
    // QTF text ends at a byte 0, so no operand can hold one. It cut the operand, and an operand empty
    // after the cut was written as a code that, read back, was no change and was not written again.
    const String values[] = { String("\0", 1), String("\0ab", 3), String("a\0b", 3), String("ab\0", 3),
                              String("\0\0", 2) };
    for (const OperandCase& c : operandCases)
        for (bool inStyle : { false, true }) {
            if (inStyle && !c.mayBeInStyle)
                continue;
            for (const String& value : values) {
                Operands o, want;
                o.*c.field = value;
                want.*c.field = WithoutZeros(value);
                String written = WriteQtf(Build(o, inStyle, want));
                RichText back = ParseQtf(written);
                std::string what = std::string(c.name) + (inStyle ? " as in its style " : " ") + Hex(value);
                ASSERT_EQ(back.GetPartCount(), 1) << what << "\n" << written.Begin();
                ExpectSameOperands(Read(back), want, what.c_str());
                EXPECT_EQ(Hex(WriteQtf(back)), Hex(written)) << what;
            }
        }
}
