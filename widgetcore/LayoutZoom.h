// Fonts whose height follows the layout zoom: the size a dialog layout gives a font is scaled like
// the layout's own coordinates, so texts keep their proportion to the zoomed controls.
#pragma once

#include "draw/Font.h"

namespace Jov {

// The font of the face number with no style flags, width 0 and the zoomed height.
Font MakeZoomedFont(int face, int height);
// Face 0, the standard font.
Font FontWithHeight(int height);
Font ZoomedSerifFont(int height);
Font ZoomedSansFont(int height);
Font ZoomedMonoFont(int height);
Font MakeFace2Font(int height);

// Rich text on screen follows the dialogs: 96 horizontal layout pixels stand for 600 dots.
void InitRichTextScreenZoom();

}
