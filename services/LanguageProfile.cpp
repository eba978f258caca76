// Language profiles: building them from the known-language list and the locale data, the profile
// cache, number text with the profile's separators and the locale queries.
#include "LanguageProfile.h"

#include "LanguageProfileInternal.h"
#include "foundation/Charset8.h"
#include "foundation/CharClass.h"
#include "foundation/CodePage.h"
#include "foundation/Maps.h"
#include "foundation/NumberFormat.h"
#include "services/DateText.h"
#include "services/Language.h"
#include "services/SystemInfo.h"
#include "services/Translate.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace Jov {

// Set leaves an unknown language's functions alone, so these defaults give its profile something
// to call.
LanguageProfile::LanguageProfile() : collate(CollateText), indexLetter(IndexLetter) {}

const int* GetKnownLanguages()
{
    return KnownLanguageCodes();
}

int LookupKnownLanguage(int lang, String* english, String* native)
{
    // The charset bits are masked off, so a code finds its row whatever charset it carries.
    int code = lang & 0xFFFFF;
    const KnownLanguage* row = KnownLanguageList();
    // A row with code 0 ends the list. Code 0 therefore matches nothing, and a failed search
    // returns 0 with both output Strings untouched.
    for (; row->code; row++)
        if (row->code == code)
            break;
    if (!row->code)
        return 0;
    // The text: English name, TAB, native name, TAB, the LCID high byte first, NUL.
    const char* text = row->text;
    const char* tab1 = strchr(text, '\t');
    const char* tab2 = strchr(tab1 + 1, '\t');
    if (english)
        *english = String(text, tab1);
    if (native) {
        String utf8(tab1 + 1, tab2);
        byte charset = LanguageCharset(lang);
        *native = charset == CHARSET_UTF8 ? utf8 : ConvertCharset(charset, utf8, CHARSET_UTF8, CHARSET_UNMAPPABLE);
    }
    // The byte casts keep a char of 0x80 or more from being widened as a negative number. The
    // bytes 0x04 0x09 give 0x0409.
    return byte(tab2[1]) << 8 | byte(tab2[2]);
}

int LanguageLcid(int lang)
{
    return LookupKnownLanguage(lang, nullptr, nullptr);
}

// Fills the profile from the language list first, then from Windows. For an unknown language only
// the code is stored and the other fields keep their values.
void LanguageProfile::Set(int lang)
{
    language = lang;
    int lcid = LookupKnownLanguage(lang, &englishName, &nativeName);
    if (lcid == 0)
        return;
    // The whole code is compared, charset bits included; GetLanguageProfile passes a key without
    // them.
    bool chDigraph = lang == MakeLanguageCode('C', 'S', 'C', 'Z');
    collate = chDigraph ? CollateWithChDigraph : CollateText;
    indexLetter = chDigraph ? IndexLetterWithChDigraph : IndexLetter;
    thousandSeparator = GetLocaleText(lcid, LOCALE_STHOUSAND);
    decimalPoint = GetLocaleText(lcid, LOCALE_SDECIMAL);
    for (int i = 0; i < 12; i++) {
        // The locale constants for the twelve months are consecutive, so adding i selects the
        // month; the day constants below work the same way, starting with Monday.
        wMonthNames[i] = GetLocaleWText(lcid, LOCALE_SMONTHNAME1 + i);
        wShortMonthNames[i] = GetLocaleWText(lcid, LOCALE_SABBREVMONTHNAME1 + i);
        monthNames[i] = wMonthNames[i].ToNarrow();
        shortMonthNames[i] = wShortMonthNames[i].ToNarrow();
    }
    for (int i = 0; i < 7; i++) {
        wDayNames[i] = GetLocaleWText(lcid, LOCALE_SDAYNAME1 + i);
        wShortDayNames[i] = GetLocaleWText(lcid, LOCALE_SABBREVDAYNAME1 + i);
        dayNames[i] = wDayNames[i].ToNarrow();
        shortDayNames[i] = wShortDayNames[i].ToNarrow();
    }
}

// Copies everything before the first digit run to out, then that run with sep between groups of
// three counted from the right. The result points just past the run, so the caller handles what
// follows; without digits it points at the final NUL.
const char* GroupDigits(const char* s, String& out, const String& sep)
{
    const char* p = s;
    while (*p && !(*p >= '0' && *p <= '9'))
        p++;
    out.Append(s, int(p - s));
    const char* digits = p;
    while (*p >= '0' && *p <= '9')
        p++;
    int n = int(p - digits);
    if (n == 0)
        return p;
    // The first group takes 1 to 3 digits so that the remainder divides by three: 7 digits give 9
    // % 3 + 1 = 1, as in 1 234 567, and 6 digits give 3.
    int group = (n + 2) % 3 + 1;
    out.Append(digits, group);
    for (const char* q = digits + group; q < p; q += 3) {
        out.Append(sep);
        out.Append(q, 3);
    }
    return p;
}

String LanguageProfile::FormatDate(Date d) const
{
    return DatePatternText(d, datePattern, language);
}

String LanguageProfile::FormatTime(Time t) const
{
    return TimePatternText(t, timePattern);
}

String LanguageProfile::FormatNumber(double x, int digits, int flags, int expwidth) const
{
    if (x < -1e307)
        return String();
    String t = FormatDouble(x, digits, flags, expwidth);
    if (t.IsEmpty())
        return String();
    String out;
    // For "-1234.5" this copies the sign, groups 1234 and stops at the point. The fraction is then
    // copied without grouping.
    const char* p = GroupDigits(t.Begin(), out, thousandSeparator);
    if (*p == '.') {
        // A profile without a decimal point (an unknown language) would run the digits together.
        out.Append(decimalPoint.IsEmpty() ? String(".") : decimalPoint);
        const char* fraction = ++p;
        while (*p >= '0' && *p <= '9')
            p++;
        out.Append(fraction, int(p - fraction));
    }
    // What is left is an exponent, if there is one: its letter and sign are copied as the prefix
    // and its digits go through the same grouping.
    p = GroupDigits(p, out, thousandSeparator);
    out.Append(p);
    return out;
}

String LanguageProfile::FormatInt(int n) const
{
    if (n == INT_MIN)
        return String();
    String t = FormatIntDecimal(n);
    String out;
    const char* p = GroupDigits(t.Begin(), out, thousandSeparator);
    out.Append(p);
    return out;
}

String LanguageProfile::ToString() const
{
    auto name = [](const WString& w) { return FromUnicode(w.Begin(), w.GetLength(), 0, 31); };
    String s;
    s << "LANGUAGE={" << LanguageCodeText(language) << "}\n"
      << "ENGLISH_NAME={" << englishName << "}\nNATIVE_NAME={" << nativeName
      << "}\nTHOUSAND_SEPARATOR={" << thousandSeparator << "}\nDECIMAL_POINT={" << decimalPoint
      << "}\nMONTH_NAMES={\n";
    for (int i = 0; i < 12; i++)
        s << "    {" << name(wMonthNames[i]) << "} / {" << name(wShortMonthNames[i]) << "}\n";
    s << "}\nDAY_NAMES={\n";
    for (int i = 0; i < 7; i++)
        s << "    {" << name(wDayNames[i]) << "} / {" << name(wShortDayNames[i]) << "}\n";
    s << "}\n";
    return s;
}

namespace {

// The map is built on first use, so a profile can be requested even while other static objects are
// being initialized.
OwningHashMap<int, LanguageProfile>& LanguageProfileMap()
{
    static OwningHashMap<int, LanguageProfile> map;
    return map;
}

}

LanguageProfile& GetLanguageProfile(int lang)
{
    if (lang == 0)
        lang = CurrentLanguage();
    // Codes that differ only in charset share one profile. As LanguageCharset reads a missing
    // charset as UTF-8, a profile built here holds its native name in UTF-8.
    int key = SetLanguageCharset(lang, 0);
    OwningHashMap<int, LanguageProfile>& map = LanguageProfileMap();
    if (LanguageProfile* found = map.Lookup(key))
        return *found;
    // The entry is added before Set runs, so an unknown language is cached too and its list search
    // isn't repeated.
    LanguageProfile& profile = map.Add(key);
    profile.Set(key);
    return profile;
}

LanguageProfile& GetLanguageProfile()
{
    return GetLanguageProfile(0);
}

void SetLanguageProfile(int lang, const LanguageProfile& profile)
{
    if (lang == 0)
        lang = CurrentLanguage();
    LanguageProfileMap().GetAdd(lang) = profile;
}

String LanguageEnglishName(int lang)
{
    return GetLanguageProfile(lang).englishName;
}

String NativeLanguageName(int lang)
{
    return GetLanguageProfile(lang).nativeName;
}

String GetUserLocaleText(int lctype)
{
    char buffer[256];
    int n = GetLocaleInfoA(GetUserDefaultLCID(), lctype, buffer, 256);
    // The count from Windows includes the terminating NUL, hence n - 1; it is 0 on failure.
    return n > 0 ? String(buffer, n - 1) : String();
}

// Uses the wide function on NT systems when its pointer is available, and a failure there gives
// the empty String without trying the ANSI call. The ANSI call serves the remaining cases.
String GetLocaleText(int lcid, int lctype)
{
    if (IsWindowsNT()) {
        decltype(&::GetLocaleInfoW) get = Kernel32WideFunctions().GetLocaleInfoW;
        if (get) {
            wchar buffer[1000];
            return get(lcid, lctype, buffer, 1000) ? FromSystemWide(buffer) : String();
        }
    }
    char buffer[1000];
    return GetLocaleInfoA(lcid, lctype, buffer, 1000) ? FromSystemCodePage(String(buffer)) : String();
}

// Unlike GetLocaleText, this tries the ANSI call whenever the wide one fails, and returns the
// empty WString only when both do.
WString GetLocaleWText(int lcid, int lctype)
{
    wchar wbuffer[1000];
    if (GetLocaleInfoW(lcid, lctype, wbuffer, 1000))
        return WString(wbuffer);
    char buffer[1000];
    if (GetLocaleInfoA(lcid, lctype, buffer, 1000))
        return ToUnicode(String(buffer), CHARSET_DEFAULT);
    return WString();
}

// The language is worked out on the first call and kept, so a later change of the user's locale
// has no effect until the process restarts.
int GetSystemLanguage()
{
    static int language = [] {
        // The two ISO names are joined without a separator, as in "enUS", a form ParseLanguageCode
        // accepts. If either name is missing the parse gives 0 and EN-US is used.
        String pair = GetUserLocaleText(LOCALE_SISO639LANGNAME) + GetUserLocaleText(LOCALE_SISO3166CTRYNAME);
        int lang = ParseLanguageCode(pair.Begin());
        if (lang == 0)
            lang = LNG_ENGLISH_US;
        int codepage = atoi(GetUserLocaleText(LOCALE_IDEFAULTANSICODEPAGE).Begin());
        // Code pages 1250 to 1258 map to charsets 15 to 23, so 1252 gives 17. With another code
        // page the charset stays 0, which LanguageCharset reports as UTF-8.
        if (codepage >= 1250 && codepage <= 1258)
            lang = SetLanguageCharset(lang, codepage - 1235);
        return lang;
    }();
    return language;
}

}
