/*
 * Checks how a list of enumerated font families becomes the numbered face table, and how faces are
 * then looked up by index and by name. The first tests hand a made-up family list to the table
 * builder through a callback and compare the names, flags and order that come back. The later ones
 * ask the running machine's own table, so they depend on the fonts installed there. A build that
 * has to stop the process runs in a child, whose exit code and output the parent test examines.
 */
#include "draw/FontFace.h"

#include "foundation/CharClass.h"
#include "support/Child.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

// What a machine enumerates, for the table builder; GDI reports a family once per character set.
struct FakeFamily {
    const char* name;
    byte        pitchAndFamily;
    byte        charSet;
    bool        trueType;
};

// The source callback has no parameter for its data, so the list reaches it through these two;
// they must be set before each build.
const FakeFamily* fakeFamilies;
int               fakeCount;

void FakeSource(const char* family, Vector<FontFamilyInfo>& families)
{
    for (int i = 0; i < fakeCount; i++) {
        const FakeFamily& f = fakeFamilies[i];
        // A null family asks for the whole list. A name is compared without regard to case and can
        // give several records, as "Arial" does when listed under two character sets.
        if (family && CompareNoCase(String(f.name), family) != 0)
            continue;
        FontFamilyInfo& info = families.AddNew();
        info.rawName = f.name;
        info.pitchAndFamily = f.pitchAndFamily;
        info.charSet = f.charSet;
        info.trueType = f.trueType;
    }
}

template <int N>
Vector<FontFace> BuildFrom(const FakeFamily (&families)[N])
{
    fakeFamilies = families;
    fakeCount = N;
    return BuildFontFaceTable(FakeSource);
}

struct FaceCase {
    const char* name;
    dword       flags;
};

template <int N>
void ExpectTable(const Vector<FontFace>& table, const FaceCase (&expected)[N])
{
    // A wrong count leaves this function here, so the loop never indexes past a table shorter than
    // expected.
    ASSERT_EQ(table.GetCount(), N);
    for (int i = 0; i < N; i++) {
        EXPECT_EQ(table[i].name, expected[i].name) << "face " << i;
        EXPECT_EQ(table[i].flags, expected[i].flags) << "face " << i;
    }
}

// VARIABLE and SYMBOL are both 2 but go into different fields, the first into the pitch and the
// second into the character set.
const byte VARIABLE = 2, FIXED = 1, OEM = 255, SYMBOL = 2, EASTEUROPE = 238, RUSSIAN = 204;

}

TEST(FontFaceTable, FixedFacesComeFirstThenEveryFamilyInEnumerationOrder)
{
    const FakeFamily families[] = {
        { "Liberation Sans", VARIABLE, 0, true },
        { "Arial", VARIABLE, 0, true },
        { "Arial", VARIABLE, EASTEUROPE, true },        // the same family in another character set
        { "@MS Gothic", FIXED, 128, true },             // a vertical family
        { "Arial CE", VARIABLE, EASTEUROPE, true },     // national variants
        { "Times New Roman CYR", VARIABLE, RUSSIAN, true },
        { "Courier New Baltic", FIXED, 186, true },
        { "Times New Roman", VARIABLE, 0, true },
        { "Courier New", FIXED, 0, true },
        { "Symbol", VARIABLE, SYMBOL, true },
        { "Wingdings", VARIABLE, SYMBOL, true },
        { "Tahoma", VARIABLE, 0, true },
        { "MS Sans Serif", VARIABLE, 0, false },
        { "Terminal", FIXED, OEM, false },
        { "Lucida Console", FIXED, 0, true },
    };
    // "Fixed" in the test's name means a set position, not the pitch: Liberation Sans is
    // enumerated first yet lands at index 7, after the standard entry and the six set faces.
    // Terminal gets SYMBOL from its OEM character set and lacks SCALABLE because it is not
    // TrueType.
    const FaceCase expected[] = {
        { "STDFONT", 0 },
        { "Times New Roman", FontFace::SCALABLE },
        { "Arial", FontFace::SCALABLE },
        { "Courier New", FontFace::SCALABLE | FontFace::FIXED },
        { "Symbol", FontFace::SCALABLE | FontFace::SYMBOL },
        { "Wingdings", FontFace::SCALABLE | FontFace::SYMBOL },   // looked up as "WingDings"
        { "Tahoma", FontFace::SCALABLE },
        { "Liberation Sans", FontFace::SCALABLE },
        { "MS Sans Serif", 0 },
        { "Terminal", FontFace::FIXED | FontFace::SYMBOL },
        { "Lucida Console", FontFace::SCALABLE | FontFace::FIXED },
    };
    ExpectTable(BuildFrom(families), expected);
}

TEST(FontFaceTable, AMissingFixedFaceIsReplacedByArialAndTheLaterFacesMoveUp)
{
    const FakeFamily families[] = {
        { "Times New Roman", VARIABLE, 0, true },
        { "Arial", VARIABLE, 0, true },
        { "Symbol", VARIABLE, SYMBOL, true },
        { "Wingdings", VARIABLE, SYMBOL, true },
        { "Tahoma", VARIABLE, 0, true },
    };
    // Courier New is missing and Arial already has an entry, so no second Arial appears: Symbol
    // moves from index 3 + 1 to 3, and Tahoma from 6 to 5.
    const FaceCase expected[] = {
        { "STDFONT", 0 },
        { "Times New Roman", FontFace::SCALABLE },
        { "Arial", FontFace::SCALABLE },
        { "Symbol", FontFace::SCALABLE | FontFace::SYMBOL },
        { "Wingdings", FontFace::SCALABLE | FontFace::SYMBOL },
        { "Tahoma", FontFace::SCALABLE },
    };
    ExpectTable(BuildFrom(families), expected);
}

TEST_CHILD(BuildFaceTableWithoutArial)
{
    // Neither Times New Roman nor its replacement Arial is listed, so the build cannot go on.
    const FakeFamily families[] = {
        { "Courier New", FIXED, 0, true },
        { "Tahoma", VARIABLE, 0, true },
    };
    BuildFrom(families);
}

TEST(FontFaceTable, AMissingFixedFaceWithoutArialStopsTheProcessNamingTheFace)
{
    // The string must match the TEST_CHILD name above.
    JovTest::ChildResult r = JovTest::RunChild("BuildFaceTableWithoutArial");
    EXPECT_NE(r.exitCode, 0u);
    EXPECT_NE(r.output.find("Missing font Times New Roman"), std::string::npos) << r.output;
}

TEST(FontFaceTable, TheMachineHasTheSixFixedFacesByName)
{
    const char* const names[] = {
        "STDFONT", "Times New Roman", "Arial", "Courier New", "Symbol", "Wingdings", "Tahoma",
    };
    // Stops the test before the fixed indices below are read from a table that is too short.
    ASSERT_GT(FaceCount(), 7);
    for (int face = 0; face < 7; face++)
        EXPECT_EQ(FaceNameAt(face), names[face]) << face;
    EXPECT_TRUE(FaceFlagsAt(3) & FontFace::FIXED);
    EXPECT_FALSE(FaceFlagsAt(2) & FontFace::FIXED);
    EXPECT_TRUE(FaceFlagsAt(2) & FontFace::SCALABLE);
    EXPECT_TRUE(FaceFlagsAt(4) & FontFace::SYMBOL);
    EXPECT_EQ(FaceFlagsAt(0), 0u);
}

TEST(FontFaceTable, LookupsOutsideTheTableGiveNoNameAndNoFlags)
{
    // FaceCount() is the first index past the end, as the last valid one is FaceCount() - 1.
    for (int face : { -1, -32768, FaceCount(), FaceCount() + 1, 0xFFFF, INT_MAX }) {
        EXPECT_EQ(FaceNameAt(face), "") << face;
        EXPECT_EQ(FaceFlagsAt(face), 0u) << face;
    }
}

TEST(FontFaceTable, FindFaceIndexMatchesExactlyThenByLettersAndDigits)
{
    struct Case { const char* name; int face; };
    // Index 0 is both the place of STDFONT and the answer when nothing matches, so a caller cannot
    // tell the two apart by the result.
    const Case cases[] = {
        { "STDFONT", 0 },
        { "Arial", 2 },
        { "arial", 2 },              // lowered
        { "ARIAL", 2 },
        { "Courier-New", 3 },        // other characters dropped
        { " courier  new ", 3 },
        { "WingDings", 5 },          // the enumerated family is "Wingdings"
        { "Times New Roman", 1 },
        { "No Such Face", 0 },
        { "", 0 },
        { "-- --", 0 },              // nothing left to compare
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFaceIndex(c.name), c.face) << c.name;
    int liberation = FindFaceIndex("Liberation Sans");
    // Past the six set faces, so the machine must have this font; a failed lookup would give 0.
    EXPECT_GT(liberation, 6);
    EXPECT_EQ(FindFaceIndex("liberationsans"), liberation);
}

TEST(FontFaceTable, ReducedNamesKeepDigitsAndBytesOfOtherScripts)
{
    struct Case { const char* name; const char* reduced; };
    // Letters are lowered, spaces and punctuation dropped, and bytes above the ASCII range kept
    // unchanged, so a name in another script does not reduce to nothing.
    const Case cases[] = {
        { "Arial Unicode MS", "arialunicodems" },
        { "Kochi-Gothic 2", "kochigothic2" },
        { "\xE5\xAE\x8B\xE4\xBD\x93", "\xE5\xAE\x8B\xE4\xBD\x93" },
        { "@ .,;", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReduceFaceName(c.name), c.reduced) << c.name;
}
