// The word-character table and the escapes of QTF text.
#include "QtfText.h"
#include "QtfCodes.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "foundation/Utf8.h"

#include <cstring>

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

// The byte 1 too: in text it would start a verbatim block, which takes the codes after it as
// characters. After a backtick it is a byte like any other, which text leaves out.
bool NeedsTextEscape(int c)
{
    return c == 1 || NeedsBacktick(c);
}

// s[0, n) as text; without keepControls the bytes below 32 are left out. The reader's own UTF-8
// takes a lead and the bytes after it as one character without the checks of FromUtf8, and stops at
// a four-byte sequence or a stray byte; FromUtf8 gives each byte it cannot take as the raw-byte
// escape U+EE00 + byte, and only those bytes need a form of their own, which the reader takes in any
// charset. Every other unit came from exactly the bytes of its own UTF-8 form (FromUtf8 takes no
// overlong form and no escape's own form), so they are copied as they are.
void AppendText(String& out, const char* s, int n, bool keepControls)
{
    static const char hex[] = "0123456789ABCDEF";
    WString units = FromUtf8(s, n);
    for (const wchar* u = units.Begin(); u < units.End(); u++) {
        int c = *u;
        if (c >= CHARSET_RAW_BYTE && c <= CHARSET_RAW_BYTE + 0xFF) {
            out << "@$EE";
            out.AppendChar(hex[c >> 4 & 15]);
            out.AppendChar(hex[c & 15]);
            out.AppendChar(';');
            s++;
            continue;
        }
        int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (c >= 32 || keepControls) {
            if (NeedsTextEscape(c))
                out.AppendChar('`');
            out.AppendChars(s, bytes);
        }
        s += bytes;
    }
}

}

String QtfEscape(const char* s)
{
    String out;
    out.Reserve(256);
    AppendText(out, s, int(strlen(s)), true);
    return out;
}

String QtfEscapeLines(const char* s)
{
    String out;
    out.Reserve(256);
    for (;;) {
        const char* end = strchr(s, '\n');
        AppendText(out, s, end ? int(end - s) : int(strlen(s)), false);
        if (!end)
            return out;
        out.AppendChar('&');
        s = end + 1;
    }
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
