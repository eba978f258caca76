// The cursor of a drag: the arrow with a copy of the dragged sample under it, faded to the right and
// to the bottom and framed by two dotted lines. Every step keeps the buffer valid premultiplied data:
// a fade scales the colour channels with the alpha, and the dots are written premultiplied.
#include "DragDrop.h"

#include "draw/Color.h"
#include "draw/CtrlCoreImg.h"
#include "draw/ImageCompose.h"
#include "services/SystemInfo.h"

#include <algorithm>

namespace Jov {

namespace {

const int imageSide = 128;
// Where the sample sits, and the columns and rows where the fades begin.
const Point samplePos(2, 22);
const int fadeTop = 20;
const int fadeStart = 96;

void Scale(Pixel& p, int factor, int shift)
{
    p.b = byte(p.b * factor >> shift);
    p.g = byte(p.g * factor >> shift);
    p.r = byte(p.r * factor >> shift);
    p.a = byte(p.a * factor >> shift);
}

// Rows fadeTop to fadeStart - 1 at half strength, fading out over the last 32 columns; the last 32
// rows fade out downwards, the corner in both directions.
void Fade(PixelBuffer& b)
{
    for (int y = fadeTop; y < fadeStart; y++)
        for (int x = 0; x < imageSide; x++)
            Scale(b[y][x], x < fadeStart ? 128 : 128 - 4 * (x - fadeStart), 8);
    for (int j = 0; j < imageSide - fadeStart; j++) {
        int n = 128 - 4 * j;
        for (int x = 0; x < imageSide; x++) {
            Pixel& p = b[fadeStart + j][x];
            if (x < fadeStart)
                Scale(p, n, 8);
            else
                Scale(p, n * (255 - 8 * (x - fadeStart)), 16);
        }
    }
}

// Dots of two colours in turn, the first first, each fainter than the one before.
void DottedLine(PixelBuffer& b, Point start, Size step, int count, Color first, Color second,
                int fade)
{
    for (int k = 0; k < count; k++)
        b[start.y + k * step.cy][start.x + k * step.cx] = (255 - fade * k) * (k % 2 ? second : first);
}

}

Image MakeDragImage(const Image& cursor, const Image& sample)
{
    PixelBuffer b;
    if (sample.IsEmpty()) {
        Image data = CtrlCoreImg::DndData();
        b = data;
    }
    else {
        b.Create(imageSide, imageSide);
        OverImageRect(b, samplePos, sample, Rect(Point(0, 0), sample.GetSize()));
        Fade(b);
        DottedLine(b, Point(1, 21), Size(1, 0), 85, Color::FromRaw(0x800000), White(), 3);
        DottedLine(b, Point(1, 21), Size(0, 1), 32, Black(), White(), 8);
    }
    OverImageRect(b, Point(0, 0), cursor, Rect(Point(0, 0), cursor.GetSize()));
    return Image(b);
}

// The old-style cursors are for systems before Windows 2000, which cannot show a cursor with alpha.
Image DragCursorImage(const Image& cursor, const Image& oldCursor, const Image& sample)
{
    return IsWindows2000OrLater() ? MakeDragImage(cursor, sample) : oldCursor;
}

}
