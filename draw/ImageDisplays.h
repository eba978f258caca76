// Displays of Image values: stretched to the rectangle, fitted into it keeping the aspect, centred,
// and centred with a halo. Each fills the rectangle with the paper first and measures a value as its
// image's size; a value that holds no image paints only the paper.
#pragma once

#include "draw/Display.h"

namespace Jov {

class ImageDisplayCls : public Display {
public:
    // Resized to the rectangle's size, at its top left.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    Size PreferredSize(const Value& v) const override;
};

class FittedImageDisplayCls : public Display {
public:
    // The largest size of the image's aspect that fits, resized through the image cache and centred.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    Size PreferredSize(const Value& v) const override;
};

class CenteredImageDisplayCls : public Display {
public:
    // At its own size, centred; an image larger than the rectangle overhangs it on both sides.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    Size PreferredSize(const Value& v) const override;
};

class CenteredHighlightImageDisplayCls : public Display {
public:
    // As CenteredImageDisplayCls, with a halo in LookPaper() (DrawHaloImage).
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    Size PreferredSize(const Value& v) const override;
};

const Display& GetImageDisplay();
const Display& GetFittedImageDisplay();
const Display& GetCenteredImageDisplay();
const Display& GetCenteredHighlightImageDisplay();

}
