// The renderers of clip items: text in the default charset and in UTF-16, images as a "dib" block and
// in their own stored form.
#include "Clip.h"

#include "richtext/ImageClipHooks.h"

#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"
#include "services/Framed.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace Jov {

String RenderClipText(const Value& v)
{
    return v.ToString();
}

String RenderClipWText(const Value& v)
{
    return WideToRawBytes(v.ToWString());
}

// The pixels follow the header at once, in the image's own memory order: premultiplied {b, g, r, a},
// rows top to bottom (hence the negative height), nothing between rows.
String RenderDibClip(const Value& image)
{
    Image img = image;
    if (img.IsEmpty())
        return String();
    int64 pixelBytes = int64(img.GetPixelCount()) * 4;
    if (pixelBytes > INT_MAX - 64 - int64(sizeof(BITMAPINFOHEADER)))
        return String();
    BITMAPINFOHEADER h = {};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = img.GetWidth();
    h.biHeight = -img.GetHeight();
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    StringBuilder b(int(sizeof(h) + pixelBytes));
    memcpy(b.Begin(), &h, sizeof(h));
    memcpy(b.Begin() + sizeof(h), img.Pixels(), size_t(pixelBytes));
    return String(b);
}

String RenderImageClip(const Value& image)
{
    Image img = image;
    return StoreToString(img);
}

String RenderImageClipFormat(const Image& img, const String& format)
{
    if (img.IsEmpty())
        return String();
    if (format == "dib")
        return RenderDibClip(img);
    if (format == ImageClipFormatName())
        return RenderImageClip(img);
    return String();
}

namespace {

// The rich-text "image" objects reach the clipboard only through these.
const bool imageClipHooksInstalled =
    (InstallImageClipHooks(RenderImageClipFormat, AcceptClipImage, GetClipImage, ImageClipFormats), true);

}

}
