// Wildcards and file-name masks.
#include "Path.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"

#include <cstring>

namespace Jov {

// Characters of 8-bit text in a single-byte charset: one byte each, folded through a table of the
// upper forms, rebuilt when the default charset changes.
struct ByteChars {
    const byte* upper;

    explicit ByteChars(int charset)
    {
        static byte table[256];
        static int tableCharset = -1;
        if (charset != tableCharset) {
            for (int c = 0; c < 256; c++) {
                int u = ToUpper(c, byte(charset));
                table[c] = byte(u >= 0 && u < 256 ? u : c);
            }
            tableCharset = charset;
        }
        upper = table;
    }
    int Next(const byte*& s) const { return upper[*s++]; }
};

// Characters of UTF-8 text, folded to their upper form. A byte that does not start a well-formed
// sequence stands for itself, as the raw-byte escape of the charset conversions.
struct Utf8Chars {
    static bool IsTail(byte c) { return (c & 0xC0) == 0x80; }

    int Next(const byte*& s) const
    {
        int c = *s;
        if (c < 0x80) {
            s++;
            return c >= 'a' && c <= 'z' ? c - 32 : c;
        }
        if (c >= 0xC2 && c <= 0xDF && IsTail(s[1])) {
            int code = (c & 0x1F) << 6 | (s[1] & 0x3F);
            s += 2;
            return ToUpper(code);
        }
        if (c >= 0xE0 && c <= 0xEF && IsTail(s[1]) && IsTail(s[2])) {
            int code = (c & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
            if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
                s += 3;
                return code;
            }
        }
        if (c >= 0xF0 && c <= 0xF4 && IsTail(s[1]) && IsTail(s[2]) && IsTail(s[3])) {
            int code = (c & 0x07) << 18 | (s[1] & 0x3F) << 12 | (s[2] & 0x3F) << 6 | (s[3] & 0x3F);
            if (code >= 0x10000 && code <= 0x10FFFF) {
                s += 4;
                return code;
            }
        }
        s++;
        return 0xEE00 + c;
    }
};

// The pattern [p, pend) against the NUL-terminated name, character by character. A run of '*'
// remembers where it stands; a mismatch after it retries with the star taking one more character of
// the name. Only the last star needs retrying (an earlier one can only take what the later one could),
// so the cost stays below pattern length x name length however many stars the pattern has. The
// pattern's own special characters are ASCII, so a character never reads past pend.
template <class Chars>
static bool MatchChars(const Chars& chars, const byte* p, const byte* pend, const byte* n)
{
    const byte* starPattern = nullptr;
    const byte* starName = nullptr;
    for (;;) {
        if (p < pend && *p == '*') {
            while (p < pend && *p == '*')
                p++;
            if (p == pend)
                return true;
            starPattern = p;
            starName = n;
            continue;
        }
        if (*n == 0)
            return p == pend;
        if (p < pend) {
            if (*p == '?') {
                p++;
                chars.Next(n);
                continue;
            }
            const byte* pnext = p;
            const byte* nnext = n;
            if (chars.Next(pnext) == chars.Next(nnext)) {
                p = pnext;
                n = nnext;
                continue;
            }
        }
        if (!starPattern)
            return false;
        p = starPattern;
        chars.Next(starName);
        n = starName;
    }
}

static bool MatchRange(const char* pattern, const char* pend, const char* name)
{
    const byte* p = reinterpret_cast<const byte*>(pattern);
    const byte* e = reinterpret_cast<const byte*>(pend);
    const byte* n = reinterpret_cast<const byte*>(name);
    int charset = ResolveCharset(CHARSET_DEFAULT);
    if (charset == CHARSET_UTF8)
        return MatchChars(Utf8Chars(), p, e, n);
    return MatchChars(ByteChars(charset), p, e, n);
}

bool MatchWildcard(const char* pattern, const char* name)
{
    if (!pattern)
        pattern = "";
    return MatchRange(pattern, pattern + strlen(pattern), name ? name : "");
}

static bool MatchMaskRange(const char* mask, const char* end, const char* name)
{
    const char* dot = static_cast<const char*>(memchr(mask, '.', end - mask));
    if (!dot)
        return MatchRange(mask, end, name);
    if (dot + 2 == end && dot[1] == '*')
        return MatchRange(mask, dot, name) || MatchRange(mask, end, name);
    if (dot + 1 == end)
        return !strchr(name, '.') && MatchRange(mask, dot, name);
    return MatchRange(mask, end, name);
}

bool MatchFileMask(const char* mask, const char* name)
{
    if (!mask)
        mask = "";
    return MatchMaskRange(mask, mask + strlen(mask), name ? name : "");
}

static bool IsMaskSeparator(char c)
{
    return c == ' ' || c == ',' || c == ';';
}

bool MatchesAnyFileMask(const char* masks, const char* name)
{
    if (!masks)
        masks = "";
    if (!name)
        name = "";
    const char* begin = masks;
    const char* s = masks;
    for (;;) {
        if (*s == '\0')
            return s > begin && MatchMaskRange(begin, s, name);
        if (!IsMaskSeparator(*s)) {
            s++;
            continue;
        }
        if (MatchMaskRange(begin, s, name))
            return true;
        while (IsMaskSeparator(*s))
            s++;
        begin = s;
    }
}

}
