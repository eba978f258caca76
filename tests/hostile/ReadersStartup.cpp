// The readers of start-up data: the command-line splitter, sectioned settings files and the stored
// configuration blocks (whose seeds SerializeConfigBlocks writes).
#include "Hostile.h"
#include "ReadersInternal.h"
#include "SlowStream.h"

#include "services/CommandLine.h"
#include "services/ConfigFile.h"
#include "services/FileSystem.h"
#include "services/MemStream.h"

namespace JovHostile {

using namespace Jov;

namespace {

void CommandLineSeeds(Vector<String>& seeds)
{
    // Covers a quoted path with spaces, doubled quotes inside quotes, a quote left open, control
    // and high bytes between words, and an empty quoted word.
    seeds.Add("program.exe --export-tr \"C:\\Program Files\\x\" plain");
    seeds.Add("\"quoted \"\"inner\"\" word\" \"unterminated");
    seeds.Add("  \t spaced\x01words\x1F\xE9t\xE9  ");
    seeds.Add("\"\"");
}

// Every word comes from bytes of the text; none can be longer than the text.
bool RunCommandLine(const String& input)
{
    // Only a pointer is passed, no length. The words come back as 16-bit text, so the test below
    // compares characters with bytes; summing over all words also catches bytes that were used
    // twice.
    Vector<WString> words = SplitCommandLine(input.Begin());
    int total = 0;
    for (const WString& w : words)
        total += w.GetLength();
    if (total > input.GetLength())
        HostileFail("SplitCommandLine gives more characters than its text");
    return !words.IsEmpty();
}

void SettingsSeeds(Vector<String>& seeds)
{
    // The section "first" comes twice with the same key, one entry stands before any section, and
    // the two kinds of line end are mixed.
    seeds.Add("top=before any section\n[first]\nkey=value\nempty=\n[second]\r\na=1\r\n[first]\nkey=later\n");
    seeds.Add("[]\n[unclosed\n=\n[a]b]\nkey==value=\n");
    seeds.Add("no line end at all");
}

bool RunSettings(const String& input)
{
    String path = HostileFolder() + "\\settings.ini";
    // A failed write has to end the run here, or Load would read what an earlier input left under
    // the same path.
    if (!SaveFileText(path, input)) {
        HostileFail("the input file could not be written");
        return false;
    }
    SectionedSettings settings;
    settings.Load(path);
    settings.Get("first", "key");
    settings.Get(0, "top");
    settings.Get(1, 0);
    // Looks up indices far outside the seeds' few sections; the result does not matter, only that
    // the call returns.
    settings.Get(99, 99);
    return !settings.Get(1, 0).IsEmpty();
}

// The order gives the second index of loaded in RunConfigBlocks, whose size 3 must follow any
// change to this list.
const char* const blockNames[] = { "HostileFirst", "HostileSecond", "HostileEmpty" };

void ConfigBlockSeeds(Vector<String>& seeds)
{
    for (const char* name : blockNames)
        RegisterConfigBlock(name);
    SetConfigBlock("HostileFirst", "first block data");
    // 300 bytes are more than a length of one byte could count (255).
    SetConfigBlock("HostileSecond", String('\xA5', 300));
    StringStream s;
    SerializeConfigBlocks(s);
    seeds.Add(s.GetText());
}

// Loads through a StringStream and a small window alike; the blocks' data is compared.
bool RunConfigBlocks(const String& input)
{
    String loaded[2][3];
    bool ok[2];
    for (int pass = 0; pass < 2; pass++) {
        // Both passes start from the same known data, so the second cannot pass by showing what
        // the first one loaded.
        for (const char* name : blockNames)
            SetConfigBlock(name, "before");
        StringStream fast(input);
        SlowStream slow(input, SlowWindowFor(input));
        Stream& s = pass ? static_cast<Stream&>(slow) : fast;
        s.SetLoading();
        SerializeConfigBlocks(s);
        ok[pass] = s.IsOK();
        for (int i = 0; i < 3; i++)
            loaded[pass][i] = GetConfigBlock(blockNames[i]);
    }
    // After two failed loads the data is not compared; only the failure itself has to agree.
    if (ok[0] != ok[1] || (ok[0] && (loaded[0][0] != loaded[1][0] || loaded[0][1] != loaded[1][1] ||
                                     loaded[0][2] != loaded[1][2])))
        HostileFail("the configuration blocks load otherwise through a small stream window");
    return ok[0];
}

const char* const commandTokens[] = { "\"", "\"\"", " ", "\t", "--export-tr", "\\", "\xFF", nullptr };
const char* const settingsTokens[] = { "[", "]", "=", "\n", "\r\n", "LINK=", nullptr };
const char* const blockTokens[] = { "{Mg}", "\xFF\xFF\xFF\xFF", "\xFF", "\x7F", nullptr };

}

void AddStartupReaders(Vector<Reader>& readers)
{
    readers.Add({ "command-line",  CommandLineSeeds, RunCommandLine,  commandTokens,  64 });
    readers.Add({ "settings-file", SettingsSeeds,    RunSettings,     settingsTokens, 64 });
    readers.Add({ "config-blocks", ConfigBlockSeeds, RunConfigBlocks, blockTokens,    64 });
}

}
