// Range formats of the document: applying one to a range, reading what a range has in common, and
// saving and restoring the formatting of the paragraphs a range touches.
#include "Document.h"
#include "DocumentRange.h"

#include <climits>

namespace Jov {

namespace {

// The format on paragraph i of the body: its character attributes on the characters [from, to)
// only, split out of their runs, its paragraph attributes and style on the whole paragraph.
void ApplyToPara(RichTxt& body, int i, int from, int to, const RichRangeFormat& format,
                 const RichStyles& styles)
{
    RichParagraph head = format.para_valid & RichRangeFormat::PARA_STYLE ? body.GetPara(i, format.styleId, styles)
                                                                          : body.GetPara(i, styles);
    format.ApplyStyle(styles, head);
    RichParagraph middle(head);
    middle.TrimRight(to);
    middle.TrimLeft(from);
    RichParagraph tail(head);
    tail.TrimLeft(to);
    head.TrimRight(from);
    for (RichRun& r : middle.runs)
        format.ApplyChar(r.format);
    AppendRuns(head, middle);
    AppendRuns(head, tail);
    format.ApplyPara(head.format);
    body.SetPara(i, head, styles);
}

// Combines the character formats of the runs from index k on that begin before end.
void CombineRunsBefore(RichRangeFormat& format, const RichParagraph& para, int k, int end)
{
    int start = 0;
    for (int i = 0; i < para.runs.GetCount() && start < end; i++) {
        if (i >= k)
            format.CombineChar(para.runs[i].format);
        start += para.runs[i].GetLength();
    }
}

}

void RichText::ApplyFormat(const RichRangeFormat& format, int pos, int count)
{
    pos = ClampPos(pos, GetLength());
    RichTxt& body = GetTextAtForUpdate(pos);
    RichBodyRange r = FindBodyRange(body, pos, count);
    if (r.first >= body.GetPartCount())
        return;
    if (r.last == r.first) {
        ApplyToPara(body, r.first, r.first_pos, r.last_pos, format, styles);
        return;
    }
    ApplyToPara(body, r.first, r.first_pos, INT_MAX, format, styles);
    body.ApplyFormat(format, r.first + 1, r.last, styles);
    // A table the range ends in is formatted whole.
    if (body.IsTable(r.last))
        body.ApplyFormat(format, r.last, r.last + 1, styles);
    else
        ApplyToPara(body, r.last, 0, r.last_pos, format, styles);
}

RichRangeFormat RichText::GetRangeFormat(int pos, int count) const
{
    RichRangeFormat format;
    pos = ClampPos(pos, GetLength());
    const RichTxt& body = GetTextAt(pos);
    RichBodyRange r = FindBodyRange(body, pos, count);
    if (r.first >= body.GetPartCount()) {
        format.SetPara(RichParaFormat());
        return format;
    }
    RichParagraph first = body.GetPara(r.first, styles);
    int at = r.first_pos;
    int k = first.FindRun(at);
    RichParaFormat start = first.format;
    if (k < first.runs.GetCount())
        start.CharFormat() = first.runs[k].format;
    format.SetPara(start);
    CombineRunsBefore(format, first, k + 1, r.last == r.first ? r.last_pos : INT_MAX);
    if (r.last == r.first)
        return format;
    bool setFirst = false;
    // A table the range ends in counts whole.
    body.GetRangeFormat(format, r.first + 1, body.IsTable(r.last) ? r.last + 1 : r.last, setFirst, styles);
    if (body.IsTable(r.last))
        return format;
    RichParagraph last = body.GetPara(r.last, styles);
    format.CombinePara(last.format);
    CombineRunsBefore(format, last, 0, r.last_pos);
    return format;
}

RichFormatSnapshot RichText::SaveFormat(int pos, int count) const
{
    RichFormatSnapshot snapshot;
    pos = ClampPos(pos, GetLength());
    const RichTxt& body = GetTextAt(pos);
    RichBodyRange r = FindBodyRange(body, pos, count);
    body.SaveFormat(snapshot, r.first, r.last, styles);
    return snapshot;
}

void RichText::RestoreFormat(int pos, const RichFormatSnapshot& snapshot)
{
    pos = ClampPos(pos, GetLength());
    RichTxt& body = GetTextAtForUpdate(pos);
    int index = 0;
    body.RestoreFormat(body.FindPart(pos), snapshot, index, styles);
}

}
