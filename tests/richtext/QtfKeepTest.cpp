// What the QTF reader held comes back from WriteQtf and a second reading, and the second writing is
// the first: a character after raw bytes and a control byte stays itself, an object whose image is
// wholly transparent keeps its data, a run of height -1 joins the run before it, and generated texts
// of control bytes, raw bytes, cut UTF-8, charsets, labels, languages, heights of -1 and objects keep
// every character under every charset the writer takes.
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"

#include "hostile/richtext/QtfKeep.h"

#include "foundation/Charset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace Jov;
using JovHostile::HeldContent;

namespace {

String FromHex(const char* hex)
{
    String s;
    for (; hex[0] && hex[1]; hex += 2) {
        auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
        s.AppendChar(nibble(hex[0]) << 4 | nibble(hex[1]));
    }
    return s;
}

std::string Units(const WString& s)
{
    std::string out;
    char unit[8];
    for (const wchar* c = s.Begin(); c < s.End(); c++) {
        std::snprintf(unit, sizeof(unit), "%04X ", unsigned(*c));
        out += unit;
    }
    return out;
}

std::string ParagraphUnits(const RichText& text)
{
    return text.GetPartCount() ? Units(text.GetPara(0, text.styles).GetText()) : "no paragraph";
}

}

TEST(QtfKeep, ACharacterAfterRawBytesAndAControlByteComesBackAsItself)
{
    // Left out of the writing, the control byte let E4 and the character after it be stored as one
    // UTF-8 text, in which a cut three-byte character takes the next byte as a raw byte.
    struct KeepCase {
        const char* name;
        String      qtf;
        WString     held;
    };
    const KeepCase cases[] = {
        { "a backtick, raw bytes, a control byte and ']'", FromHex("606001e417e4155d"),
          WString(L"`\uEEE4\uEE17\uEEE4\x15]") },
        { "raw bytes, a control byte and ']'", FromHex("01e417e4155d"), WString(L"\uEEE4\uEE17\uEEE4\x15]") },
        { "'['", String("\x01\xE4\x17\xE4\x15[\x01"), WString(L"\uEEE4\uEE17\uEEE4\x15[") },
        { "a backtick", String("\x01\xE4\x17\xE4\x15`\x01"), WString(L"\uEEE4\uEE17\uEEE4\x15`") },
        { "a space", String("\x01\xE4\x17\xE4\x15 x\x01"), WString(L"\uEEE4\uEE17\uEEE4\x15 x") },
        // No verbatim block holds 0, 1 or a line feed; the two-byte UTF-8 forms do.
        { "a line feed, 0 and 1", String("\x01\xE4\x01\xC0\x8A\x01]\x01\xC0\x80\xC0\x81"),
          WString(L"\uEEE4\n]\0\x01", 5) },
    };
    for (const KeepCase& c : cases) {
        RichText first = ParseQtf(c.qtf);
        EXPECT_EQ(ParagraphUnits(first), Units(c.held)) << c.name;
        String written = WriteQtf(first);
        RichText second = ParseQtf(written);
        EXPECT_EQ(ParagraphUnits(second), Units(c.held)) << c.name;
        EXPECT_EQ(WriteQtf(second), written) << c.name;
    }
}

TEST(QtfKeep, AnObjectKeepsItsDataWhateverItsImageAndSize)
{
    // A PNG image whose every pixel is transparent was written without its data (the packed form of
    // such an image is empty), and the reader drops an object without data.
    struct ObjectCase {
        const char* name;
        String      qtf;
        Size        size;
    };
    const ObjectCase cases[] = {
        { "0 dots wide", FromHex("4040504e473a302a338189d0cec78d8a9a808a8080808dc9c880c4d2808080978080808081888680"
                                 "808480b5a5b5a68080c08081f4d2ced3c68eb2e1bfe38080808084e7c1cdc180808bb18f8bfce185"
                                 "8080808093c9c4c1d48ef89cedc1818d809c8080c2a0f7cfed808f8794808081858197cf80808096"
                                 "c980c4c1d4808080808080808080808080c0808080808080c0f18981d1e9d5c7ec81f180808082c9"
                                 "c4e0c1d480818bfc8d80ac"),
          Size(0, 3) },
        { "the height cut to the reader's bound", JovHostile::TransparentPngObjectQtf(Size(2, 2), 38, 99999),
          Size(38, 32767) },
        { "a size of its own", JovHostile::TransparentPngObjectQtf(Size(1, 5), 60, 1343), Size(60, 1343) },
        // The reader keeps an object of no size that has data.
        { "no size", "@@blob:0*0`b`", Size(0, 0) },
    };
    for (const ObjectCase& c : cases) {
        RichText first = ParseQtf(c.qtf);
        ASSERT_EQ(first.GetPartCount(), 1) << c.name;
        const RichParagraph held = first.GetPara(0, first.styles);
        ASSERT_EQ(held.runs.GetCount(), 1) << c.name;
        ASSERT_TRUE(held.runs[0].IsObject()) << c.name;
        EXPECT_EQ(held.runs[0].embed.size, c.size) << c.name;
        String written = WriteQtf(first);
        RichText second = ParseQtf(written);
        EXPECT_EQ(HeldContent(second), HeldContent(first)) << c.name;
        EXPECT_EQ(WriteQtf(second), written) << c.name;
    }
}

TEST(QtfKeep, AHeightOfMinusOneStartsNoRunOfItsOwn)
{
    // A font height of -1 is stored as the style's height (in 16 bits -1 is the style's code), yet it
    // started a run of its own: two runs of one format. Written as two groups of the same codes, they
    // read back as one run, which wrote another text; written without codes, a ':' ending one and a
    // ':' starting the next made the table code "::".
    struct HeightCase {
        const char* name;
        String      qtf;
        const char* written;   // in the body of the first writing
    };
    const HeightCase cases[] = {
        { "italic, then -1 high", FromHex("5b2f20615b2b2d3120625d5d"), "[/ ab]" },
        { "italic, -1 high between", "[/ a[+-1 b]c]", "[/ abc]" },
        { "colons at the edges, no codes", "[+-1 x:]:y", "x`::y" },
        { "colons at the edges, italic", "[/ x:[+-1 :y]]", "[/ x`::y]" },
    };
    for (const HeightCase& c : cases) {
        RichText first = ParseQtf(c.qtf);
        String written = WriteQtf(first);
        EXPECT_NE(std::string(written.Begin(), written.GetLength()).find(c.written), std::string::npos)
            << c.name << "\n" << written.Begin();
        RichText second = ParseQtf(written);
        EXPECT_EQ(HeldContent(second), HeldContent(first)) << c.name;
        EXPECT_EQ(WriteQtf(second), written) << c.name;
    }
}

TEST(QtfKeep, GeneratedTextsComeBackWithEveryCharacterAndWriteTheSameText)
{
    const unsigned seed = 20261213;
    std::printf("seed %u\n", seed);
    struct Way {
        byte  charset;
        dword flags;
    };
    const Way ways[] = {
        { CHARSET_UTF8, QTF_BODY | QTF_LINE_BREAKS }, { CHARSET_UTF8, QTF_BODY }, { 17, QTF_BODY | QTF_LINE_BREAKS },
        { 16, QTF_BODY }, { 1, QTF_BODY | QTF_LINE_BREAKS },
    };
    JovHostile::QtfKeepGenerator g(seed);
    int faults = 0;
    for (int i = 0; i < 600 && faults < 10; i++) {
        String qtf = g.Text();
        RichText first = ParseQtf(qtf);
        String held = HeldContent(first);
        for (const Way& w : ways) {
            String written = WriteQtfWithOptions(first, w.charset, w.flags);
            RichText second = ParseQtf(written);
            bool kept = HeldContent(second) == held;
            bool same = WriteQtfWithOptions(second, w.charset, w.flags) == written;
            EXPECT_TRUE(kept) << "text " << i << ", charset " << int(w.charset) << ", flags " << w.flags;
            EXPECT_TRUE(same) << "text " << i << ", charset " << int(w.charset) << ", flags " << w.flags;
            faults += !kept || !same;
        }
    }
}
