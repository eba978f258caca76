// The table of the draw group: one entry per reader of outside data in the drawing library.
#include "ReadersDraw.h"
#include "ReadersDrawInternal.h"
#include "ReadersTiledPaint.h"

namespace JovHostile {

namespace {

// Sides and lengths at the widths the image forms use (16-bit packed sides, 32-bit stream sides) and
// the packed form's pixel widths; tokens are C texts, so none holds a zero byte.
const char* const sizeTokens[] = {
    "\xFF\xFF\xFF\xFF", "\xFF\xFF\xFF\x7F", "\x01\x80", "\xFF\xFF", "\xFF", "\x80", "\x03", "\x04", nullptr,
};

}

void AddDrawReaders(Jov::Vector<Reader>& readers)
{
    readers.Add({ "image-stream", ImageStreamSeeds, RunImageStream, sizeTokens, 64 });
    readers.Add({ "image-packed", ImagePackedSeeds, RunImagePacked, sizeTokens, 2500 });
    readers.Add({ "font-stream",  FontSeeds,        RunFontStream,  fontTokens, 64 });
    readers.Add({ "draw-value",   DrawValueSeeds,   RunDrawValue,   sizeTokens, 64 });
    readers.Add({ "image-list-block", ImageListBlockSeeds, RunImageListBlock, sizeTokens, 2100 });
    readers.Add({ "pixel-run",    PixelRunSeeds,    RunPixelRun,    sizeTokens, 64 });
    readers.Add({ "drawing",      DrawingSeeds,     RunDrawing,     drawingTokens, 64 });
    readers.Add({ "painting",     PaintingSeeds,    RunPainting,    sizeTokens, 64 });
    readers.Add({ "png",          PngSeeds,         RunPng,         pngTokens,  33000 });
    readers.Add({ "png-rows",     PngSeeds,         RunPngRows,     pngTokens,  33000 });
    readers.Add({ "raster-copy",  PngSeeds,         RunRasterCopy,  pngTokens,  33000 });
    readers.Add({ "drawing-gdi",  DrawingSeeds,     RunDrawingGdi,  drawingTokens, 64 });
    readers.Add({ "far-shape",    FarShapeSeeds,    RunFarShapes,   nullptr,    64 });
    readers.Add({ "far-origin",   FarOriginSeeds,   RunFarOrigin,   nullptr,    64 });
    readers.Add({ "image-paint",  ImageStreamSeeds, RunImagePaint,  sizeTokens, 64 });
    readers.Add({ "image-look",   ImageLookSeeds,   RunImageLook,   sizeTokens, 64 });
    readers.Add({ "value-display", DrawValueSeeds,  RunValueDisplay, sizeTokens, 64 });
    readers.Add({ "tiled-paint",  TiledPaintSeeds,  RunTiledPaint,  sizeTokens, 64 });
}

}
