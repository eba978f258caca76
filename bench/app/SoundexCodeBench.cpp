// The coding routine against the same steps written on the standard library and the C run time
// (std::string, toupper): the framework's trimming and default-charset upper-casing are the cost.
#include "Bench.h"

#include "app/SoundexCode.h"

#include <cctype>
#include <string>

namespace {

const char* const names[] = {
    "Robert", "Tymczak", "Gutierrez", "Pfister", "Ashcraft", "Jackson", "Van Dyke", "  lee  ",
    "Wolfeschlegelsteinhausenbergerdorff", "O'Brien", "Smith-Jones", "M\xC3\xBCller",
};
const int nameCount = int(sizeof(names) / sizeof(names[0]));

std::string StdSoundex(const std::string& name)
{
    // Bytes outside A to Z are never looked up, so the two UTF-8 bytes of the u-umlaut add nothing
    // and that name gives M460.
    static const char digits[] = "01230120022455012623010202";   // A..Z; 0 for no digit
    size_t b = 0, e = name.size();
    while (b < e && (name[b] == ' ' || (name[b] >= 9 && name[b] <= 13)))
        b++;
    // The test e > b stops this loop on a name of blanks alone, which leaves b equal to e and
    // returns the empty text.
    while (e > b && (name[e - 1] == ' ' || (name[e - 1] >= 9 && name[e - 1] <= 13)))
        e--;
    if (b == e)
        return std::string();
    std::string s;
    // The cast keeps bytes above 127 from reaching toupper as negative values, for which it is
    // undefined.
    for (size_t i = b; i < e; i++)
        s += char(toupper(static_cast<unsigned char>(name[i])));
    std::string code(1, s[0]);
    int  prev = -1;
    char digit = 0;
    for (size_t i = 1; i < s.size() && code.size() < 4; i++) {
        int ch = static_cast<unsigned char>(s[i]);
        if (ch == prev) {
            // -1 does two jobs: it skips the append below and, stored in prev, lets the next byte
            // count even if it is the same again. Gutierrez gives G, 3 for T, 6 for the first R,
            // nothing for the second, then 2 for Z: G362.
            ch = -1;
            digit = 0;
        }
        prev = ch;
        if (ch >= 'A' && ch <= 'Z' && digits[ch - 'A'] != '0')
            digit = digits[ch - 'A'];
        if (ch >= 0) {
            if (digit)
                code += digit;
            digit = 0;
        }
    }
    // Short codes are filled up with zeros: "  lee  " has no digit at all and becomes L000.
    code.resize(4, '0');
    return code;
}

}

JOV_BENCH(soundex)
{
    using namespace JovBench;
    const int rounds = 20000;
    std::string stdNames[nameCount];
    bool same = true;
    for (int i = 0; i < nameCount; i++) {
        stdNames[i] = names[i];
        // Comparing all codes before timing makes sure that both sides do the same job.
        same = same && ComputeSoundexCode(names[i]) == StdSoundex(stdNames[i]).c_str();
    }
    RequireWork(same, "both routines give every name the same code");
    double jov = NsPerOp(rounds * nameCount, [&] {
        for (int r = 0; r < rounds; r++)
            for (int i = 0; i < nameCount; i++)
                Keep(ComputeSoundexCode(names[i]));
    });
    double base = NsPerOp(rounds * nameCount, [&] {
        for (int r = 0; r < rounds; r++)
            for (int i = 0; i < nameCount; i++)
                Keep(StdSoundex(stdNames[i]));
    });
    Report("ComputeSoundexCode, 12 names", jov, "std::string", base);

    // The code is full after five bytes (Q, 2 for x, none for y, 2 for z, 2 for x: Q222), so the
    // time of this row goes almost wholly into trimming and upper-casing the rest.
    Jov::String longName = "Q";
    std::string stdLong = "Q";
    for (int i = 0; i < 100000; i++) {
        longName += "xyz"[i % 3];
        stdLong += "xyz"[i % 3];
    }
    RequireWork(ComputeSoundexCode(longName) == StdSoundex(stdLong).c_str(), "both routines give the long name the same code");
    // One operation is a whole name here, so the row shows nanoseconds per name, not per byte.
    jov = NsPerOp(100, [&] { for (int r = 0; r < 100; r++) Keep(ComputeSoundexCode(longName)); });
    base = NsPerOp(100, [&] { for (int r = 0; r < 100; r++) Keep(StdSoundex(stdLong)); });
    Report("ComputeSoundexCode, 100,001 bytes", jov, "std::string", base);
}
