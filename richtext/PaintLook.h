// The look colours the rich-text painters take instead of the formats' colours when a paint pass asks
// for them (RichPaintParams::look_colors), and for object boxes. One place, so that the painters
// follow the look variables once those exist.
#pragma once

#include "draw/Color.h"

namespace Jov {

// FIXME: LookText(), LookPaper() and LookFace() of the look variables ("Draw 7/8"). Until they land,
// these give those variables' defaults: black text, white paper, a 0xC0C0C0 face.
Color RichLookText();
Color RichLookPaper();
Color RichLookFace();

}
