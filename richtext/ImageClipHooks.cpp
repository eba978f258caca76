/*
 * Keeps the clipboard functions in one function-local static, built on first use and replaced as a
 * whole by each install.
 */
#include "ImageClipHooks.h"

namespace Jov {

namespace {

ImageClipHooks& Hooks()
{
    static ImageClipHooks hooks;
    return hooks;
}

}

void InstallImageClipHooks(ImageClipRender render, ImageClipAccept accept, ImageClipGet get,
                           ImageClipFormatList formats)
{
    Hooks() = ImageClipHooks{ render, accept, get, formats };
}

const ImageClipHooks& GetImageClipHooks()
{
    return Hooks();
}

}
