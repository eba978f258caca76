// Conversions between RGB and HSV (hue, saturation, value), every component in [0, 1]. The hue wraps:
// 0 and 1 are both red, 1/3 green, 2/3 blue.
#pragma once

#include "draw/Color.h"

namespace Jov {

void  HsvToRgb(double h, double s, double v, double& r, double& g, double& b);
// Grey input (and black) gives h = s = 0.
void  RgbToHsv(double r, double g, double b, double& h, double& s, double& v);
// HsvToRgb with each component times 255, truncated toward zero and capped at 255.
Color HsvColor(double h, double s, double v);

}
