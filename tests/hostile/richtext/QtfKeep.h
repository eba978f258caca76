// What a QTF reading holds must survive writing: read, written by WriteQtf and read again, a text
// gives a document that holds every character and object of the first reading, and that writes the
// same text again. The generator makes the texts where this broke: control bytes, raw bytes and cut
// UTF-8 side by side, charsets, labels, languages, heights of -1, a byte 1 in the operands the writer
// escapes, and objects (a wholly transparent PNG among them).
#pragma once

#include "hostile/Hostile.h"
#include "hostile/Mutate.h"

#include "richtext/Document.h"

namespace JovHostile {

class QtfKeepGenerator {
public:
    explicit QtfKeepGenerator(unsigned seed) : random_(seed) {}

    Jov::String Text();

private:
    Random random_;

    int  Below(int n) { return random_.Below(n); }
    void Piece(Jov::String& qtf);
};

// An object of kind "PNG" whose data is a wholly transparent PNG image of the given pixels, at the
// given size in dots.
Jov::String TransparentPngObjectQtf(Jov::Size pixels, int cx, int cy);

// Every paragraph's characters, objects (kind, size and data as written) and fields, tables cell by
// cell, in one line: equal for two documents when one holds what the other does.
Jov::String HeldContent(const Jov::RichText& text);
// Null when the text, read, written and read again, keeps what it held and writes the same text
// again; else what went wrong. complete is false when the first reading stopped at an error.
const char* QtfKeepFault(const Jov::String& qtf, bool& complete);

// "qtf-keeps" (ReadersQtfKeep.cpp).
void AddQtfKeepReaders(Jov::Vector<Reader>& readers);

}
