// Translation of the texts shown to the user. Every such text is written as an English key and
// passed through Translate, which looks it up in the registered translation modules (compiled
// tables and loaded ".tr" files) for the translation language, falling back to any country of the
// same language and then to the English text inside the key. Keys are matched by content up to
// their id part (see TranslationIdKey); Translate also caches by the key's address.
#pragma once

#include "foundation/Maps.h"
#include "services/Language.h"

namespace Jov {

// A translation key text, compared and hashed by its part before the first '\a' (byte 7) that is
// not followed by another '\a': of a run of k '\a' bytes the first k - 1 belong to the key, and
// the context after the end marker is ignored. The text is borrowed, not copied; null reads as "".
struct TranslationIdKey {
    const char* text;

    TranslationIdKey(const char* text = nullptr) : text(text) {}
    // Length of the part that counts.
    int KeyLength() const;
};

bool     operator==(const TranslationIdKey& a, const TranslationIdKey& b);
inline bool operator!=(const TranslationIdKey& a, const TranslationIdKey& b) { return !(a == b); }
unsigned HashOf(const TranslationIdKey& key);

// One row of a compiled table and one stored translation: a language code (in a table, 1 starts
// a key whose text is the key, 0 ends the table) and a UTF-8 text that is never freed.
struct LngEntry {
    int         language;
    const char* text;
};

// A named group of translations (the compiled tables have no name); keys map to their entries.
struct TranslationModule {
    String                                    name;
    HashMap<TranslationIdKey, Vector<LngEntry>> map;
};

// Every module in registration order; they live until the program ends.
Vector<TranslationModule*>& TranslationModules();

// Adds a module filled from a compiled table; null name gives the empty name. Each key gets its
// EN-US entry (the English text of the key) first.
void RegisterTranslationTable(const LngEntry* table, const char* name = nullptr);
// One language of a compiled table kept as columns: texts[k] is the text of the k-th key.
struct TranslationColumn {
    int                language;
    const char* const* texts;
};

// The row table of keys and their columns: {1, key} followed by the key's text in each column,
// ended by {0, null}; built into permanent memory, as a compiled table lives for the program.
const LngEntry* BuildTranslationTable(const char* const* keys, int keyCount, const TranslationColumn* columns, int columnCount);

// The tables compiled into the core and the widget core's key names; each is meant to be
// registered once by a static initializer.
void RegisterCoreTranslations();
void RegisterKeyNameTranslations();

// The text of key in the translation language; valid until the next SetTranslationLanguage.
const char* Translate(const char* key);
// The text of key in lang (0: the translation language), uncached, in the language's charset.
String      GetTranslation(int lang, const char* key);
// GetTranslation in the translation language, remembered per key text.
String      CachedTranslate(const char* key);
// Stores text (in the charset of lang) as the translation of key into lang, replacing the text of
// the key's entry for the same language and country (whatever its charset) in the first module
// that has the key; adds the key to the last module when no module has it and add is set.
void        SetTranslation(const char* key, int lang, const char* text, bool add);
// The first entry of key whose language equals lang under mask, modules in registration order.
LngEntry*   FindTranslationEntry(const char* key, int lang, int mask);

// The English text of a key: after the first lone '\v' or '\a' (doubled ones collapsed), or the
// whole key.
const char* DefaultTextOf(const char* key);
// Just past the first lone '\v' or '\a' of text, or text itself.
const char* FindLanguagePart(const char* text);

// The current language, initially -1.
int  CurrentLanguage();
// Makes lang (when not 0) the current language and its charset the default charset; always sets
// the translation language.
void SelectLanguage(int lang);
// The language of Translate, initially 0 (none).
int  TranslationLanguage();
// Sets the translation language, empties the caches and reloads the date settings.
void SetTranslationLanguage(int lang);

// Every language code of every module's entries, each once, in order of first occurrence.
HashIndex<int> TranslationLanguages();

}
