// Plain text made literal by QtfEscape and QtfEscapeLines reads back as itself in the codes around
// it: a prompt's bold name of any bytes from 1 to 127, lines as paragraphs, and the byte 1 in every
// operand the writer escapes (style names, numbering texts, labels, links, index entries, fields).
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"

#include "hostile/richtext/QtfGenerator.h"

#include "foundation/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;

namespace {

// What a reader sees: the paragraphs' text joined by "\n", and beside each character "*" where it
// is bold and "." where not ("\n" for a paragraph end).
struct Shown {
    std::string text;
    std::string bold;
};

Shown Show(const RichText& doc)
{
    Shown s;
    for (int i = 0; i < doc.GetPartCount(); i++) {
        if (i) {
            s.text += "\n";
            s.bold += "\n";
        }
        if (!doc.IsPara(i)) {
            s.text += "<table>";
            continue;
        }
        for (const RichRun& r : doc.GetPara(i, doc.styles).runs) {
            String utf8 = ToUtf8(r.text);
            s.text.append(utf8.Begin(), utf8.GetLength());
            s.bold.append(r.text.GetLength(), r.format.font.flags & Font::BOLD ? '*' : '.');
        }
    }
    return s;
}

// The bytes the reader keeps as text: all but those below 32.
std::string Kept(const String& name)
{
    std::string kept;
    for (const char* p = name.Begin(); p < name.End(); p++)
        if (byte(*p) >= 32)
            kept += *p;
    return kept;
}

String Byte(int b)
{
    return String(char(b), 1);
}

}

TEST(QtfEscape, APromptShowsTheNameInBoldWhateverBytesItHolds)
{
    // The byte 1 started a verbatim block: the rest of the prompt, "]?" and the backticks of the
    // escapes, was shown as text, and "?" in bold.
    Vector<String> names;
    String every;
    for (int b = 1; b < 128; b++) {
        names.Add("Ann" + Byte(b) + "e [x]");
        names.Add(Byte(b));
        every.AppendChar(b);
    }
    names.Add(every);
    names.Add("\x01\x01[* x]\x01");
    for (const String& name : names) {
        String qtf = "Delete [* " + QtfEscape(name) + "]?";
        Shown shown = Show(ParseQtf(qtf));
        std::string kept = Kept(name);
        EXPECT_EQ(shown.text, "Delete " + kept + "?") << qtf.Begin();
        EXPECT_EQ(shown.bold, std::string(7, '.') + std::string(kept.size(), '*') + ".") << qtf.Begin();
    }
}

TEST(QtfEscape, LinesBecomeParagraphsInTheFormatAroundThem)
{
    String text;
    for (int b = 1; b < 128; b++)
        text.AppendChar(b);
    text << "\n\x01[x]\x01\n";
    Shown shown = Show(ParseQtf("Note: [* " + QtfEscapeLines(text) + "]!"));
    std::string lines, bold;
    for (const char* p = text.Begin(); p < text.End(); p++)
        if (*p == '\n' || byte(*p) >= 32) {
            lines += *p;
            bold += *p == '\n' ? '\n' : '*';
        }
    EXPECT_EQ(shown.text, "Note: " + lines + "!");
    EXPECT_EQ(shown.bold, std::string(6, '.') + bold + ".");
}

TEST(QtfEscape, EveryOperandTheWriterEscapesKeepsAByteOne)
{
    const String held = "a\x01]b`\x01";
    // A kind whose name holds a byte 1 too.
    int fieldId = JovHostile::QtfFieldKindId();
    const Uuid id(0x01010101, 0x02020202, 0x03030303, 0x04040404);

    RichText text;
    RichParaStyle style;
    style.name = held;
    text.SetStyle(id, style);
    RichParagraph p;
    p.format = GetStyle(text.styles, id);
    p.format.prefixText = held;
    p.format.suffixText = held;
    p.format.labelText = held;
    p.format.levelStyle[0] = 1;
    RichCharFormat f;
    f.linkTarget = held;
    f.indexEntry = FromUtf8(held);
    p.AddText(WString(L"linked"), f);
    p.AddField(fieldId, held, RichCharFormat());
    p.AddText(WString(L"after"), RichCharFormat());
    text.CatPara(p, text.styles);

    String written = WriteQtf(text);
    RichText back = ParseQtf(written);
    ASSERT_EQ(back.GetPartCount(), 1) << written.Begin();
    RichParagraph q = back.GetPara(0, back.styles);
    EXPECT_EQ(back.GetStyle(id).name, held);
    EXPECT_EQ(q.format.prefixText, held);
    EXPECT_EQ(q.format.suffixText, held);
    EXPECT_EQ(q.format.labelText, held);
    ASSERT_EQ(q.runs.GetCount(), 3) << written.Begin();
    EXPECT_EQ(q.runs[0].format.linkTarget, held);
    EXPECT_EQ(ToUtf8(q.runs[0].format.indexEntry), held);
    EXPECT_EQ(q.runs[1].fieldId, fieldId);
    EXPECT_EQ(q.runs[1].fieldParam, held);
    EXPECT_TRUE(q.runs[2].text == WString(L"after"));
    EXPECT_EQ(WriteQtf(back), written);
}
