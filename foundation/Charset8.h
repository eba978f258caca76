// The registry of 8-bit charsets and the conversions of 8-bit text through their code tables.
// A charset is a one-byte number (0 the default, 1-88 the standard ones, 89 and up registered later,
// 253 to-ASCII as a destination, 255 UTF-8); unlike a C locale it is passed with every call. The
// buffer and single-character forms here take 8-bit charsets only: callers route UTF-8 themselves.
#pragma once

#include "Charset.h"
#include "HashIndex.h"

namespace Jov {

enum {
    CHARSET_UNMAPPABLE = 31,    // the byte (and table entry) of a character a charset lacks
    CHARSET_RAW_BYTE = 0xEE00,  // U+EE00 + b carries the raw byte b through 16-bit text
};

inline bool IsRawByteEscape(int code) { return (code & ~0xFF) == CHARSET_RAW_BYTE; }

// One registered charset: its code table (128 code points of bytes 0x80-0xFF, the caller's storage)
// and the reverse map, built on the first encoding into the charset.
struct CharsetTable {
    word*           table;
    byte*           pages[16];  // page k: the bytes of code points 128k..128k+127 (31: none)
    HashIndex<word> highCodes;  // code points from 2048 up that the table maps to
    Vector<byte>    highBytes;  // their bytes, parallel to highCodes

    explicit CharsetTable(word* t) : table(t), pages() {}

    void BuildReverseMap();
    // The byte of one 16-bit unit; 31 when the charset has none.
    int  Encode(int u)
    {
        if (!pages[0])
            BuildReverseMap();
        if (u < 2048)
            return pages[u >> 7][u & 127];
        if (IsRawByteEscape(u))
            return u & 0xFF;
        int i = highCodes.Find(word(u));
        return i < 0 ? int(CHARSET_UNMAPPABLE) : highBytes[i];
    }
    int  Decode(int b) const { return b < 0x80 ? b : table[b - 0x80]; }
};

// Registry and names.
int         RegisterCharset(const char* name, word* table);
int         RegisterCharsetVerbatim(const char* name, word* table);
void        RegisterStandardCharsets();
int         CharsetCount();
const char* CharsetName(byte charset);
int         CharsetByName(const char* name);

// One byte or unit of an 8-bit charset (the buffer forms are in Charset.h).
int ToUnicode(int b, byte charset);
int FromUnicode(int code, byte charset, int defchar);

// Symbol-face text (face 4) widens each byte by itself; other faces go through the charset.
WString ToUnicodeForFont(const char* s, int n, byte charset, int face);

// Bytes taken in little-endian pairs as 16-bit units, and back.
WString RawBytesToWide(const String& s);
String  WideToRawBytes(const WString& s);

// 8-bit to 8-bit; 253 as the destination gives the plain ASCII letters.
String ConvertCharset(byte to, const String& text, byte from, int defchar = CHARSET_UNMAPPABLE);
void   ConvertCharsetBytes(char* dst, byte to, const char* src, byte from, int n);

}
