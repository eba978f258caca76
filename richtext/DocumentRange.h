// Private to the document's editing and format members: a range of text found in the body holding
// its start, and the joining of run lists.
#pragma once

#include "richtext/RichTxt.h"

namespace Jov {

// A range within one body: the part holding its start and the position in it, the part holding its
// end and the position in it. The end is clamped to the body's end (clamped says it was); with no
// parts both parts are the part count.
struct RichBodyRange {
    int  first;
    int  first_pos;
    int  last;
    int  last_pos;
    bool clamped;
};

// pos relative to the body; negative positions and counts are taken as 0, pos past the end as the
// end.
RichBodyRange FindBodyRange(const RichTxt& body, int pos, int count);

// Copies of from's runs at the end of to's.
void AppendRuns(RichParagraph& to, const RichParagraph& from);

// pos taken as 0 when negative and as the end when past it.
int ClampPos(int pos, int length);

}
