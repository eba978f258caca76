// Labelled positions of a paragraph, for the lists a document gives of its labels and index entries:
// each at the page and top of the line that holds it, as the paint places that line. Line places
// run in 64 bits and saturate at the int range's end, as the layout's do.
#include "Paragraph.h"
#include "ParagraphLines.h"

#include "foundation/NumericHelpers.h"

namespace Jov {

void RichParagraph::GatherLabels(Vector<RichValPos>& out, const Rect& page, RichPlace start, int pos,
                                 int nextBefore, int nextHeight) const
{
    RichParagraphLines lines = Begin(page, start, nextBefore, nextHeight);
    if (lines.GetCount() && BreaksPage(start.y, lines, 0, page))
        start = RichPlace(start.page + 1, page.top);
    if (format.labelText.IsEmpty())
        return;
    RichValPos& v = out.AddNew();
    v.py = start;
    v.pos = pos;
    v.text = format.labelText.ToWide();
}

void RichParagraph::GatherIndexEntries(Vector<RichValPos>& out, const Rect& page, RichPlace start, int pos,
                                       int nextBefore, int nextHeight) const
{
    RichParagraphLines lines = Begin(page, start, nextBefore, nextHeight);
    int64 y = start.y;
    int pg = start.page;
    WString last;
    for (int i = 0; i < lines.GetCount(); i++) {
        const RichParagraphLine& line = lines[i];
        if (BreaksPage(ClampToInt(double(y)), lines, i, page)) {
            y = page.top;
            pg++;
        }
        for (int k = line.firstChar; k < line.firstChar + line.charCount; k++) {
            const WString& entry = lines.formats[k]->indexEntry;
            if (entry == last)
                continue;
            last = entry;
            if (entry.IsEmpty())
                continue;
            RichValPos& v = out.AddNew();
            v.py = PagePos(pg, ClampToInt(double(y)));
            v.pos = pos + lines.positions[k];
            v.text = entry;
        }
        y += line.Height();
    }
}

}
