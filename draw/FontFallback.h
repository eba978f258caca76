// Fallback faces: a character the font lacks is drawn from the first face of a fixed list that has
// it, at the font's height, or lower when that face stands taller than the font, so that the line
// keeps its height.
#pragma once

#include "Font.h"

#include "foundation/Vector.h"

namespace Jov {

// The fallback font of the character: the font with the first listed face that has it, its height
// lowered until its ascent and descent fit the font's. false when no listed face has it.
bool FindFallbackFont(Font font, int ch, Font& result);

// The faces of the names that the face table has, in order, at most 20.
Vector<int> PickFallbackFaces(const char* const* names, int count);
// The next height tried while a fallback face is too tall: max(1, min(height * 9 / 10, height - 1)).
int NextFallbackHeight(int height);

}
