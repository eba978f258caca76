// Translation files (".tr"): C-like text of language blocks, each a LANGUAGE line and pairs of
// literals (the English key, the translated text), written from the registered translation modules
// and read back into them. Unlike a message catalogue a file adds no keys: it can only translate
// texts the program already has. Also the key=value reader of the configuration files.
#pragma once

#include "foundation/Maps.h"
#include "services/Stream.h"

namespace Jov {

// Writes one language block: every key of every registered module, in registration order, with its
// text for language in the language's charset.
void SaveTranslationFile(Stream& out, int language);
// Stores the file's translations into the modules that know their keys. False at the first syntax
// error or language text that does not parse; the entries stored before it stay stored. A missing or
// empty file gives true.
bool LoadTranslationFile(const char* path);
// LoadTranslationFile of every "*.tr" file of the folder, in the order the search finds them.
void LoadTranslationFiles(const char* folder);

// The pairs of key=value lines, in order (a repeated key is added again). A key LINK continues in
// the file its value names; the rest of the current input is not read.
HashMap<String, String> ReadKeyValueStream(Stream& in);
// ReadKeyValueStream of the file; an empty map when it does not open.
HashMap<String, String> ReadKeyValueFile(const char* path);

}
