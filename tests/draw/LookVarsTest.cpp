// Look variables: defaults computed on first use (also from other variables), setters, the reset and
// re-initialisation of all of them through the registry, the system colour table.
#include "support/Child.h"

#include "draw/ColorMix.h"
#include "draw/CtrlsImg.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace Jov;

namespace {

// Makes a colour from its raw word, which has red in the lowest byte: 0x0000FF is red and 0xFF0000
// is blue.
Color Word(dword w)
{
    return Color::FromRaw(w);
}

// Every test starts and ends with the defaults.
class LookVarsTest : public ::testing::Test {
protected:
    // The variables are global to the process, so a value left by one test would otherwise show up
    // in the next. The reset in TearDown protects tests that do not use this fixture.
    void SetUp() override    { ResetLookVars(); }
    void TearDown() override { ResetLookVars(); }
};

// CountReinit takes no argument and returns nothing, so its calls can only be counted in a global.
int reinitCalls;
void CountReinit()
{
    reinitCalls++;
}

}

// Runs in a process of its own because a variable registers only once per process, and another
// test may already have read these two.
TEST_CHILD(LookVarsFirstUse)
{
    // The label text is read before the text on purpose. Its default reads LookText, so this one
    // call registers both variables and the first difference is 2; calling LookText afterwards
    // adds nothing and the second difference is 2 as well.
    int before = LookVarRegistry().GetCount();
    Color label = LookLabelText();
    int afterLabel = LookVarRegistry().GetCount();
    LookText();
    std::printf("%d %06X %d\n", afterLabel - before, unsigned(label.GetRaw()), LookVarRegistry().GetCount() - before);
}

TEST(LookVars, AFirstUseRegistersTheVariableAndTheVariablesItsDefaultReads)
{
    JovTest::ChildResult r = JovTest::RunChild("LookVarsFirstUse");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(JovTest::ChildText(r), "2 000000 2\n");
}

// Relies on the reset in SetUp. The reads in the table then compute each default from other
// defaults, in whatever order they are needed.
TEST_F(LookVarsTest, EveryVariableHasItsDefault)
{
    struct Case { const char* name; Value got; Value want; };
    // Blended defaults are expected through BlendColors itself. The test thus pins which two
    // colours are mixed and the weight 128, but not how the mixing rounds.
    const Case cases[] = {
        { "LookFace", LookFace(), Word(0xC0C0C0) },
        { "LookPaper", LookPaper(), Word(0xFFFFFF) },
        { "LookText", LookText(), Word(0x000000) },
        { "LookHighlight", LookHighlight(), Word(0x800000) },
        { "LookHighlightText", LookHighlightText(), Word(0xFFFFFF) },
        { "LookMenu", LookMenu(), Word(0xC0C0C0) },
        { "LookMenuText", LookMenuText(), Word(0x000000) },
        { "LookInfo", LookInfo(), Word(0xC0FFFF) },
        { "LookInfoText", LookInfoText(), Word(0x000000) },
        { "LookLight", LookLight(), Word(0xFFFFFF) },
        { "LookShadow", LookShadow(), Word(0x808080) },
        { "LookDisabledText", LookDisabledText(), Word(0x808080) },
        { "LookLabelText", LookLabelText(), Word(0x000000) },
        { "LookLightFace", LookLightFace(), BlendColors(Word(0xC0C0C0), Word(0xFFFFFF), 128) },
        { "LookDarkShadow", LookDarkShadow(), BlendColors(Word(0x808080), Word(0x000000), 128) },
        { "LookFieldFrame", LookFieldFrame(), BlendColors(Word(0x800000), Word(0x808080), 128) },
        { "LookMark", LookMark(), Word(0xFF0000) },
        { "LookMenuMark", LookMenuMark(), Word(0xFF0000) },
        { "LookLabelBoxLine", LookLabelBoxLine(), Word(0x808080) },
        { "LookLabelBoxText", LookLabelBoxText(), Word(0xFF0000) },
        { "LookLabelBoxDisabledText", LookLabelBoxDisabledText(), Word(0x808080) },
        { "LookTopSeparatorShadow", LookTopSeparatorShadow(), Word(0x808080) },
        { "LookTopSeparatorLight", LookTopSeparatorLight(), Word(0xFFFFFF) },
        { "LookViewEdge", LookViewEdge(), CtrlsImg::VE() },
        { "LookSizeGrip", LookSizeGrip(), CtrlsImg::SizeGrip() },
        { "LookYesButtonImage", LookYesButtonImage(), Image() },
        { "LookNoButtonImage", LookNoButtonImage(), Image() },
        { "LookAbortButtonImage", LookAbortButtonImage(), Image() },
        { "LookRetryButtonImage", LookRetryButtonImage(), Image() },
        { "LookGuiStyle", LookGuiStyle(), 1 },
        { "LookDropShadows", LookDropShadows(), 1 },
        { "LookPopUpEffect", LookPopUpEffect(), 1 },
        { "LookDragFullWindow", LookDragFullWindow(), 1 },
        { "LookAltRevealsAccessKeys", LookAltRevealsAccessKeys(), 1 },
        { "LookSparingAccessKeys", LookSparingAccessKeys(), 0 },
        { "LookSwapOkCancel", LookSwapOkCancel(), 0 },
        { "LookEdgeButtonWidth", LookEdgeButtonWidth(), 17 },
        { "LookScrollArrowLength", LookScrollArrowLength(), 17 },
        { "LookDoubleClickTime", LookDoubleClickTime(), 500 },
        { "LookDragDistance", LookDragDistance(), 4 },
        { "LookToolTipDelay", LookToolTipDelay(), 1000 },
        { "LookMinHeightExtra", LookMinHeightExtra(), 0 },
        { "LookBlack", LookBlack(), Word(0x000000) },
        { "LookMaroon", LookMaroon(), Word(0x000080) },
        { "LookGreen", LookGreen(), Word(0x008000) },
        { "LookOlive", LookOlive(), Word(0x008080) },
        { "LookNavy", LookNavy(), Word(0x800000) },
        { "LookTeal", LookTeal(), Word(0x808000) },
        { "LookGray", LookGray(), Word(0x808080) },
        { "LookSilver", LookSilver(), Word(0xC0C0C0) },
        { "LookRed", LookRed(), Word(0x0000FF) },
        { "LookLime", LookLime(), Word(0x00FF00) },
        { "LookYellow", LookYellow(), Word(0x00FFFF) },
        { "LookBlue", LookBlue(), Word(0xFF0000) },
        { "LookMagenta", LookMagenta(), Word(0xFF00FF) },
        { "LookAqua", LookAqua(), Word(0xFFFF00) },
        { "LookWhite", LookWhite(), Word(0xFFFFFF) },
        { "LookViolet", LookViolet(), Word(0xFF0080) },
        { "LookPaleYellow", LookPaleYellow(), Word(0xC0FFFF) },
        { "LookLightGray", LookLightGray(), Word(0xE0E0E0) },
    };
    // Both sides are held as Value, so one loop can compare colours, numbers and images; the name
    // and the two texts tell which row failed.
    for (const Case& c : cases)
        EXPECT_TRUE(c.got == c.want) << c.name << ": " << c.got.ToText().Begin() << " for " << c.want.ToText().Begin();
    // The comparison in the table would also hold if both images were empty, so the edge image is
    // checked for content here.
    EXPECT_FALSE(Image(LookViewEdge()).IsEmpty());
}

TEST_F(LookVarsTest, DefaultsFollowTheVariablesTheyReadUntilTheyAreComputed)
{
    // The text is set before the label text is first read after the reset, so the label's default
    // picks up red. The next reset drops both the set value and the computed one, and both are
    // black again.
    SetLookText(Word(0x0000FF));
    EXPECT_EQ(LookLabelText(), Word(0x0000FF));
    ResetLookVars();
    EXPECT_EQ(LookText(), Word(0x000000));
    EXPECT_EQ(LookLabelText(), Word(0x000000));

    ResetLookVars();
    // Each mark follows its own background. The dark paper turns LookMark from blue to pale
    // yellow, while LookMenuMark stays blue on the white menu; if it read the paper instead, it
    // would change too.
    SetLookPaper(Word(0x202020));
    SetLookMenu(Word(0xFFFFFF));
    EXPECT_EQ(LookMark(), Word(0xC0FFFF));
    EXPECT_EQ(LookMenuMark(), Word(0xFF0000));

    ResetLookVars();
    // Both colours differ from their defaults, so a frame or line colour that was computed earlier
    // and kept would be noticed.
    SetLookHighlight(Red());
    SetLookShadow(Blue());
    EXPECT_EQ(LookFieldFrame(), BlendColors(Red(), Blue(), 128));
    EXPECT_EQ(LookLabelBoxLine(), Blue());
    EXPECT_EQ(Color(LookTopSeparatorShadow()), Blue());
    // The arrow length has not been read since the last reset, so its default is computed only now
    // and takes 21 instead of the usual 17.
    SetLookEdgeButtonWidth(21);
    EXPECT_EQ(LookScrollArrowLength(), 21);
}

TEST_F(LookVarsTest, ASetterHoldsUntilTheNextReset)
{
    // The four setters cover a colour, a number, a look held as a Value and an image.
    SetLookFace(Green());
    SetLookDragDistance(9);
    SetLookViewEdge(Red());
    SetLookYesButtonImage(CtrlsImg::VE());
    // Re-initialising computes only variables that are in the reset state. Values that were set
    // must come through unchanged; only ResetLookVars drops them.
    ReinitLookVars();
    EXPECT_EQ(LookFace(), Green());
    EXPECT_EQ(LookDragDistance(), 9);
    EXPECT_TRUE(LookViewEdge() == Value(Red()));
    EXPECT_FALSE(LookYesButtonImage().IsEmpty());
    ResetLookVars();
    EXPECT_EQ(LookFace(), Word(0xC0C0C0));
    EXPECT_EQ(LookDragDistance(), 4);
    EXPECT_TRUE(LookYesButtonImage().IsEmpty());
}

// Re-initialising computes every reset default now, from the values in force at that moment.
TEST_F(LookVarsTest, ReinitComputesTheResetDefaultsAtOnce)
{
    // Read once so that the variable is in the registry. Without this a run of this test alone
    // would give ReinitLookVars nothing to compute for it, and the label would turn blue at the
    // check below.
    LookLabelText();
    ResetLookVars();
    SetLookText(Red());
    ReinitLookVars();
    // The label was computed as red by the call above, so changing the text afterwards no longer
    // reaches it.
    SetLookText(Blue());
    EXPECT_EQ(LookLabelText(), Red());

    Color face = LookFace();
    // A second call leaves computed variables alone: the label stays red although the text it
    // reads is now blue.
    ReinitLookVars();
    EXPECT_EQ(LookFace(), face);
    EXPECT_EQ(LookLabelText(), Red());
}

TEST_F(LookVarsTest, RegisterLookVarAddsARecordOnceAndTheRegistryDrivesResetAndReinit)
{
    // Static because the registry keeps both addresses after the test returns, and later resets,
    // starting with the one in TearDown, write through them.
    static byte state = 1, registered = 0;
    int count = LookVarRegistry().GetCount();
    RegisterLookVar(&state, &registered, CountReinit);
    // The first call has set registered to 1, which makes this one do nothing; a second record
    // would run CountReinit twice below.
    RegisterLookVar(&state, &registered, CountReinit);
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(LookVarRegistry().GetCount(), count + 1);
    // Any value other than 0 will do here; the reset has to bring the byte back to 0, the state in
    // which re-initialising calls the function.
    state = 2;
    ResetLookVars();
    EXPECT_EQ(state, 0);
    reinitCalls = 0;
    ReinitLookVars();
    EXPECT_EQ(reinitCalls, 1);
}

TEST_F(LookVarsTest, ResetRegistersTheStandardLookFunctionOnce)
{
    // SetUp has already reset once, so this second reset would leave a duplicate in the chain if
    // registering did not look for the function first.
    ResetLookVars();
    int standard = 0;
    for (LookFunction f : LookFunctions())
        standard += f == StandardLookFunction;
    EXPECT_EQ(standard, 1);
}

TEST(LookVars, TheSystemColourTableNamesElevenSettersAndTheirWindowsColours)
{
    struct Row { void (*set)(Color); int index; };
    // Rows are compared by position, so the order of the system table matters as well as its
    // content. The array takes its length from the constant, and a larger constant would leave
    // null rows here that fail the comparison.
    const Row rows[SYSTEM_LOOK_COLOR_COUNT] = {
        { SetLookFace, 15 }, { SetLookPaper, 5 }, { SetLookText, 8 }, { SetLookHighlight, 13 },
        { SetLookHighlightText, 14 }, { SetLookMenu, 4 }, { SetLookMenuText, 7 }, { SetLookInfo, 24 },
        { SetLookInfoText, 23 }, { SetLookLight, 20 }, { SetLookShadow, 16 },
    };
    for (int i = 0; i < SYSTEM_LOOK_COLOR_COUNT; i++) {
        EXPECT_EQ(SystemLookColorTable[i].set, rows[i].set) << i;
        EXPECT_EQ(SystemLookColorTable[i].index, rows[i].index) << i;
    }
}

TEST(LookVars, QuerySystemFlagIsFalseForAParameterWindowsRefuses)
{
    // The query itself fails for this parameter, and a failed query has to read as false.
    EXPECT_FALSE(QuerySystemFlag(0xFFFF));
}
