// The rich-text library's group of the hostile-input run. The programs that link the library add it:
// JovHostile::AddReaderGroup("richtext", JovHostile::AddRichTextReaders).
#pragma once

#include "hostile/Hostile.h"

#include "draw/ImageDraw.h"
#include "richtext/Zoom.h"
#include "services/Format.h"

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
// objects with offsets and nested tables, and lines of tabs and changing font sizes
// (TabLineGenerator.h).
void PaintBandSeeds(Jov::Vector<Jov::String>& seeds);
// The tops, in pixels, of the bands 40 pixels high that those readers paint over a document, among
// them those where the seeds' bands left something out.
const int PAINT_BANDS = 16;
extern const int PAINT_BAND_TOPS[PAINT_BANDS];
// The tokens the band readers insert: format codes of the parts whose paint reaches outside their
// places, tabs, font sizes and spaces that put a document far down.
extern const char* const PAINT_BAND_TOKENS[];
// What the band readers vary with the input besides the zooms 1/1, 7/10 and 2/1 and the bands 40 rows
// high at PAINT_BAND_TOPS: one zoom more (3/2, 1/3, 5/7 or 11/10), at which formatting marks show
// where the road can show them, and bands of 1, 7 and 300 rows at tops of their own within a whole
// paint wholeHeight rows high.
const int VARIED_BANDS = 3;
extern const int VARIED_BAND_HEIGHTS[VARIED_BANDS];
struct BandVariety {
    Jov::ZoomRatio extraZoom;
    int            tops[VARIED_BANDS];
};
BandVariety VaryBands(const Jov::String& input, int wholeHeight);
// A document whose end lies below the whole paint (one that begins far down) is painted in bands over
// its last rows too, at these rows from where that stretch begins. Far from the origin the platform
// places text a row or two off between targets whose tops differ (it holds a target's origin in
// single precision, and lays the outlines of glyphs too large for bitmaps out through it), so each
// of those bands is compared with a taller paint from its own top: what lies below it and reaches up
// into it must show in it.
const int FAR_BANDS = 3;
extern const int FAR_BAND_TOPS[FAR_BANDS];
// A band target and the area of a whole paint it is compared with, both of one size.
struct BandPair {
    Jov::Size      size;
    Jov::ImageDraw band;
    Jov::ImageDraw area;

    explicit BandPair(Jov::Size size) : size(size), band(size), area(size) {}
};
// The width of the bands and of the whole paint (or tall viewer) they are compared with, its height,
// and the band 40 rows high.
const int       BAND_WIDTH = 300;
const Jov::Size WHOLE_PAINT(BAND_WIDTH, 1600);
const Jov::Size BAND(BAND_WIDTH, 40);
// The whole paint's target and the bands' of every height, made once for a run: the first touch of a
// fresh target's memory costs more than the paints on it.
struct BandTargets {
    Jov::ImageDraw whole;
    BandPair       pairs[1 + VARIED_BANDS];

    BandTargets();
};
// The first band of a pass that differs from its area of the whole paint: one 40 rows high from each
// of tops[0, count), then the first `varied` of VARIED_BAND_HEIGHTS at the variety's tops. Each is
// painted and compared by differs(pair, offset, top), which leaves the row the band was painted at in
// top; "" when none differs, else the band named by kind, a format of its height and that row.
template <class F>
Jov::String FirstBandDiffering(BandTargets& t, const int* tops, int count, int varied, const BandVariety& variety,
                               const char* kind, F differs)
{
    int top = 0;
    for (int i = 0; i < count; i++)
        if (differs(t.pairs[0], tops[i], top))
            return Jov::Format(kind, BAND.cy, top);
    for (int i = 0; i < varied; i++)
        if (differs(t.pairs[i + 1], variety.tops[i], top))
            return Jov::Format(kind, VARIED_BAND_HEIGHTS[i], top);
    return Jov::String();
}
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
