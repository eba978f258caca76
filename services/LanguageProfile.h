// LanguageProfile: what the system knows about one language for formatting and ordering text:
// names, separators, month and day names and the collation and index-letter functions. Profiles
// are built on first request from the compiled list of known languages and the Windows locale data,
// then cached per language for the life of the program (unlike a C locale, nothing is global state
// beyond that cache, and the language is passed to each call).
#pragma once

#include "foundation/String.h"
#include "foundation/WString.h"
#include "services/Date.h"

namespace Jov {

typedef int     (*CollateFn)(const wchar* a, int an, const wchar* b, int bn);
typedef WString (*IndexLetterFn)(const wchar* s);

struct LanguageProfile {
    int     language = 0;            // the code it was built for, charset bits cleared
    String  englishName;
    String  nativeName;              // UTF-8, as stored in the list
    String  thousandSeparator;
    String  decimalPoint;
    String  datePattern;
    String  timePattern;
    // In the default charset, unmappable characters as 31; days run Monday to Sunday.
    String  monthNames[12];
    String  shortMonthNames[12];
    String  dayNames[7];
    String  shortDayNames[7];
    CollateFn     collate;
    IndexLetterFn indexLetter;
    WString wMonthNames[12];
    WString wShortMonthNames[12];
    WString wDayNames[7];
    WString wShortDayNames[7];

    // Every text empty, CollateText and IndexLetter.
    LanguageProfile();

    // Fills the profile from the known-language list and the locale data; a language that is not
    // in the list leaves every field but the code as it was.
    void   Set(int lang);
    // The date and time through the profile's patterns; an empty pattern gives the standard text.
    String FormatDate(Date d) const;
    String FormatTime(Time t) const;
    // Number text with the profile's thousands separator and decimal point ("." when the profile
    // has none); the empty String for Null.
    String FormatNumber(double x, int digits, int flags, int expwidth) const;
    String FormatInt(int n) const;
    // The "LANGUAGE={...}" text form with the names and the month and day lists.
    String ToString() const;
};

// The zero-terminated list of the known language codes.
const int* GetKnownLanguages();
// The LCID of the first known row of lang (charset ignored), 0 when unknown; fills the English
// name and the native name (in the charset of lang) when asked for.
int  LookupKnownLanguage(int lang, String* english, String* native);
int  LanguageLcid(int lang);

// The cached profile of lang (0: the current language); charset bits are ignored.
LanguageProfile& GetLanguageProfile(int lang);
LanguageProfile& GetLanguageProfile();
// Stores a copy under lang (0: the current language), charset bits included.
void   SetLanguageProfile(int lang, const LanguageProfile& profile);
String LanguageEnglishName(int lang);
String NativeLanguageName(int lang);

// Appends to out the characters before the first digit, then the run of digits grouped by three
// with sep between groups; returns the position after the run (or where no digit followed).
const char* GroupDigits(const char* s, String& out, const String& sep);

// Locale queries; a failed call gives the empty text.
String  GetUserLocaleText(int lctype);
String  GetLocaleText(int lcid, int lctype);
WString GetLocaleWText(int lcid, int lctype);
// The user's language with its ANSI charset (windows-1250 to 1258), computed once; EN-US when
// the locale names none.
int     GetSystemLanguage();

}
