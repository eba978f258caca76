// Process-wide hooks and values kept by the core on behalf of the drawing and widget layers, so that
// code below those layers can reach them. Plain settings: set at start-up (or never), never released.
#pragma once

namespace Jov {

template <class T> struct Size_;
class Draw;
class Image;

// The look refresh calls the system-look hook, then the skin hook, each when set.
void SetLookRefreshHooks(void (*system)(), void (*skin)());
void (*GetSystemLookRefreshHook())();
void (*GetSkinLookRefreshHook())();

// The image drawing target makes its back-end target for a size through the first hook and takes
// the finished image from that target through the second. Both null until installed.
typedef Draw* (*ImageAnyDrawMaker)(Size_<int> size);
typedef Image (*ImageAnyDrawGetter)(Draw* target);
void SetImageAnyDrawHooks(ImageAnyDrawMaker make, ImageAnyDrawGetter get);
ImageAnyDrawMaker GetImageAnyDrawMaker();
ImageAnyDrawGetter GetImageAnyDrawGetter();

// Upper limit of the made-image cache size; 1,000,000 at start.
void SetImageCacheMax(int n);
int GetImageCacheMax();

// Set by the window procedure while it paints a window; event processing that could re-enter the
// painting waits while it is set.
void SetPaintingFlag();
void ClearPaintingFlag();
bool IsPainting();

}
