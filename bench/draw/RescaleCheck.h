// The check of a rescaled picture: a rescale, whatever its filter, keeps the mean of each channel of
// its source within a little rounding, while a picture left blank, black or unwritten does not.
#pragma once

#include "draw/Image.h"

#include <cmath>

namespace JovBench {

// The mean of each byte of the pixels (b, g, r, a).
inline void MeanBytes(const Jov::Image& img, double mean[4])
{
    double sum[4] = {};
    const Jov::Pixel* p = img.Pixels();
    for (int i = 0; i < img.GetPixelCount(); i++) {
        sum[0] += p[i].b;
        sum[1] += p[i].g;
        sum[2] += p[i].r;
        sum[3] += p[i].a;
    }
    for (int c = 0; c < 4; c++)
        mean[c] = img.GetPixelCount() ? sum[c] / img.GetPixelCount() : -1;
}

// True when result has the size and each of its mean bytes lies within 2 of the source's.
inline bool RescaledFrom(const Jov::Image& source, const Jov::Image& result, Jov::Size size)
{
    if (result.GetSize() != size)
        return false;
    double a[4], b[4];
    MeanBytes(source, a);
    MeanBytes(result, b);
    for (int c = 0; c < 4; c++)
        if (std::fabs(a[c] - b[c]) > 2)
            return false;
    return true;
}

}
