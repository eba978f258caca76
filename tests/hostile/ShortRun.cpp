/*
 * Runs one reader group, added first if given, with a fixed seed and 500 inputs per reader.
 */
#include "Hostile.h"

namespace JovHostile {

bool RunShortHostile(const char* group, ReaderGroup add)
{
    if (add)
        AddReaderGroup(group, add);
    InstallFatalReports();
    Options options;
    options.seed = 20261212;
    options.inputsPerReader = 500;
    options.onlyGroup = group;
    return RunHostile(options).failures == 0;
}

}
