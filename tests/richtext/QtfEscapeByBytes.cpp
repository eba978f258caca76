#include "QtfEscapeByBytes.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"

namespace RichTest {

using namespace Jov;

namespace {

// What the escape does with a byte.
enum TextAction : byte {
    COPY,       // copied as it is
    BACKTICK,   // copied after a backtick
    DROP,       // left out: a byte below 32 of the lines' escape
    LINE_END,   // a line feed of the lines' escape: "&"
    UTF8,       // from 128 up under UTF-8: see CharacterBytes
    END,        // the terminating 0
};

TextAction ActionOf(int c, bool lines, bool utf8)
{
    if (c == 0)
        return END;
    if (c >= 0x80)
        return utf8 ? UTF8 : COPY;
    if (c < 32 && lines)
        return c == '\n' ? LINE_END : DROP;
    return c == 1 || (c >= 33 && !IsAlNum(c)) ? BACKTICK : COPY;
}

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

// The bytes of the character FromUtf8 decodes at p, 2 or 3; 0 where it keeps the byte as a raw-byte
// escape.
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

// The "@$" codes of the bytes of a lead's window (two or three bytes for a lead of as many, else
// one), up to the end of the text or of the line. Returns p past the window.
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

// From a character at p, it and the characters and bytes after it up to the next byte that needs
// an escape, copied in one piece. Returns p past them.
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

String QtfEscapeByBytes(const char* s)
{
    return EscapeText(s, false);
}

String QtfEscapeLinesByBytes(const char* s)
{
    return EscapeText(s, true);
}

}
