// HostileInput: runs every reader of outside data against mutated inputs and reports what broke.
//   HostileInput [--seconds N | --inputs N] [--seed S] [--reader NAME [--replay HEXFILE] | --skip NAME]
//                [--group NAME] [--input-seconds N]
// It links the libraries above the core and adds their reader groups.
// The exit code is 0 when nothing failed, 1 otherwise; a crash, hang or heap damage ends the process
// after naming the reader and the input.
#include "Hostile.h"
#include "hostile/draw/ReadersDraw.h"
#include "hostile/richtext/ReadersRichText.h"
#include "hostile/widgetcore/ReadersWidgetCore.h"
#include "hostile/widgets/ReadersWidgets.h"
#include "hostile/app/ReadersApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage()
{
    fputs("usage: HostileInput [--seconds N | --inputs N] [--seed S] [--reader NAME [--replay HEXFILE] | --skip NAME]"
          " [--group NAME] [--input-seconds N]\n", stderr);
    return 2;
}

}

int main(int argc, char** argv)
{
    JovHostile::Options options;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!next)
            return Usage();
        if (strcmp(a, "--seconds") == 0)
            options.seconds = atoi(next);
        else if (strcmp(a, "--inputs") == 0)
            options.inputsPerReader = atoi(next);
        else if (strcmp(a, "--seed") == 0)
            options.seed = unsigned(strtoul(next, nullptr, 10));
        else if (strcmp(a, "--reader") == 0)
            options.onlyReader = next;
        else if (strcmp(a, "--skip") == 0)
            options.skipReader = next;
        else if (strcmp(a, "--group") == 0)
            options.onlyGroup = next;
        else if (strcmp(a, "--replay") == 0)
            options.replayFile = next;
        else if (strcmp(a, "--input-seconds") == 0)
            options.inputSeconds = atoi(next);
        else
            return Usage();
        i++;
    }
    JovHostile::AddReaderGroup("draw", JovHostile::AddDrawReaders);
    JovHostile::AddReaderGroup("richtext", JovHostile::AddRichTextReaders);
    JovHostile::AddReaderGroup("widgetcore", JovHostile::AddWidgetCoreReaders);
    JovHostile::AddReaderGroup("widgets", JovHostile::AddWidgetsReaders);
    JovHostile::AddReaderGroup("app", JovHostile::AddAppReaders);
    JovHostile::InstallFatalReports();
    JovHostile::Result r = JovHostile::RunHostile(options);
    return r.failures ? 1 : 0;
}
