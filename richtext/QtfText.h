// What the QTF reader and writer share: the table of word characters (the ASCII characters that QTF
// text carries without an escape, and that the reader takes in one fast loop) and the escapes that
// make plain text literal in QTF. QTF is 8-bit text whose escape character is the backtick, so
// unlike C or XML escaping an ASCII character never needs more than one extra byte.
#pragma once

#include "foundation/String.h"

namespace Jov {

// 1 for the digits, the ASCII letters and ".,;!?%()/<># " (space included), 0 for every other code
// below 128. Filled once, on first use by either side, by InitQtfWordChars.
extern byte QtfWordChars[128];
void InitQtfWordChars();

// Plain text as QTF text, for a reader that takes the bytes from 128 up in the default charset, as
// every reader starts: a backtick before every byte from 33 to 127 that is not a letter or digit,
// and before the byte 1, which would start a verbatim block; the other bytes below 32 unchanged (text
// ignores them). The bytes from 128 up follow the default charset at the call. Under an 8-bit
// charset each is a character of it and is copied. Under UTF-8 they are taken by the rules of
// FromUtf8: a sequence of two or three bytes that it decodes to one character is copied; every byte
// it keeps as a raw-byte escape (a four-byte sequence, a continuation byte without its lead, a lead
// cut short, an overlong form, and a byte that a bad lead's window takes in), which the reader would
// refuse, is written as that escape's "@$" code. Read in the same default charset, in the format
// around it, the result gives exactly the characters FromUtf8 gives for the text less those below
// 32, or under an 8-bit charset the character of each byte from 32 up (ToUnicode). For text only: an
// operand reads no "@$" code; QtfEscapeOperand is its escape.
String QtfEscape(const char* s);
// The lines of s, each escaped as by QtfEscape with its bytes below 32 left out, joined by "&" (a
// paragraph end): a line feed ends a line even after a lead byte, which is then cut short.
String QtfEscapeLines(const char* s);
// A text operand (a label, a link, a style name, a numbering text, an index entry, a field's kind or
// parameter): a backtick before every byte from 33 to 127 that is not a letter or digit, every other
// byte copied. Read as an operand, the result gives every byte back but 0, which no QTF text can
// hold (it ends the text) and which is left out; the bytes after it are kept.
String QtfEscapeOperand(const String& s);
// Every "&" doubled.
String EscapeAmpersands(const char* s);

}
