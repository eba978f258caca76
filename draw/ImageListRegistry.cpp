// The image-list registry, paths, and the start-up registration of the six compiled-in lists.
#include "ImageListRegistry.h"

#include "CtrlCoreImg.h"
#include "CtrlImg.h"
#include "CtrlsImg.h"
#include "ClassicCtrlsImg.h"
#include "DrawImg.h"
#include "RichTextImg.h"

#include <cstring>

namespace Jov {

HashMap<String, ImageList*>& ImageListRegistry()
{
    static HashMap<String, ImageList*> registry;
    return registry;
}

void RegisterImageList(const char* name, ImageList& list)
{
    ImageListRegistry().GetAdd(name) = &list;
}

int FindImageList(const String& name)
{
    return ImageListRegistry().Find(name);
}

int ImageListCount()
{
    return ImageListRegistry().GetCount();
}

String ImageListName(int i)
{
    return i >= 0 && i < ImageListCount() ? ImageListRegistry().GetKey(i) : String();
}

ImageList* GetImageListAt(int i)
{
    return i >= 0 && i < ImageListCount() ? ImageListRegistry()[i] : nullptr;
}

namespace {

// The list and the image index of a path, or null.
ImageList* ResolvePath(const char* path, int& index)
{
    const char* colon = path ? strchr(path, ':') : nullptr;
    if (!colon)
        return nullptr;
    ImageList* const* list = ImageListRegistry().Lookup(String(path, colon));
    while (*colon == ':')
        colon++;
    if (!list)
        return nullptr;
    index = (*list)->Find(colon);
    return index >= 0 ? *list : nullptr;
}

// Here rather than beside each list: a static library links an object file only when something in
// it is used, and every program that asks the registry anything links this one, so it always finds
// all six lists.
void RegisterCompiledImageLists()
{
    RegisterImageList("CtrlImg", CtrlImg::GetList());
    RegisterImageList("CtrlsImg", CtrlsImg::GetList());
    RegisterImageList("ClassicCtrlsImg", ClassicCtrlsImg::GetList());
    RegisterImageList("CtrlCoreImg", CtrlCoreImg::GetList());
    RegisterImageList("DrawImg", DrawImg::GetList());
    RegisterImageList("RichTextImg", RichTextImg::GetList());
}

[[maybe_unused]] const bool compiledImageListsRegistered = (RegisterCompiledImageLists(), true);

}

Image ImageByPath(const char* path)
{
    int index;
    ImageList* list = ResolvePath(path, index);
    return list ? list->Get(index) : Image();
}

void SetImageByPath(const char* path, const Image& img)
{
    int index;
    if (ImageList* list = ResolvePath(path, index))
        list->Set(index, img);
}

}
