/*
 * Gives a paragraph format its defaults, its copying and the ordering of its tab stops. Copy
 * constructor and assignment both copy the two bases first and then each member by name, so a
 * member added to the struct has to be added in both, or copies silently lose it. Copying keeps
 * the stops in the order they have; they are sorted only by an explicit call.
 */
#include "ParaFormat.h"

#include "foundation/Sort.h"

namespace Jov {

RichParaFormat::RichParaFormat()
    : alignment(ALIGN_LEFT), ruleThickness(0), spaceBefore(0), leftMargin(0), firstIndent(0),
      rightMargin(0), spaceAfter(0), ruleColor(Black()), tabWidth(296), bulletKind(BULLET_NONE),
      lineSpacing(SPACING_SINGLE), pageBreakBefore(false), keepTogether(false), keepWithNext(false),
      allowOrphans(false)
{
}

RichParaFormat::RichParaFormat(const RichParaFormat& f)
    : RichNumberFormat(f), RichCharFormat(f), alignment(f.alignment), ruleThickness(f.ruleThickness),
      spaceBefore(f.spaceBefore), leftMargin(f.leftMargin), firstIndent(f.firstIndent),
      rightMargin(f.rightMargin), spaceAfter(f.spaceAfter), ruleColor(f.ruleColor), tabWidth(f.tabWidth),
      bulletKind(f.bulletKind), lineSpacing(f.lineSpacing), pageBreakBefore(f.pageBreakBefore),
      keepTogether(f.keepTogether), keepWithNext(f.keepWithNext), allowOrphans(f.allowOrphans),
      tabStops(f.tabStops, 0), labelText(f.labelText), styleId(f.styleId)
{
}

RichParaFormat& RichParaFormat::operator=(const RichParaFormat& f)
{
    if (&f == this)
        return *this;
    RichNumberFormat::operator=(f);
    RichCharFormat::operator=(f);
    alignment = f.alignment;
    ruleThickness = f.ruleThickness;
    spaceBefore = f.spaceBefore;
    leftMargin = f.leftMargin;
    firstIndent = f.firstIndent;
    rightMargin = f.rightMargin;
    spaceAfter = f.spaceAfter;
    ruleColor = f.ruleColor;
    tabWidth = f.tabWidth;
    bulletKind = f.bulletKind;
    lineSpacing = f.lineSpacing;
    pageBreakBefore = f.pageBreakBefore;
    keepTogether = f.keepTogether;
    keepWithNext = f.keepWithNext;
    allowOrphans = f.allowOrphans;
    tabStops = Vector<RichTabStop>(f.tabStops, 0);
    labelText = f.labelText;
    styleId = f.styleId;
    return *this;
}

void RichParaFormat::SortTabStops()
{
    // For stops at one position the order matters: RichParagraph::NextTab takes the first of them,
    // so LEFT (1) wins over RIGHT (2). The stable sort keeps stops that differ only in fill as
    // they were.
    StableSort(tabStops, [](const RichTabStop& a, const RichTabStop& b) {
        return a.position < b.position || (a.position == b.position && a.alignment < b.alignment);
    });
}

}
