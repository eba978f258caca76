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
    // prev and ch stand for one-byte texts; -1 is the empty text, which a dropped repeat leaves
    // behind so that the byte after it counts again.
    int  prev = -1;
    char digit = 0;
    for (int i = 1; i < s.GetLength(); i++) {
        int ch = byte(s[i]);
        if (ch == prev) {
            ch = -1;
            digit = 0;
        }
        prev = ch;
        if (ch >= 0 && table.digit[ch])
            digit = table.digit[ch];
        if (ch >= 0) {
            if (digit)
                code += digit;
            digit = 0;
        }
        // Only the first four bytes are shown, and later bytes only append.
        if (code.GetLength() >= 4)
            break;
    }
    while (code.GetLength() < 4)
        code += '0';
    return code;
}
