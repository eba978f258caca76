// Where configuration and data files live, and three small configuration facilities:
// SectionedSettings (a text file of [section] headers and key=value lines as a two-level map),
// IniValue (process-wide key=value lookups in "q.ini", read once), and the named configuration
// blocks that one stream stores or loads together. Unlike an ini API the settings readers never
// write a file back, and no key or value is trimmed, unquoted or stripped of comments.
#pragma once

#include "foundation/Maps.h"
#include "services/Callback.h"
#include "services/Stream.h"

namespace Jov {

// ---- File placement ----

// name in the executable's folder; or, once SetConfigInHomeFolder(true), in a folder named after
// the executable's title inside the user's home folder (made, with its parents, on first use).
String ConfigFile(const char* name);
// ConfigFile of the executable's title with ".cfg".
String ConfigFile();
void   SetConfigInHomeFolder(bool on);
// file itself, or ConfigFile() for a null pointer.
String ConfigFileNameOrDefault(const char* file);
// name in the folder the variable JOV_MAIN__ names, or in the executable's folder when it is unset.
String GetDataFile(const char* name);

// ---- Sectioned settings ----

class SectionedSettings {
public:
    // Adds the file's sections (the lines before the first header go to the section "", index
    // 0); a section named again continues the existing one and a repeated key keeps its place
    // and takes the later value. The object is not emptied first; a file that does not open adds
    // just the section "".
    void   Load(const char* file);

    // The empty String for a section or key that does not exist.
    String Get(const char* section, const char* key) const;
    String Get(int section, const char* key) const;
    String Get(int section, int key) const;

private:
    HashMap<String, HashMap<String, String>> sections_;
};

// ---- Ini values ----

// The ini file to try first, effective only before the first IniValue call. A path of 260 bytes or
// more does not fit the name buffer: it is refused (false) and the buffer keeps its text.
bool   SetIniFileName(const char* path);
// The key's value in the ini file, or dflt. The file is read on the first call of the process: the
// name set above, else ConfigFile("q.ini"); when that gives no pair, "q.ini" in the executable's
// folder; then "c:\q.ini". A LINK key continues in the file it names (see ReadKeyValueStream).
String IniValue(const char* key, const String& dflt = String());

// ---- Named configuration blocks ----

// Adds a block with empty data (a name registered twice has two entries; lookups find the first).
void   RegisterConfigBlock(const char* name);
// The same, and flush is run before every SerializeConfigBlocks so the owner can update its block.
void   RegisterConfigBlock(const char* name, const Callback& flush);
// The block's data; an unknown name is registered with empty data.
String GetConfigBlock(const char* name);
void   SetConfigBlock(const char* name, const String& data);
// Stores every block or loads them, by the stream's direction: a version, the count, the pairs of
// name and data, and the marker "{Mg}". A loaded name that is not registered is read and dropped;
// a wrong marker is a load error.
void   SerializeConfigBlocks(Stream& s);

}
