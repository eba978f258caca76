// Shared by the reader of the command bytes and the replay.
#pragma once

#include "DrawingCommand.h"

namespace Jov {

class Stream;

enum DrawingReadResult {
    DRAWING_READ_COMMAND,   // c holds the next command
    DRAWING_READ_END,       // the data ended between commands
    DRAWING_READ_BROKEN,    // the next command breaks the format; nothing after it is read
};

// Reads the next command into c, setting the fields of its opcode; an opcode without a format is
// returned with no operands read. Objects come from values in order (next_value is the running
// index), or from the stream itself when values is empty. Every count is checked against the data
// left before anything is allocated for it.
DrawingReadResult ReadDrawingCommand(Stream& s, const ValueArray& values, int& next_value, DrawingCommand& c);

}
