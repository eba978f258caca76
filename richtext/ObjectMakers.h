// Embedded objects made from an Image, a Drawing or the bytes of an image file. Each asks for a default
// size within (3967, 3967) dots; a requested size replaces it (and takes a new serial). A side of 0
// in a request follows the other side's aspect; (0, 0) keeps the natural size.
#pragma once

#include "richtext/StdObjectKinds.h"

namespace Jov {

// An "image" object holding the packed form.
RichEmbed CreateImageObject(const Image& img, int cx, int cy);
// A "PING" object holding the image encoded as a 32-bit PNG; size.cx the int Null keeps the default
// size. dotSize is not used.
RichEmbed CreatePNGObject(const Image& img, Size dotSize, Size size);
// The display size is the image's pixel size, or that scaled to the request.
RichEmbed CreatePNGObject(const Image& img, int cx, int cy);
// A "rawimage" object, its display size limited as RichEmbed::LimitSize limits it.
RichEmbed CreateRawImageObject(const String& data, int cx, int cy);
// A "Drawing" object; size.cx the int Null keeps the default size.
RichEmbed CreateDrawingObject(const Drawing& d, Size dotSize, Size size);
// dotSize is the drawing's size; the display size that, or that scaled to the request.
RichEmbed CreateDrawingObject(const Drawing& d, int cx, int cy);

}
