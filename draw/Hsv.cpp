// HSV conversions by the six sectors of the hue circle.
#include "Hsv.h"

#include <cmath>

namespace Jov {

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b)
{
    if (s == 0) {
        r = g = b = v;
        return;
    }
    // At h = 0.25, s = v = 1, x is 1.5: sector 1 with f = 0.5, giving r = q = 0.5, g = 1, b = p =
    // 0.
    double x = 6 * h;
    double f = fmod(x, 1);
    int sector = int(floor(x));
    // Within a sector one channel stays at v, one at p, and the third ramps between them: q falls
    // as f grows, t rises.
    double p = v * (1 - s);
    double q = v * (1 - s * f);
    double t = v * (1 - s * (1 - f));
    // Sector -1 is what a hue slightly below 0 falls into; 0, 6 and anything further read as red.
    switch (sector) {
    case 1:  r = q; g = v; b = p; break;
    case 2:  r = p; g = v; b = t; break;
    case 3:  r = p; g = q; b = v; break;
    case 4:  r = t; g = p; b = v; break;
    case 5:
    case -1: r = v; g = p; b = q; break;
    default: r = v; g = t; b = p; break;
    }
}

void RgbToHsv(double r, double g, double b, double& h, double& s, double& v)
{
    v = fmax(r, fmax(g, b));
    double d = v - fmin(r, fmin(g, b));
    // Black would divide by v and grey by m below, so both leave here.
    if (v == 0 || d == 0) {
        h = s = 0;
        return;
    }
    s = d / v;
    double m = 6 * d;
    if (v == g)
        h = (b - r) / m + 1.0 / 3;
    else if (v == b)
        h = (r - g) / m + 2.0 / 3;
    else {
        // Negative when blue exceeds green: (1, 0, 0.5) gives -1/12, wrapped to 11/12.
        h = (g - b) / m;
        if (h < 0)
            h += 1;
    }
}

Color HsvColor(double h, double s, double v)
{
    double r, g, b;
    HsvToRgb(h, s, v, r, g, b);
    auto channel = [](double x) {
        int c = int(x * 255);
        return c > 255 ? 255 : c < 0 ? 0 : c;
    };
    return Color(channel(r), channel(g), channel(b));
}

}
