// The registry of image lists: the compiled-in lists by name, in registration order, and images
// addressed by a path "List:name" (or "List::name"). Built empty on first use and never shrunk; the
// lists it points to live as long as the process.
#pragma once

#include "draw/ImageList.h"

namespace Jov {

HashMap<String, ImageList*>& ImageListRegistry();

// A second registration of a name replaces the pointer.
void       RegisterImageList(const char* name, ImageList& list);
// -1 when no list has the name.
int        FindImageList(const String& name);
int        ImageListCount();
// The empty text or null for an index outside 0 .. count - 1.
String     ImageListName(int i);
ImageList* GetImageListAt(int i);

// The list is named by the text before the first ':', the image by the text after the run of ':'
// that follows. A path without ':', an unknown list or an unknown image gives the empty image, and
// SetImageByPath then does nothing.
Image ImageByPath(const char* path);
void  SetImageByPath(const char* path, const Image& img);

}
