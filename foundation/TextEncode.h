// Texts that carry other texts or bytes: a C string literal of a text, hexadecimal text of bytes and
// back, a printable length-prefixed form of bytes, and a byte scrambler that undoes itself. None of
// them fails: malformed input is skipped, counts as 0 or comes back unchanged.
#pragma once

#include "String.h"

namespace Jov {

// A double-quoted C literal. Escapes: \a \b \t \n \v \f \r \" \\, other bytes below 32 and byte 255
// as three octal digits, and with flags bit 1 every byte from 127 up too. When a line grows past
// linemax characters, the literal is closed and continued on a new line after lineprefix; with flags
// bit 0 only after an escaped line feed or a space.
String QuoteAsCLiteral(const char* begin, const char* end, int linemax, const char* lineprefix,
                       dword flags);
String QuoteAsCLiteral(const char* s, int linemax, const char* lineprefix, dword flags);
String QuoteAsCLiteral(const String& s, int linemax, const char* lineprefix, dword flags);

// Two lower-case digits per byte, with sep after every group bytes when more follow; a group below 1
// means no separators.
String BytesToHex(const void* data, int n, int group, int sep);
String BytesToHex(const String& data, int group);
// Pairs of hexadecimal digits (either case) as bytes; other characters are skipped, a last unpaired
// digit is dropped.
String HexToBytes(const char* begin, const char* end);
// The first 8 characters as hexadecimal digits, the first the highest nibble; a character that is no
// digit, and each one missing before the terminator, counts as 0.
dword ParseHex8(const char* s);

// The byte count in decimal, ':', then four characters from '!' to '`' per three bytes.
String EncodePrintable(const String& data);
// The inverse; a text that is not a well-formed encoding comes back unchanged.
String DecodePrintable(const String& text);

// Each byte XOR a key stream independent of the data, so scrambling twice gives the text back. A null
// end means the text is NUL-terminated.
String ScrambleBytes(const char* begin, const char* end);
String ScrambleBytes(const String& s);

}
