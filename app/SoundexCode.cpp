#include "SoundexCode.h"

#include "foundation/CharClass.h"
#include "foundation/TextUtil.h"

using namespace Jov;

namespace {

// The digit of each letter group; H, W, Y, the vowels and every other byte have none.
const struct { const char* letters; char digit; } soundexGroups[] = {
    {"BFPV", '1'}, {"CGJKQSXZ", '2'}, {"DT", '3'}, {"L", '4'}, {"MN", '5'}, {"R", '6'},
};

struct DigitTable {
    char digit[256] = {};

    DigitTable()
    {
        for (const auto& g : soundexGroups)
            for (const char* p = g.letters; *p; p++)
                digit[byte(*p)] = g.digit;
    }
};

}

String ComputeSoundexCode(const String& name)
{
    static const DigitTable table;
    String s = ToUpper(TrimWhitespace(name), 0);
    if (s.IsEmpty())
        return String();
    String code(s.Begin(), 1);
    // The pending digit is emptied by every byte that is used and by every dropped repeat, so each
    // later byte adds its own group's digit or nothing. prev is -1 after a dropped repeat (and before
    // the second byte: the first byte never counts as previous), so the byte after a drop counts again.
    int prev = -1;
    for (int i = 1; i < s.GetLength() && code.GetLength() < 4; i++) {
        int ch = byte(s[i]);
        if (ch == prev) {
            prev = -1;
            continue;
        }
        prev = ch;
        if (table.digit[ch])
            code += table.digit[ch];
    }
    while (code.GetLength() < 4)
        code += '0';
    return code;
}
