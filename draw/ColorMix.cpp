// Colour blending, distances and brightness.
#include "ColorMix.h"

#include <cstdlib>

namespace Jov {

int ColorChannelDistance(Pixel p, Pixel q)
{
    // The largest of the four channel differences wins, alpha included: differences of 3, 10, 0
    // and 7 give 10.
    int d = abs(p.b - q.b);
    int x;
    if ((x = abs(p.g - q.g)) > d) d = x;
    if ((x = abs(p.r - q.r)) > d) d = x;
    if ((x = abs(p.a - q.a)) > d) d = x;
    return d;
}

int ColorChannelDistance(Color a, Color b)
{
    // Packed turns Null into 0 first, so ToPixel yields opaque black; Null's own pixel has alpha 0
    // and would lie 255 away from black.
    return ColorChannelDistance(Color::FromRaw(a.Packed()).ToPixel(), Color::FromRaw(b.Packed()).ToPixel());
}

Color BlendColors(Color a, Color b, int alpha)
{
    int m = alpha + (alpha >> 7);
    auto channel = [m](int ca, int cb) {
        // From 200 to 100 with alpha 128, m is 129 and -12900 >> 8 is -51, giving 149.
        int c = ca + ((m * (cb - ca)) >> 8);
        return c > 254 ? 255 : c;
    };
    return Color(channel(a.GetRed(), b.GetRed()), channel(a.GetGreen(), b.GetGreen()),
                 channel(a.GetBlue(), b.GetBlue()));
}

Color MixColors(Color a, Color b, int num, int den)
{
    // Rebuilding from the components makes a Null a come out black, as it does on the normal path.
    if (den == 0)
        return Color(a.GetRed(), a.GetGreen(), a.GetBlue());
    // A num outside 0..den extrapolates, and Color then wraps the result: 200 to 255 at 2/1 gives
    // 310, stored as 54.
    auto channel = [num, den](int ca, int cb) { return ca + (cb - ca) * num / den; };
    return Color(channel(a.GetRed(), b.GetRed()), channel(a.GetGreen(), b.GetGreen()),
                 channel(a.GetBlue(), b.GetBlue()));
}

int ColorLuma(Color c)
{
    // The weights add up to 256, so white stays at 255.
    return (77 * c.GetRed() + 151 * c.GetGreen() + 28 * c.GetBlue()) >> 8;
}

bool IsDarkColor(Color c)
{
    return c.IsNull() || ColorLuma(c) < 80;
}

Color GrayLevelColor(int level)
{
    return Color(level, level, level);
}

}
