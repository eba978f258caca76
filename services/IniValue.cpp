// IniValue: the key=value pairs of the first ini file found, read once per process.
#include "ConfigFile.h"

#include "services/Path.h"
#include "services/TranslationFile.h"

#include <cstring>

namespace Jov {

namespace {

// The ini file to try first; empty at start.
char iniFileName[260];

HashMap<String, String>& IniMap()
{
    static HashMap<String, String> map;
    return map;
}

void LoadIniMap()
{
    HashMap<String, String>& map = IniMap();
    map = ReadKeyValueFile(*iniFileName ? String(iniFileName) : ConfigFile("q.ini"));
    if (map.IsEmpty())
        map = ReadKeyValueFile(ExeFolderFile("q.ini"));
    if (map.IsEmpty())
        map = ReadKeyValueFile("c:\\q.ini");
}

}

bool SetIniFileName(const char* path)
{
    size_t length = path ? strlen(path) : 0;
    if (length >= sizeof(iniFileName))
        return false;
    memcpy(iniFileName, path ? path : "", length + 1);
    return true;
}

String IniValue(const char* key, const String& dflt)
{
    static const bool loaded = (LoadIniMap(), true);
    (void)loaded;
    const String* value = IniMap().Lookup(key ? String(key) : String());
    return value ? *value : dflt;
}

}
