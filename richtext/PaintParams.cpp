/*
 * Sets the defaults a paint pass starts from.
 */
#include "PaintParams.h"

#include "draw/LookVars.h"

namespace Jov {

// Equal sel_start and sel_end select nothing, as the end is excluded; bottom at the int maximum
// leaves the band open.
RichPaintParams::RichPaintParams()
    : sel_start(0), sel_end(0), table_sel(0), top(0, 0), bottom(0x7FFFFFFF, 0x7FFFFFFF),
      link_color(LookMark()), index_entry_color(Color::FromRaw(0x00FF00)),
      cache_objects(false), objects_as_boxes(false), codes_color(Null), marker_hook(nullptr),
      highlight_pos(-1), highlight_color(Color::FromRaw(0x00FFFF)), look_colors(false), object_context(0),
      show_labels(false), clip_objects(false)
{
}

}
