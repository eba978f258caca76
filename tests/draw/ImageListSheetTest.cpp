// A contact sheet of the six compiled-in image lists for a person to look at: every image at twice its
// size on a light checkerboard (transparency shows), one band per list in registry order, written to
// image-lists.png beside the test executable.
#include "draw/ImageListRegistry.h"
#include "draw/plugin/png/Png.h"
#include "services/Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Jov;

namespace {

const int Scale = 2, Gap = 6, Width = 960;

// Premultiplied s over opaque d.
Pixel Over(Pixel s, Pixel d)
{
    int k = 255 - s.a;
    return Pixel{ byte(s.b + d.b * k / 255), byte(s.g + d.g * k / 255), byte(s.r + d.r * k / 255), 255 };
}

Image ContactSheet()
{
    Vector<Image> images;
    Vector<Point> places;
    int y = Gap;
    for (int l = 0; l < 6; l++) {
        ImageList& list = *GetImageListAt(l);
        int x = Gap, band = 0;
        for (int i = 0; i < list.GetCount(); i++) {
            Image img = list.Get(i);
            Size sz = img.GetSize() * Scale;
            if (x + sz.cx + Gap > Width) {
                x = Gap;
                y += band + Gap;
                band = 0;
            }
            images.Add(img);
            places.Add(Point(x, y));
            x += sz.cx + Gap;
            band = std::max(band, sz.cy);
        }
        y += band + 4 * Gap;
    }
    PixelBuffer b(Width, y);
    for (int py = 0; py < y; py++)
        for (int px = 0; px < Width; px++)
            b[py][px] = (px / 8 + py / 8) & 1 ? Pixel{ 0xDC, 0xDC, 0xDC, 255 } : Pixel{ 0xFF, 0xFF, 0xFF, 255 };
    for (int k = 0; k < images.GetCount(); k++)
        for (int py = 0; py < images[k].GetHeight() * Scale; py++)
            for (int px = 0; px < images[k].GetWidth() * Scale; px++) {
                Pixel& d = b[places[k].y + py][places[k].x + px];
                d = Over(images[k][py / Scale][px / Scale], d);
            }
    return Image(b);
}

}

TEST(ImageListSheet, AContactSheetOfTheSixListsIsWrittenAsPNG)
{
    Image sheet = ContactSheet();
    String path = ExeFolderFile("image-lists.png");
    PNGEncoder png(32, IMAGE_OPAQUE, false);
    ASSERT_TRUE(png.EncodeToFile(path, sheet));
    printf("image lists contact sheet: %s\n", path.Begin());
}
