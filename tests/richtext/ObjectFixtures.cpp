/*
 * Builds the input data of object tests: images filled pixel by pixel, PNG bytes from the real
 * encoder, and a drawing stored through the drawing kind's own WriteData, so the stored text
 * follows that kind's format.
 */
#include "ObjectFixtures.h"

#include "draw/DrawingDraw.h"
#include "draw/PixelBuffer.h"
#include "draw/plugin/png/Png.h"
#include "services/ValueRep.h"

using namespace Jov;

namespace RichTest {

Image SolidImage(Size size, Color c, Size dots)
{
    PixelBuffer b(size);
    Pixel p = c.ToPixel();
    for (int i = 0; i < size.cx * size.cy; i++)
        b.Pixels()[i] = p;
    b.SetPhysicalSize(dots);
    return Image(b);
}

String PngBytes(const Image& img)
{
    PNGEncoder png;
    return png.EncodeToString(img);
}

Drawing HalfGreenDrawing()
{
    DrawingDraw w(200, 100);
    w.FillRect(0, 0, 100, 100, Green());
    return w.GetResult();
}

String StoredDrawing(const Drawing& d, Size dotSize)
{
    return StandardRichObjectKind<RichObjectTypeDrawingCls>().WriteData(
        WrapAsValue(RichObjectTypeDrawingCls::Data{ d, dotSize }));
}

}
