// The rich-text library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("richtext", JovHostile::AddRichTextReaders).
#pragma once

#include "hostile/Hostile.h"

namespace JovHostile {

void AddRichTextReaders(Jov::Vector<Reader>& readers);
// "qtf" and "qtf-roundtrip" (ReadersQtf.cpp), with "qtf-keeps" (ReadersQtfKeep.cpp) and
// "qtf-escape" (ReadersQtfEscape.cpp).
void AddQtfReaders(Jov::Vector<Reader>& readers);
void AddQtfEscapeReaders(Jov::Vector<Reader>& readers);
// "rich-objects" (ReadersRichObjects.cpp).
void AddRichObjectReaders(Jov::Vector<Reader>& readers);
// "qtf-scrolled" (ReadersScrolledPaint.cpp).
void AddScrolledPaintReaders(Jov::Vector<Reader>& readers);
// A QTF text holding an object of every standard kind and one of no registered kind.
Jov::String StandardObjectsQtf();
// A QTF text of 682 bytes whose paint reaches far past a small target: paragraph formats with
// negative indents, tab stops near the int range with fills, a number label and runs in a font 32767
// dots high, and nested tables with spans.
Jov::String FarReachingQtf();

}
