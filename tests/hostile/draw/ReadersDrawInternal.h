// The draw group's readers, one pair of functions (seeds, run) per reader; ReadersDraw.cpp lists them.
#pragma once

#include "hostile/Hostile.h"
#include "hostile/SlowStream.h"

#include "draw/Image.h"
#include "services/MemStream.h"
#include "services/Value.h"

namespace JovHostile {

// Loads through a StringStream and through a stream with a window of a few bytes; both must agree.
// load(stream, text) gives whether the load succeeded and a text of what it loaded.
template <class Load>
bool LoadBoth(const Jov::String& input, Load load)
{
    Jov::StringStream fast(input);
    fast.SetLoading();
    Jov::String fastText;
    bool fastOk = load(fast, fastText);
    SlowStream slow(input, SlowWindowFor(input));
    Jov::String slowText;
    bool slowOk = load(slow, slowText);
    if (fastOk != slowOk)
        HostileFail("the load succeeds through one stream window and fails through another");
    else if (fastOk && (fastText != slowText || fast.GetPos() != slow.GetPos()))
        HostileFail("the load gives another result through a small stream window");
    return fastOk;
}

// Images of every alpha kind, sizes and spots, as the library makes them; the empty image first.
Jov::Vector<Jov::Image> SampleImages();

void ImageStreamSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImageStream(const Jov::String& input);

void ImagePackedSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImagePacked(const Jov::String& input);

// Stored fonts in both layouts, any face code and names of any length; face names and codes as tokens.
extern const char* const fontTokens[];
void FontSeeds(Jov::Vector<Jov::String>& seeds);
bool RunFontStream(const Jov::String& input);

void DrawValueSeeds(Jov::Vector<Jov::String>& seeds);
bool RunDrawValue(const Jov::String& input);

void ImageListBlockSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImageListBlock(const Jov::String& input);

void PixelRunSeeds(Jov::Vector<Jov::String>& seeds);
bool RunPixelRun(const Jov::String& input);
// Recorded drawings of every opcode, with values and inline, nested; paintings with data.
Jov::Vector<Jov::Value> SampleDrawingValues();
// Opcodes and the markers of packed ints and counts.
extern const char* const drawingTokens[];
void DrawingSeeds(Jov::Vector<Jov::String>& seeds);
bool RunDrawing(const Jov::String& input);
void PaintingSeeds(Jov::Vector<Jov::String>& seeds);
bool RunPainting(const Jov::String& input);
// Chunk names and the header fields where sizes, depths and colour types sit.
extern const char* const pngTokens[];
void PngSeeds(Jov::Vector<Jov::String>& seeds);
bool RunPng(const Jov::String& input);
bool RunPngRows(const Jov::String& input);
bool RunRasterCopy(const Jov::String& input);
// Replays the drawing seeds into an image target; paints the image-stream seeds on one.
bool RunDrawingGdi(const Jov::String& input);
bool RunImagePaint(const Jov::String& input);
// Lines, polylines and polygons reaching far beyond an image target, against GDI's whole drawing.
void FarShapeSeeds(Jov::Vector<Jov::String>& seeds);
bool RunFarShapes(const Jov::String& input);
// Every primitive painted through origins near the ends of the int range, against the call shifted back.
void FarOriginSeeds(Jov::Vector<Jov::String>& seeds);
bool RunFarOrigin(const Jov::String& input);
// Stored images with hot spots, painted as image looks and run through the image operations.
void ImageLookSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImageLook(const Jov::String& input);
// Stored draw-type values painted and measured through the displays.
bool RunValueDisplay(const Jov::String& input);

}
