// The skins' image helpers: the widget images are drawn in a neutral scheme of greys and a few marker
// colours, and these turn them into the current look colours, copy images between image lists by
// name, mirror a half-drawn picture, fill a four-state look array and make one-colour images.
// Every helper returns a new image; the images given are never changed.
#pragma once

#include "draw/ImageList.h"

namespace Jov {

// Greys map onto text, shadow, face and light; blue-only and red-only pixels onto text and highlight;
// yellow onto text and paper; other pixels stay. The look colours are read once per call. A recoloured
// pixel keeps its alpha and is premultiplied by it.
Image RecolorToLook(const Image& img);

// Each image of target whose name source also has becomes source's image, recoloured when asked.
void  OverrideImages(ImageList& target, ImageList& source, bool recolor);
void  OverrideImagesRecolored(ImageList& target, ImageList& source);

// Every row's right half replaced by its left half mirrored; for an odd width the middle column stays.
Image MirrorLeftHalf(const Image& img);

// looks[0], looks[1] and looks[3] the face blended towards the paper, looks[2] the text colour.
void  FillStateLooks(Value* looks);

// Every pixel c's (transparent for Null); the empty image when a side is not positive.
Image MakeFilledImage(Size sz, Color c);

}
