// The word-character table and the escapes of QTF text.
#include "QtfText.h"
#include "QtfCodes.h"

#include "foundation/CharClass.h"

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

// The byte 1 too: in text it would start a verbatim block, which takes the codes after it as
// characters. After a backtick it is a byte like any other, which text leaves out and an operand
// (a label, a link, a style name) keeps.
bool NeedsEscape(int c)
{
    return c == 1 || (c >= 33 && c <= 127 && !IsAlNum(c));
}

}

String QtfEscape(const char* s)
{
    String out;
    out.Reserve(256);
    for (; *s; s++) {
        if (NeedsEscape(byte(*s)))
            out.AppendChar('`');
        out.AppendChar(*s);
    }
    return out;
}

String QtfEscapeLines(const char* s)
{
    String out;
    out.Reserve(256);
    for (; *s; s++) {
        int c = byte(*s);
        if (c == '\n')
            out.AppendChar('&');
        else if (c >= 32) {
            if (NeedsEscape(c))
                out.AppendChar('`');
            out.AppendChar(c);
        }
    }
    return out;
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
