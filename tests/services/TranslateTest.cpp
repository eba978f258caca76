/*
 * Checks how a key is turned into the text shown: it is looked up in the registered translation
 * modules for the current language, and where no entry fits, the English text after the key's
 * separator is used. A key is written as a context and \v, or an id and \a, before that text. Most
 * tests share a fixture that saves and restores the module list, since registering tables and
 * setting translations change process-wide state. Several of them translate a key before changing
 * the language or an entry, to show that cached texts do not outlive the change.
 */
#include "services/Translate.h"

#include "foundation/Charset8.h"
#include "services/DateSettings.h"
#include "services/Exc.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

using namespace Jov;

namespace {

const int EN_US = 178867;
const int EN_GB = MakeLanguageCode('E', 'N', 'G', 'B');
const int DE_DE = MakeLanguageCode('D', 'E', 'D', 'E', 255);
const int DE_CH = MakeLanguageCode('D', 'E', 'C', 'H', 255);
const int DE_AT = MakeLanguageCode('D', 'E', 'A', 'T', 255);
const int CS_CZ = MakeLanguageCode('C', 'S', 'C', 'Z', 255);
const int HU_HU = MakeLanguageCode('H', 'U', 'H', 'U', 255);

typedef HashMap<TranslationIdKey, Vector<LngEntry>> EntryMap;

// Each test starts and ends without a translation language and leaves the translation modules as
// it found them: modules it registers are dropped and the entries of the others restored, so that
// the tests pass in any order.
class Translation : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (TranslationModule* m : TranslationModules()) {
            modules_.Add(m);
            // maps_[i] holds the entries of modules_[i]; TearDown depends on the two lists staying
            // parallel.
            maps_.Add(EntryMap(m->map, 0));
        }
        SetTranslationLanguage(0);
    }
    void TearDown() override
    {
        Vector<TranslationModule*>& modules = TranslationModules();
        // Modules the test registered are found only through this list, so they are deleted before
        // it is cleared. It is then rebuilt in the old order, which matters because tests take the
        // core table from index 0.
        for (TranslationModule* m : modules)
            if (FindInVector(modules_, m) < 0)
                delete m;
        modules.Clear();
        for (int i = 0; i < modules_.GetCount(); i++) {
            modules_[i]->map = maps_[i];
            modules.Add(modules_[i]);
        }
        // Also empties the caches, which may point at the dropped entries.
        SetTranslationLanguage(0);
    }

    Vector<TranslationModule*> modules_;
    Vector<EntryMap>           maps_;
};

// A table of this test file's own keys, registered under a name by the tests that use it.
const LngEntry probeTable[] = {
    { DE_DE, "before any key" },          // belongs to no key: ignored
    { 1, "probe\vColor" },
    { DE_DE, "Farbe" },
    { DE_CH, "Farbe (CH)" },
    { 1, "probe\vEmpty" },
    { DE_DE, "" },                        // empty and null texts add no entry
    { DE_CH, nullptr },
    { 1, "probe-id\aOriginal text" },
    { DE_DE, "Ursprungstext" },
    { 0, nullptr },
};

// Looks for the name first, so a second call within a test returns the module already registered,
// with any changes made to it. A new module goes to the end of the list, which is why Top() gives
// it.
TranslationModule* ProbeModule()
{
    for (TranslationModule* m : TranslationModules())
        if (m->name == "probe")
            return m;
    RegisterTranslationTable(probeTable, "probe");
    return TranslationModules().Top();
}

}

TEST(TranslationIdKey, OnlyThePartBeforeTheFirstLoneBellCounts)
{
    // The cases fit one rule: the key ends at the first bell that no other bell follows. In
    // "ab\a\acd" the first bell is followed by another and is kept, the second is followed by 'c'
    // and ends the key, leaving ab\a. A \v is an ordinary character here, so a context stays part
    // of the key.
    struct Case { const char* a; const char* b; bool equal; };
    const Case cases[] = {
        { "ab\a\acd",    "ab\a\axy", true  },   // both stand for ab\a
        { "ab",          "ab\acontext", true },
        { "ab\a\acd",    "ab\axy",   false },
        { "ab\a\a",      "ab\a\a\a", false },   // ab\a against ab\a\a
        { "",            nullptr,    true  },
        { "\axyz",       "",         true  },
        { "date\vMay",   "sdate\vMay", false },
    };
    for (const Case& c : cases) {
        TranslationIdKey a(c.a), b(c.b);
        EXPECT_EQ(a == b, c.equal) << c.a;
        if (c.equal) {
            // Equal keys have to give equal hashes, or a map would miss an entry it holds. Unequal
            // keys may share a hash, so that is not checked.
            EXPECT_EQ(HashOf(a), HashOf(b)) << c.a;
        }
    }
    EXPECT_EQ(HashOf(TranslationIdKey("abc\aenglish")), 0x47F0CBCEu);

    HashMap<TranslationIdKey, int> map;
    map.Add("date-scan\amdy", 1);
    EXPECT_EQ(map.Find("date-scan\admy"), 0);
    EXPECT_EQ(map.Find("date-scan"), 0);
    EXPECT_EQ(map.Find("date-scan\a\amdy"), -1);
}

TEST_F(Translation, WithoutLanguageEveryKeyGivesItsEnglishText)
{
    EXPECT_STREQ(Translate("date\vMay"), "May");
    EXPECT_STREQ(Translate("sdate\vMay"), "May");
    EXPECT_STREQ(Translate("Aborted by user."), "Aborted by user.");
    EXPECT_STREQ(Translate("never registered"), "never registered");
    EXPECT_STREQ(Translate("ctx\vnever registered"), "never registered");
}

TEST_F(Translation, ContextKeepsKeysWithTheSameEnglishTextApart)
{
    SetTranslationLanguage(CS_CZ);
    String full = Translate("date\vMay");
    String abbreviated = Translate("sdate\vMay");
    EXPECT_NE(full, "May");
    EXPECT_NE(full, abbreviated);
}

TEST_F(Translation, DateScanFollowsTheLanguage)
{
    // The key "date-scan\amdy" carries its own default: with language 0 the result "mdy" is the
    // text after the bell, while with the other languages it comes from the table.
    struct { int lang; const char* scan; } cases[] = {
        { 0, "mdy" }, { DE_DE, "dmy" }, { HU_HU, "ymd" }, { EN_US, "mdy" },
    };
    for (auto& c : cases) {
        SetTranslationLanguage(c.lang);
        EXPECT_STREQ(Translate("date-scan\amdy"), c.scan) << LanguageCodeText(c.lang).Begin();
        EXPECT_STREQ(CurrentDateScan(), c.scan);
    }
}

TEST_F(Translation, SetTranslationLanguageReloadsTheDateSettings)
{
    SetTranslationLanguage(DE_DE);
    EXPECT_STREQ(CurrentDateFormat(), Translate("date-format\a%2:02d/%3:02d/%1:4d"));
    // Guards the line above, which would also hold if the settings and the translation had both
    // stayed at the default.
    EXPECT_STRNE(CurrentDateFormat(), "%2:02d/%3:02d/%1:4d");
    SetTranslationLanguage(0);
    EXPECT_STREQ(CurrentDateFormat(), "%2:02d/%3:02d/%1:4d");
    EXPECT_STREQ(CurrentDateScan(), "mdy");
    EXPECT_STREQ(CurrentDateFilter().groups, "/\a .-");
    EXPECT_TRUE(CurrentDateFilter().lettersUpper);
}

TEST_F(Translation, OtherCountryFallsBackToTheLanguageThenToEnglish)
{
    ProbeModule();
    SetTranslationLanguage(EN_GB);
    EXPECT_STREQ(Translate("Aborted by user."), "Aborted by user.");
    // With the country mask no British entry is found; with the language mask the US English one
    // is. Translate falls back in the same way, so Austrian German gets the "Farbe" of DE_DE.
    EXPECT_EQ(FindTranslationEntry("Aborted by user.", EN_GB, LNG_MASK_COUNTRY), nullptr);
    ASSERT_NE(FindTranslationEntry("Aborted by user.", EN_GB, LNG_MASK_LANGUAGE), nullptr);
    SetTranslationLanguage(DE_AT);
    EXPECT_STREQ(Translate("probe\vColor"), "Farbe");
    SetTranslationLanguage(DE_CH);
    EXPECT_STREQ(Translate("probe\vColor"), "Farbe (CH)");    // the exact country wins
}

TEST_F(Translation, EmptyTableTextsAndRowsBeforeTheFirstKeyAreIgnored)
{
    TranslationModule* module = ProbeModule();
    EXPECT_EQ(module->name, "probe");
    // The three keys are Color, Empty and probe-id. A row with language 1 starts a key and
    // supplies its EN_US entry from the key's own text, so "probe\vEmpty" has the entry "Empty"
    // even though its German texts add nothing.
    EXPECT_EQ(module->map.GetCount(), 3);
    const Vector<LngEntry>* empty = module->map.Lookup(TranslationIdKey("probe\vEmpty"));
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->GetCount(), 1);
    EXPECT_EQ((*empty)[0].language, EN_US);
    EXPECT_STREQ((*empty)[0].text, "Empty");
    EXPECT_EQ(GetTranslation(DE_DE, "probe\vEmpty"), "Empty");
}

TEST_F(Translation, IdKeysAreFoundByTheirIdAlone)
{
    ProbeModule();
    EXPECT_EQ(GetTranslation(DE_DE, "probe-id\aOriginal text"), "Ursprungstext");
    EXPECT_EQ(GetTranslation(DE_DE, "probe-id\aanother default"), "Ursprungstext");
    // Without a language the text comes from the key that is passed, not from the one registered
    // under the same id, so "Original text" does not appear.
    EXPECT_EQ(GetTranslation(0, "probe-id\aanother default"), "another default");
}

TEST_F(Translation, DefaultTextCollapsesDoubledSeparators)
{
    // The first lone separator is removed with what stands before it, then each doubled one in the
    // rest becomes single. Separators are taken in pairs here: "a\a\ab" has none that stands
    // alone, while as a TranslationIdKey it would end at the second bell.
    struct { const char* key; const char* text; } cases[] = {
        { "plain", "plain" },
        { "ctx\vtext", "text" },
        { "id\atext", "text" },
        { "id\aone\a\atwo", "one\atwo" },
        { "ctx\va\v\vb", "a\vb" },
        { "a\a\ab", "a\ab" },        // no lone separator: the whole key, collapsed
        { "ctx\v", "" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(DefaultTextOf(c.key), c.text) << c.key;
    const char* plain = "plain text";
    // Compares addresses: where there is nothing to cut or collapse, the key itself is returned
    // and no copy is made.
    EXPECT_EQ(DefaultTextOf(plain), plain);
    EXPECT_STREQ(Translate("ctx\vone\a\atwo"), "one\atwo");
}

TEST_F(Translation, FindLanguagePartSkipsToTheFirstLoneSeparator)
{
    const char* text = "ctx\v\v\vrest";
    // The \v characters stand at 3, 4 and 5. The first two form a pair and are skipped, the third
    // is alone, so the text begins at 6.
    EXPECT_EQ(FindLanguagePart(text), text + 6);
    const char* none = "no separator";
    EXPECT_EQ(FindLanguagePart(none), none);
}

TEST_F(Translation, EqualLiteralsAtDifferentAddressesGiveEqualTexts)
{
    SetTranslationLanguage(DE_DE);
    // Two arrays are used because equal literals may be merged into one address. The texts have to
    // agree even so, and a repeated call for the first array has to return the same pointer.
    static const char first[] = "date\vMonday";
    static const char second[] = "date\vMonday";
    const char* a = Translate(first);
    const char* b = Translate(second);
    EXPECT_STREQ(a, b);
    EXPECT_STRNE(a, "Monday");
    EXPECT_EQ(Translate(first), a);
}

TEST_F(Translation, LanguageWithOtherCharsetGetsConvertedTexts)
{
    int cp1250 = CharsetByName("windows-1250");
    ASSERT_GT(cp1250, 0);
    int czech1250 = SetLanguageCharset(CS_CZ, cp1250);
    String utf8 = GetTranslation(CS_CZ, "Aborted by user.");
    String expected = ConvertCharset(byte(cp1250), utf8, CHARSET_UTF8);
    ASSERT_NE(expected, utf8);                   // the Czech text has letters outside ASCII
    SetTranslationLanguage(czech1250);
    EXPECT_STREQ(Translate("Aborted by user."), expected.Begin());
    // Language 0 stands for the current translation language, so this text too arrives in
    // windows-1250 and not in UTF-8.
    EXPECT_EQ(GetTranslation(0, "Aborted by user."), expected);
    EXPECT_EQ(CachedTranslate("Aborted by user."), expected);
}

TEST_F(Translation, CachedTranslateFollowsTheLanguage)
{
    EXPECT_EQ(CachedTranslate("date\vFriday"), "Friday");
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(CachedTranslate("date\vFriday"), GetTranslation(DE_DE, "date\vFriday"));
    EXPECT_NE(CachedTranslate("date\vFriday"), "Friday");
}

TEST_F(Translation, SetTranslationReplacesAppendsOrAddsKeys)
{
    ProbeModule();
    const int FR_FR = MakeLanguageCode('F', 'R', 'F', 'R');
    SetTranslationLanguage(DE_DE);
    // This call puts the old text in the cache before SetTranslation replaces it.
    EXPECT_STREQ(Translate("probe-id\aOriginal text"), "Ursprungstext");
    SetTranslation("probe-id\aOriginal text", DE_DE, "Neuer Text", false);
    EXPECT_STREQ(Translate("probe-id\aOriginal text"), "Neuer Text");   // not the cached text
    SetTranslation("probe-id\aOriginal text", FR_FR, "Texte", false);
    LngEntry* fr = FindTranslationEntry("probe-id", FR_FR | 255 << 20, LNG_MASK_COUNTRY);
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->language, FR_FR | 255 << 20);   // stored with charset UTF-8
    EXPECT_STREQ(fr->text, "Texte");

    char key[] = "probe\vadded key";
    // The last argument decides what happens to a key that no module has: false ignores the call,
    // true adds the key to the last module without creating a new one.
    SetTranslation(key, DE_DE, "ignored", false);
    EXPECT_EQ(GetTranslation(DE_DE, "probe\vadded key"), "added key");
    int modules = TranslationModules().GetCount();
    SetTranslation(key, DE_DE, "hinzugefügt", true);
    strcpy(key, "overwritten");                        // the key was copied
    EXPECT_EQ(TranslationModules().GetCount(), modules);
    EXPECT_EQ(GetTranslation(DE_DE, "probe\vadded key"), "hinzugefügt");
    EXPECT_NE(TranslationModules().Top()->map.Lookup(TranslationIdKey("probe\vadded key")), nullptr);
}

TEST_F(Translation, SetTranslationOfEnglishReplacesTheEnglishTextOfTheKey)
{
    ProbeModule();
    SetTranslation("probe\vColor", EN_US, "Colour", false);
    SetTranslationLanguage(EN_US);
    EXPECT_STREQ(Translate("probe\vColor"), "Colour");
    // British English finds the changed EN_US entry. Language 0 does not look at entries at all,
    // so further down the key's own "Color" is back.
    EXPECT_EQ(GetTranslation(EN_GB, "probe\vColor"), "Colour");
    const Vector<LngEntry>& entries = *ProbeModule()->map.Lookup(TranslationIdKey("probe\vColor"));
    ASSERT_EQ(entries.GetCount(), 3);
    EXPECT_EQ(entries[0].language, EN_US);
    EXPECT_STREQ(entries[0].text, "Colour");
    SetTranslationLanguage(0);
    EXPECT_STREQ(Translate("probe\vColor"), "Color");
}

TEST_F(Translation, SetTranslationConvertsFromTheLanguageCharset)
{
    int cp1250 = CharsetByName("windows-1250");
    ASSERT_GT(cp1250, 0);
    // The literal is split because the 'e' would otherwise be read as a further digit of the hex
    // escape.
    String utf8 = "\xC4\x8D" "esky";                      // U+010D then ASCII
    String encoded = ConvertCharset(byte(cp1250), utf8, CHARSET_UTF8);
    SetTranslation("probe\vConverted", SetLanguageCharset(CS_CZ, cp1250), encoded.Begin(), true);
    EXPECT_EQ(GetTranslation(CS_CZ, "probe\vConverted"), utf8);
}

TEST_F(Translation, LanguagesListEachCodeOnceInOrderOfFirstUse)
{
    HashIndex<int> languages = TranslationLanguages();
    ASSERT_GE(languages.GetCount(), 18);
    EXPECT_EQ(languages[0], EN_US);
    EXPECT_EQ(languages[1], MakeLanguageCode('C', 'A', 'E', 'S', 255));
    EXPECT_GE(languages.Find(DE_DE), 0);
    // Find gives the first position of a code, so a code listed twice would be found at an index
    // below i.
    for (int i = 0; i < languages.GetCount(); i++)
        EXPECT_EQ(languages.Find(languages[i]), i);
}

TEST_F(Translation, AbortExcTextFollowsTheLanguage)
{
    EXPECT_EQ(AbortExc(), String("Aborted by user."));
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(AbortExc(), String(GetTranslation(DE_DE, "Aborted by user.")));
    EXPECT_NE(AbortExc(), String("Aborted by user."));
}

TEST_F(Translation, KeyNameTableGivesNamesWithEnglishFallback)
{
    RegisterKeyNameTranslations();
    EXPECT_EQ(GetTranslation(0, "key\vCtrl+"), "Ctrl+");
    EXPECT_NE(GetTranslation(DE_DE, "key\vSpace"), "Space");
    // Czech has no key names: the English text.
    EXPECT_EQ(GetTranslation(CS_CZ, "key\vSpace"), "Space");
    SetTranslationLanguage(DE_DE);
    EXPECT_EQ(CachedTranslate("key\vSpace"), GetTranslation(DE_DE, "key\vSpace"));
}

TEST_F(Translation, CoreTableHasEveryKeyInEveryLanguage)
{
    TranslationModule* core = TranslationModules()[0];
    // The counts are fixed: a key or language added to the core table has to be added here too.
    // The 18 entries of a key include the English one.
    EXPECT_EQ(core->map.GetCount(), 66);
    for (int i = 0; i < core->map.GetCount(); i++)
        EXPECT_EQ(core->map[i].GetCount(), 18) << core->map.GetKey(i).text;
}

// SelectLanguage changes the process-wide current language, so it runs in a child of its own.
TEST_CHILD(SelectLanguageSetsCharsetAndLanguages)
{
    // These are the values of a process in which no language was selected yet, so this line has to
    // come before the first SelectLanguage.
    bool ok = CurrentLanguage() == -1 && TranslationLanguage() == 0;
    SelectLanguage(EN_US);
    ok = ok && CurrentLanguage() == EN_US && GetDefaultCharset() == 255 && TranslationLanguage() == EN_US;
    SelectLanguage(SetLanguageCharset(DE_DE, 17));
    ok = ok && GetDefaultCharset() == 17 && CurrentLanguage() == SetLanguageCharset(DE_DE, 17);
    // Zero switches the translation off but keeps the current language selected before.
    SelectLanguage(0);
    ok = ok && CurrentLanguage() == SetLanguageCharset(DE_DE, 17) && TranslationLanguage() == 0;
    printf("%s\n", ok ? "ok" : "failed");
}

TEST(SelectLanguage, SetsCurrentLanguageDefaultCharsetAndTranslation)
{
    JovTest::ChildResult r = JovTest::RunChild("SelectLanguageSetsCharsetAndLanguages");
    // The child returns normally whether its checks hold or not, so the exit code alone proves
    // little and the printed word is needed as well.
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_NE(r.output.find("ok"), std::string::npos) << r.output;
}

TEST_F(Translation, NullKeysAndTablesAreHarmless)
{
    EXPECT_STREQ(Translate(nullptr), "");
    EXPECT_STREQ(DefaultTextOf(nullptr), "");
    EXPECT_EQ(GetTranslation(DE_DE, nullptr), "");
    SetTranslation(nullptr, DE_DE, "text", true);
    // A null key is skipped together with the texts that follow it, up to the next key. The list
    // goes on after it, as the language 0 and not the null text marks the end; so one key remains.
    const LngEntry nullKey[] = { { 1, nullptr }, { DE_DE, "lost" }, { 1, "probe\vAfter null" }, { 0, nullptr } };
    RegisterTranslationTable(nullKey, nullptr);
    EXPECT_EQ(TranslationModules().Top()->map.GetCount(), 1);
    EXPECT_TRUE(TranslationModules().Top()->name.IsEmpty());
    int modules = TranslationModules().GetCount();
    RegisterTranslationTable(nullptr, "empty");
    EXPECT_EQ(TranslationModules().GetCount(), modules + 1);
    EXPECT_EQ(TranslationModules().Top()->map.GetCount(), 0);
}

TEST_F(Translation, TableRegisteredLaterReplacesACachedEnglishText)
{
    static const char key[] = "probe\vLate key";
    SetTranslationLanguage(DE_DE);
    // Caches the English text, as no module has the key yet. Registering the table has to discard
    // it, or the second call would still return "Late key".
    EXPECT_STREQ(Translate(key), "Late key");
    static const LngEntry late[] = { { 1, key }, { DE_DE, "Später Schlüssel" }, { 0, nullptr } };
    RegisterTranslationTable(late, "late");
    EXPECT_STREQ(Translate(key), "Später Schlüssel");
}
