/*
 * Converts language codes between their packed int form and text, and reads or replaces their
 * charset bits. ParseLanguageCode packs the letters first and lets SetLanguageCharset add the
 * charset, so LanguageCodeText can take both apart again by the same shifts. The functions keep no
 * state, and text that can't be parsed gives 0.
 */
#include "Language.h"

#include "foundation/Charset8.h"

#include <cstring>

namespace Jov {

byte LanguageCharset(int code)
{
    int charset = (code >> 20) & 0xFF;
    return charset ? byte(charset) : byte(CHARSET_UTF8);
}

int SetLanguageCharset(int code, int charset)
{
    return (charset & 0xFF) << 20 | (code & 0xFFFFF);
}

String LanguageCodeText(int code)
{
    String out;
    auto letter = [&](int shift) {
        int c = (code >> shift) & 31;
        if (c)
            out += char(c | 0x40);
    };
    letter(15);
    letter(10);
    if ((code >> 5) & 31) {
        out += '-';
        letter(5);
        letter(0);
    }
    int charset = (code >> 20) & 0xFF;
    if (charset) {
        out += ' ';
        out += CharsetName(byte(charset));
    }
    return out;
}

namespace {

// The letter value of an ASCII letter, 0 for anything else.
int LetterValue(char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 1;
    return 0;
}

}

int ParseLanguageCode(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    int l1 = LetterValue(p[0]);
    if (!l1)
        return 0;
    int l2 = LetterValue(p[1]);
    if (!l2)
        return 0;
    p += 2;
    // Skips at most one separator, whatever character it is. The test of *p keeps p on the
    // terminating NUL of a text like "EN", which then fails at the third letter.
    if (*p && !LetterValue(*p))
        p++;
    int l3 = LetterValue(p[0]);
    if (!l3)
        return 0;
    int l4 = LetterValue(p[1]);
    if (!l4)
        return 0;
    p += 2;
    int code = l1 << 15 | l2 << 10 | l3 << 5 | l4;
    const char* space = strchr(p, ' ');
    if (!space)
        return code;
    int charset = CharsetByName(space + 1);
    if (charset < 1)
        return 0;
    return SetLanguageCharset(code, charset);
}

}
