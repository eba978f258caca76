// RichPaintParams: the options one paint pass of a rich-text document carries down through the body,
// tables, cells and paragraphs: zoom, selection, the visible band, colours of links, index entries,
// highlights and formatting marks, and how embedded objects are painted. A plain record copied member
// by member; each nesting level copies it before making its positions relative.
#pragma once

#include "richtext/PagePos.h"
#include "richtext/Zoom.h"

#include "draw/Color.h"
#include "foundation/BitSet.h"

#include <cstdint>

namespace Jov {

class RichParagraph;

struct RichPaintParams {
    ZoomRatio zoom;
    int       sel_start;
    int       sel_end;             // excluded
    int       table_sel;           // 1-based table whose block of cells is selected; 0 none
    Rect      cell_sel;            // columns and rows of that block, all inclusive
    PagePos   top;                 // parts and lines ending before this are not painted
    PagePos   bottom;              // painting stops at what begins at or after this
    Color     link_color;          // Null leaves linked text as it is
    Color     index_entry_color;   // Null shows no index entries
    bool      cache_objects;       // objects through the image cache rather than painted directly
    bool      objects_as_boxes;    // objects as LookFace boxes; takes precedence over cache_objects
    Color     codes_color;         // formatting marks; Null hides them
    BitSet  (*marker_hook)(const RichParagraph& paragraph);   // positions underlined in red
    int       highlight_pos;       // the paragraph holding it gets highlight_color behind it
    Color     highlight_color;
    bool      look_colors;         // text and paper in the look colours instead of the formats'
    intptr_t  object_context;      // handed to every object's paint, part of its image's cache key
    bool      show_labels;         // with codes_color: a mark beside labelled paragraphs
    bool      clip_objects;        // objects narrowed to the room up to the paragraph's right edge

    // Everything painted, nothing selected or highlighted, no marks; links in LookMark.
    RichPaintParams();
};

}
