// Colour arithmetic without state: blending and mixing two colours, the distance between pixels,
// brightness (luma) and its dark threshold, and grey levels. A Null colour counts as black in all of
// them, except IsDarkColor, for which Null is dark.
#pragma once

#include "draw/Color.h"

namespace Jov {

// alpha 0 gives a, 255 gives b exactly: per channel a + ((m * (b - a)) >> 8) with m = alpha + (alpha >> 7),
// the shift rounding toward minus infinity.
Color BlendColors(Color a, Color b, int alpha);
// Per channel a + (b - a) * num / den, truncated toward zero and masked to 8 bits. A den of 0 gives a.
Color MixColors(Color a, Color b, int num, int den);
// The largest channel difference of the two colours' opaque pixels (Null as black).
int   ColorChannelDistance(Color a, Color b);
// (77 r + 151 g + 28 b) >> 8.
int   ColorLuma(Color c);
// Null, or a luma below 80.
bool  IsDarkColor(Color c);
// The low byte of level in all three channels.
Color GrayLevelColor(int level);

}
