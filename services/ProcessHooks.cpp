/*
 * Stores hooks and settings in file-local statics, where a setter overwrites the slot and its
 * getter returns the current content unchanged. Nothing here calls a hook, so the code that
 * fetches one has to test it for null first.
 */
#include "ProcessHooks.h"

namespace Jov {

static ImageAnyDrawMaker imageAnyDrawMaker;
static ImageAnyDrawGetter imageAnyDrawGetter;
static int imageCacheMax = 1000000;
static void (*systemLookRefreshHook)();
static void (*skinLookRefreshHook)();
// A single flag and not a count: one ClearPaintingFlag ends the painting state however many times
// it was set.
static bool paintingFlag;

void SetImageAnyDrawHooks(ImageAnyDrawMaker make, ImageAnyDrawGetter get)
{
    imageAnyDrawMaker = make;
    imageAnyDrawGetter = get;
}

ImageAnyDrawMaker GetImageAnyDrawMaker()
{
    return imageAnyDrawMaker;
}

ImageAnyDrawGetter GetImageAnyDrawGetter()
{
    return imageAnyDrawGetter;
}

void SetImageCacheMax(int n)
{
    imageCacheMax = n;
}

int GetImageCacheMax()
{
    return imageCacheMax;
}

void SetLookRefreshHooks(void (*system)(), void (*skin)())
{
    systemLookRefreshHook = system;
    skinLookRefreshHook = skin;
}

void (*GetSystemLookRefreshHook())()
{
    return systemLookRefreshHook;
}

void (*GetSkinLookRefreshHook())()
{
    return skinLookRefreshHook;
}

void SetPaintingFlag()
{
    paintingFlag = true;
}

void ClearPaintingFlag()
{
    paintingFlag = false;
}

bool IsPainting()
{
    return paintingFlag;
}

}
