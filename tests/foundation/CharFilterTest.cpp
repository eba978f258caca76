/*
 * Pins down the character filters, functions that take a character code as an int and return the
 * code to keep, possibly changed, or 0 to reject it. A table drives the filters one character at a
 * time, and IsWordChar, a plain yes-or-no test, is checked apart. The later tests hand the same
 * filters to FilterText and FilterTextWhile, which run them over narrow and wide strings and
 * differ in what a rejected character does: the first skips it, the second ends there. Both write
 * the filter's result, so a filter can convert text as well as select it.
 */
#include "foundation/CharFilter.h"
#include "foundation/TextSplit.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// For each filter, characters with the result expected of it.
struct FilterCase { const char* name; CharFilter filter; int c; int result; };
// Rows sit on both sides of a filter's limits, so a shifted bound fails: Latin1 rejects 31 and 256
// but keeps 32 and 255. Where the last two columns differ and the result is not 0, the filter
// rewrites the character, as RealNumber turns ',' into '.'.
const FilterCase filterCases[] = {
    { "AsciiLetter",    AsciiLetterFilter,    'a',    'a'    },
    { "AsciiLetter",    AsciiLetterFilter,    'Z',    'Z'    },
    { "AsciiLetter",    AsciiLetterFilter,    '1',    0      },
    { "AsciiLetter",    AsciiLetterFilter,    0xE9,   0      },
    { "Digit",          DigitFilter,          '0',    '0'    },
    { "Digit",          DigitFilter,          '9',    '9'    },
    { "Digit",          DigitFilter,          '+',    0      },
    { "Integer",        IntegerFilter,        '+',    '+'    },
    { "Integer",        IntegerFilter,        '-',    '-'    },
    { "Integer",        IntegerFilter,        '5',    '5'    },
    { "Integer",        IntegerFilter,        '.',    0      },
    { "RealNumber",     RealNumberFilter,     ',',    '.'    },
    { "RealNumber",     RealNumberFilter,     'e',    'E'    },
    { "RealNumber",     RealNumberFilter,     'E',    'E'    },
    { "RealNumber",     RealNumberFilter,     '.',    '.'    },
    { "RealNumber",     RealNumberFilter,     '-',    '-'    },
    { "RealNumber",     RealNumberFilter,     '7',    '7'    },
    { "RealNumber",     RealNumberFilter,     'x',    0      },
    { "Latin1",         Latin1Filter,         31,     0      },
    { "Latin1",         Latin1Filter,         32,     32     },
    { "Latin1",         Latin1Filter,         255,    255    },
    { "Latin1",         Latin1Filter,         256,    0      },
    { "PrintableAscii", PrintableAsciiFilter, 31,     0      },
    { "PrintableAscii", PrintableAsciiFilter, 127,    127    },
    { "PrintableAscii", PrintableAsciiFilter, 128,    0      },
    { "Bmp",            BmpFilter,            31,     0      },
    { "Bmp",            BmpFilter,            0xFFFF, 0xFFFF },
    { "Bmp",            BmpFilter,            0x10000, 0     },
    { "TextChar",       TextCharFilter,       9,      0      },
    { "TextChar",       TextCharFilter,       32,     32     },
    { "TextChar",       TextCharFilter,       0x0410, 0x0410 },
    { "TextChar",       TextCharFilter,       0xFFFF, 0xFFFF },
    { "TextChar",       TextCharFilter,       0x10000, 0     },
    { "NoControl",      NoControlFilter,      10,     0      },
    { "NoControl",      NoControlFilter,      31,     0      },
    { "NoControl",      NoControlFilter,      32,     32     },
    { "NoControl",      NoControlFilter,      0x0100, 0x0100 },   // letters whose low byte is below 32
    { "NoControl",      NoControlFilter,      0x011F, 0x011F },
    { "NoControl",      NoControlFilter,      0x0410, 0x0410 },   // Cyrillic A
    { "NoControl",      NoControlFilter,      0x041F, 0x041F },   // Cyrillic PE
    { "Whitespace",     WhitespaceFilter,     9,      9      },
    { "Whitespace",     WhitespaceFilter,     13,     13     },
    { "Whitespace",     WhitespaceFilter,     32,     32     },
    { "Whitespace",     WhitespaceFilter,     8,      0      },
    { "Whitespace",     WhitespaceFilter,     'a',    0      },
    { "NonWhitespace",  NonWhitespaceFilter,  'a',    'a'    },
    { "NonWhitespace",  NonWhitespaceFilter,  11,     0      },
    { "NonWhitespace",  NonWhitespaceFilter,  14,     14     },
    { "LineBreak",      LineBreakFilter,      10,     10     },
    { "LineBreak",      LineBreakFilter,      13,     13     },
    { "LineBreak",      LineBreakFilter,      9,      0      },
    { "NoLineBreak",    NoLineBreakFilter,    10,     0      },
    { "NoLineBreak",    NoLineBreakFilter,    13,     0      },
    { "NoLineBreak",    NoLineBreakFilter,    9,      9      },
    { "LowerCase",      LowerCaseFilter,      'A',    'a'    },
    { "LowerCase",      LowerCaseFilter,      'a',    'a'    },
    { "LowerCase",      LowerCaseFilter,      '1',    0      },
    { "LowerCase",      LowerCaseFilter,      0xC9,   0      },
    { "UpperCase",      UpperCaseFilter,      'q',    'Q'    },
    { "UpperCase",      UpperCaseFilter,      'Q',    'Q'    },
    { "UpperCase",      UpperCaseFilter,      '_',    0      },
    { "LowerAlnum",     LowerAlnumFilter,     'T',    't'    },
    { "LowerAlnum",     LowerAlnumFilter,     't',    't'    },
    { "LowerAlnum",     LowerAlnumFilter,     '3',    '3'    },
    { "LowerAlnum",     LowerAlnumFilter,     ' ',    0      },
    { "Unmappable",     UnmappableToUnderscore, 31,   '_'    },
    { "Unmappable",     UnmappableToUnderscore, 'x',  'x'    },
    { "Unmappable",     UnmappableToUnderscore, 0x0410, 0x0410 },
};

TEST(CharFilter, EachFilterPassesChangesOrRejects)
{
    // The character is held as an int, so a failure prints its number, such as 1040 for 0x0410,
    // and the loop goes on to the next row.
    for (const FilterCase& c : filterCases)
        EXPECT_EQ(c.filter(c.c), c.result) << c.name << " of " << c.c;
}

TEST(CharFilter, IsWordCharTakesLettersDigitsAndUnderscore)
{
    EXPECT_TRUE(IsWordChar('a'));
    EXPECT_TRUE(IsWordChar('7'));
    EXPECT_TRUE(IsWordChar('_'));
    EXPECT_TRUE(IsWordChar(0xE9));      // a letter beyond ASCII
    EXPECT_TRUE(IsWordChar(0x0416));
    EXPECT_FALSE(IsWordChar(' '));
    EXPECT_FALSE(IsWordChar('-'));
    EXPECT_FALSE(IsWordChar(0x4E00));   // no letters from U+0800 up
}

TEST(FilterText, SkipsRejectedCharacters)
{
    // The digits after a rejected letter or comma are still reached; FilterTextWhile would stop at
    // the first character here and give an empty string.
    EXPECT_EQ(FilterText("a1b2,c3", DigitFilter), "123");
    EXPECT_EQ(FilterText("1,5e3", RealNumberFilter), "1.5E3");
    EXPECT_EQ(FilterText("", DigitFilter), "");
    // Read as a signed char, 0xE9 would reach the filter as -23 instead of 233. The literal is
    // split because a hex escape takes in the hex digits that follow it, and 'b' is one.
    EXPECT_EQ(FilterText("a\xE9" "b", Latin1Filter), "a\xE9" "b");   // bytes are taken unsigned
    // U+0001 is dropped while U+0410, whose low byte is 0x10, stays: the wide form hands the
    // filter whole code units.
    EXPECT_TRUE(FilterText(L"a\x0410\x0001" L"b", NoControlFilter) == WString(L"a\x0410" L"b"));
    EXPECT_TRUE(FilterText(L"AbC", LowerCaseFilter) == WString(L"abc"));
}

TEST(FilterText, WhileStopsAtFirstRejectedCharacter)
{
    // The digits 456 would pass the filter too, but they lie behind the rejected 'a'.
    EXPECT_EQ(FilterTextWhile("123abc456", DigitFilter), "123");
    EXPECT_EQ(FilterTextWhile("abc", DigitFilter), "");
    // The prefix comes back converted, not as it stood in the input: A and B are lowered, c is
    // kept, and 1 ends it.
    EXPECT_EQ(FilterTextWhile("ABc1", LowerCaseFilter), "abc");
    EXPECT_EQ(FilterTextWhile("\xE9\xE9x", Latin1Filter), "\xE9\xE9x");
    // U+0663 is a digit in Unicode but not in ASCII, so DigitFilter rejects it and the 4 behind it
    // is not reached.
    EXPECT_TRUE(FilterTextWhile(L"12\x0663" L"4", DigitFilter) == WString(L"12"));
    EXPECT_TRUE(FilterTextWhile(L"\x0410\x0411\n", NoLineBreakFilter) == WString(L"\x0410\x0411"));
}

}
