// The style-record cycle: first use, a skin's write, a look change's reset and re-initialisation.
#include "widgets/LookStyle.h"

#include <gtest/gtest.h>

namespace Jov {
namespace {

// Its defaults follow a "look" the test changes, as a record's Init reads the look variables.
int lookWidth = 3;
int inits = 0;

struct SampleStyle : LookStyle<SampleStyle> {
    int width;
    int height;
    void Init()
    {
        inits++;
        width = lookWidth;
        height = 10;
    }
};

const SampleStyle& SampleRecord()
{
    static SampleStyle record, standard;
    return AccessLookStyle(record, standard, [] { SampleRecord(); });
}

TEST(LookStyle, RecordsFollowTheLookUnlessASkinWroteThem)
{
    lookWidth = 3;
    const SampleStyle& s = SampleRecord();
    int initsAfterFirstUse = inits;
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.width, 3);
    EXPECT_EQ(&s.Standard(), s.standard);
    EXPECT_EQ(s.Standard().width, 3);
    EXPECT_EQ(s.Standard().standard, s.standard);

    // A second use initialises nothing.
    SampleRecord();
    EXPECT_EQ(inits, initsAfterFirstUse);

    // A skin's write sticks; the standard copy keeps the defaults.
    SampleRecord().Write().width = 7;
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.Standard().width, 3);

    // A look change: the reset puts the record back to "to be initialised" and the re-initialisation
    // gives it the new look's defaults, overwriting the skin's value as no skin wrote it again.
    lookWidth = 5;
    ResetLookVars();
    EXPECT_EQ(s.state, 0);
    ReinitLookVars();
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.width, 5);
    EXPECT_EQ(s.Standard().width, 5);

    // A skin that writes after the reset keeps its value through the re-initialisation.
    lookWidth = 6;
    ResetLookVars();
    SampleRecord().Write().width = 9;
    ReinitLookVars();
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.width, 9);
    EXPECT_EQ(s.Standard().width, 6);

    // The record registered once, whatever the number of cycles.
    int entries = 0;
    for (const LookVarEntry& e : LookVarRegistry())
        entries += e.state == &s.state;
    EXPECT_EQ(entries, 1);
}

TEST(LookStyle, CopyTakesTheHeaderToo)
{
    const SampleStyle& s = SampleRecord();
    SampleStyle copy;
    CopyLookStyle(copy, s);
    EXPECT_EQ(copy.state, s.state);
    EXPECT_EQ(copy.standard, s.standard);
    EXPECT_EQ(copy.width, s.width);
}

} // namespace
} // namespace Jov
