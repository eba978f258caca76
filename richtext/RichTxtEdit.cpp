// Editing the body part by part: storing paragraphs and tables, removing parts, restyling and
// normalising.
#include "RichTable.h"

namespace Jov {

void RichTxt::SetPara(int i, const RichParagraph& para, const RichStyles& styles)
{
    // An index at or past the end means append: i is clamped to the part count, so no gap can
    // arise between parts.
    if (i >= GetPartCount()) {
        i = GetPartCount();
        parts.AddNew().CreateNew<Para>();
    }
    else if (IsTable(i))
        parts[i].CreateNew<Para>();
    Para& p = PartPara(i);
    const RichParaFormat& style = GetStyle(styles, para.format.styleId);
    // Before the new content is stored, so that a single change keeps the old paragraph's metrics;
    // a new numbering level renumbers the paragraphs after it.
    int level = para.format.GetLevel();
    if (level == p.number_level)
        InvalidatePart(i);
    else
        InvalidateFrom(i);
    // Destroyed first because a format is created again below only for a numbered or restarting
    // paragraph; otherwise the old numbering would survive.
    p.number_format.Destroy();
    p.content = para.Pack(style, p.objects);
    p.NewSerial();
    p.marks_valid = 0;
    p.style = para.format.styleId;
    p.length = para.GetLength();
    p.number_level = level;
    p.has_values = para.HasLabels();
    p.marks.Clear();
    if (level >= 0 || para.format.restartNumbering)
        p.number_format.CreateNew() = para.format;
    InvalidateCaches();
}

void RichTxt::InsertPara(int i, const RichParagraph& para, const RichStyles& styles)
{
    // The inserted Para starts with number_level -1, so SetPara takes a numbered paragraph as a
    // change of level and invalidates from i on.
    parts.InsertNew(i).CreateNew<Para>();
    SetPara(i, para, styles);
}

void RichTxt::CatPara(const RichParagraph& para, const RichStyles& styles)
{
    SetPara(GetPartCount(), para, styles);
}

void RichTxt::SetTable(int i, RichTable& table)
{
    table.Normalize();
    if (i >= GetPartCount()) {
        i = GetPartCount();
        parts.AddNew();
    }
    parts[i].CreateNew<RichTable>() = table;
    InvalidateCaches();
    InvalidatePart(i);
}

void RichTxt::CatTable(RichTable& table)
{
    SetTable(GetPartCount(), table);
}

void RichTxt::RemovePart(int i)
{
    parts.Remove(i);
    InvalidateCaches();
}

void RichTxt::SetParaStyle(int i, const Uuid& style)
{
    Para& p = PartPara(i);
    // Part i must be a paragraph. Its content is not packed again: from now on GetPara unpacks the
    // same bytes against the new style's format.
    p.style = style;
    p.NewSerial();
    InvalidateFrom(i);
    InvalidateCaches();
}

void RichTxt::Normalize()
{
    static const RichStyles none;
    // The front is handled before the end, so a body of one table grows to paragraph, table,
    // paragraph. An empty body fails this test and gets a single paragraph from the next.
    if (GetPartCount() > 0 && IsTable(0))
        InsertPara(0, RichParagraph(), none);
    if (GetPartCount() == 0 || IsTable(GetPartCount() - 1))
        CatPara(RichParagraph(), none);
}

}
