// Where configuration and data files live: next to the executable, in a per-program folder of the
// home folder, or in the folder JOV_MAIN__ names.
#include "ConfigFile.h"

#include "services/CommandLine.h"
#include "services/FileSystem.h"
#include "services/Path.h"
#include "services/Startup.h"

namespace Jov {

namespace {

bool configInHomeFolder = false;
bool homeConfigFolderMade = false;

}

String ConfigFile(const char* name)
{
    if (!configInHomeFolder)
        return ExeFolderFile(name);
    String folder = HomeFile(ExeTitle());
    if (!homeConfigFolderMade) {
        MakeFolderPath(folder);
        homeConfigFolderMade = true;
    }
    return JoinPath(folder, name);
}

String ConfigFile()
{
    return ConfigFile(ExeTitle() + ".cfg");
}

void SetConfigInHomeFolder(bool on)
{
    configInHomeFolder = on;
}

String ConfigFileNameOrDefault(const char* file)
{
    return file ? String(file) : ConfigFile();
}

String GetDataFile(const char* name)
{
    String folder = GetEnv("JOV_MAIN__");
    if (!folder.IsEmpty())
        return JoinPath(folder, name);
    return ExeFolderFile(name);
}

}
