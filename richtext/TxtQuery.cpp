// The queries on the laid-out body: position under a point, caret, vertical moves, table borders
// under the mouse and labelled positions. Each walks the parts with the body's advance and hands
// the part that answers its start, so a paragraph lays itself out from exactly where the paint put
// it; tables answer through their own layout.
#include "RichTable.h"
#include "CaretRect.h"
#include "HotPos.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

const RichStyles& StylesOf(const RichLayoutContext& rc)
{
    // Static, so the reference returned stays valid after the call when the context has no styles.
    static const RichStyles none;
    return rc.styles ? *rc.styles : none;
}

}

int RichTxt::GetPos(int x, PagePos p, const RichLayoutContext& rc0) const
{
    RichLayoutContext rc = rc0;
    int pos = 0;
    for (int i = 0; i < GetPartCount(); i++) {
        // rc.py must still be the part's start when the part is asked, so the end is kept aside
        // and taken over only when the walk goes on.
        RichPlace end = Advance(i, rc);
        if (PagePosLess(p, end)) {
            if (IsTable(i))
                return pos + GetTable(i).GetPos(x, p, rc);
            int lead, first;
            // The next paragraph's lead and first line decide whether a keep-with-next paragraph
            // changes page. Advance counts them too, so both agree on the page.
            NextStart(i, rc, lead, first);
            return pos + GetPara(i, StylesOf(rc), true).GetPos(x, p, rc.page, rc.py, lead, first);
        }
        pos += GetPartLength(i) + 1;
        rc.py = end;
    }
    // Below the last part the answer is the end of its text: lengths 4 and 6 bring pos to 12,
    // giving 11. A body without parts gives -1.
    return pos - 1;
}

RichCaretRect RichTxt::GetCaret(int pos, const RichLayoutContext& rc0) const
{
    RichLayoutContext rc = rc0;
    pos = Clamp(pos, 0, std::max(GetLength(), 0));
    for (int i = 0; i < GetPartCount(); i++) {
        int l = GetPartLength(i);
        // The end of a part still belongs to it: after a part of length 4, position 4 stays there
        // and 5 becomes 0 in the next.
        if (pos <= l) {
            if (IsTable(i))
                return GetTable(i).GetCaret(pos, rc);
            int lead, first;
            NextStart(i, rc, lead, first);
            RichCaretRect caret = GetPara(i, StylesOf(rc), true).GetCaret(pos, rc.page, rc.py, lead, first);
            caret.bodyRect = rc.page;
            return caret;
        }
        pos -= l + 1;
        rc.py = Advance(i, rc);
    }
    return RichCaretRect();
}

// Returns -1 when the move leaves the body, which lets an enclosing table go on to its next cell.
// A negative pos enters at the first or last part, according to dir.
int RichTxt::GetVertMove(int pos, int gx, const RichLayoutContext& rc, int dir) const
{
    int n = GetPartCount();
    if (n == 0)
        return -1;
    int i, start;
    if (pos < 0) {
        i = dir > 0 ? 0 : n - 1;
        start = GetPartPos(i);
        pos = -1;
    }
    else {
        int p = pos;
        i = FindPart(p);
        if (i >= n)
            return -1;
        // FindPart reduced p to a position inside the part, so the difference is the part's start:
        // 12 with p at 2 gives 10.
        start = pos - p;
        pos = p;
    }
    while (i >= 0 && i < n) {
        int r;
        if (IsTable(i)) {
            RichLayoutContext c = rc;
            // Only a table needs its place here, found by walking from the body's start; rc is
            // therefore never moved.
            c.py = GetPartContext(i, rc);
            r = GetTable(i).GetVertMove(pos, gx, c, dir);
        }
        else
            r = GetPara(i, StylesOf(rc), true).GetVertMove(pos, gx, rc.page, dir);
        if (r >= 0)
            return start + r;
        // start follows the part: down adds the length being left, up subtracts the length being
        // entered, each with its separator.
        if (dir > 0)
            start += GetPartLength(i) + 1;
        else if (i > 0)
            start -= GetPartLength(i - 1) + 1;
        pos = -1;
        i += dir > 0 ? 1 : -1;
    }
    return -1;
}

RichHotPos RichTxt::GetHotPos(int x, PagePos p, int tolerance, const RichLayoutContext& rc0) const
{
    RichLayoutContext rc = rc0;
    int tables = 0;
    for (int i = 0; i < GetPartCount(); i++) {
        RichPlace end = Advance(i, rc);
        if (PagePosLess(p, end)) {
            if (IsPara(i))
                return RichHotPos();
            RichHotPos hot = GetTable(i).GetHotPos(x, p, tolerance, rc);
            // The table numbers from itself, so the earlier ones are added: after a table with 2
            // nested in it, number 1 becomes 4.
            hot.table += tables;
            return hot;
        }
        if (IsTable(i))
            tables += GetTable(i).GetTableCount() + 1;
        rc.py = end;
    }
    return RichHotPos();
}

void RichTxt::GatherValuePositions(Vector<RichValPos>& out, const RichLayoutContext& rc0, int pos, int kind) const
{
    RichLayoutContext rc = rc0;
    for (int i = 0; i < GetPartCount(); i++) {
        if (IsTable(i))
            GetTable(i).GatherValuePositions(out, rc, pos, kind);
        else if (PartPara(i).has_values) {
            int lead, first;
            NextStart(i, rc, lead, first);
            RichParagraph para = GetPara(i, StylesOf(rc), true);
            if (kind == 0)
                para.GatherLabels(out, rc.page, rc.py, pos, lead, first);
            else
                para.GatherIndexEntries(out, rc.page, rc.py, pos, lead, first);
        }
        // Parts without values still move pos and the place, or all later positions would be off.
        pos += GetPartLength(i) + 1;
        rc.py = Advance(i, rc);
    }
}

}
