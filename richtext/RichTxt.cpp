// The body: construction, copying and transfer, and the caches and update state every change
// goes through.
#include "RichTable.h"

#include <algorithm>

namespace Jov {

// The counts start at 0, which is right for an empty body, while -2 marks the reaching part as not
// yet looked up.
RichTxt::RichTxt()
    : length(0), table_count(0), reach_back_part(-2), update_kind(UPDATE_ALL), update_first(0), saved_cx(0),
      saved_height(0), saved_keep(0), saved_keep_next(0), saved_new_page(0)
{
}

RichTxt::RichTxt(const RichTxt& src, int)
    : RichTxt()
{
    int n = src.GetPartCount();
    parts.Reserve(n);
    for (int i = 0; i < n; i++) {
        Any& part = parts.AddNew();
        // Each part holds either a paragraph or a table, and <<= copies it deeply. The update
        // state is not copied: the new body stays at UPDATE_ALL.
        if (src.IsPara(i))
            part.CreateNew<Para>() <<= src.PartPara(i);
        else
            part.CreateNew<RichTable>() <<= src.GetTable(i);
    }
    length = src.length;
    table_count = src.table_count;
}

RichTxt::RichTxt(RichTxt&& src)
    : parts(src.parts)
{
    // The initialiser list sets only parts, so the remaining members get their first values here;
    // a new one must be added to CopyCounts.
    CopyCounts(src);
}

RichTxt& RichTxt::operator=(RichTxt&& src)
{
    // Picking from itself would free the parts and then take them over.
    if (&src == this)
        return *this;
    parts = src.parts;
    CopyCounts(src);
    return *this;
}

RichTxt& RichTxt::operator=(const RichTxt& src)
{
    return *this = static_cast<RichTxt&&>(const_cast<RichTxt&>(src));
}

RichTxt::~RichTxt()
{
}

void RichTxt::CopyCounts(const RichTxt& src)
{
    length = src.length;
    table_count = src.table_count;
    reach_back_part = src.reach_back_part;
    update_kind = src.update_kind;
    update_first = src.update_first;
    saved_cx = src.saved_cx;
    saved_height = src.saved_height;
    saved_keep = src.saved_keep;
    saved_keep_next = src.saved_keep_next;
    saved_new_page = src.saved_new_page;
}

void RichTxt::Clear()
{
    parts.Clear();
    update_kind = UPDATE_ALL;
    update_first = 0;
    length = 0;
    table_count = 0;
    reach_back_part = -2;
}

// Marks only the derived values as unknown; what to repaint is tracked separately by
// InvalidatePart and InvalidateFrom.
void RichTxt::InvalidateCaches()
{
    length = -1;
    table_count = -1;
    reach_back_part = -2;
}

// Widens the pending update and never narrows it. From UPDATE_NONE, changes of parts 5, 5 and 3
// give part 5 alone, the same again, then everything from 3. UPDATE_ALL has no case because it
// already covers any part.
void RichTxt::InvalidatePart(int i)
{
    switch (update_kind) {
    case UPDATE_NONE:
        update_first = i;
        update_kind = UPDATE_PART;
        if (i < 0 || i >= GetPartCount() || !IsPara(i))
            break;
        {
            // The metrics as they were, so that the repaint can tell whether the paragraph kept
            // its height and only it needs painting again.
            const Para& p = PartPara(i);
            // A negative cx means there are no metrics to compare with later, so the update covers
            // everything from this part on.
            if (p.cx < 0) {
                update_kind = UPDATE_FROM;
                break;
            }
            saved_cx = p.cx;
            // Spacing and ruler count towards the height, so a change in any of them can show up
            // as well as one in the lines.
            saved_height = p.ruler + p.before + p.lines_height + p.after;
            saved_keep = p.keep;
            saved_keep_next = p.keep_next;
            saved_new_page = p.new_page;
        }
        break;
    case UPDATE_PART:
        if (i != update_first) {
            update_kind = UPDATE_FROM;
            update_first = std::min(update_first, i);
        }
        break;
    case UPDATE_FROM:
        update_first = std::min(update_first, i);
        break;
    }
}

void RichTxt::InvalidateFrom(int i)
{
    update_kind = UPDATE_FROM;
    // After the constructor or Clear update_first is 0, so turning UPDATE_ALL into UPDATE_FROM
    // still covers the whole body.
    update_first = std::min(update_first, i);
}

}
