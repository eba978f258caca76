// Number text: integers in any base with width, fill and sign control, Roman and alphabetic numerals,
// doubles in fixed and exponential notation with exact digit control, pointers and printf-style text.
// Unlike the C run time's conversions, the Null of each type formats as the empty String, the decimal
// point is always '.', at most 15 significant digits are produced and rounding is half up.
#pragma once

#include "String.h"

#include <cstdarg>

namespace Jov {

struct IntPairRecord;

// Flags of the double formatters.
enum DoubleFormatFlags {
    AlwaysSign        = 0x01,   // '+' before numbers that are not negative
    SignificantDigits = 0x02,   // digits counts significant digits, else decimals
    ExponentSign      = 0x04,   // '+' before exponents that are not negative
    UpperE            = 0x08,   // 'E' instead of 'e'
    KeepZeros         = 0x10,   // trailing zeros stay: exactly the requested digits are shown
    ChooseNotation    = 0x20,   // the notation follows Exponential instead of the magnitude
    Exponential       = 0x40,   // with ChooseNotation: exponential, else fixed
};

// signMode below 0: the 32 bits as unsigned; 0: '-' for negative values; above 0: always a sign.
// A '0' fill goes between the sign and the digits and the width then counts the digits only.
// In the signed modes INT_MIN is Null and gives the empty String. base: 2 to 36 (any other base
// gives the empty String).
String FormatIntegerBase(dword value, int base, int width = 0, char fill = ' ', int signMode = 0,
                         bool upper = false);
String FormatInt(int value);
String FormatIntDecimal(int value);
String FormatIntPadded(int value, int width, char fill = ' ', signed char signMode = 0);
String FormatIntHex(int value, int width = 0, char fill = '0');
String FormatIntHexUpper(int value, int width = 0, char fill = '0');
String FormatIntOctal(int value, int width = 0, char fill = '0');
// "0x" and all the hexadecimal digits of the address (8 on 32-bit targets, 16 on 64-bit ones).
String FormatPointer(const void* p);
String FormatUnsigned(unsigned value);
String FormatInt64(int64 value);
String FormatUnsigned64(uint64 value);
String FormatHex64(uint64 value);
// 1 'a', 26 'z', 27 'ba', 677 'baa'; 0 and INT_MIN give the empty String.
String FormatAlphabetic(int n, bool upper = false);
String FormatRoman(int n, bool upper = false);

// The double formatters give the empty String for Null (below -1e307, negative infinity included),
// "inf" for positive infinity and "nan" for NaN.
String FormatDouble(double x);   // 10 significant digits
String FormatDouble(double x, int digits, int flags = 0, int exponentWidth = 0);
String FormatDoubleScientific(double x, int digits, int flags = 0, int exponentWidth = 0);
String FormatDoubleFixed(double x, int digits, int flags = 0);
// |digits| decimals (exponential with |digits| significant digits from 1e15 up); negative digits
// keep the trailing zeros.
String FormatDoubleDecimals(double x, int digits);
// The significant digits of |x| without sign or point; exponent gets the power of ten of the first
// digit, INT_MIN when the value is zero (digits "0") or not a finite number (digits empty).
String DoubleToDigits(double x, int digits, int flags, int* exponent);
// The mantissa (1 <= |m| < 10, with the sign of x) and the decimal exponent; exponent INT_MIN and x
// unchanged for 0 and Null.
double NormalizeDecimal(double x, int* exponent);

// The platform run time's printf conversions, the whole output however long.
String PrintfToString(const char* format, ...);
String VPrintfToString(const char* format, va_list args);

String ToTextOf(double x);
String ToTextOf(double x, int digits);
// The low 8 bits of each unit, without charset conversion; a null pointer gives the empty String.
String ToTextOf(const wchar* s);
String ToTextOf(const wchar* begin, const wchar* end);
String ToTextOf(const wchar* s, int count);
// "[a, b]", each number in full (INT_MIN included).
String ToTextOf(const IntPairRecord& r);

String& operator<<(String& s, int value);             // Null appends nothing
String& operator<<(String& s, unsigned value);
String& operator<<(String& s, long value);            // INT_MIN is written in full
String& operator<<(String& s, unsigned long value);
String& operator<<(String& s, double value);          // Null appends nothing

}
