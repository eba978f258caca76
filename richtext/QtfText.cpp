// The word-character table, and the escapes of operands and ampersands (QtfEscape.cpp has the escape
// of text).
#include "QtfText.h"
#include "QtfCodes.h"

#include "foundation/CharClass.h"

namespace Jov {

// Holds the tables behind QTF's word characters, heights and colour digits, and turns byte strings
// into operands. QtfWordChars is all zero until InitQtfWordChars has run, so that call must
// precede every lookup. QtfOperandsDiffer passes over the same zero bytes that QtfEscapeOperand
// drops, so two strings differ only when their written operands would.
byte QtfWordChars[128];

const int QtfHeightDigits[10] = { 50, 67, 84, 100, 134, 167, 200, 234, 300, 400 };

// The digit indexes the array unchecked, so it must be 0 to 9.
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

}

String QtfEscapeOperand(const String& s)
{
    String out;
    // The 16 spare bytes take the first backticks without growing the buffer.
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
        // Zero bytes were skipped just before, so "a" with a trailing zero byte and plain "a"
        // reach their ends together and count as equal.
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
