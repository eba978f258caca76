/*
 * Converts between 16-bit units and UTF-8 bytes by measuring first and writing second. ToUtf8 and
 * FromUtf8 size a builder from a counting pass and then fill it through a bare pointer without a
 * bounds check, so both passes must follow the same rules. EncodedSize mirrors the branches of
 * ToUtf8 for that reason, while FromUtf8 runs Decode twice with different callbacks. The strict
 * validator stands apart and accepts 4-byte sequences that Decode would split into escapes.
 */
#include "Utf8.h"

#include "StringBuilder.h"

namespace Jov {

namespace {

const int RAW_BYTE = 0xEE00;   // U+EE00 + b stands for the byte b

inline bool IsRawByte(unsigned u)      { return u >= 0xEE00 && u <= 0xEEFF; }
inline bool IsContinuation(unsigned b) { return (b & 0xC0) == 0x80; }

// The raw-byte test must come before the range tests: U+EEC3 lies above 0x7FF and would count as 3
// bytes, yet ToUtf8 writes it as the single byte C3.
inline int EncodedSize(unsigned u)
{
    if (u < 0x80 || IsRawByte(u))
        return 1;
    return u < 0x800 ? 2 : 3;
}

// Walks the bytes with the decoder's rules, handing each unit to put; returns the unit count.
template <class Put>
int Decode(const byte* s, int n, Put put)
{
    const byte* end = s + n;
    int count = 0;
    auto emit = [&](unsigned u) { put(u); count++; };
    while (s < end) {
        unsigned b = *s;
        if (b < 0x80) {
            emit(b);
            s++;
        }
        else if (b >= 0xC2 && b <= 0xDF) {
            if (end - s < 2) {
                emit(RAW_BYTE + b);
                s++;
                continue;
            }
            unsigned c = s[1];
            if (IsContinuation(c))
                emit((b & 0x1F) << 6 | (c & 0x3F));
            else {
                // A failed pair consumes both bytes as escapes, even when the second is ASCII: C3
                // 41 gives U+EEC3 U+EE41, which encodes back to C3 41.
                emit(RAW_BYTE + b);
                emit(RAW_BYTE + c);
            }
            s += 2;
        }
        else if (b >= 0xE0 && b <= 0xEF) {
            // A three-byte lead too close to the end turns the whole remainder into escapes, which
            // also ends the outer loop.
            if (end - s < 3) {
                for (; s < end; s++)
                    emit(RAW_BYTE + *s);
                continue;
            }
            unsigned c = s[1], d = s[2];
            // Computed before the continuation checks but used only after them. The floor of 0x800
            // rejects overlong forms such as E0 80 80. Values in the escape range are refused too:
            // EE B8 80 would give U+EE00, which encodes to the one byte 00, so its three bytes are
            // escaped separately to survive the round trip.
            unsigned u = (b & 0x0F) << 12 | (c & 0x3F) << 6 | (d & 0x3F);
            if (IsContinuation(c) && IsContinuation(d) && u >= 0x800 && !IsRawByte(u))
                emit(u);
            else {
                emit(RAW_BYTE + b);
                emit(RAW_BYTE + c);
                emit(RAW_BYTE + d);
            }
            s += 3;
        }
        else {
            // Stray continuation bytes, overlong leads C0/C1 and the 4-byte leads and beyond.
            emit(RAW_BYTE + b);
            s++;
        }
    }
    return count;
}

}

int Utf8ByteCount(const wchar* s, int n)
{
    int count = 0;
    for (int i = 0; i < n; i++)
        count += EncodedSize((word)s[i]);
    return count;
}

int Utf8ByteCount(const wchar* s)
{
    return Utf8ByteCount(s, WideLength(s));
}

String ToUtf8(const wchar* s, int n)
{
    StringBuilder b(Utf8ByteCount(s, n));
    char* p = b.Begin();
    // Worked example: U+20AC takes the last branch and becomes E2 82 AC. Surrogates go the same
    // way, three bytes for each unit.
    for (int i = 0; i < n; i++) {
        unsigned u = (word)s[i];
        if (u < 0x80)
            *p++ = (char)u;
        else if (u < 0x800) {
            *p++ = (char)(0xC0 | u >> 6);
            *p++ = (char)(0x80 | (u & 0x3F));
        }
        else if (IsRawByte(u))
            *p++ = (char)(u - RAW_BYTE);
        else {
            *p++ = (char)(0xE0 | u >> 12);
            *p++ = (char)(0x80 | (u >> 6 & 0x3F));
            *p++ = (char)(0x80 | (u & 0x3F));
        }
    }
    return String(b);
}

String ToUtf8(const wchar* s)
{
    return ToUtf8(s, WideLength(s));
}

String ToUtf8(const WString& s)
{
    return ToUtf8(s.Begin(), s.GetLength());
}

String ToUtf8(int code)
{
    wchar unit = (wchar)code;
    return ToUtf8(&unit, 1);
}

int Utf8Length(const char* s, int n)
{
    return Decode((const byte*)s, n, [](unsigned) {});
}

int Utf8Length(const char* s)
{
    return Utf8Length(s, SafeStrLen(s));
}

WString FromUtf8(const char* s, int n)
{
    WStringBuilder b(Utf8Length(s, n));
    wchar* p = b.Begin();
    Decode((const byte*)s, n, [&](unsigned u) { *p++ = (wchar)u; });
    return WString(b);
}

WString FromUtf8(const char* s)
{
    return FromUtf8(s, SafeStrLen(s));
}

WString FromUtf8(const String& s)
{
    return FromUtf8(s.Begin(), s.GetLength());
}

bool IsValidUtf8(const char* text, int n)
{
    const byte* s = (const byte*)text;
    const byte* end = s + n;
    while (s < end) {
        unsigned b = *s++;
        if (b < 0x80)
            continue;
        int more;
        unsigned value, lowest, highest;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            value = b & 0x1F;
            lowest = 0x80;
            highest = 0x7FF;
        }
        else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            value = b & 0x0F;
            lowest = 0x800;
            highest = 0xFFFF;
        }
        else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            value = b & 0x07;
            lowest = 0x10000;
            highest = 0x10FFFF;
        }
        else
            return false;
        // s is already past the lead byte, so only the continuation bytes are compared with what
        // is left.
        if (end - s < more)
            return false;
        for (int i = 0; i < more; i++) {
            if (!IsContinuation(s[i]))
                return false;
            value = value << 6 | (s[i] & 0x3F);
        }
        // The lower bound catches overlong forms that the lead byte alone lets through, such as E0
        // 80 80; the upper one stops F4 90 80 80, which works out to 0x110000.
        if (value < lowest || value > highest)
            return false;
        s += more;
    }
    return true;
}

bool IsValidUtf8(const String& s)
{
    return IsValidUtf8(s.Begin(), s.GetLength());
}

int WideLength(const wchar* s)
{
    if (!s)
        return 0;
    const wchar* p = s;
    while (*p)
        p++;
    return (int)(p - s);
}

}
