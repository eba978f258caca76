// Table and cell formats and the cells themselves.
#include "RichTable.h"

namespace Jov {

RichTableFormat::RichTableFormat()
    : before(0), left_margin(0), right_margin(0), after(0), frame(10), frame_color(Black()), grid(4),
      grid_color(Black()), header(0), keep(0)
{
}

// The members are copied by hand because column needs the two-argument constructor to be copied. A
// member added to the class has to be added here and in the assignment too.
RichTableFormat::RichTableFormat(const RichTableFormat& f)
    : before(f.before), left_margin(f.left_margin), right_margin(f.right_margin), after(f.after),
      frame(f.frame), frame_color(f.frame_color), grid(f.grid), grid_color(f.grid_color),
      column(f.column, 0), header(f.header), keep(f.keep)
{
}

RichTableFormat& RichTableFormat::operator=(const RichTableFormat& f)
{
    if (&f == this)
        return *this;
    before = f.before;
    left_margin = f.left_margin;
    right_margin = f.right_margin;
    after = f.after;
    frame = f.frame;
    frame_color = f.frame_color;
    grid = f.grid;
    grid_color = f.grid_color;
    column = Vector<int>(f.column, 0);
    header = f.header;
    keep = f.keep;
    return *this;
}

RichCellFormat::RichCellFormat()
    : border(0, 0, 0, 0), margin(25, 15, 25, 15), align(ALIGN_CENTER), min_height(0), color(White()),
      border_color(Black()), keep(0)
{
}

// Goes through Reset, so a new cell and a reset one are the same.
RichTableCell::RichTableCell()
{
    Reset();
}

RichTableCell::RichTableCell(const RichTableCell& c)
    : format(c.format), vspan(c.vspan), hspan(c.hspan), text(c.text, 0)
{
}

// The text is built as a separate copy and then assigned, like the copy constructor's, leaving c
// as it was.
RichTableCell& RichTableCell::operator=(const RichTableCell& c)
{
    if (&c == this)
        return *this;
    format = c.format;
    vspan = c.vspan;
    hspan = c.hspan;
    text = RichTxt(c.text, 0);
    return *this;
}

// The cleared body is given one blank paragraph at once, so a cell is not left without a
// paragraph.
void RichTableCell::Reset()
{
    // Built on the first call and shared by later ones; an empty set will do for a blank
    // paragraph.
    static const RichStyles none;
    format = RichCellFormat();
    vspan = 0;
    hspan = 0;
    text.Clear();
    text.CatPara(RichParagraph(), none);
}

}
