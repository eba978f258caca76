// The document's queries on laid-out pages, and the band a viewer repaints after edits and
// selection moves: from the update state the body keeps (one paragraph or table changed, or
// everything from a part on) and from which parts the selection's ends moved in.
#include "Document.h"

namespace Jov {

int RichText::GetPos(int x, PagePos p, const Rect& page) const
{
    return RichTxt::GetPos(x, p, MakeContext(page));
}

RichCaretRect RichText::GetCaret(int pos, const Rect& page) const
{
    return RichTxt::GetCaret(pos, MakeContext(page));
}

int RichText::GetVertMove(int pos, int gx, const Rect& page, int dir) const
{
    return RichTxt::GetVertMove(pos, gx, MakeContext(page), dir);
}

RichHotPos RichText::GetHotPos(int x, PagePos p, int tolerance, const Rect& page) const
{
    RichHotPos hot = RichTxt::GetHotPos(x, p, tolerance, MakeContext(page));
    if (IsNull(hot.column))
        hot.table = 0;
    return hot;
}

Vector<RichValPos> RichText::ListValuePositions(const Rect& page, int kind) const
{
    Vector<RichValPos> out;
    GatherValuePositions(out, MakeContext(page), 0, kind);
    return out;
}

bool RichText::GetInvalid(PagePos& top, PagePos& bottom, const Rect& page, int sel_start, int sel_end,
                          int old_sel_start, int old_sel_end) const
{
    const int count = GetPartCount();
    int k = update_kind;
    int part = -1;
    // A selection end that moved repaints the part it moved in; two ends, or one moving across
    // parts, repaint everything.
    if (old_sel_start != old_sel_end || sel_start != sel_end) {
        const int ends[2][2] = { { old_sel_start, sel_start }, { old_sel_end, sel_end } };
        for (const auto& e : ends) {
            if (e[0] == e[1])
                continue;
            if (k != UPDATE_NONE) {
                k = UPDATE_ALL;
                continue;
            }
            int a = e[0], b = e[1];
            part = FindPart(a);
            k = part < count && FindPart(b) == part ? 1 : UPDATE_ALL;
        }
    }
    RichLayoutContext rc = MakeContext(page);
    top = bottom = rc.py;
    if (k == UPDATE_NONE)
        return false;
    if (k == 1) {
        rc.py = GetPartContext(part, rc);
        top = rc.py;
        bottom = Advance(part, rc);
        return true;
    }
    if (k == UPDATE_PART || k == UPDATE_FROM) {
        int i = update_first;
        rc.py = GetPartContext(i, rc);
        top = rc.py;
        if (k == UPDATE_PART && i < count) {
            if (IsTable(i)) {
                PagePos t, b;
                int r = GetTable(i).GetInvalid(t, b, rc);
                if (r < 0)
                    return false;
                if (r == 0) {
                    top = t;
                    bottom = b;
                    return true;
                }
            }
            else {
                Sync(i, rc);
                const Para& p = parts[i].Get<Para>();
                // Summed as the saved height was, wrapping alike on hostile heights.
                int height = int(unsigned(p.ruler) + unsigned(p.before) + unsigned(p.lines_height) + unsigned(p.after));
                if (p.cx == saved_cx && height == saved_height &&
                    p.keep == saved_keep && p.keep_next == saved_keep_next && p.new_page == saved_new_page) {
                    bottom = Advance(i, rc);
                    return true;
                }
            }
        }
    }
    bottom = RichTxt::GetHeight(MakeContext(page));
    return true;
}

void RichText::ResetUpdateState()
{
    update_kind = UPDATE_NONE;
    for (int i = 0; i < GetPartCount(); i++)
        if (IsTable(i))
            parts[i].Get<RichTable>().ResetUpdateState();
}

}
