// "qtf-escape": any bytes made literal by QtfEscape, and by QtfEscapeLines, put between codes as a
// program puts a name into a prompt: "Delete [* " escaped "]?", escaped and read under each of two
// default charsets, UTF-8 and windows-1252. Read back, the text must be the characters of the bytes
// up to the first NUL (in UTF-8 those FromUtf8 gives, less those below 32; in windows-1252 the
// character of each byte from 32 up; for QtfEscapeLines line by line, the line feeds paragraph
// ends), all bold, between "Delete " and "?" not bold, with no error. Seeds are names that broke this
// (a byte 1 started a verbatim block that showed the rest of the prompt as text; an emoji, a stray
// byte from 128 up or a lead cut short by the "]" after it stopped the reader with an error; under
// windows-1252 a name's bytes from 128 up came back as raw-byte escapes), and bytes that begin codes.
#include "ReadersRichText.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfText.h"

#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/Utf8.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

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

// The default charsets the escape follows and the reader starts in.
const char* const CHARSETS[] = { "UTF-8", "windows-1252" };

// What the reader is to give for the bytes escaped as one piece, bold: in UTF-8 the characters of
// FromUtf8 from 32 up; in an 8-bit charset the character of each byte from 32 up.
void AddDecoded(WString& want, String& wantBold, const char* s, int n)
{
    const byte charset = GetDefaultCharset();
    auto add = [&](int c) {
        want.AppendChar(c);
        wantBold.AppendChar('*');
    };
    if (charset != CHARSET_UTF8) {
        for (const char* p = s; p < s + n; p++)
            if (byte(*p) >= 32)
                add(ToUnicode(byte(*p), charset));
        return;
    }
    WString units = FromUtf8(s, n);
    for (const wchar* c = units.Begin(); c < units.End(); c++)
        if (*c >= 32)
            add(*c);
}

void ExpectRead(const String& escaped, const char* plain, bool lines)
{
    WString want = WString(L"Delete ");
    String wantBold = ".......";
    for (;;) {
        const char* end = lines ? strchr(plain, '\n') : nullptr;
        AddDecoded(want, wantBold, plain, end ? int(end - plain) : int(strlen(plain)));
        if (!end)
            break;
        want.AppendChar('\n');
        wantBold.AppendChar('\n');
        plain = end + 1;
    }
    want.AppendChar('?');
    wantBold.AppendChar('.');

    String qtf = "Delete [* " + escaped + "]?";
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
        HostileFail("escaped text does not read back as the characters of its bytes in the default charset");
    else if (!(bold == wantBold))
        HostileFail("escaped text does not read back in the format around it");
}

String Repeat(const char* s, int n)
{
    String out;
    for (int i = 0; i < n; i++)
        out << s;
    return out;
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
    seeds.Add("Ann \xF0\x9F\x98\x80 [x]");
    seeds.Add("Ann \xFF [x]");
    seeds.Add("\xC3");
    seeds.Add("\xE4\xB8");
    seeds.Add("\xC3\n\xE4\xB8\n\xAD\r\n");
    seeds.Add("\xC0\x80\xE0\x80\x80\xEE\xB8\x80\xED\xA0\x80\xC3\xA9\xE4\xB8\xAD");
    seeds.Add(Repeat("\xF0\x9F\x98\x80", 300));
    seeds.Add(Repeat("\xE4]\xC3\x01", 200));
    seeds.Add("Ren\xE9 M\xFCller");
    seeds.Add("\x81\x8D\x8F\x90\x9D\x80\xFF");
}

bool RunQtfEscape(const String& input)
{
    const byte saved = GetDefaultCharset();
    for (const char* charset : CHARSETS) {
        SetDefaultCharset(byte(CharsetByName(charset)));
        ExpectRead(QtfEscape(input), input, false);
        ExpectRead(QtfEscapeLines(input), input, true);
    }
    SetDefaultCharset(saved);
    return true;
}

const char* const escapeTokens[] = {
    "\x01", "\n", "\r", "[", "]", "`", "\\", "&", "_", "{{", "}}", "::", "||", "--", "++", "-|", "@@", "@$",
    "$$", "{:", "^^", "\x80", "\xF0\x9F\x98\x80", "\xC3", "\xE4\xB8", "\xFF", "\xC0\x80", "\xEE\xB8\x80",
    "\xC3\xA9", "\xE4\xB8\xAD", "\xE9", "\x81", nullptr,
};

}

void AddQtfEscapeReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf-escape", QtfEscapeSeeds, RunQtfEscape, escapeTokens, 1024 });
}

}
