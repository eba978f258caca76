// Scanners that read numbers from 8-bit and 16-bit text: digit values, unsigned and signed integers in
// a base, and doubles with an optional comma separator. Unlike strtol and strtod they never look at
// the locale, wrap silently on integer overflow and return the Null of the type (or -1) when no
// number starts the text; each can report where it stopped through an optional end pointer.
#pragma once

#include "Types.h"

namespace Jov {

// 0-9 for '0'-'9', 10-35 for letters of either case, -1 (larger than every base as unsigned) else.
int CharDigitValue(unsigned c);

// No white space and no sign; -1 when no digit of the base starts the text; wraps modulo 2^32.
int ScanUnsigned(const char* text, const char** end = nullptr, unsigned base = 10);
int ScanUnsigned(const wchar* text, const wchar** end = nullptr, unsigned base = 10);
// All bits set when no digit of the base starts the text; wraps modulo 2^64.
uint64 ScanUnsigned64(const char* text, const char** end = nullptr, unsigned base = 10);

// Leading white space (codes 1-32), one sign, digits; INT_MIN (Null) when no number.
int ScanInt(const char* text, const char** end = nullptr, unsigned base = 10);
int ScanInt(const wchar* text, const wchar** end = nullptr, unsigned base = 10);
// Also skips bytes 0x80-0xFF before the sign; INT64_MIN when no number.
int64 ScanInt64(const char* text, const char** end = nullptr, unsigned base = 10);

// Fraction, exponent and, when acceptComma is set, ',' as the decimal separator; -1e308 (Null) when
// no number, with the end pointer at the start of the text. The 16-bit form needs a digit first.
// A value past the double range is infinite or 0, however many digits its exponent has.
double ScanDouble(const char* text, const char** end = nullptr, bool acceptComma = true);
double ScanDouble(const wchar* text, const wchar** end = nullptr, bool acceptComma = true);

}
