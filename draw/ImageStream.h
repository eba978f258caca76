// The stored forms of an image: its binary serialization (also through the core's checked blocks:
// Load, Store, LoadFromString and StoreToString take the callback below) and the packed string of
// rich-text image objects, a 13-byte header and zlib-compressed RGB or RGBA bytes.
#pragma once

#include "draw/Image.h"
#include "services/Callback.h"

namespace Jov {

// img.Serialize(s).
void SerializeImage(Stream& s, Image& img);
// A callback that serializes the image with the stream it is given, storing or loading by the stream's
// direction.
Callback1<Stream&> ImageSerializeCallback(Image* img);

// The empty String for an image of kind IMAGE_EMPTY (the empty image included); 3 bytes per pixel for
// an opaque image, else 4. Sides and spots keep only their low 16 bits; the second spot is not stored.
String ImageToPackedString(const Image& img);
// The same form for every image with pixels, a wholly transparent one too (4 bytes per pixel), where
// ImageToPackedString gives nothing: for a stored object that must keep its image and its size. The
// empty String only for the empty image.
String ImagePixelsToPackedString(const Image& img);
// The empty image for a damaged string, or one whose image would pass 2 GB.
Image  ImageFromPackedString(const String& data);

}
