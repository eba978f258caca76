// The coding routine on bytes: the program's own table of names beside the published rule, then
// cases worked out by hand from the routine's steps, one reason each.
#include "app/SoundexCode.h"

#include <gtest/gtest.h>

using Jov::String;

namespace {

struct CodeCase {
    const char* name;
    const char* code;
};

// The program's own table: where it differs from the published American Soundex, it keeps the
// program's code.
const CodeCase programTable[] = {
    {"Robert", "R163"},
    {"Tymczak", "T522"},
    {"Gutierrez", "G362"},
    {"BB", "B100"},
    {"BBB", "B100"},
    {"BBBB", "B110"},
    {"ACK", "A220"},
    {"Lloyd", "L430"},
    {"Pfister", "P123"},
    {"Ashcraft", "A226"},
    {"Jackson", "J222"},
    {"Tt", "T300"},
    {"Van Dyke", "V532"},
    {"123", "1000"},
    {"a", "A000"},
    {"  lee  ", "L000"},
};

const CodeCase derivedCases[] = {
    {"O'Brien", "O165"},             // an apostrophe between letters adds nothing
    {"Smith-Jones", "S532"},         // a hyphen adds nothing and breaks no repeat
    {"Van  Dyke", "V532"},           // the second space is a dropped repeat: D after it still counts
    {"BWB", "B100"},                 // W between the two B: the first byte never counts as previous
    {"BBWB", "B110"},                // W breaks the repeat, so the last B is coded again
    {"ABBB", "A110"},                // the third B follows a dropped repeat and counts again
    {"Allison", "A425"},             // a doubled letter after the first is coded once
    {"Mississippi", "M221"},         // every doubled S and P coded once, the vowels in between add nothing
    {"R2D2", "R300"},                // digits after the first byte add nothing
    {"A.B.C", "A120"},               // punctuation after the first byte adds nothing
    {"A--B", "A100"},                // a dropped repeat of a non-letter changes nothing
    {"\t\n\v\f\r Rob \r\n", "R100"}, // bytes 9-13 and 32 trimmed at both ends
    {"Ro\tb", "R100"},               // a tab inside the name is just another byte
    {"robert", "R163"},              // lower case is upper-cased first
    {"tYmCzAk", "T522"},             // mixed case too
    {"rr", "R600"},                  // the first byte is no previous byte, even in lower case
    {"Z", "Z000"},                   // one letter is padded with zeros
    {"7", "7000"},                   // one digit is the first character unchanged
    {"Abcdefghijklmnopqrstuvwxyz", "A123"},  // only the first four bytes are kept
    {"Wolfeschlegelsteinhausenbergerdorff", "W412"},
    {"\xC3\x89lan", "\xC3" "450"},   // a two-byte first character keeps only its first byte
    {"\xC3\xA9lan", "\xC3" "450"},   // its lower-case form upper-cases to the same first byte
    {"M\xC3\xBCller", "M460"},       // a later two-byte character adds nothing
    {"Br\xC3\xB8nd", "B653"},        // nor does one between letters
};

TEST(SoundexCode, CodesTheProgramsTableByBytes)
{
    for (const CodeCase& c : programTable)
        EXPECT_EQ(ComputeSoundexCode(c.name), c.code) << c.name;
}

TEST(SoundexCode, CodesNamesWorkedOutFromItsSteps)
{
    for (const CodeCase& c : derivedCases)
        EXPECT_EQ(ComputeSoundexCode(c.name), c.code) << c.name;
}

TEST(SoundexCode, NothingToShowForAnEmptyOrBlankName)
{
    for (const char* name : {"", " ", "   ", "\t\r\n", "\v\f "})
        EXPECT_TRUE(ComputeSoundexCode(name).IsEmpty()) << "[" << name << "]";
}

TEST(SoundexCode, LongNameGivesFourBytes)
{
    String name = "Q";
    for (int i = 0; i < 100000; i++)
        name += "XYZ"[i % 3];
    EXPECT_EQ(ComputeSoundexCode(name), "Q222");
}

TEST(SoundexCode, AnyFirstByteIsKeptAndPadded)
{
    for (int b = 1; b < 256; b++) {
        if ((b >= 9 && b <= 13) || b == 32)
            continue;
        String code = ComputeSoundexCode(String(b, 1));
        ASSERT_EQ(code.GetLength(), 4) << b;
        EXPECT_EQ(code.Mid(1), "000") << b;
    }
}

}
