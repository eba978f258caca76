// The translation modules, the lookup with its fallbacks and the caches of translated texts.
#include "Translate.h"

#include "foundation/Charset8.h"
#include "foundation/Heap.h"
#include "foundation/SmallArena.h"
#include "services/DateSettings.h"

#include <cstring>

namespace Jov {

int TranslationIdKey::KeyLength() const
{
    if (!text)
        return 0;
    const char* p = text;
    for (; *p; p++)
        if (p[0] == '\a' && p[1] != '\a')
            break;
    return int(p - text);
}

bool operator==(const TranslationIdKey& a, const TranslationIdKey& b)
{
    int n = a.KeyLength();
    return n == b.KeyLength() && (n == 0 || memcmp(a.text, b.text, n) == 0);
}

unsigned HashOf(const TranslationIdKey& key)
{
    return HashBytes(key.text, key.KeyLength());
}

namespace {

int currentLanguage = -1;
int translationLanguage = 0;

// Translate's results by key address (the literals it is called with live for the program).
struct TranslateCache {
    HashIndex<const char*> keys;
    Vector<const char*>    results;
};

TranslateCache& GetTranslateCache()
{
    static TranslateCache cache;
    return cache;
}

// Texts converted to a charset other than UTF-8, valid until the language changes.
SmallArena& TranslationArena()
{
    static SmallArena arena;
    return arena;
}

HashMap<String, String>& CachedTranslations()
{
    static HashMap<String, String> map;
    return map;
}

bool IsSeparator(char c) { return c == '\v' || c == '\a'; }

// The first lone separator of text, or null; a doubled separator is one character, not a separator.
const char* FindLoneSeparator(const char* text)
{
    for (const char* p = text; *p; p++) {
        if (!IsSeparator(*p))
            continue;
        if (p[1] == *p) {
            p++;
            continue;
        }
        return p;
    }
    return nullptr;
}

bool HasDoubledSeparator(const char* s)
{
    for (; *s; s++)
        if (IsSeparator(*s) && s[1] == *s)
            return true;
    return false;
}

// A permanent copy of s with every doubled separator collapsed to one; one copy per distinct
// text, so that repeated uncached lookups do not keep allocating.
const char* CollapseDoubledSeparators(const char* s)
{
    static HashMap<String, const char*> copies;
    String text(s);
    if (const char* const* found = copies.Lookup(text))
        return *found;
    char* copy = DuplicatePermanent(s);
    copies.Add(text, copy);
    char* out = copy;
    for (const char* p = s; *p; p++) {
        *out++ = *p;
        if (IsSeparator(*p) && p[1] == *p)
            p++;
    }
    *out = '\0';
    return copy;
}

// The entry of key for lang: its own country first, then any country of the same language.
LngEntry* FindLanguageEntry(const char* key, int lang)
{
    LngEntry* e = FindTranslationEntry(key, lang, LNG_MASK_COUNTRY);
    return e ? e : FindTranslationEntry(key, lang, LNG_MASK_LANGUAGE);
}

void ClearTranslateCaches()
{
    TranslateCache& cache = GetTranslateCache();
    cache.keys.Clear();
    cache.results.Clear();
    CachedTranslations().Clear();
}

}

Vector<TranslationModule*>& TranslationModules()
{
    static Vector<TranslationModule*> modules;
    return modules;
}

const char* FindLanguagePart(const char* text)
{
    if (!text)
        return text;
    const char* p = FindLoneSeparator(text);
    return p ? p + 1 : text;
}

const char* DefaultTextOf(const char* key)
{
    if (!key)
        return "";
    const char* text = FindLanguagePart(key);
    return HasDoubledSeparator(text) ? CollapseDoubledSeparators(text) : text;
}

void RegisterTranslationTable(const LngEntry* table, const char* name)
{
    TranslationModule* module = new TranslationModule;
    module->name = name;
    TranslationModules().Add(module);
    // Keys looked up before may now have a translation.
    ClearTranslateCaches();
    Vector<LngEntry>* entries = nullptr;
    for (const LngEntry* row = table; row && row->language != 0; row++) {
        if (row->language == 1) {
            if (!row->text) {
                entries = nullptr;
                continue;
            }
            entries = &module->map.GetAdd(TranslationIdKey(row->text));
            entries->Add(LngEntry{ LNG_ENGLISH_US, DefaultTextOf(row->text) });
            continue;
        }
        // Rows before the first key row belong to no key.
        if (entries && row->text && *row->text)
            entries->Add(LngEntry{ row->language, row->text });
    }
}

LngEntry* FindTranslationEntry(const char* key, int lang, int mask)
{
    for (TranslationModule* module : TranslationModules()) {
        Vector<LngEntry>* entries = module->map.Lookup(TranslationIdKey(key));
        if (!entries)
            continue;
        for (LngEntry& e : *entries)
            if ((e.language & mask) == (lang & mask))
                return &e;
    }
    return nullptr;
}

const char* Translate(const char* key)
{
    TranslateCache& cache = GetTranslateCache();
    int i = cache.keys.Find(key);
    if (i >= 0)
        return cache.results[i];
    int lang = translationLanguage;
    const char* result;
    LngEntry* e = FindLanguageEntry(key, lang);
    byte charset = LanguageCharset(lang);
    if (!e)
        result = DefaultTextOf(key);
    else if (charset == CHARSET_UTF8)
        result = e->text;
    else {
        String converted = ConvertCharset(charset, String(e->text), CHARSET_UTF8, CHARSET_UNMAPPABLE);
        int n = converted.GetLength() + 1;
        char* copy = static_cast<char*>(TranslationArena().Alloc(n));
        memcpy(copy, converted.Begin(), n);
        result = copy;
    }
    cache.keys.Add(key);
    cache.results.Add(result);
    return result;
}

String GetTranslation(int lang, const char* key)
{
    if (lang == 0)
        lang = translationLanguage;
    LngEntry* e = FindLanguageEntry(key, lang);
    if (!e)
        return String(DefaultTextOf(key));
    byte charset = LanguageCharset(lang);
    if (charset == CHARSET_UTF8)
        return String(e->text);
    return ConvertCharset(charset, String(e->text), CHARSET_UTF8, CHARSET_UNMAPPABLE);
}

String CachedTranslate(const char* key)
{
    HashMap<String, String>& map = CachedTranslations();
    String k(key);
    if (const String* found = map.Lookup(k))
        return *found;
    String text = GetTranslation(translationLanguage, key);
    map.Add(k, text);
    return text;
}

void SetTranslation(const char* key, int lang, const char* text, bool add)
{
    if (!key)
        return;
    byte charset = LanguageCharset(lang);
    String utf8 = charset == CHARSET_UTF8 ? String(text)
                                          : ConvertCharset(CHARSET_UTF8, String(text), charset, CHARSET_UNMAPPABLE);
    int stored = SetLanguageCharset(lang, CHARSET_UTF8);
    Vector<TranslationModule*>& modules = TranslationModules();
    // A cached result of this key would hide the new text; earlier results stay valid (the arena
    // is kept).
    ClearTranslateCaches();
    for (TranslationModule* module : modules) {
        Vector<LngEntry>* entries = module->map.Lookup(TranslationIdKey(key));
        if (!entries)
            continue;
        // Entries are matched by language and country, as the lookup matches them: every entry
        // text is UTF-8 whatever charset its code names, and the English entry of a compiled key
        // carries none, so an exact match would append an EN-US text that the lookup never reaches.
        for (LngEntry& e : *entries)
            if ((e.language & LNG_MASK_COUNTRY) == (stored & LNG_MASK_COUNTRY)) {
                e.text = DuplicatePermanent(utf8.Begin());
                return;
            }
        entries->Add(LngEntry{ stored, DuplicatePermanent(utf8.Begin()) });
        return;
    }
    if (!add)
        return;
    if (modules.IsEmpty())
        modules.Add(new TranslationModule);
    Vector<LngEntry>& entries = modules.Top()->map.Add(TranslationIdKey(DuplicatePermanent(key)));
    entries.Add(LngEntry{ stored, DuplicatePermanent(utf8.Begin()) });
}

int CurrentLanguage()
{
    return currentLanguage;
}

int TranslationLanguage()
{
    return translationLanguage;
}

void SelectLanguage(int lang)
{
    if (lang != 0) {
        currentLanguage = lang;
        SetDefaultCharset(byte((lang >> 20) & 0xFF ? (lang >> 20) & 0xFF : CHARSET_UTF8));
    }
    SetTranslationLanguage(lang);
}

void SetTranslationLanguage(int lang)
{
    translationLanguage = lang;
    TranslationArena().Clear();
    ClearTranslateCaches();
    SetDateFormat(Translate("date-format\a%2:02d/%3:02d/%1:4d"));
    SetDateScan(Translate("date-scan\amdy"));
    SetDateFilter(Translate("date-filter\aA/\a .-"));
}

HashIndex<int> TranslationLanguages()
{
    HashIndex<int> languages;
    for (TranslationModule* module : TranslationModules())
        for (int i = 0; i < module->map.GetCount(); i++)
            for (const LngEntry& e : module->map[i])
                languages.FindOrAdd(e.language);
    return languages;
}

// The core table is registered before anything runs, as a static initializer only registers.
static const bool coreTranslationsRegistered = (RegisterCoreTranslations(), true);

}
