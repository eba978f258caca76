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

}
