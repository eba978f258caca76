// What the QTF reader and writer share: the table of word characters (the ASCII characters that QTF
// text carries without an escape, and that the reader takes in one fast loop) and the escapes that
// make plain text literal in QTF. QTF is 8-bit text whose escape character is the backtick, so
// unlike C or XML escaping no character ever needs more than one extra byte.
#pragma once

#include "foundation/String.h"

namespace Jov {

// 1 for the digits, the ASCII letters and ".,;!?%()/<># " (space included), 0 for every other code
// below 128. Filled once, on first use by either side, by InitQtfWordChars.
extern byte QtfWordChars[128];
void InitQtfWordChars();

// A backtick before every byte from 33 to 127 that is not a letter or digit, and before the byte 1,
// which would start a verbatim block; other bytes unchanged. Read as text, the result gives the
// bytes back less those below 32, which text ignores; read as an operand, every byte.
String QtfEscape(const char* s);
// QtfEscape, then "\n" becomes "&" (a paragraph end) and the other bytes below 32 are dropped.
String QtfEscapeLines(const char* s);
// Every "&" doubled.
String EscapeAmpersands(const char* s);

}
