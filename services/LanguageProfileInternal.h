// The compiled list of known languages shared by the profile code and its data file.
#pragma once

namespace Jov {

// A language code without charset and the text: English name, TAB, native name (UTF-8), TAB, the
// Windows LCID as two bytes, high byte first. The list ends with a row whose code is 0.
struct KnownLanguage {
    int         code;
    const char* text;
};

const KnownLanguage* KnownLanguageList();
// The codes of the list alone, zero-terminated.
const int*           KnownLanguageCodes();

}
