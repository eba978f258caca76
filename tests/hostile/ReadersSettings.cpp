// The readers of settings and translations: key=value streams (with LINK lines to other files) and
// ".tr" translation files. The translation seeds are what SaveTranslationFile writes.
#include "Hostile.h"
#include "ReadersInternal.h"

#include "services/FileSystem.h"
#include "services/Language.h"
#include "services/MemStream.h"
#include "services/Translate.h"
#include "services/TranslationFile.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

namespace {

// A file that links to itself and one that links to a missing file: what LINK lines can reach.
String LoopFile()    { return HostileFolder() + "\\loop.txt"; }
String MissingFile() { return HostileFolder() + "\\missing.txt"; }

void KeyValueSeeds(Vector<String>& seeds)
{
    SaveFileText(LoopFile(), "looped=1\nLINK=" + LoopFile() + "\nafter=2\n");
    seeds.Add("name=value\r\nempty=\n=no key\n  spaced key = spaced value  \nrepeat=1\nrepeat=2\n");
    seeds.Add("first=1\nLINK=" + LoopFile() + "\nnot read=3\n");
    seeds.Add("LINK=" + MissingFile() + "\n");
    seeds.Add("no equals sign\n\n\n#comment=x\nlast=without line end");
}

bool RunKeyValue(const String& input)
{
    StringStream s(input);
    HashMap<String, String> map = ReadKeyValueStream(s);
    int n = 0;
    for (int i = 0; i < map.GetCount(); i++)
        n += map.GetKey(i).GetLength() + map[i].GetLength();
    return map.GetCount() > 0;
}

// A block of the translation file for a language no module has, so that loading it changes nothing
// the rest of the run reads; one for the program's own language too.
void TranslationSeeds(Vector<String>& seeds)
{
    for (int language : { MakeLanguageCode('X', 'X', 'Y', 'Y'), int(LNG_ENGLISH_US),
                          SetLanguageCharset(MakeLanguageCode('C', 'S', 'C', 'Z'), 255) }) {
        StringStream s;
        SaveTranslationFile(s, language);
        String text = s.GetText();
        // A file of every key is large; its head and tail keep the forms that matter.
        if (text.GetLength() > 3000)
            text = text.Mid(0, 2000) + text.Right(1000);
        seeds.Add(text);
    }
}

bool RunTranslationFile(const String& input)
{
    String path = HostileFolder() + "\\input.tr";
    if (!SaveFileText(path, input)) {
        HostileFail("the input file could not be written");
        return false;
    }
    return LoadTranslationFile(path);
}

const char* const keyValueTokens[] = { "=", "\n", "\r", "LINK=", "LINK", " ", "\\", nullptr };
const char* const translationTokens[] = { "\"", "\\", "LANGUAGE ", "LANGUAGE", "EN-US", "EN-US UTF-8", ";", ",",
                                          "\n", "/*", "//", nullptr };

}

void AddSettingsReaders(Vector<Reader>& readers)
{
    readers.Add({ "key-value",   KeyValueSeeds,    RunKeyValue,        keyValueTokens,    64 });
    readers.Add({ "tr-file",     TranslationSeeds, RunTranslationFile, translationTokens, 64 });
}

}
