/*
 * Checks that translations survive being written to a file and read back, and that the key=value
 * reader splits its input and follows links between files. For the first part the fixture swaps
 * the program's translation modules for two small tables, so loading can be checked through
 * GetTranslation and through the entries themselves. Loading fills in texts for keys those modules
 * already have; it does not create keys. The second part compares the pairs read, in order and
 * with repeats, from streams in memory and from files in a temporary folder that is removed
 * afterwards.
 */
#include "services/TranslationFile.h"

#include "foundation/Charset8.h"
#include "services/FileStream.h"
#include "services/FileSystem.h"
#include "services/MemStream.h"
#include "services/Translate.h"
#include "services/Uuid.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Jov;

namespace {

const int DE_DE = MakeLanguageCode('D', 'E', 'D', 'E', 255);
const int CS_CZ = MakeLanguageCode('C', 'S', 'C', 'Z', 255);
const int FR_FR = MakeLanguageCode('F', 'R', 'F', 'R', 255);

const char* const longKey = "This key is written in one piece by the program, and the file splits it in two.";
// When saved, the first line of this text ends with the blank after "deshalb", at byte 63. The
// blank before that word, at byte 55, does not break the line yet.
const char* const longText = "Dieser Text ist l\xC3\xA4nger als sechzig Zeichen und bricht deshalb nach einem "
                             "Leerzeichen um.";

// The compiled tables of the fixture's own program: a module without a name and one named "extra".
const LngEntry mainTable[] = {
    { 1, "Open" },
    { DE_DE, "\xC3\x96" "ffnen" },
    { 1, "menu\vFile" },
    { DE_DE, "Datei" },
    { 1, "Quote \"and\" tab\t" },
    { DE_DE, "Zitat \"und\" Tab\t" },
    { 1, "Untranslated" },
    { 1, "msg-id\aOld English text" },
    { 1, "Shared" },
    { 0, nullptr },
};

// "Shared" is in both tables on purpose: it shows which module a loaded text goes to.
const LngEntry extraTable[] = {
    { 1, longKey },
    { DE_DE, longText },
    { 1, "Shared" },
    { 0, nullptr },
};

// The translation modules replaced, for the test's time, by the two tables above (so that what is
// written and stored depends on this file alone), and a temporary folder of the test's own.
class TranslationFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Vector<TranslationModule*>& modules = TranslationModules();
        for (TranslationModule* m : modules)
            saved_.Add(m);
        // Clears only the list of pointers; the modules themselves live on in saved_. The tables
        // registered next therefore have the indexes 0 and 1 that Module() is called with.
        modules.Clear();
        RegisterTranslationTable(mainTable);
        RegisterTranslationTable(extraTable, "extra");
        SetTranslationLanguage(0);
        Uuid id;
        id.Generate();
        root_ = JoinPath(GetTempDirectory(), "jovtr-" + id.ToText());
        // If this fails, the test body is skipped but TearDown still runs, so the program's
        // modules are put back.
        ASSERT_TRUE(MakeFolder(root_));
    }
    void TearDown() override
    {
        Vector<TranslationModule*>& modules = TranslationModules();
        modules.Clear();
        for (TranslationModule* m : saved_)
            modules.Add(m);
        // Comes after the modules are back, so that no text cached from the test's tables is left
        // in use.
        SetTranslationLanguage(0);
        RemoveFolderTree(root_);
        EXPECT_FALSE(IsExistingFolder(root_));
    }

    String Path(const char* name) const { return JoinPath(root_, name); }
    String Write(const char* name, const String& text)
    {
        String path = Path(name);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        EXPECT_TRUE(SaveFileText(path, text)) << name;
        return path;
    }
    // Each call overwrites the same file, so a test can load several texts one after the other.
    bool Load(const String& text) { return LoadTranslationFile(Write("t.tr", text)); }

    static String Text(int lang, const char* key) { return GetTranslation(lang, key); }
    static TranslationModule& Module(int i)       { return *TranslationModules()[i]; }

    static String Saved(int language)
    {
        StringStream out;
        SaveTranslationFile(out, language);
        return out.GetText();
    }

    Vector<TranslationModule*> saved_;
    String                     root_;
};

}

TEST_F(TranslationFiles, SavedBlockHasTheExactForm)
{
    // A key without a German text is written with its English one, so the file lists every key for
    // the translator. A module's comment line is written even when it has no name, which leaves
    // "// " with its blank. Lines end in \r\n.
    const char* expected =
        "LANGUAGE \"DE-DE UTF-8\";\r\n"
        "// \r\n"
        "\"Open\",\r\n"
        "\t\"\xC3\x96" "ffnen\";\r\n"
        "\r\n"
        "\"menu\\vFile\",\r\n"
        "\t\"Datei\";\r\n"
        "\r\n"
        "\"Quote \\\"and\\\" tab\\t\",\r\n"
        "\t\"Zitat \\\"und\\\" Tab\\t\";\r\n"
        "\r\n"
        "\"Untranslated\",\r\n"
        "\t\"Untranslated\";\r\n"
        "\r\n"
        "\"msg-id\\aOld English text\",\r\n"
        "\t\"Old English text\";\r\n"
        "\r\n"
        "\"Shared\",\r\n"
        "\t\"Shared\";\r\n"
        "\r\n"
        "// extra\r\n"
        // The key breaks after 70 characters wherever that falls; the text only after a blank.
        "\"This key is written in one piece by the program, and the file splits i\"\r\n"
        "\"t in two.\",\r\n"
        "\t\"Dieser Text ist l\xC3\xA4nger als sechzig Zeichen und bricht deshalb \"\r\n"
        "\t\"nach einem Leerzeichen um.\";\r\n"
        "\r\n"
        "\"Shared\",\r\n"
        "\t\"Shared\";\r\n"
        "\r\n";
    EXPECT_EQ(Saved(DE_DE), expected);
}

TEST_F(TranslationFiles, SavedTextsUseTheCharsetOfTheLanguage)
{
    const int czech1250 = SetLanguageCharset(CS_CZ, CharsetByName("windows-1250"));
    SetTranslation("Open", CS_CZ, "Otev\xC5\x99\xC3\xAD" "t", false);
    // Hiragana A has no place in windows-1250: it becomes byte 31, written as an octal escape.
    SetTranslation("Untranslated", CS_CZ, "\xE3\x81\x82", false);
    String file = Saved(czech1250);
    // The first 35 characters are the 30 of the LANGUAGE line, its line end and the "// " of the
    // unnamed module.
    EXPECT_EQ(file.Mid(0, 35), "LANGUAGE \"CS-CZ windows-1250\";\r\n// ");
    EXPECT_NE(JovTest::StdString(file).find("\t\"Otev\xF8\xEDt\";"), std::string::npos);
    EXPECT_NE(JovTest::StdString(file).find("\t\"\\037\";"), std::string::npos);

    // Without this change the check after loading would pass even if the file had no effect.
    SetTranslation("Open", CS_CZ, "changed", false);
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(Text(CS_CZ, "Open"), "Otev\xC5\x99\xC3\xAD" "t");
    // The Hiragana letter was lost when the file was written, so loading brings back the control
    // character and not the letter.
    EXPECT_EQ(Text(CS_CZ, "Untranslated"), "\x1F");
}

TEST_F(TranslationFiles, SaveThenLoadRestoresEveryText)
{
    const char* const keys[] = { "Open", "menu\vFile", "Quote \"and\" tab\t", longKey };
    // The second text has what needs escaping or splitting: quotes, a backslash, byte 127, both
    // kinds of line end and more than one line's length. The third is empty and has to come back
    // empty, without falling back to English.
    const char* const texts[] = {
        "Ouvrir",
        "Fichier\n\"avec\" \\ et \x7F et une ligne\r\nqui continue bien au-del\xC3\xA0 de soixante caract\xC3\xA8res, "
        "et encore plus loin que \xC3\xA7" "a pour que la coupure se voie deux fois.",
        "",
        "Citation",
    };
    for (int i = 0; i < 4; i++)
        SetTranslation(keys[i], FR_FR, texts[i], false);
    String file = Saved(FR_FR);
    for (const char* key : keys)
        SetTranslation(key, FR_FR, "overwritten", false);

    ASSERT_TRUE(Load(file));
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Text(FR_FR, keys[i]), texts[i]) << i;
    // Saving again has to give the same bytes, so repeated export and import do not change a file.
    EXPECT_EQ(Saved(FR_FR), file);
}

TEST_F(TranslationFiles, LoadsEveryLanguageBlock)
{
    // The language may be written without a charset, in lower case or with '_', and comments may
    // stand between entries. Both blocks here are read as UTF-8.
    const char* file =
        "// Translations of the sample program\r\n"
        "LANGUAGE \"DE-DE\";\r\n"
        "\"Open\", \"\xC3\x96" "ffnen!\";\r\n"
        "/* context and id keys */ \"menu\\vFile\", \"Datei!\";\r\n"
        "\"msg-id\\aNew English text\", \"Nachricht\";\r\n"
        "LANGUAGE \"cs_cz\";\r\n"
        "\"Open\",\r\n\t\"Otev\xC5\x99\xC3\xAD" "t\";\r\n";
    int keys0 = Module(0).map.GetCount();
    EXPECT_TRUE(Load(file));
    EXPECT_EQ(Text(DE_DE, "Open"), "\xC3\x96" "ffnen!");
    EXPECT_EQ(Text(DE_DE, "menu\vFile"), "Datei!");
    // Keys compare up to the id: the English text after it may have changed since.
    EXPECT_EQ(Text(DE_DE, "msg-id\aOld English text"), "Nachricht");
    EXPECT_EQ(Text(CS_CZ, "Open"), "Otev\xC5\x99\xC3\xAD" "t");
    // The Czech block has no text for this key, and the German one loaded before it must not show
    // through.
    EXPECT_EQ(Text(CS_CZ, "menu\vFile"), "File");
    EXPECT_EQ(Module(0).map.GetCount(), keys0);
}

TEST_F(TranslationFiles, KeyNoModuleKnowsChangesNothing)
{
    // The unknown key stands first to show that it is passed over without an error and that the
    // entry after it is still read.
    EXPECT_TRUE(Load("LANGUAGE \"DE-DE\"; \"Not a key\", \"Kein Schl\xC3\xBCssel\"; \"Open\", \"Auf\";"));
    EXPECT_EQ(FindTranslationEntry("Not a key", DE_DE, LNG_MASK_COUNTRY), nullptr);
    EXPECT_EQ(Module(0).map.Find(TranslationIdKey("Not a key")), -1);
    EXPECT_EQ(Module(1).map.Find(TranslationIdKey("Not a key")), -1);
    EXPECT_EQ(Text(DE_DE, "Open"), "Auf");
}

TEST_F(TranslationFiles, FirstModuleWithTheKeyReceivesTheText)
{
    EXPECT_TRUE(Load("LANGUAGE \"DE-DE\"; \"Shared\", \"Geteilt\";"));
    Vector<LngEntry>& first = *Module(0).map.Lookup(TranslationIdKey("Shared"));
    Vector<LngEntry>& second = *Module(1).map.Lookup(TranslationIdKey("Shared"));
    // Two entries are the English one and the new German one. The second module keeps only its
    // English entry.
    ASSERT_EQ(first.GetCount(), 2);
    EXPECT_EQ(first[1].language, DE_DE);
    EXPECT_STREQ(first[1].text, "Geteilt");
    EXPECT_EQ(second.GetCount(), 1);
}

TEST_F(TranslationFiles, SecondFileReplacesTheTextOfTheFirst)
{
    EXPECT_TRUE(LoadTranslationFile(Write("a.tr", "LANGUAGE \"DE-DE\"; \"Untranslated\", \"Erste\";")));
    EXPECT_TRUE(LoadTranslationFile(Write("b.tr", "LANGUAGE \"DE-DE\"; \"Untranslated\", \"Zweite\";")));
    EXPECT_EQ(Text(DE_DE, "Untranslated"), "Zweite");
    // Replaced in place: the key keeps one entry for the language.
    EXPECT_EQ(Module(0).map.Lookup(TranslationIdKey("Untranslated"))->GetCount(), 2);
}

TEST_F(TranslationFiles, EnglishBlockReplacesTheEnglishTextOfTheKey)
{
    const int EN_US = LNG_ENGLISH_US;
    int languages = TranslationLanguages().GetCount();
    EXPECT_TRUE(Load("LANGUAGE \"EN-US\"; \"Open\", \"Open...\"; \"msg-id\\aOld English text\", \"New text\";"));
    SetTranslationLanguage(EN_US);
    EXPECT_STREQ(Translate("Open"), "Open...");
    EXPECT_STREQ(Translate("msg-id\aOld English text"), "New text");
    EXPECT_EQ(Text(MakeLanguageCode('E', 'N', 'G', 'B'), "Open"), "Open...");
    // Replaced in place: the key keeps one English entry, and no second EN-US code appears.
    const Vector<LngEntry>& entries = *Module(0).map.Lookup(TranslationIdKey("Open"));
    ASSERT_EQ(entries.GetCount(), 2);
    EXPECT_EQ(entries[0].language, EN_US);
    EXPECT_STREQ(entries[0].text, "Open...");
    EXPECT_EQ(TranslationLanguages().GetCount(), languages);
    // An exported English file loads back onto the same entries.
    String file = Saved(EN_US);
    // The file holds the replaced texts beside the unchanged keys, so loading it finds the same
    // entries again and leaves the number of languages as it was.
    ASSERT_TRUE(Load(file));
    EXPECT_EQ(Saved(EN_US), file);
    EXPECT_EQ(TranslationLanguages().GetCount(), languages);
    // Without a translation language the key's own text is shown.
    SetTranslationLanguage(0);
    EXPECT_STREQ(Translate("Open"), "Open");
}

TEST_F(TranslationFiles, SplitLiteralsAreReadAsOne)
{
    // Neighbouring literals are joined wherever a literal is expected, even in the language name:
    // "DE" "-DE" gives DE-DE. Comments and line ends between the pieces do not matter.
    String file = "LANGUAGE \"DE\" \"-DE\";\r\n"
                  "\"This key is written in one piece by the program, \" // first half\r\n"
                  "\"and the file splits it in two.\",\r\n"
                  "\t\"Geteilt \" /* and */ \"und \"\r\n\t\"verbunden\";\r\n";
    EXPECT_TRUE(Load(file));
    EXPECT_EQ(Text(DE_DE, longKey), "Geteilt und verbunden");
}

TEST_F(TranslationFiles, SyntaxErrorKeepsTheEntriesBeforeIt)
{
    const String good = "LANGUAGE \"DE-DE\"; \"Open\", \"Vorher\";\r\n";
    struct Case { const char* tail; const char* why; };
    // In the first case both literals are complete and only the ';' is missing, yet the text must
    // not be stored: an entry counts once its ';' has been read. The bad language lines have to
    // stop the reading as well, or the entry after them would go to the German block before.
    const Case cases[] = {
        { "\"Untranslated\", \"Nachher\"", "missing ';' at the end" },
        { "\"Untranslated\" \"Nachher\";", "missing ','" },
        { "\"Untranslated\", Nachher;", "text is no literal" },
        { "\"Untranslated\", \"Nachher", "file cut inside the last literal" },
        { "LANGUAGE \"not a language\"; \"Untranslated\", \"Nachher\";", "language text does not parse" },
        { "LANGUAGE \"DE-DE no-such-charset\"; \"Untranslated\", \"Nachher\";", "unknown charset" },
        { "SPRACHE \"DE-DE\"; \"Untranslated\", \"Nachher\";", "block without LANGUAGE" },
        { "LANGUAGE \"DE-DE\" \"Untranslated\", \"Nachher\";", "missing ';' after the language" },
    };
    for (const Case& c : cases) {
        // Both texts are reset for each case; otherwise the "Vorher" of the case before would hide
        // a load that stored nothing.
        SetTranslation("Open", DE_DE, "before", false);
        SetTranslation("Untranslated", DE_DE, "before", false);
        EXPECT_FALSE(Load(good + c.tail)) << c.why;
        EXPECT_EQ(Text(DE_DE, "Open"), "Vorher") << c.why;
        EXPECT_EQ(Text(DE_DE, "Untranslated"), "before") << c.why;
    }
}

TEST_F(TranslationFiles, ZeroByteIsASyntaxError)
{
    String file = "LANGUAGE \"DE-DE\"; \"Open\", \"Vorher\";";
    // Added as a single character, since a zero inside a literal would end the text there. The
    // entry after it is well formed, so only the zero byte can stop the reading.
    file += '\0';
    file += "\"Untranslated\", \"Nachher\";";
    SetTranslation("Untranslated", DE_DE, "before", false);
    EXPECT_FALSE(Load(file));
    EXPECT_EQ(Text(DE_DE, "Open"), "Vorher");
    EXPECT_EQ(Text(DE_DE, "Untranslated"), "before");
}

TEST_F(TranslationFiles, EmptyOrMissingFileLoadsNothingAndSucceeds)
{
    EXPECT_TRUE(Load(""));
    EXPECT_TRUE(Load("  // nothing but a comment\r\n/* and another */\r\n"));
    EXPECT_TRUE(Load("LANGUAGE \"DE-DE\";"));
    // A missing file counts as success, so a true result does not tell the caller that anything
    // was read.
    EXPECT_TRUE(LoadTranslationFile(Path("missing.tr")));
    EXPECT_EQ(Text(DE_DE, "Untranslated"), "Untranslated");
}

TEST_F(TranslationFiles, FolderLoadReadsOnlyTrFilesAndGoesOnAfterAFailure)
{
    Write("a.tr", "LANGUAGE \"DE-DE\"; \"Open\", \"Aus a\";");
    // Stands between two good files, so that the text from c.tr shows whether loading goes on
    // after it.
    Write("b.tr", "LANGUAGE broken");
    Write("c.tr", "LANGUAGE \"DE-DE\"; \"menu\\vFile\", \"Aus c\";");
    Write("d.trx", "LANGUAGE \"DE-DE\"; \"Untranslated\", \"Aus d\";");
    Write("e.txt", "LANGUAGE \"DE-DE\"; \"Untranslated\", \"Aus e\";");
    // A folder whose name ends in .tr must not be opened as a file.
    ASSERT_TRUE(MakeFolder(Path("f.tr")));
    LoadTranslationFiles(root_);
    EXPECT_EQ(Text(DE_DE, "Open"), "Aus a");
    EXPECT_EQ(Text(DE_DE, "menu\vFile"), "Aus c");
    EXPECT_EQ(Text(DE_DE, "Untranslated"), "Untranslated");
}

TEST_F(TranslationFiles, ModuleNameWithLineBreakStaysOneCommentLine)
{
    static const LngEntry table[] = { { 1, "Late key" }, { 0, nullptr } };
    RegisterTranslationTable(table, "two\r\nlines");
    SetTranslation("Late key", DE_DE, "Sp\xC3\xA4ter", false);
    String file = Saved(DE_DE);
    // The line feed and the carriage return each become a blank, hence the two blanks. Left as
    // they were, they would put "lines" on a line of its own outside the comment, and the file
    // would not load again.
    EXPECT_NE(JovTest::StdString(file).find("// two  lines\r\n\"Late key\""), std::string::npos);
    SetTranslation("Late key", DE_DE, "overwritten", false);
    EXPECT_TRUE(Load(file));
    EXPECT_EQ(Text(DE_DE, "Late key"), "Sp\xC3\xA4ter");
}

// ---- The key=value reader ----

namespace {

// A list and not a map, so that the order of the pairs and repeated keys take part in the
// comparison.
typedef std::vector<std::pair<std::string, std::string>> Pairs;

Pairs PairsOf(const HashMap<String, String>& map)
{
    Pairs pairs;
    for (int i = 0; i < map.GetCount(); i++)
        pairs.emplace_back(JovTest::StdString(map.GetKey(i)), JovTest::StdString(map[i]));
    return pairs;
}

Pairs ReadText(const String& text)
{
    StringStream in(text);
    return PairsOf(ReadKeyValueStream(in));
}

}

TEST(KeyValueReader, ReadsPairsByTheCharacterRules)
{
    struct Case { const char* text; Pairs pairs; };
    // A key is made of letters, digits and '_', so "a.b=c" gives the key "a" and the value ".b=c".
    // After the key, blanks, tabs and '=' are skipped in any number, while a later '=' belongs to
    // the value. A tab ends a value just as a line end does: "after tab" then starts a new pair,
    // "after" with "tab". At the end of the input a started value is kept, but a key with nothing
    // behind it is dropped.
    const Case cases[] = {
        { "a=1\r\nb = two words\r\na.b=c\r\nx\r\n",
          { { "a", "1" }, { "b", "two words" }, { "a", ".b=c" }, { "x", "" } } },
        { "", {} },
        // A first byte that cannot start a key drops the first line; later such bytes are skipped.
        { "# a=1\r\nb=2\r\n", { { "b", "2" } } },
        { "x\r\n# a=1\r\n", { { "x", "" }, { "a", "1" } } },
        { "\r\n\r\nk=v", { { "k", "v" } } },
        { "key == \t= value with = and \xC3\xA9\tafter tab\n", { { "key", "value with = and \xC3\xA9" }, { "after", "tab" } } },
        { "a=1\nunfinished", { { "a", "1" } } },
        { "a=1\nb=cut value", { { "a", "1" }, { "b", "cut value" } } },
        { "a=1\na=2\n", { { "a", "1" }, { "a", "2" } } },
        { "_A9=z\n", { { "_A9", "z" } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadText(c.text), c.pairs) << c.text;
}

TEST(KeyValueReader, RepeatedKeyFindsTheFirst)
{
    StringStream in(String("a=1\na=2\n"));
    HashMap<String, String> map = ReadKeyValueStream(in);
    // Both pairs are in the map; a lookup returns the one read first, so a later line does not
    // override an earlier one.
    EXPECT_EQ(map.Get(String("a")), "1");
}

namespace {

class KeyValueFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uuid id;
        id.Generate();
        root_ = JoinPath(GetTempDirectory(), "jovkv-" + id.ToText());
        ASSERT_TRUE(MakeFolder(root_));
    }
    void TearDown() override
    {
        RemoveFolderTree(root_);
        EXPECT_FALSE(IsExistingFolder(root_));
    }

    // Returns std::string so that the tests can join paths into file texts with '+'.
    std::string Path(const char* name) const { return JovTest::StdString(JoinPath(root_, name)); }
    void Write(const char* name, const std::string& text) { ASSERT_TRUE(SaveFileText(Path(name).c_str(), text.c_str())); }

    String root_;
};

}

TEST_F(KeyValueFiles, LinkContinuesInTheNamedFileAndDropsTheRest)
{
    Write("second.ini", "b=2\r\n");
    // The LINK line is itself kept as a pair, then reading moves to the named file and does not
    // come back: c=3 is never read.
    Pairs pairs = ReadText(String(("a=1\r\nLINK=" + Path("second.ini") + "\r\nc=3\r\n").c_str()));
    Pairs expected = { { "a", "1" }, { "LINK", Path("second.ini") }, { "b", "2" } };
    EXPECT_EQ(pairs, expected);
}

TEST_F(KeyValueFiles, LinkToMissingFileEndsReading)
{
    Write("first.ini", "a=1\r\nLINK=" + Path("missing.ini") + "\r\nc=3\r\n");
    Pairs expected = { { "a", "1" }, { "LINK", Path("missing.ini") } };
    EXPECT_EQ(PairsOf(ReadKeyValueFile(Path("first.ini").c_str())), expected);
}

TEST_F(KeyValueFiles, LinkCycleEndsReading)
{
    // Itself directly, and two files naming each other.
    Write("self.ini", "a=1\r\nLINK=" + Path("self.ini") + "\r\n");
    Pairs self = { { "a", "1" }, { "LINK", Path("self.ini") } };
    EXPECT_EQ(PairsOf(ReadKeyValueFile(Path("self.ini").c_str())), self);

    Write("x.ini", "x=1\r\nLINK=" + Path("y.ini") + "\r\n");
    // The link is written in capitals to show that names are compared without regard to case.
    // Reading goes from x.ini to y.ini, recognises X.INI as the file it began with and stops, with
    // that last LINK still in the result.
    Write("y.ini", "y=2\r\nLINK=" + Path("X.INI") + "\r\n");
    Pairs cycle = { { "x", "1" }, { "LINK", Path("y.ini") }, { "y", "2" }, { "LINK", Path("X.INI") } };
    EXPECT_EQ(PairsOf(ReadKeyValueFile(Path("x.ini").c_str())), cycle);

    // From a stream without a name the first file read is the start of the cycle.
    Pairs fromStream = ReadText(String(("LINK=" + Path("self.ini")).c_str()));
    Pairs expected = { { "LINK", Path("self.ini") }, { "a", "1" }, { "LINK", Path("self.ini") } };
    EXPECT_EQ(fromStream, expected);
}

TEST_F(KeyValueFiles, LongLinkChainStopsAtTheLimit)
{
    // 40 distinct files, each linking to the next: reading follows a bounded number of them.
    for (int i = 0; i < 40; i++)
        Write(("c" + std::to_string(i) + ".ini").c_str(),
              "k" + std::to_string(i) + "=v\r\nLINK=" + Path(("c" + std::to_string(i + 1) + ".ini").c_str()) + "\r\n");
    Pairs pairs = PairsOf(ReadKeyValueFile(Path("c0.ini").c_str()));
    // Each file read adds two pairs, its own key and the LINK. More than 8 pairs therefore means
    // more than four files were read, and fewer than 80 means that not all forty were. The exact
    // limit is left open.
    EXPECT_GT(pairs.size(), 2u * 4);
    EXPECT_LT(pairs.size(), 2u * 40);
}

TEST_F(KeyValueFiles, MissingFileGivesAnEmptyMap)
{
    // A missing file and an empty one give the same result, so the caller cannot tell them apart
    // by the map.
    EXPECT_EQ(ReadKeyValueFile(Path("none.ini").c_str()).GetCount(), 0);
    Write("plain.ini", "a=1\r\n");
    Pairs expected = { { "a", "1" } };
    EXPECT_EQ(PairsOf(ReadKeyValueFile(Path("plain.ini").c_str())), expected);
}
