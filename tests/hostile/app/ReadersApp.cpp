// "soundex-name": whatever a person types into the name field. Seeds are the names of the coding
// table with blank, punctuated, numeric, non-ASCII and 100,000-character names; the input goes
// through the coding routine as 8-bit text, and into a Velmor window's name field as UTF-16 code
// units (so lone surrogates come too) before Soundex::ComputeCode. The code must be empty exactly
// when the trimmed name is, else four bytes; the window's result label must keep its text, hold four
// bytes, or be empty (a code that starts with byte 0 ends at once as the label's C text; no key or
// paste puts that character into the field, whose filter rejects it).
#include "ReadersApp.h"

#include "app/Soundex.h"
#include "app/SoundexCode.h"

#include "foundation/TextUtil.h"

namespace JovHostile {

using namespace Jov;

namespace {

void NameSeeds(Vector<String>& seeds)
{
    for (const char* s : {"Robert", "Tymczak", "Gutierrez", "BBBB", "ACK", "Lloyd", "Pfister", "Ashcraft",
                          "Jackson", "Tt", "Van Dyke", "123", "a", "  lee  ", "", " \t\r\n", "O'Brien-Smith",
                          "M\xC3\xBCller", "\xC3\x89lan", "\xED\xA0\x80x"})
        seeds.Add(s);
    String units;
    for (wchar c : {wchar('Z'), wchar(0xD800), wchar('a'), wchar(0xDC00), wchar(0xDFFF), wchar('b')})
        units.AppendChars(reinterpret_cast<const char*>(&c), 2);
    seeds.Add(units);
    String big;
    for (int i = 0; i < 100000; i++)
        big += "Lloyd-"[i % 6];
    seeds.Add(big);
}

Soundex& Window()
{
    static Soundex window;
    return window;
}

bool RunName(const String& input)
{
    String code = ComputeSoundexCode(input);
    bool blank = TrimWhitespace(input).IsEmpty();
    if (code.IsEmpty() != blank || (!blank && code.GetLength() != 4))
        HostileFail("the coding routine gave neither nothing for a blank name nor four bytes");
    Soundex& w = Window();
    WString text;
    for (int i = 0; i + 1 < input.GetLength(); i += 2)
        text.AppendChar(byte(input[i]) | byte(input[i + 1]) << 8);
    w.name.SetText(text);
    w.soundexcode.SetText("keep");
    w.ComputeCode();
    String shown = w.soundexcode.GetText();
    if (shown != "keep" && shown.GetLength() != 4 && !shown.IsEmpty())
        HostileFail("the result label holds neither its old text, nor four bytes, nor nothing");
    return !code.IsEmpty();
}

const char* const nameTokens[] = {
    " ", "\t", "\r\n", "'", "-", ".", "0", "9", "HH", "WW", "BB", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
    "\xED\xA0\x80", "\x01\xD8", "\xFF\xDF", "\xFF", nullptr,
};

}

void AddAppReaders(Vector<Reader>& readers)
{
    readers.Add({"soundex-name", NameSeeds, RunName, nameTokens, 64});
}

}
