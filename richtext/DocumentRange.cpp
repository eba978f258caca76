#include "DocumentRange.h"

#include <algorithm>

namespace Jov {

int ClampPos(int pos, int length)
{
    return std::min(std::max(pos, 0), length);
}

RichBodyRange FindBodyRange(const RichTxt& body, int pos, int count)
{
    int length = body.GetLength();
    RichBodyRange r;
    r.first_pos = ClampPos(pos, length);
    count = std::max(count, 0);
    // Compared as room left, so that a count near the int range cannot overflow the end.
    r.clamped = count > length - r.first_pos;
    r.last_pos = r.clamped ? length : r.first_pos + count;
    r.first = body.FindPart(r.first_pos);
    r.last = body.FindPart(r.last_pos);
    return r;
}

void AppendRuns(RichParagraph& to, const RichParagraph& from)
{
    // A paragraph with other runs is no longer the stored one its key names.
    to.cacheKey = 0;
    for (const RichRun& r : from.runs)
        to.runs.Add(r);
}

}
