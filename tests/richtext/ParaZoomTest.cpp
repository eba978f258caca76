/*
 * Checks how a paragraph's lengths change under a ratio of two integers, through ScaleParaFormat
 * on a bare format and through ApplyZoom on a paragraph holding text, object and field runs.
 * Spaced gives the common input, whose values scaled by 96/600 reach the rounding, minimum and
 * sign cases. A zero divisor and a ratio of one are tested as well.
 */
#include "richtext/Paragraph.h"

#include "ParagraphText.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;
using RichTest::Dump;

namespace {

RichParaFormat Spaced()
{
    RichParaFormat f;
    f.font = Font(2, 0, 100, 0);
    f.spaceBefore = 600;
    f.ruleThickness = 3;
    f.leftMargin = 7;
    f.firstIndent = 7;
    f.rightMargin = 1200;
    f.spaceAfter = -7;
    f.tabWidth = 296;
    // FROM_RIGHT is a flag sharing the int with the distance, so scaling has to set it aside: at
    // 96/600 the 300 becomes 48 and the flag is still there.
    const int stops[] = { 600, RichTabStop::FROM_RIGHT | 300, INT_MIN };
    for (int s : stops)
        f.tabStops.AddNew().position = s;
    return f;
}

class ZoomKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return "zoom-kind"; }
};

}

TEST(RichZoom, ScaleParaFormatScalesLengthsKeepingTheFirstLineStart)
{
    RichParaFormat f = Spaced();
    ScaleParaFormat(f, 96, 600);
    EXPECT_EQ(f.font.height, 16);                    // (96 * 100 + 300) / 600, rounded
    EXPECT_EQ(f.spaceBefore, 96);
    EXPECT_EQ(f.ruleThickness, 1);                   // 3 * 96 / 600 is 0: a rule stays
    EXPECT_EQ(f.leftMargin, 1);
    EXPECT_EQ(f.firstIndent, 1);                     // 14 scales to 2, the margin to 1
    EXPECT_EQ(f.rightMargin, 192);
    EXPECT_EQ(f.spaceAfter, -1);
    EXPECT_EQ(f.tabWidth, 47);
    EXPECT_EQ(f.tabStops[0].position, 96);
    EXPECT_EQ(f.tabStops[1].position, RichTabStop::FROM_RIGHT | 48);
    EXPECT_EQ(f.tabStops[2].position, INT_MIN);      // an empty entry stays empty
}

TEST(RichZoom, AZeroDivisorGivesZeroLengthsAndHeights)
{
    RichParaFormat f = Spaced();
    ScaleParaFormat(f, 96, 0);
    EXPECT_EQ(f.font.height, 0);
    EXPECT_EQ(f.spaceBefore, 0);
    // The minimum of 1 for a rule holds here too, although spaceBefore and rightMargin go to 0.
    EXPECT_EQ(f.ruleThickness, 1);
    EXPECT_EQ(f.rightMargin, 0);
    RichParagraph p;
    p.AddText(WString(L"a"), RichCharFormat());
    p.ApplyZoom(3, 0);
    EXPECT_EQ(p.runs[0].format.font.height, 0);
}

TEST(RichZoom, ApplyZoomScalesTextAndObjectsButNotFields)
{
    static ZoomKind kind;
    RichParagraph p;
    p.format = Spaced();
    RichCharFormat big;
    big.font.height = 50;
    p.AddText(WString(L"a"), big);
    RichEmbed object(&kind, Value(1), Size(4000, 4000));
    // The zoom works from this size, not from the 4000 by 4000 given to the constructor: 300 by
    // 150 doubled is 600 by 300.
    object.size = Size(300, 150);
    p.AddObject(object, big);
    p.AddField(1, "", big);
    const uint64 serial = p.runs[1].embed.serial;
    p.ApplyZoom(2, 1);
    EXPECT_EQ(p.format.spaceBefore, 1200);
    EXPECT_EQ(p.runs[0].format.font.height, 100);
    EXPECT_TRUE(p.runs[1].embed.size == Size(600, 300));
    EXPECT_NE(p.runs[1].embed.serial, serial);
    EXPECT_EQ(p.runs[2].format.font.height, 50);
}

TEST(RichZoom, ZoomOfOneLeavesTheFormatButRenewsObjectSerials)
{
    static ZoomKind kind;
    RichParagraph p;
    p.format = Spaced();
    p.AddText(WString(L"a"), RichCharFormat());
    p.AddObject(RichEmbed(&kind, Value(1), Size(100, 100)), RichCharFormat());
    // Dump leaves serials out by default, so the two texts can match although the object's serial
    // changes.
    const std::string before = Dump(p);
    const uint64 serial = p.runs[1].embed.serial;
    p.ApplyZoom(7, 7);
    EXPECT_EQ(Dump(p), before);
    EXPECT_NE(p.runs[1].embed.serial, serial);
}
