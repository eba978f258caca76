// The road by which "image" objects reach the clipboard. The clipboard lives in the widget core,
// above this library, so the core installs four plain functions here at start-up; until it does, the
// kind answers as one that knows no clipboard formats.
#pragma once

#include "draw/Image.h"

namespace Jov {

class ClipOffer;

// The bytes of the image in a named clipboard format; empty for a format it does not write.
typedef String (*ImageClipRender)(const Image& img, const String& format);
// Whether the offer holds an image format (loading its data when it is pasted).
typedef bool   (*ImageClipAccept)(ClipOffer& clip);
// The accepted offer's image; the empty image when its data does not decode.
typedef Image  (*ImageClipGet)(ClipOffer& clip);
// The formats an image is written in, as a ';'-separated list.
typedef String (*ImageClipFormatList)();

struct ImageClipHooks {
    ImageClipRender     render;
    ImageClipAccept     accept;
    ImageClipGet        get;
    ImageClipFormatList formats;
};

void InstallImageClipHooks(ImageClipRender render, ImageClipAccept accept, ImageClipGet get,
                           ImageClipFormatList formats);
// The hooks installed; null members before InstallImageClipHooks.
const ImageClipHooks& GetImageClipHooks();

}
