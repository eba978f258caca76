// The word-character table and the escapes of QTF text.
#include "QtfText.h"
#include "QtfCodes.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"

namespace Jov {

byte QtfWordChars[128];

const int QtfHeightDigits[10] = { 50, 67, 84, 100, 134, 167, 200, 234, 300, 400 };

Color QtfDigitColor(int digit)
{
    static Color (*const colors[10])() = {
        Black, Silver, White, Maroon, Green, Navy, Red, LightSilver, Aqua, Yellow,
    };
    return colors[digit]();
}

void InitQtfWordChars()
{
    static bool done;
    if (done)
        return;
    for (int c = '0'; c <= '9'; c++)
        QtfWordChars[c] = 1;
    for (int c = 'A'; c <= 'Z'; c++)
        QtfWordChars[c] = QtfWordChars[c + 'a' - 'A'] = 1;
    for (const char* s = ".,;!?%()/<># "; *s; s++)
        QtfWordChars[byte(*s)] = 1;
    done = true;
}

namespace {

// Before every ASCII character that begins a code or ends an operand.
bool NeedsBacktick(int c)
{
    return c >= 33 && c <= 127 && !IsAlNum(c);
}

// What the escape of text does with a byte.
enum TextAction : byte {
    COPY,       // copied as it is
    BACKTICK,   // copied after a backtick
    DROP,       // left out: a byte below 32 of QtfEscapeLines, which text would ignore
    LINE_END,   // a line feed of QtfEscapeLines: a paragraph end
    UTF8,       // from 128 up, read as UTF-8: see CharacterBytes
    END,        // the terminating 0
};

// The byte 1 is escaped: in text it would start a verbatim block, which takes the codes after it as
// characters. After a backtick it is a byte like any other, which text leaves out.
TextAction ActionOf(int c, bool lines, bool utf8)
{
    if (c == 0)
        return END;
    if (c >= 0x80)
        return utf8 ? UTF8 : COPY;
    if (c < 32 && lines)
        return c == '\n' ? LINE_END : DROP;
    return c == 1 || NeedsBacktick(c) ? BACKTICK : COPY;
}

// The actions of every byte, for QtfEscape and QtfEscapeLines, under UTF-8 and an 8-bit charset.
const byte* Actions(bool lines, bool utf8)
{
    static const struct Tables {
        byte action[2][2][256];
        Tables()
        {
            for (int l = 0; l < 2; l++)
                for (int u = 0; u < 2; u++)
                    for (int c = 0; c < 256; c++)
                        action[l][u][c] = ActionOf(c, l, u);
        }
    } tables;
    return tables.action[lines][utf8];
}

bool IsContinuation(int b)
{
    return (b & 0xC0) == 0x80;
}

// The bytes of the character FromUtf8 decodes from the byte at p, 2 or 3; 0 where it keeps the byte
// as a raw-byte escape. The reader's own UTF-8 takes a lead and the bytes after it without the checks
// of FromUtf8, so such a character reads back as itself (FromUtf8 takes no overlong form and no
// escape's own form). A byte 0 or a line feed is no continuation byte: nothing past the end of the
// text, or of a line, is taken in.
int CharacterBytes(const byte* p)
{
    const int b = p[0];
    if (b >= 0xC2 && b <= 0xDF)
        return IsContinuation(p[1]) ? 2 : 0;
    if (b < 0xE0 || b > 0xEF || !IsContinuation(p[1]) || !IsContinuation(p[2]))
        return 0;
    const int u = (b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    return u >= 0x800 && !IsRawByteEscape(u) ? 3 : 0;
}

// Where no character begins at p, FromUtf8 keeps the bytes of a lead's window as raw-byte escapes
// U+EE00 + byte: a lead of two or three bytes takes in as many whatever they are, up to the end of
// the text (or of the line, for QtfEscapeLines), any other byte stands alone. The reader, which would
// stop at them with an error, takes each as its "@$" code in any charset. Returns p past the window.
const byte* AppendRawBytes(StringBuilder& out, const byte* p, bool lines)
{
    static const char hex[] = "0123456789ABCDEF";
    const int b = *p;
    const byte* end = p + (b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : 1);
    for (; p < end && *p && !(lines && *p == '\n'); p++) {
        char code[] = { '@', '$', 'E', 'E', hex[*p >> 4], hex[*p & 15], ';' };
        out.Append(code, int(sizeof(code)));
    }
    return p;
}

// From a character of two or three bytes at p, the characters and bytes after it up to the next one
// that needs an escape, copied in one piece: text of another script is mostly such characters.
// Returns p past them.
const byte* AppendCharacters(StringBuilder& out, const byte* p, const byte* action)
{
    const byte* start = p;
    for (int n = CharacterBytes(p);;) {
        p += n;
        const int a = action[*p];
        if (a == COPY)
            n = 1;
        else if (a != UTF8 || !(n = CharacterBytes(p)))
            break;
    }
    out.Append(reinterpret_cast<const char*>(start), int(p - start));
    return p;
}

// The text escaped, for the reader that takes the bytes from 128 up in the default charset, as it
// starts. ASCII goes byte by byte into the builder, whose append of one byte is a store: between
// its escapes lie a few bytes, too few for a block copy to pay for its call.
String EscapeText(const char* text, bool lines)
{
    const byte* action = Actions(lines, GetDefaultCharset() == CHARSET_UTF8);
    StringBuilder out;
    for (const byte* p = reinterpret_cast<const byte*>(text);;) {
        const int c = *p;
        const int a = action[c];
        if (a == COPY) {
            out.Append(c);
            p++;
        }
        else if (a == BACKTICK) {
            out.Append('`');
            out.Append(c);
            p++;
        }
        else if (a == UTF8)
            p = CharacterBytes(p) ? AppendCharacters(out, p, action) : AppendRawBytes(out, p, lines);
        else if (a == END)
            return String(out);
        else {
            if (a == LINE_END)
                out.Append('&');
            p++;
        }
    }
}

}

String QtfEscape(const char* s)
{
    return EscapeText(s, false);
}

String QtfEscapeLines(const char* s)
{
    return EscapeText(s, true);
}

String QtfEscapeOperand(const String& s)
{
    String out;
    out.Reserve(s.GetLength() + 16);
    for (const char* p = s.Begin(); p < s.End(); p++) {
        int c = byte(*p);
        if (c == 0)
            continue;
        if (NeedsBacktick(c))
            out.AppendChar('`');
        out.AppendChar(c);
    }
    return out;
}

bool QtfOperandsDiffer(const String& a, const String& b)
{
    if (a == b)
        return false;
    const char* p = a.Begin();
    const char* q = b.Begin();
    for (;;) {
        while (p < a.End() && *p == 0)
            p++;
        while (q < b.End() && *q == 0)
            q++;
        if (p == a.End() || q == b.End())
            return p != a.End() || q != b.End();
        if (*p++ != *q++)
            return true;
    }
}

String EscapeAmpersands(const char* s)
{
    String out;
    for (; *s; s++) {
        if (*s == '&')
            out.AppendChar('&');
        out.AppendChar(*s);
    }
    return out;
}

}
