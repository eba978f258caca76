// The edge frame, edge by edge.
#include "ImageEdgeFrame.h"
#include "ImageOpsInternal.h"

#include <algorithm>

namespace Jov {

Image ImageEdgeFrame::Apply() const
{
    PixelBuffer b;
    CopyImageToBuffer(b, image);
    int cx = b.GetWidth(), cy = b.GetHeight();
    Pixel in = inner.ToPixel(), at = corner.ToPixel();
    // Pixel i of an edge of n pixels, with corners of sizes first and last at its ends.
    auto edge = [&](int i, int n, int first, int last) { return i < first || i >= n - last ? at : in; };
    // With cx 10, topLeft 2 and topRight 1, pixels 0, 1 and 9 get the corner colour and 2 to 8 the
    // inner one.
    for (int x = 0; x < cx; x++) {
        if (top)
            b[0][x] = edge(x, cx, topLeft, topRight);
        if (bottom)
            b[cy - 1][x] = edge(x, cx, bottomLeft, bottomRight);
    }
    for (int y = 0; y < cy; y++) {
        if (left)
            b[y][0] = edge(y, cy, topLeft, bottomLeft);
        if (right)
            b[y][cx - 1] = edge(y, cy, topRight, bottomRight);
    }
    // Applied after the edges and whatever their flags; the bounds test below drops positions
    // outside a tiny image, such as cx - 2 = -1 for a width of 1.
    const struct { byte size; int x, y; } corners[] = {
        { topLeft, 1, 1 }, { topRight, cx - 2, 1 }, { bottomLeft, 1, cy - 2 }, { bottomRight, cx - 2, cy - 2 },
    };
    for (const auto& c : corners)
        if (c.size == 2 && c.x >= 0 && c.x < cx && c.y >= 0 && c.y < cy)
            b[c.y][c.x] = in;
    // One inset serves all sides: a largest corner of 2 on a 20 x 10 image gives the spots (2, 2)
    // and (17, 7).
    int s = std::max(std::max(topLeft, topRight), std::max(bottomLeft, bottomRight));
    b.SetHotSpot(Point(s, s));
    b.SetSecondSpot(Point(cx - 1 - s, cy - 1 - s));
    return Image(b);
}

}
