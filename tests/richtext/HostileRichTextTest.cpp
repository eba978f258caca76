// The rich-text group of the hostile-input run in its short, fixed-seed form: each reader of the
// rich-text library gets its seeds and 500 mutations of them, in a child process so that a crash or
// hang fails this test alone. Longer runs: HostileInput.exe --group richtext --seconds N.
#include "hostile/Hostile.h"
#include "hostile/richtext/ReadersRichText.h"
#include "hostile/ShortRunCheck.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST_CHILD(HostileRichTextShortRun)
{
    if (!JovHostile::RunShortHostile("richtext", JovHostile::AddRichTextReaders))
        exit(1);
}

TEST(HostileRichText, EveryRichTextReaderEndsMutatedInputsInItsErrorPathOrAValidResult)
{
    JovHostile::ExpectShortRunClean("HostileRichTextShortRun");
}
