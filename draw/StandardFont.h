// The standard font: the font that face 0 and the standard height stand for, taken at start-up from the
// menu font of the system's non-client metrics, with its derived size (the average character width and
// the cell height of its bold variant), which the dialog layout measures against.
#pragma once

#include "Font.h"

#include "foundation/Point.h"

namespace Jov {

Font GetStandardFont();
// Stores the font and computes its size again; a STANDARD_HEIGHT height becomes the current standard
// pixel height, so that the standard font always has a height of its own.
void SetStandardFont(Font font);
// {average character width, bold cell height}.
Size GetStandardFontSize();
int  StandardTextHeight();

}
