// "qtf-escape": any bytes made literal by QtfEscape, and by QtfEscapeLines, put between codes as a
// program puts a name into a prompt: "Delete [*{windows-1252} " escaped "]?". Read back, the text
// must be the bytes up to the first NUL less those below 32 (the line feeds paragraph ends for
// QtfEscapeLines; bytes from 128 through the charset), all bold, between "Delete " and "?" not bold,
// with no error. Seeds are names that broke this (a byte 1 started a verbatim block that showed the
// rest of the prompt as text) and bytes that begin codes.
#include "ReadersRichText.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfText.h"

#include "foundation/Charset8.h"

namespace JovHostile {

using namespace Jov;

namespace {

// A charset in which every byte from 128 is one character.
const char* const CHARSET = "windows-1252";

// The characters of the paragraphs joined by "\n", and beside each "*" where it is bold, "." not.
void Shown(const RichText& doc, WString& text, String& bold)
{
    for (int i = 0; i < doc.GetPartCount(); i++) {
        if (i) {
            text.AppendChar('\n');
            bold.AppendChar('\n');
        }
        if (!doc.IsPara(i)) {
            HostileFail("escaped text read back as a table");
            continue;
        }
        for (const RichRun& r : doc.GetPara(i, doc.styles).runs) {
            if (r.IsNonText())
                HostileFail("escaped text read back as an object or a field");
            text += r.text;
            bold.Append(r.format.font.flags & Font::BOLD ? '*' : '.', r.text.GetLength());
        }
    }
}

void ExpectRead(const String& escaped, const char* plain, bool lines)
{
    const byte charset = byte(CharsetByName(CHARSET));
    WString want = WString(L"Delete ");
    String wantBold = ".......";
    for (const char* p = plain; *p; p++) {
        int c = byte(*p);
        if (c < 32 && !(lines && c == '\n'))
            continue;
        want.AppendChar(c < 128 ? c : ToUnicode(c, charset));
        wantBold.AppendChar(c == '\n' ? '\n' : '*');
    }
    want.AppendChar('?');
    wantBold.AppendChar('.');

    String qtf = String("Delete [*{") + CHARSET + "} " + escaped + "]?";
    RichQtfParser parser(0);
    try {
        parser.Parse(qtf, 0);
    }
    catch (RichQtfParser::Exc) {
        HostileFail("escaped text stops the reader at an error");
        return;
    }
    WString text;
    String bold;
    Shown(parser.target, text, bold);
    if (!(text == want))
        HostileFail("escaped text does not read back as the text");
    else if (!(bold == wantBold))
        HostileFail("escaped text does not read back in the format around it");
}

void QtfEscapeSeeds(Vector<String>& seeds)
{
    String every;
    for (int b = 1; b < 256; b++)
        every.AppendChar(b);
    seeds.Add(every);
    seeds.Add("Ann\x01" "e [x]");
    seeds.Add("\x01\x01[* x]\x01");
    seeds.Add("a\nb\x01\nc\r\n");
    seeds.Add("``\\\\]]&&__{{1 a}}::||--++^^-|@$41;@@x:1*1`a`$$1{:x:y:}");
}

bool RunQtfEscape(const String& input)
{
    ExpectRead(QtfEscape(input), input, false);
    ExpectRead(QtfEscapeLines(input), input, true);
    return true;
}

const char* const escapeTokens[] = {
    "\x01", "\n", "\r", "[", "]", "`", "\\", "&", "_", "{{", "}}", "::", "||", "--", "++", "-|", "@@", "@$",
    "$$", "{:", "^^", "\x80", nullptr,
};

}

void AddQtfEscapeReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf-escape", QtfEscapeSeeds, RunQtfEscape, escapeTokens, 1024 });
}

}
