// Process-wide hooks and values that the core keeps for the libraries above it: code that may not
// include those libraries reaches them through these slots. One group per client library, each
// saying who fills it. Plain settings: set at start-up (or never), never released.
#pragma once

namespace Jov {

template <class T> struct Size_;
class Draw;
class Image;

// --- For the drawing library (draw/) ---

// The image drawing target makes its back-end target for a size through the first hook and takes
// the finished image from that target through the second. Both null until installed; the drawing
// library installs its own pair when none is set.
typedef Draw* (*ImageAnyDrawMaker)(Size_<int> size);
typedef Image (*ImageAnyDrawGetter)(Draw* target);
void SetImageAnyDrawHooks(ImageAnyDrawMaker make, ImageAnyDrawGetter get);
ImageAnyDrawMaker GetImageAnyDrawMaker();
ImageAnyDrawGetter GetImageAnyDrawGetter();

// Upper limit of the made-image cache size, 1,000,000 at start; the drawing library's image cache
// trims itself to it. No library of the framework sets it.
void SetImageCacheMax(int n);
int GetImageCacheMax();

// --- For the widget core (widgetcore/) ---

// The look refresh of the widget core calls the system-look hook, then the skin hook, each when set;
// a static initializer of the widget library installs both.
void SetLookRefreshHooks(void (*system)(), void (*skin)());
void (*GetSystemLookRefreshHook())();
void (*GetSkinLookRefreshHook())();

// Set by the widget core's window procedure while it paints a window and cleared afterwards; event
// processing that could re-enter the painting (the widget library's progress dialog) waits while it
// is set.
void SetPaintingFlag();
void ClearPaintingFlag();
bool IsPainting();

}
