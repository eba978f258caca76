// The draw group's readers, one pair of functions (seeds, run) per reader; ReadersDraw.cpp lists them.
#pragma once

#include "hostile/Hostile.h"

#include "draw/Image.h"

namespace JovHostile {

// Images of every alpha kind, sizes and spots, as the library makes them; the empty image first.
Jov::Vector<Jov::Image> SampleImages();

void ImageStreamSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImageStream(const Jov::String& input);

void ImagePackedSeeds(Jov::Vector<Jov::String>& seeds);
bool RunImagePacked(const Jov::String& input);

void DrawValueSeeds(Jov::Vector<Jov::String>& seeds);
bool RunDrawValue(const Jov::String& input);

// Chunk names and the header fields where sizes, depths and colour types sit.
extern const char* const pngTokens[];
void PngSeeds(Jov::Vector<Jov::String>& seeds);
bool RunPng(const Jov::String& input);
bool RunPngRows(const Jov::String& input);
bool RunRasterCopy(const Jov::String& input);

}
