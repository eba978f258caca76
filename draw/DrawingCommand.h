// DrawingCommand: one command of a drawing's bytes, decoded, in recorded coordinates: what replay
// reads, and what a test reads back from a DrawingDraw to see what was painted. Only the fields of
// the command's opcode are set; the others keep their defaults. Unlike the Vector members it holds,
// a command copies deeply.
#pragma once

#include "draw/Drawing.h"
#include "draw/Font.h"
#include "draw/Image.h"
#include "foundation/Rect.h"
#include "foundation/Vector.h"
#include "foundation/WString.h"

namespace Jov {

struct DrawingCommand : Moveable<DrawingCommand> {
    int           opcode = 0;        // DrawingOpcode, or any other number read
    int           x = 0, y = 0;      // RECT, IMAGE, DATA, TEXT
    int           cx = 0, cy = 0;    // RECT, IMAGE, DATA
    Rect          rect;              // the clips, DRAWING, ELLIPSE, ARC (the ellipse), PAINTING
    Point         point;             // PUSH_OFFSET
    Point         from, to;          // LINE: its ends; ARC: the points of the start and end rays
    int           width = 0;         // the pen of LINE, ELLIPSE, ARC and the polys
    int           angle = 0;         // TEXT
    Color         color;             // RECT, IMAGE, LINE, ARC, POLY_POLYLINE; the ink of TEXT, the
                                     // pen of ELLIPSE, the outline of POLY_POLY_POLYGON
    Color         fill;              // ELLIPSE, POLY_POLY_POLYGON
    Color         doxor;             // the polys
    uint64        pattern = 0;       // POLY_POLY_POLYGON
    int           format = 0;        // the polys
    Font          font;              // TEXT
    WString       text;              // TEXT
    Vector<int>   dx;                // TEXT: the recorded advances; empty when none were recorded
    Vector<Point> vertices;          // the polys
    Vector<int>   counts;            // POLY_POLYLINE: per polyline; POLY_POLY_POLYGON: per subpolygon
    Vector<int>   disjunct_counts;   // POLY_POLY_POLYGON
    Rect          src;               // IMAGE
    Image         image;             // IMAGE
    Drawing       drawing;           // DRAWING
    Painting      painting;          // PAINTING
    String        id;                // DATA
    String        data;              // DATA

    DrawingCommand() {}
    DrawingCommand(const DrawingCommand& c)             { *this = c; }
    DrawingCommand& operator=(const DrawingCommand& c);
};

// The commands of the drawing, in order, into out (which is cleared first). False when the bytes end
// inside a command or break the format (a value missing, counts the data cannot hold or that do not
// add up, an inline object that does not load); out then holds the commands before that one.
bool ReadDrawingCommands(const Drawing& drawing, Vector<DrawingCommand>& out);

// One line naming the slot and its operands, for test messages: "Rect 10, 10, 20, 20 Color(255, 0, 0)".
String ToTextOf(const DrawingCommand& c);

}
