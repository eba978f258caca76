// The image list: names, blocks, the images decoded so far and the ones set at run time.
#include "ImageList.h"
#include "ImageListInternal.h"

#include "Premultiply.h"

namespace Jov {

ImageList::ImageList(const ImageListEntry* entries, const char* const* names, int count)
    : entries_(entries), premultiply_(1)
{
    // Built before the list, the shared cache is destroyed after it, so a static list's destructor
    // still finds it at exit.
    GetDecodedBlockCache();
    for (int i = 0; i < count; i++)
        images_.Add(names[i]);
}

ImageList::~ImageList()
{
    // The shared cache knows a block only by its data pointer: a list that goes away (the compiled-in
    // ones never do) takes its decoded block with it, so that other data at the same address is
    // never mistaken for it.
    DecodedBlockCache& cache = GetDecodedBlockCache();
    for (const Block& b : blocks_)
        if (cache.data == b.data)
            ClearDecodedBlockCache();
}

void ImageList::AddBlock(const byte* data, int length, int count)
{
    blocks_.Add(Block{ data, length, count });
}

Image ImageList::Get(int i)
{
    if (i < 0 || i >= GetCount())
        return Image();
    Slot& slot = images_[i];
    if (!slot.loaded) {
        slot.image = Decode(i);
        slot.loaded = true;
    }
    return slot.image;
}

Image ImageList::Decode(int i)
{
    Image img = !blocks_.IsEmpty() ? DecodeFromBlocks(i) : entries_ ? Image(entries_[i]) : Image();
    if (!premultiply_)
        return img;
    int kind = img.GetAlphaKind();
    if (kind == IMAGE_EMPTY || kind == IMAGE_OPAQUE)
        return img;
    PixelBuffer b(img);
    PremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount());
    return Image(b);
}

Image ImageList::DecodeFromBlocks(int i)
{
    for (const Block& b : blocks_) {
        if (i < b.count) {
            const Vector<Image>& images = DecodeCachedBlock(b.data, b.length);
            // A block that holds fewer records than its count gives the empty image for the rest.
            return i < images.GetCount() ? images[i] : Image();
        }
        i -= b.count;
    }
    return Image();
}

void ImageList::Set(int i, const Image& img)
{
    if (i < 0 || i >= GetCount())
        return;
    images_[i].image = img;
    images_[i].loaded = true;
}

void ImageList::Reset()
{
    for (int i = 0; i < images_.GetCount(); i++) {
        images_[i].image.Clear();
        images_[i].loaded = false;
    }
}

String ImageList::GetName(int i) const
{
    return i >= 0 && i < GetCount() ? images_.GetKey(i) : String();
}

}
