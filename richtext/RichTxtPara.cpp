// Stored paragraphs: construction, the deep copy and update serials.
#include "RichTxt.h"

namespace Jov {

RichTxt::Para::Para()
    : length(0), dirty(1), serial(0), cx(-1), lines_height(0), ruler(0), before(0), after(0), paint_reach(0),
      tallest_line(0), new_page(0), keep(0), keep_next(0), orphan(0), number_level(-1), marks_valid(0),
      has_values(0)
{
}

RichTxt::Para::Para(const Para& src, int)
    : style(src.style), length(src.length), content(src.content), objects(src.objects, 0), dirty(1),
      serial(0), cx(-1), lines_height(0), ruler(0), before(0), after(0), paint_reach(0), tallest_line(0),
      new_page(0), keep(0), keep_next(0), orphan(0), number_level(src.number_level), marks_valid(0),
      has_values(src.has_values)
{
    if (!src.number_format.IsEmpty())
        number_format.CreateNew() = *src.number_format;
    NewSerial();
}

void RichTxt::Para::NewSerial()
{
    // One counter for the whole process: caches of every document key paragraphs by it.
    static uint64 last;
    serial = ++last;
    dirty = 1;
    cx = -1;
}

}
