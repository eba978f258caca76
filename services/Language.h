// Language codes: an int packing four 5-bit letters ('A' = 1 ... 'Z' = 26; two for the language in
// bits 15-19 and 10-14, two for the country in bits 5-9 and 0-4) and a charset in bits 20-27
// (0 = none). EN-US is 178867. Unlike a locale name the code compares and hashes as a plain int.
#pragma once

#include "foundation/String.h"

namespace Jov {

// A language code is a plain int; the name says which ints are meant.
typedef int LanguageCode;

enum {
    LNG_ENGLISH_US   = 0x2BAB3,   // EN-US
    LNG_MASK_COUNTRY = 0xFFFFF,   // compares language and country
    LNG_MASK_LANGUAGE = 0xFFC00,  // compares the language only
};

// The code of four upper-case letters and a charset, for tables of languages.
constexpr int MakeLanguageCode(char l1, char l2, char c1, char c2, int charset = 0)
{
    return (charset & 0xFF) << 20 | (l1 - '@') << 15 | (l2 - '@') << 10 | (c1 - '@') << 5 | (c2 - '@');
}

// Bits 20-27 when they are not 0, else 255 (UTF-8).
byte LanguageCharset(int code);
int  SetLanguageCharset(int code, int charset);

// "EN-US", "CS-CZ UTF-8"; letters that are 0 are left out, the empty String for 0.
String LanguageCodeText(int code);
// Reads "EN-US", "en_us", "EN US" or "ENUS", optionally a space and a charset name; 0 for text
// that is no language code or a charset name that matches no charset.
int    ParseLanguageCode(const char* text);

}
