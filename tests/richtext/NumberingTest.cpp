/*
 * Checks how numbered paragraphs get their labels, first from given counters and then from
 * counters carried along a run of paragraphs. A format holds a style for each level plus prefix,
 * suffix and restart flag, while the caller owns the eight counters and passes them to each call.
 * For each paragraph the counters are restarted, then advanced, then turned into a label, and the
 * later tests rest on that order.
 */
#include "richtext/Numbering.h"

#include "ParagraphText.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using RichTest::Std;

namespace {

// Styles fill the levels from the first down, and levels past the list keep the default, which
// counts as unused. The index is not checked, so a list must not be longer than levelStyle.
RichNumberFormat Numbering(std::initializer_list<int> styles, const char* prefix = "", const char* suffix = "",
                           bool restart = false)
{
    RichNumberFormat f;
    int i = 0;
    for (int s : styles)
        f.levelStyle[i++] = byte(s);
    f.prefixText = prefix;
    f.suffixText = suffix;
    f.restartNumbering = restart;
    return f;
}

struct LabelCase {
    std::initializer_list<int> styles;
    const char* prefix;
    const char* suffix;
    // A shorter list leaves the remaining counters 0, not Null.
    int counters[8];
    const char* label;
};
// In the third-level case 28 is 1 * 26 + 2, hence "AB". In the roman case the dot between iv and
// IX is the separator and the last one is the suffix.
const LabelCase labelCases[] = {
    { { 1, 3 }, "", "", { 2, 1 }, "2.a" },
    { { 1, 3 }, "(", ")", { 2, 1 }, "(2.a)" },
    { { 2 }, "", "", { 1 }, "0" },                        // counting from zero
    { { 1, 7 }, "", "", { 4, 9 }, "4." },                 // a style past 6 keeps only its separator
    { { 0, 0, 4 }, "", "", { 5, 5, 28 }, "AB" },          // unused levels add nothing
    { { 3 }, "", "", { 26 }, "z" },
    { { 3 }, "", "", { 27 }, "aa" },
    { { 5, 6 }, "", ".", { 4, 9 }, "iv.IX." },
    { {}, "- ", "", { 3 }, "- " },                        // text only
    { { 1, 1, 1, 1, 1, 1, 1, 1 }, "", "", { 1, 2, 3, 4, 5, 6, 7, 8 }, "1.2.3.4.5.6.7.8" },
    { { 1, 2 }, "", "", { INT_MIN, INT_MIN }, "" },        // Null counters show nothing, nor a separator
};

}

TEST(RichNumbering, LabelShowsEachUsedLevelInItsStyleBetweenPrefixAndSuffix)
{
    for (const LabelCase& c : labelCases)
        EXPECT_EQ(Std(FormatNumberLabel(c.counters, Numbering(c.styles, c.prefix, c.suffix))), c.label)
            << c.label;
}

TEST(RichNumbering, LettersCountWithoutAZeroDigit)
{
    // Digits run from 1 to 26, so 702 = 26 * 26 + 26 is "zz" and 703 = 676 + 26 + 1 is the first
    // with three letters. INT_MIN is Null and gives no text, unlike other negatives, which get a
    // minus sign.
    const struct { int n; bool upper; const char* text; } cases[] = {
        { 1, false, "a" }, { 26, false, "z" }, { 27, false, "aa" }, { 28, false, "ab" }, { 52, false, "az" },
        { 53, false, "ba" }, { 702, false, "zz" }, { 703, true, "AAA" }, { 0, false, "" }, { INT_MIN, false, "" },
        { -2, false, "-b" }, { INT_MAX, true, "FXSHRXW" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Std(FormatNumberLetters(c.n, c.upper)), c.text) << c.n;
}

TEST(RichNumbering, LevelIsTheDeepestUsedOneZeroForTextOnlyAndMinusOneForNone)
{
    EXPECT_EQ(RichNumberFormat().GetLevel(), -1);
    EXPECT_FALSE(RichNumberFormat().IsNumbered());
    EXPECT_EQ(Numbering({}, "", "*").GetLevel(), 0);
    EXPECT_TRUE(Numbering({}, "", "*").IsNumbered());
    // The unused second level does not end the search, and a style past 6 still counts as used.
    EXPECT_EQ(Numbering({ 1, 0, 9 }).GetLevel(), 3);
    EXPECT_EQ(Numbering({ 0, 0, 0, 0, 0, 0, 0, 1 }).GetLevel(), 8);
}

TEST(RichNumbering, FormatsDifferWhenAnyFieldDiffers)
{
    RichNumberFormat a = Numbering({ 1, 3 }, "(", ")");
    EXPECT_FALSE(a != Numbering({ 1, 3 }, "(", ")"));
    EXPECT_TRUE(a != Numbering({ 1, 3 }, "[", ")"));
    EXPECT_TRUE(a != Numbering({ 1, 3 }, "(", "]"));
    EXPECT_TRUE(a != Numbering({ 1, 3 }, "(", ")", true));
    // Only the eighth level differs here, so the comparison has to reach the last style.
    EXPECT_TRUE(a != Numbering({ 1, 3, 0, 0, 0, 0, 0, 2 }, "(", ")"));
}

namespace {

// Walks paragraphs as the body does: restart, advance, then the label.
std::string Walk(std::initializer_list<RichNumberFormat> paragraphs)
{
    int counters[8];
    ClearNumberCounters(counters);
    std::string labels;
    for (const RichNumberFormat& f : paragraphs) {
        // Restarting must come first: after 3 the counter drops to 0 and the advance makes it 1,
        // the number the restarting paragraph shows.
        RestartNumberCounters(counters, f);
        AdvanceNumberCounters(counters, f);
        labels += Std(FormatNumberLabel(counters, f)) + " ";
    }
    return labels;
}

}

TEST(RichNumbering, WalkCountsLevelsAndRestarts)
{
    const RichNumberFormat one = Numbering({ 1 });
    const RichNumberFormat two = Numbering({ 1, 1 });
    EXPECT_EQ(Walk({ one, one, one, two, one }), "1 2 3 3.1 4 ");
    // Advancing level 1 to 2 resets level 2, so the next deeper paragraph shows 2.1 and not 2.3.
    EXPECT_EQ(Walk({ one, two, two, one, two }), "1 1.1 1.2 2 2.1 ");
    EXPECT_EQ(Walk({ one, one, one, Numbering({ 1 }, "", "", true), one }), "1 2 3 1 2 ");
    // A restart at level 2 leaves level 1 counting.
    EXPECT_EQ(Walk({ one, two, two, Numbering({ 1, 1 }, "", "", true) }), "1 1.1 1.2 1.1 ");
    // Level 8 counts alone and leaves the others.
    EXPECT_EQ(Walk({ one, two, Numbering({ 1, 1, 0, 0, 0, 0, 0, 1 }), two }), "1 1.1 1.1.1 1.2 ");
    // A deeper level without the ones above it counts them as 0.
    EXPECT_EQ(Walk({ two }), "0.1 ");
}

TEST(RichNumbering, RestartWithoutLevelsResetsCounterOneUnlessNull)
{
    const RichNumberFormat textOnly = Numbering({}, "*", "", true);
    int counters[8] = { 7, 3 };
    RestartNumberCounters(counters, textOnly);
    EXPECT_EQ(counters[0], 0);
    EXPECT_EQ(counters[1], 3);
    // A Null counter stays Null through both calls, so text-only paragraphs do not start a count.
    counters[0] = INT_MIN;
    RestartNumberCounters(counters, textOnly);
    EXPECT_EQ(counters[0], INT_MIN);
    AdvanceNumberCounters(counters, textOnly);
    EXPECT_EQ(counters[0], INT_MIN);
    // Without the restart flag the call leaves the counter alone.
    counters[0] = 5;
    RestartNumberCounters(counters, Numbering({ 1 }));
    EXPECT_EQ(counters[0], 5);
}
