// Walks over every paragraph of a body, cells of tables included: operations on stored paragraphs,
// visits of unpacked ones, range formats, fields and scaling. A cell whose body changed is reported
// to its table, so that the table's counts and layout follow.
#include "RangeFormat.h"
#include "RichTable.h"

#include <algorithm>

namespace Jov {

// Drops what was measured for the paragraphs, leaving their text and formats alone. Tables are
// told to do the same, so one call on the outermost body reaches into them.
void RichTxt::InvalidateLayoutCaches()
{
    for (int i = 0; i < GetPartCount(); i++)
        if (IsPara(i)) {
            Para& p = PartPara(i);
            p.marks.Clear();
            p.marks_valid = 0;
        }
        else
            PartTable(i).InvalidateLayoutCaches();
}

// Runs op on each stored paragraph in place, without unpacking it, and goes into table cells by
// calling itself on their bodies. The result tells the caller one level up whether its cell must
// be invalidated.
bool RichTxt::UpdateParagraphs(ParaOp& op)
{
    bool changed = false;
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i)) {
            // The compound assignment does not short-circuit, so op still sees the paragraphs that
            // follow the first changed one.
            changed |= op.Apply(PartPara(i));
            continue;
        }
        RichTable& t = PartTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c) && t.GetCell(r, c).text.UpdateParagraphs(op)) {
                    t.InvalidateCell(r, c);
                    changed = true;
                }
    }
    // Done whether or not anything changed; only the returned flag and the cells' invalidation
    // depend on op's answer.
    InvalidateCaches();
    Invalidate();
    return changed;
}

// pos advances over every paragraph and cell visited; stored tells whether any paragraph of this
// body or a cell in it was stored back. True when the visitor stopped the walk.
bool RichTxt::UpdateWalk(UpdateIterator& iter, int& pos, const RichStyles& styles, bool& stored)
{
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i)) {
            RichParagraph p = GetPara(i, styles);
            int bits = iter.Visit(pos, p);
            // Storing comes before the test for STOP, so a visitor that answers with both bits has
            // its last paragraph kept.
            if (bits & UpdateIterator::STORE) {
                SetPara(i, p, styles);
                stored = true;
            }
            if (bits & UpdateIterator::STOP)
                return true;
            // The length is read after a possible store, so later positions follow the new text: a
            // paragraph at 0 that grew from 5 to 8 puts the next one at 9, the extra 1 being the
            // paragraph's end.
            pos += GetPartLength(i) + 1;
            continue;
        }
        RichTable& t = PartTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++) {
                // Cells covered by a span are skipped and take up no position.
                if (!t.IsMaster(r, c))
                    continue;
                RichTxt& body = t.GetCell(r, c).text;
                int start = pos;
                bool cellStored = false;
                bool stop = body.UpdateWalk(iter, pos, styles, cellStored);
                // Handled before stop is looked at: a walk that stored something in this cell and
                // then stopped must still report the change to the table and to every body around
                // it.
                if (cellStored) {
                    t.InvalidateCell(r, c);
                    InvalidateCaches();
                    InvalidatePart(i);
                    stored = true;
                }
                if (stop)
                    return true;
                // The next cell's position is worked out from this cell's start and its body's
                // present length, plus 1 for the cell's end, and so does not depend on where the
                // inner walk left pos.
                pos = start + body.GetLength() + 1;
            }
    }
    return false;
}

// Starts the walk with its own copy of pos, so the caller's position is not moved. The stored flag
// is dropped here, as it serves only the table around a nested body; the result says whether the
// visitor stopped.
bool RichTxt::Update(UpdateIterator& iter, int pos, const RichStyles& styles)
{
    bool stored = false;
    return UpdateWalk(iter, pos, styles, stored);
}

// The range counts parts, not characters, and to is exclusive. A table is one part and is
// formatted whole: with a paragraph, a table and a paragraph, the range 1 to 3 changes all cells
// of the table and the last paragraph. Bounds outside the body are cut to it.
void RichTxt::ApplyFormat(const RichRangeFormat& format, int from, int to, const RichStyles& styles)
{
    bool restyle = format.para_valid & RichRangeFormat::PARA_STYLE;
    for (int i = std::max(from, 0); i < to && i < GetPartCount(); i++) {
        if (IsPara(i)) {
            RichParagraph p = restyle ? GetPara(i, format.styleId, styles) : GetPara(i, styles);
            // The style goes in first, so that the range's own character and paragraph formats
            // land on top of it.
            format.ApplyStyle(styles, p);
            for (RichRun& r : p.runs)
                format.ApplyChar(r.format);
            format.ApplyPara(p.format);
            SetPara(i, p, styles);
            continue;
        }
        RichTable& t = PartTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c)) {
                    RichTxt& body = t.GetCell(r, c).text;
                    body.ApplyFormat(format, 0, body.GetPartCount(), styles);
                    t.InvalidateCell(r, c);
                }
        InvalidateCaches();
        InvalidatePart(i);
    }
}

// A paragraph is stored back only when one of its fields reports a change, so a pass that alters
// nothing invalidates nothing.
bool RichTxt::EvaluateFields(const RichStyles& styles, const HashMap<String, Value>& vars)
{
    bool changed = false;
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i)) {
            RichParagraph p = GetPara(i, styles);
            if (p.EvaluateFields(vars)) {
                SetPara(i, p, styles);
                changed = true;
            }
            continue;
        }
        RichTable& t = PartTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.GetColumns(); c++)
                if (t.IsMaster(r, c) && t.GetCell(r, c).text.EvaluateFields(styles, vars)) {
                    t.InvalidateCell(r, c);
                    InvalidateCaches();
                    InvalidatePart(i);
                    changed = true;
                }
    }
    return changed;
}

void RichTxt::ScaleFormats(int m, int d, const RichStyles& old, const RichStyles& now)
{
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsPara(i)) {
            // The paragraph is unpacked with the old styles and packed with the new ones. The
            // caller therefore has to keep both sets until the walk is over.
            RichParagraph p = GetPara(i, old);
            p.ApplyZoom(m, d);
            SetPara(i, p, now);
        }
        else
            PartTable(i).ScaleFormats(m, d, old, now);
    }
    InvalidateCaches();
    Invalidate();
}

}
