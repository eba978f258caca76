// Shared by the image operations: the working copy every operation starts from, and the size check
// of results whose size the caller chooses.
#pragma once

#include "draw/Image.h"

namespace Jov {

// b becomes a copy of the image's pixels with its hot spot and second spot; dots 0, kind unknown.
void CopyImageToBuffer(PixelBuffer& b, const Image& img);
// Both sides not negative and the pixels within the 2 GB an image may take.
bool FitsImage(int64 cx, int64 cy);

}
