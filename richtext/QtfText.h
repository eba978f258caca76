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

// Plain text as QTF text: a backtick before every byte from 33 to 127 that is not a letter or digit,
// and before the byte 1, which would start a verbatim block; the other bytes below 32 unchanged (text
// ignores them). Bytes from 128 up are taken as UTF-8 by the rules of FromUtf8: a sequence of one to
// three bytes that it decodes to one character is copied; every byte it keeps as a raw-byte escape
// (a four-byte sequence, a continuation byte without its lead, a lead cut short, an overlong form,
// and a byte that a bad lead's window takes in) is written as that escape's "@$" code. Read in UTF-8
// (the default charset, or "{_}"), the result gives exactly the characters FromUtf8 gives, less those
// below 32, in the format around it. Under another charset the copied bytes read through that
// charset and the "@$" codes as the raw-byte escapes. For text only: an operand
// reads no "@$" code; QtfEscapeOperand is its escape.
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
