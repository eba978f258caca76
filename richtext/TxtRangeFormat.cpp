// What the paragraphs of a run of parts have in common, tables cell by cell.
#include "RangeFormat.h"
#include "RichTable.h"

#include <algorithm>

namespace Jov {

// first is shared by reference through the recursion, so the earliest paragraph sets up format,
// even from inside a table cell, and later ones combine into it. Pass true to start; it stays
// true, with format untouched, when the range holds no paragraph.
void RichTxt::GetRangeFormat(RichRangeFormat& format, int from, int to, bool& first,
                             const RichStyles& styles) const
{
    // to is exclusive, and bounds outside the existing parts are cut off.
    for (int i = std::max(from, 0); i < to && i < GetPartCount(); i++) {
        if (IsTable(i)) {
            const RichTable& t = GetTable(i);
            for (int r = 0; r < t.GetRows(); r++)
                for (int c = 0; c < t.GetColumns(); c++)
                    if (t.IsMaster(r, c)) {
                        const RichTxt& body = t.GetCell(r, c).text;
                        body.GetRangeFormat(format, 0, body.GetPartCount(), first, styles);
                    }
            continue;
        }
        RichParagraph p = GetPara(i, styles);
        if (first) {
            format.SetPara(p.format);
            if (!p.runs.IsEmpty())
                format.SetChar(p.runs[0].format);
            first = false;
        }
        else
            format.CombinePara(p.format);
        for (const RichRun& r : p.runs)
            format.CombineChar(r.format);
    }
}

}
