// ImageList: a list of named pictures compiled into the program (check boxes, arrows, cursors,
// icons), stored as zlib blocks of pixel records. Unlike a resource table it needs no module or file:
// the blocks are byte arrays of the program, a block is inflated on the first use of any of its
// images, and every image decoded is kept until Reset. Any image can be replaced at run time. An
// image's index is its name's index in the list's names table.
#pragma once

#include "draw/Image.h"
#include "draw/PixelRun.h"
#include "foundation/Maps.h"

namespace Jov {

class ImageList : NoCopy {
public:
    // The count names give the images their indexes. entries: the packed images, read only while the
    // list has no blocks (null for a list of blocks).
    ImageList(const ImageListEntry* entries, const char* const* names, int count);
    ~ImageList();

    // A zlib stream of count image records, kept by pointer; the blocks hold the images in list order.
    void   AddBlock(const byte* data, int length, int count);
    // Whether what is decoded gets premultiplied (on from construction): lists whose blocks hold
    // premultiplied pixels turn it off.
    void   SetPremultiply(bool on)          { premultiply_ = on; }

    // The image, decoded on its first request; the empty image for an index outside the list or
    // beyond the records its block holds.
    Image  Get(int i);
    // A later Get returns img; an index outside the list does nothing.
    void   Set(int i, const Image& img);
    // Every image is decoded again on its next use.
    void   Reset();

    int    GetCount() const                 { return images_.GetCount(); }
    // -1 when the name is not in the list.
    int    Find(const String& name) const   { return images_.Find(name); }
    String GetName(int i) const;

private:
    struct Block {
        const byte* data;
        int         length;
        int         count;
    };
    struct Slot : Moveable<Slot> {
        bool  loaded = false;
        Image image;
    };

    Vector<Block>         blocks_;
    HashMap<String, Slot> images_;
    const ImageListEntry* entries_;
    byte                  premultiply_;

    Image  Decode(int i);
    Image  DecodeFromBlocks(int i);
};

// The records of a block: each {byte 0; u16 cx, cy, hot x, hot y, second x, second y} and then cx * cy
// pixels of R, G, B, A bytes, all little-endian. Decoding stops at a record whose pixels are cut short,
// which is dropped; a record with a side of 0 gives the empty image.
Vector<Image> UnpackImageListBlock(const String& compressed);

// The static face of one compiled-in list: L supplies GetList(). By name, an unknown name gives the
// empty image or changes nothing.
template <class L>
struct CompiledImageList {
    static Image Get(int i)                              { return L::GetList().Get(i); }
    static Image Get(const char* name)                   { return Get(Find(name)); }
    static void  Set(int i, const Image& img)            { L::GetList().Set(i, img); }
    static void  Set(const char* name, const Image& img) { Set(Find(name), img); }
    static int   Find(const char* name)                  { return L::GetList().Find(name); }
    static int   Find(const String& name)                { return L::GetList().Find(name); }
    static int   GetCount()                              { return L::GetList().GetCount(); }
    static void  Reset()                                 { L::GetList().Reset(); }
};

}
