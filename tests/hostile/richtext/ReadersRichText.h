// The rich-text library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("richtext", JovHostile::AddRichTextReaders).
#pragma once

#include "hostile/Hostile.h"

#include "draw/ImageDraw.h"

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
// "qtf-bands" (ReadersPaintBands.cpp).
void AddPaintBandReaders(Jov::Vector<Reader>& readers);
// The seeds of "qtf-bands", which the viewer's reader of the same kind shares: the texts where a band
// of a paint left out what the whole paint shows, and documents generated from negative spaces (in
// cells too), rules, characters of a fallback face and characters no face has, number labels,
// objects with offsets and nested tables.
void PaintBandSeeds(Jov::Vector<Jov::String>& seeds);
// The tops, in pixels, of the bands 40 pixels high that those readers paint over a document, among
// them those where the seeds' bands left something out.
const int PAINT_BANDS = 16;
extern const int PAINT_BAND_TOPS[PAINT_BANDS];
// Whether the window's rows are the whole image's rows from row top down.
bool SameRows(const Jov::Image& window, const Jov::Image& whole, int top);
// Whether the window (of the size) shows what the whole target shows from row top down; the area is
// copied into area, of the window's size, to be compared.
bool SameAsArea(const Jov::ImageDraw& window, Jov::Size size, const Jov::ImageDraw& whole, int top,
                Jov::ImageDraw& area);
// A QTF text holding an object of every standard kind and one of no registered kind.
Jov::String StandardObjectsQtf();
// A QTF text of 682 bytes whose paint reaches far past a small target: paragraph formats with
// negative indents, tab stops near the int range with fills, a number label and runs in a font 32767
// dots high, and nested tables with spans.
Jov::String FarReachingQtf();

}
