// The document's position queries: what stands at a position, and keeping a cursor in the body of
// its anchor.
#include "Document.h"
#include "DocumentRange.h"

#include <algorithm>

namespace Jov {

RichPosInfo RichText::GetPosInfo(int pos, int max_level) const
{
    RichPosInfo out;
    RichTxt::GetPosInfo(std::max(pos, 0), out, 0, max_level, styles);
    if (IsNull(out.table_base))
        out.table_base = 0;
    return out;
}

namespace {

// The end of the nearest paragraph before part i, -1 when none.
int EndOfParagraphBefore(const RichTxt& body, int i)
{
    for (int k = i - 1; k >= 0; k--)
        if (body.IsPara(k))
            return body.GetPartPos(k) + body.GetPartLength(k);
    return -1;
}

// The start of the nearest paragraph after part i, -1 when none.
int StartOfParagraphAfter(const RichTxt& body, int i)
{
    for (int k = i + 1; k < body.GetPartCount(); k++)
        if (body.IsPara(k))
            return body.GetPartPos(k);
    return -1;
}

}

int RichText::AdjustCursor(int anchor, int pos) const
{
    anchor = ClampPos(anchor, GetLength());
    int inBody = anchor;
    const RichTxt& body = GetTextAt(inBody);
    int base = anchor - inBody;
    int p = ClampPos(std::max(pos, 0) - base, body.GetLength());
    int at = p;
    int i = body.FindPart(at);
    if (i >= body.GetPartCount() || body.IsPara(i))
        return base + p;
    bool backwards = p < inBody;
    int before = EndOfParagraphBefore(body, i);
    int after = StartOfParagraphAfter(body, i);
    int to = backwards ? (before >= 0 ? before : after) : (after >= 0 ? after : before);
    return to >= 0 ? base + to : anchor;
}

}
