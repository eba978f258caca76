// What stands at a text position of a paragraph, for the document's position query.
#include "Paragraph.h"
#include "PosInfo.h"

namespace Jov {

void RichParagraph::GetRichPos(RichPosInfo& out, int pos) const
{
    out.format = format;
    if (pos < 0)
        pos = 0;
    int i = FindRun(pos);
    // Past the last run, or in an empty paragraph, the paragraph's own character format stays in
    // the answer.
    if (i >= runs.GetCount()) {
        out.chr = RichPosInfo::PARAGRAPH_END;
        return;
    }
    const RichRun& r = runs[i];
    // Only the character part is replaced; the paragraph's settings remain.
    out.format.CharFormat() = r.format;
    if (r.IsObject()) {
        out.chr = RichPosInfo::OBJECT;
        out.object = r.embed;
    }
    else if (r.IsField()) {
        out.chr = RichPosInfo::FIELD;
        out.field_id = r.fieldId;
        out.field_param = r.fieldParam;
        // A field without runs leaves field_format as the caller had it.
        if (!r.fieldRuns.IsEmpty())
            out.field_format = r.fieldRuns[0].format;
    }
    else
        out.chr = r.text[pos];
}

}
