// Images turned and flipped: mirrors, quarter turns, a turn by any angle, and magnification by whole
// factors. Mirrors and magnification keep the hot spot and second spot as they are (not moved with
// the pixels); turned images have none.
#pragma once

#include "draw/Image.h"

namespace Jov {

// Left-right and top-bottom swaps.
Image MirrorHorz(const Image& img);
Image MirrorVert(const Image& img);
// cy x cx images; clockwise, pixel (x, y) of the result is source pixel (y, cy - 1 - x).
Image RotateClockwise(const Image& img);
Image RotateAntiClockwise(const Image& img);
Image Rotate180(const Image& img);
// Turned by angle (tenths of a degree; 900 turns clockwise on the screen) about the centre, nearest
// pixel, on a canvas of twice the truncated half extents of the turned top corners, so an odd side
// loses a pixel; the rest of the canvas is transparent. The empty image when the canvas would pass
// 2 GB.
Image Rotate(const Image& img, int angle);
// Each pixel repeated nx times across and ny times down; (1, 1) gives the image itself, and a factor
// of 0 or below, or a size beyond 2 GB, the empty image.
Image Magnify(const Image& img, int nx, int ny);

}
