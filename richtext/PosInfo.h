// RichPosInfo: what lies at a text position of a document: where it stands among nested tables,
// cells and paragraphs, the paragraph format with the character format in force there, and the
// character itself (10 at a paragraph end, -1 an object, -2 a field) with the object or the field.
// The body fills the places; the paragraph (RichParagraph::GetRichPos) fills format and character.
#pragma once

#include "richtext/ParaFormat.h"
#include "richtext/RichObject.h"

#include "services/Null.h"

namespace Jov {

struct RichPosInfo {
    enum { PARAGRAPH_END = 10, OBJECT = -1, FIELD = -2 };   // chr

    int            table_part;    // the innermost table among the parts of its body
    int            table_parts;   // that body's part count
    int            table_start;   // the table's text position in that body
    int            body_length;
    int            table_number;  // 1-based, in document order, nested tables counted where they stand
    int            columns;
    int            rows;
    Point          cell;          // (column, row) of the master cell holding the position
    int            table_length;
    int            table_pos;
    int            cell_length;
    int            cell_pos;
    int            para_part;
    int            para_parts;
    int            para_pos;
    int            para_length;
    int            level;         // tables entered
    int            table_base;    // tables before the innermost table's body; Null until set
    RichParaFormat format;        // with the character format at the position
    int            chr;           // a new record has '?'
    RichEmbed      object;        // chr OBJECT
    int            field_id;      // chr FIELD
    String         field_param;
    RichCharFormat field_format;  // the format of the field's first run

    RichPosInfo()
        : table_part(0), table_parts(0), table_start(0), body_length(0), table_number(0), columns(0),
          rows(0), cell(0, 0), table_length(0), table_pos(0), cell_length(0), cell_pos(0), para_part(0),
          para_parts(0), para_pos(0), para_length(0), level(0), table_base(Null), chr(63), field_id(0) {}
};

}
