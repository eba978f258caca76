// The library's texts are registered at start-up, each key with its English text and a text in
// every language the library ships. A translation must keep its key's markup: a lost "%s" shifts
// Format's arguments, a lost byte 1 or bracket breaks the QTF of a prompt, a lost '&' drops an
// access key, and a lost tab or line break merges a menu's key name or a list's choices.
#include "services/Translate.h"
#include "widgets/WidgetTextColumns.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Jov {
namespace {

TEST(WidgetTranslations, TheLibraryTextsAreRegisteredAtStartUp)
{
    int keys = 0;
    for (TranslationModule* m : TranslationModules())
        for (const char* key : { "(default)", "Select all", "Error writing file [* \1%s\1].", "&Print" })
            keys += m->map.Find(TranslationIdKey(key)) >= 0;
    EXPECT_EQ(keys, 4);
    EXPECT_STREQ(Translate("Select all"), "Select all");
    EXPECT_STREQ(Translate("Name\nExtension"), "Name\nExtension");
}

int Utf8(const char* code)
{
    return MakeLanguageCode(code[0], code[1], code[2], code[3], 255);
}

// Each language with its texts for "&Yes" and "Cancel", written here apart from the columns.
struct ShippedLanguage {
    const char* code;
    const char* yes;
    const char* cancel;
};

const ShippedLanguage shippedLanguages[] = {
    { "CAES", "&Sí", "Cancel·la" },
    { "CSCZ", "&Ano", "Storno" },
    { "DEDE", "&Ja", "Abbrechen" },
    { "ESES", "&Sí", "Cancelar" },
    { "FIFI", "&Kyllä", "Peruuta" },
    { "FRFR", "&Oui", "Annuler" },
    { "HUHU", "&Igen", "Mégse" },
    { "ITIT", "&Sì", "Annulla" },
    { "NLNL", "&Ja", "Annuleren" },
    { "PLPL", "&Tak", "Anuluj" },
    { "RORO", "&Da", "Anulare" },
    { "RURU", "&Да", "Отмена" },
    { "SKSK", "Án&o", "Zrušiť" },
    { "SRSP", "&Da", "Otkaži" },
    { "TRTR", "&Evet", "İptal" },
    { "ZHCN", "是(&Y)", "取消" },
    { "ZHTW", "是(&Y)", "取消" },
};

int Count(const char* text, const char* what)
{
    int n = 0;
    size_t step = strlen(what);
    for (const char* p = strstr(text, what); p; p = strstr(p + step, what))
        n++;
    return n;
}

TEST(WidgetTranslations, EveryTextOfEveryLanguageKeepsTheMarkupOfItsKey)
{
    const char* const markup[] = { "%", "%s", "%c", "\1", "\t", "\n", "[", "]", "&" };
    for (const ShippedLanguage& language : shippedLanguages)
        for (int k = 0; k < WIDGET_TEXT_COUNT; k++) {
            const char* key = widgetTextKeys[k];
            SCOPED_TRACE(testing::Message() << language.code << " \"" << key << "\"");
            const LngEntry* entry = FindTranslationEntry(key, Utf8(language.code), -1);
            ASSERT_NE(entry, nullptr);
            ASSERT_NE(entry->text, nullptr);
            EXPECT_STRNE(entry->text, "");
            for (const char* mark : markup)
                EXPECT_EQ(Count(entry->text, mark), Count(key, mark)) << "count of \"" << mark << "\" in \"" << entry->text << "\"";
        }
}

// Restores the translation language when a check fails half-way through the languages.
struct TranslationLanguageGuard {
    int saved = TranslationLanguage();
    ~TranslationLanguageGuard() { SetTranslationLanguage(saved); }
};

TEST(WidgetTranslations, TranslateAnswersInEachShippedLanguage)
{
    TranslationLanguageGuard guard;
    for (const ShippedLanguage& language : shippedLanguages) {
        SCOPED_TRACE(language.code);
        SetTranslationLanguage(Utf8(language.code));
        EXPECT_STREQ(Translate("&Yes"), language.yes);
        EXPECT_STREQ(Translate("Cancel"), language.cancel);
    }
}

TEST(WidgetTranslations, TheEnglishTextsReturnWithTheLanguageRestored)
{
    {
        TranslationLanguageGuard guard;
        SetTranslationLanguage(Utf8("DEDE"));
        ASSERT_STREQ(Translate("Select all"), "Alles auswählen");
    }
    EXPECT_STREQ(Translate("Select all"), "Select all");
    EXPECT_STREQ(Translate("Delete %s\tDelete"), "Delete %s\tDelete");
}

} // namespace
} // namespace Jov
