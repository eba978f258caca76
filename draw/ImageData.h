// ImageData: the shared block behind an Image, for the image code and the platform back end. One block
// per distinct picture: the pixels of a PixelBuffer taken over without copying, a plain reference count
// (the GUI thread alone uses images), a serial number that identifies the picture for caches, and a
// platform block that only the back end fills, through the four hooks it installs at start-up.
#pragma once

#include "draw/Color.h"
#include "draw/PixelBuffer.h"
#include "foundation/IntrusiveLink.h"
#include "foundation/Rect.h"

// The Win32 bitmap and device-context handle types (HBITMAP, HDC), named without windows.h.
struct HBITMAP__;
struct HDC__;

namespace Jov {

class Image;
class SystemDraw;

// Filled and used by the back end only: the stock cursor an image was loaded from and the GDI objects
// cached for painting.
struct ImagePlatformBlock {
    int        cursorId;      // Win32 stock-cursor id, 0 for none
    HBITMAP__* colorBitmap;
    HBITMAP__* maskBitmap;
    HBITMAP__* alphaDib;      // 32-bit top-down DIB section of the premultiplied pixels
    Pixel*     alphaDibBits;
};

struct ImageData;

// The back end's side of every block; a hook that is not installed does nothing (the count gives 0).
struct ImageDataHooks {
    void (*init)(ImageData& data);           // at the end of every block's construction
    void (*release)(ImageData& data);        // first thing when a block is destroyed
    int  (*objectCount)(const ImageData& data);
    void (*paint)(ImageData& data, SystemDraw& w, int x, int y, const Rect& src, Color c);
};

// Installed once at start-up by the back end.
void InstallImageDataHooks(const ImageDataHooks& hooks);
const ImageDataHooks& GetImageDataHooks();

// The links come first: the back end's list of blocks that hold GDI objects threads through them.
struct ImageData : Link<ImageData> {
    int                refCount;
    int64              serial;        // from a process-wide counter; the first block gets 1
    int                paintCount;    // direct paints without a cached bitmap
    ImagePlatformBlock platform;
    PixelBuffer        buffer;
    bool               paintOnly;

    // A block without pixels serves as the anchor of a list of blocks.
    ImageData() : refCount(1), serial(0), paintCount(0), platform(), paintOnly(false) {}

    // A new block in dst (which holds none) that takes b's pixels over, leaving b without pixels; the
    // empty image when b has a side of 0 (b is then left as it was).
    static void Create(Image& dst, PixelBuffer& b);

    void AddRef()                              { refCount++; }
    // Destroys and frees the block with its last reference.
    void Release();
    // The release hook, then out of any list, then the pixels freed.
    void Destroy();
    // Scanned on the first request and kept.
    int  GetKind();
    ImagePlatformBlock* GetPlatformBlock()     { return &platform; }
    // How many platform objects the block holds, by the back end's count hook.
    int  GetPlatformObjectCount() const;
    // The block of an image; null for the empty image.
    static ImageData* Of(const Image& img);

    // The GDI back end's side (ImagePaint*.cpp), behind the hooks it installs.
    void PlatformInit();
    // Deletes the cached objects, taking them out of GdiObjectCount unless the block is paint-only.
    void PlatformRelease();
    int  GetGdiObjectCount() const;
    void PaintGdi(SystemDraw& w, int x, int y, const Rect& src, Color c);
    // A device bitmap compatible with dc holding the pixels, counted in GdiObjectCount.
    void CreateColorBitmap(HDC__* dc, const Pixel* pixels);
    // Once a paint-only block's objects hold its picture: its pixels freed, out of the list, its
    // objects no longer counted.
    void DropPaintOnlyPixels();
};

}
