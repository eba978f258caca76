/*
 * Reads tokens on demand through one cursor, which travels together with the start of its line and
 * the line number. The Read and Expect methods check the text at the cursor, throw when it does
 * not fit, and otherwise consume the token and, with skipping on, the space behind it, so that the
 * next call starts on a token. A number that overflows puts the cursor back to its first byte
 * before it throws. Code that steps over a newline has to report it through NewLineAt, or later
 * errors name the wrong place.
 */
#include "CParser.h"

#include "Format.h"
#include "foundation/CharClass.h"
#include "foundation/NumberScan.h"
#include "foundation/StringBuilder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace Jov {

namespace {

inline bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
inline bool IsIdStart(char c) { return IsAlpha(c) || c == '_'; }
inline bool IsIdChar(char c)  { return IsAlNum(c) || c == '_'; }
// The skipper's white space: the bytes 1-32 and 0x80-0xFF (0 is the end of the text).
inline bool IsSpaceByte(char c) { return c != 0 && (signed char)c <= 32; }
inline bool IsOctal(char c)   { return c >= '0' && c <= '7'; }
inline bool IsHex(char c)     { return unsigned(CharDigitValue(byte(c))) < 16; }

// Where a floating number's exponent stops growing. The digits before it give 0 or a value from
// 10^-308 up to infinity, so every exponent past this one gives infinity or 0 alike.
const int EXPONENT_LIMIT = 100000;

// value x 10^exponent. An extreme exponent is applied in two halves, so that a value whose power
// alone overflows (or underflows) still lands on the representable result; zero stays zero.
double ScaleByPowerOfTen(double value, int exponent)
{
    // Both halves of a huge exponent can be infinite, and 0 times infinity is NaN, which
    // ReadDouble would refuse: 0e5000 has to stay 0.
    if (value == 0)
        return value;
    if (exponent >= -300 && exponent <= 300)
        return value * pow(10.0, exponent);
    // For a value of 1e-10 and exponent 310, 10^310 alone is infinite, but 1e-10 x 1e155 x 1e155
    // gives 1e300. An odd exponent leaves its remainder to the second factor: -301 splits into
    // -150 and -151.
    int half = exponent / 2;
    return value * pow(10.0, half) * pow(10.0, exponent - half);
}

// The callers that expect single characters pass bytes without a terminating 0, so n has to give
// the length.
String MissingText(const char* expected, int n)
{
    String text("missing '");
    text.Append(expected, n);
    text += '\'';
    return text;
}

}

// skipSpaces_ has to be set before the body runs, because Reset ends in AutoSkip, which reads it.
CParser::CParser(const char* text) : skipSpaces_(true)
{
    Reset(text);
}

CParser::CParser(const char* text, const char* fileName, int line) : skipSpaces_(true)
{
    Reset(text, fileName, line);
}

CParser::CParser() : cur_(nullptr), lineStart_(nullptr), line_(0), skipSpaces_(true) {}

void CParser::Reset(const char* text)
{
    Reset(text, nullptr, 1);
}

void CParser::Reset(const char* text, const char* fileName, int line)
{
    // With a null text replaced by the empty one, the cursor can be dereferenced after Reset
    // without a null test.
    cur_ = lineStart_ = text ? text : "";
    line_ = line;
    fileName_ = fileName ? fileName : "";
    AutoSkip();
}

bool CParser::SkipSpaces()
{
    byte first = *cur_;
    if (first >= 33 && first <= 127 && !(first == '/' && (cur_[1] == '/' || cur_[1] == '*')))
        return false;
    for (;;) {
        char c = *cur_;
        if (c == 0)
            break;
        if (c == '/' && cur_[1] == '/') {
            cur_ += 2;
            while (*cur_ && *cur_ != '\n')
                cur_++;
            // The comment takes its newline along, so the line is counted here; at the end of the
            // text there is none to take.
            if (*cur_)
                NewLineAt(++cur_);
            continue;
        }
        if (c == '/' && cur_[1] == '*') {
            cur_ += 2;
            while (*cur_ && !(cur_[0] == '*' && cur_[1] == '/')) {
                if (*cur_ == '\n')
                    NewLineAt(cur_ + 1);
                cur_++;
            }
            // An unclosed comment runs up to the terminating 0, which must not be stepped over.
            if (*cur_)
                cur_ += 2;
            continue;
        }
        // A newline is a space byte too, so it is tested first; otherwise its line would go
        // uncounted.
        if (c == '\n') {
            NewLineAt(++cur_);
            continue;
        }
        if (!IsSpaceByte(c))
            break;
        cur_++;
    }
    return true;
}

CParser::Position CParser::GetPosition() const
{
    Position pos;
    pos.cur = cur_;
    pos.lineStart = lineStart_;
    pos.line = line_;
    pos.fileName = fileName_;
    return pos;
}

// pos points into the text it was taken from, which must still be alive. The skip at the end can
// carry the cursor past pos if skipping was off when it was taken.
void CParser::SetPosition(const Position& pos)
{
    cur_ = pos.cur;
    lineStart_ = pos.lineStart;
    line_ = pos.line;
    fileName_ = pos.fileName;
    AutoSkip();
}

int CParser::GetColumn(int tabSize) const
{
    if (tabSize < 1)
        tabSize = 1;
    int column = 1;
    // With stops every 4 columns, a tab at column 1 or 4 leads to column 5, and one at column 5
    // leads to 9.
    for (const char* p = lineStart_; p < cur_; p++)
        column = *p == '\t' ? tabSize * ((tabSize + column - 1) / tabSize) + 1 : column + 1;
    return column;
}

bool CParser::IsDigitOf(int base) const
{
    char c = *cur_;
    if (IsDecimal(c))
        return true;
    // Letters count on from 10: in base 16 'f' gives 5, which is below 6, while 'g' gives 6 and
    // fails.
    return IsAlpha(c) && ToUpperAscii(byte(c)) - 'A' < base - 10;
}

bool CParser::IsIntStart() const
{
    const char* p = cur_;
    if (*p == '+' || *p == '-')
        for (p++; IsSpaceByte(*p); p++)
            ;
    return IsDecimal(*p);
}

// The terminating 0 is never consumed, so no later read passes the end of the text.
int CParser::TakeChar()
{
    byte c = *cur_;
    if (c == 0)
        return 0;
    cur_++;
    if (c == '\n')
        NewLineAt(cur_);
    return c;
}

bool CParser::TakeId(const char* id)
{
    // Whole identifiers are matched: "int" is refused at "integer". cur_[n] is read only after n
    // bytes have matched, so it lies within the text or on its final 0.
    size_t n = strlen(id);
    if (strncmp(cur_, id, n) != 0 || IsIdChar(cur_[n]))
        return false;
    cur_ += n;
    AutoSkip();
    return true;
}

void CParser::ExpectId(const char* id)
{
    if (!TakeId(id))
        ThrowError(MissingText(id, int(strlen(id))));
}

void CParser::ExpectChar(char c)
{
    if (!IsChar(c))
        ThrowError(MissingText(&c, 1));
    TakeChar();
    AutoSkip();
}

void CParser::ExpectChars(char c1, char c2)
{
    const char expected[] = { c1, c2 };
    // Both bytes are compared before either is taken, so a failure leaves the cursor, and the
    // reported column, on the first.
    if (!(IsChar(c1) && c2 != 0 && cur_[1] == c2))
        ThrowError(MissingText(expected, 2));
    TakeChar();
    TakeChar();
    AutoSkip();
}

void CParser::ExpectChars(char c1, char c2, char c3)
{
    const char expected[] = { c1, c2, c3 };
    // A nonzero match at cur_[1] proves that the text goes on, so cur_[2] may be read.
    if (!(IsChar(c1) && c2 != 0 && cur_[1] == c2 && c3 != 0 && cur_[2] == c3))
        ThrowError(MissingText(expected, 3));
    TakeChar();
    TakeChar();
    TakeChar();
    AutoSkip();
}

String CParser::ReadId()
{
    if (!IsIdStart(*cur_))
        ThrowError("missing id");
    const char* begin = cur_;
    while (IsIdChar(*cur_))
        cur_++;
    String id(begin, cur_);
    AutoSkip();
    return id;
}

String CParser::ReadTypeName()
{
    if (!IsIdStart(*cur_))
        ThrowError("missing id");
    const char* begin = cur_;
    // Spaces and commas belong to the name only inside angle brackets: "Map<int, String> m" gives
    // "Map<int, String>", since the space before m comes at depth 0.
    int depth = 0;
    for (;; cur_++) {
        char c = *cur_;
        if (IsIdChar(c) || c == ':')
            continue;
        if (c == '<')
            depth++;
        else if (c == '>')
            depth--;
        else if (!((c == ' ' || c == ',') && depth > 0))
            break;
    }
    String name(begin, cur_);
    AutoSkip();
    return name;
}

// Newlines may lie between a sign and its digits, so the line and its start go back together with
// the cursor.
void CParser::ThrowAt(const TokenStart& token, const char* message)
{
    cur_ = token.cur;
    lineStart_ = token.lineStart;
    line_ = token.line;
    ThrowError(message);
}

bool CParser::BeginSignedNumber()
{
    bool negative = *cur_ == '-';
    if (negative || *cur_ == '+')
        cur_++;
    // SkipSpaces is called directly, so "- 5" reads as -5 even when skipping is turned off.
    if (byte(*cur_) < 33 || *cur_ == '/')
        SkipSpaces();
    if (!IsDecimal(*cur_))
        ThrowError("missing number");
    return negative;
}

// Overflow is an error at the start of the number (its sign included), which stays unconsumed.
int CParser::ReadInt()
{
    TokenStart token = Here();
    bool negative = BeginSignedNumber();
    unsigned limit = negative ? 2147483648u : 2147483647u;
    unsigned n = 0;
    while (IsDecimal(*cur_)) {
        unsigned digit = *cur_ - '0';
        // Tested before multiplying, so n cannot wrap: at n = 214748364 a positive number accepts
        // the digit 7 and refuses 8, while a negative one still accepts 8.
        if (n > (limit - digit) / 10)
            ThrowAt(token, "number is out of range");
        n = n * 10 + digit;
        cur_++;
    }
    AutoSkip();
    // Negated in 64 bits, because 2147483648 has no positive int.
    return negative ? int(-int64(n)) : int(n);
}

int CParser::ReadIntInRange(int min, int max)
{
    int n = ReadInt();
    if (n < min || n > max)
        ThrowError("number is out of range");
    return n;
}

uint64 CParser::ReadUnsigned(int base, uint64 max)
{
    TokenStart token = Here();
    if (unsigned(CharDigitValue(byte(*cur_))) >= unsigned(base))
        ThrowError("missing number");
    uint64 n = 0;
    for (;;) {
        unsigned digit = CharDigitValue(byte(*cur_));
        if (digit >= unsigned(base))
            break;
        // The builtins catch a wrap past 64 bits, max a tighter limit: with max 0xFFFFFFFF,
        // "100000000" in base 16 fails at its ninth digit.
        if (__builtin_mul_overflow(n, uint64(base), &n) || __builtin_add_overflow(n, uint64(digit), &n)
            || n > max)
            ThrowAt(token, "number is out of range");
        cur_++;
    }
    AutoSkip();
    return n;
}

int CParser::ReadNumber(int base)
{
    // The upper half of the range comes back negative: FFFFFFFF in base 16 gives -1.
    return int(dword(ReadUnsigned(base, 0xFFFFFFFFu)));
}

int64 CParser::ReadNumber64(int base)
{
    return int64(ReadUnsigned(base, ~uint64(0)));
}

double CParser::ReadDouble()
{
    TokenStart token = Here();
    bool negative = BeginSignedNumber();
    double n = 0;
    // A very long integer part grows to infinity instead of wrapping, and the finite test at the
    // end refuses it.
    while (IsDecimal(*cur_))
        n = n * 10 + (*cur_++ - '0');
    if (*cur_ == '.') {
        cur_++;
        AutoSkip();
        // Each fraction digit over an exact power of ten, so a short fraction is correctly rounded.
        double divisor = 1;
        while (IsDecimal(*cur_)) {
            divisor *= 10;
            n += (*cur_++ - '0') / divisor;
        }
    }
    if (*cur_ == 'e' || *cur_ == 'E') {
        cur_++;
        AutoSkip();
        bool negativeExponent = BeginSignedNumber();
        int exponent = 0;
        // Clamped at each digit so that the int cannot overflow: from 100000 one more digit
        // reaches at most 1000009 before it is cut back.
        while (IsDecimal(*cur_))
            exponent = std::min(exponent * 10 + (*cur_++ - '0'), EXPONENT_LIMIT);
        n = ScaleByPowerOfTen(n, negativeExponent ? -exponent : exponent);
    }
    if (!std::isfinite(n))
        ThrowAt(token, "number is out of range");
    AutoSkip();
    // The sign is applied last, so "-0" gives negative zero.
    return negative ? -n : n;
}

void CParser::ReadEscape(StringBuilder& out, bool checkEnd)
{
    // The two strings run in parallel: the index of a name picks its byte.
    static const char simpleNames[] = "abfnrtv";
    static const char simpleBytes[] = "\a\b\f\n\r\t\v";
    char c = *cur_;
    // The end is handled before strchr, which would find the terminating 0 of simpleNames as a
    // match.
    if (c == 0) {
        if (checkEnd)
            ThrowError("Unterminated string");
        return;
    }
    if (const char* simple = strchr(simpleNames, c)) {
        cur_++;
        out.Append(simpleBytes[simple - simpleNames]);
        return;
    }
    if (c == 'x') {
        cur_++;
        int value = 0;
        // At most three hex digits are taken and the low 8 bits kept: \x141 gives 0x41.
        for (int i = 0; i < 3 && IsHex(*cur_); i++)
            value = value * 16 + CharDigitValue(byte(*cur_++));
        out.Append(value & 255);
        return;
    }
    if (IsOctal(c)) {
        int value = 0;
        for (int i = 0; i < 3 && IsOctal(*cur_); i++)
            value = value * 8 + (*cur_++ - '0');
        // Three octal digits can exceed a byte: \501 is 321, which is cut to 65.
        out.Append(value & 255);
        return;
    }
    // Quotes, backslashes and other characters without a special meaning stand for themselves;
    // TakeChar also counts the line of an escaped newline.
    out.Append(TakeChar());
}

// The delimiters are taken with TakeChar, so that a '\n' delimiter counts its lines like any other.
void CParser::ReadLiteral(StringBuilder& out, byte delimiter, bool checkEnd)
{
    if (delimiter == 0 || byte(*cur_) != delimiter)
        ThrowError("missing string");
    TakeChar();
    for (;;) {
        char c = *cur_;
        // The delimiter is tested before the control bytes, or a '\n' delimiter would count as
        // content or as an error.
        if (byte(c) == delimiter) {
            TakeChar();
            return;
        }
        if ((signed char)c < 32) {
            if (checkEnd)
                ThrowError("Unterminated string");
            if (c == 0)
                return;
            // TakeChar keeps the line number right when the literal spans lines.
            out.Append(TakeChar());
            continue;
        }
        cur_++;
        if (c == '\\')
            ReadEscape(out, checkEnd);
        else
            out.Append(c);
    }
}

String CParser::ReadOneString(int delimiter, bool checkEnd)
{
    StringBuilder out;
    ReadLiteral(out, byte(delimiter), checkEnd);
    AutoSkip();
    return String(out);
}

String CParser::ReadStringJoined(int delimiter, bool checkEnd)
{
    StringBuilder out;
    // With skipping on, "ab" "cd" gives abcd; with it off, only literals that touch are joined.
    do {
        ReadLiteral(out, byte(delimiter), checkEnd);
        AutoSkip();
    } while (byte(delimiter) != 0 && byte(*cur_) == byte(delimiter));
    return String(out);
}

void CParser::SkipToken()
{
    char c = *cur_;
    if (IsDecimal(c))
        while (IsDecimal(*cur_))
            cur_++;
    else if (IsIdStart(c))
        while (IsIdChar(*cur_))
            cur_++;
    else if (c == '\"' || c == '\'')
        ReadStringJoined(c, false);
    else
        TakeChar();
    AutoSkip();
}

void CParser::ThrowError(const char* message)
{
    // The text comes out as in "a.txt(3,5): missing id". The cursor is left where it stands, so a
    // caller that catches the error can still ask for the position.
    String text = fileName_;
    text += Format("(%d,%d): ", line_, GetColumn(4));
    text += message;
    throw Error(text);
}

}
