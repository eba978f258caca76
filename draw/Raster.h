// Raster: a source of image rows (an image file being decoded, an Image in memory, a copy of another
// raster), fetched one at a time so that a picture never has to be whole in memory. Rows may come in any
// raw PixelLayout and become Pixels only when asked. ImageRaster shares an Image's rows; MemoryRaster
// holds a copy of all rows of another raster.
#pragma once

#include "draw/Image.h"
#include "draw/PixelLayout.h"
#include "foundation/Holders.h"
#include "foundation/Vector.h"
#include "services/Gate.h"

namespace Jov {

class Raster : NoCopy {
public:
    // The image description.
    struct Properties {
        int   bitsPerPixel;
        int   colorCount;
        Size  dots;          // physical size in 1/600 inch, 0 where not given
        Point hotSpot;
        int   kind;          // ImageKind

        Properties() : bitsPerPixel(24), colorCount(16777216), dots(0, 0), hotSpot(0, 0), kind(IMAGE_OPAQUE) {}
    };

    // One fetched row: raw bytes in the owner's layout, turned into Pixels on the first request. A row
    // frees what it owns; moving it hands that over.
    class Row {
    public:
        Row() : pixels_(nullptr), raw_(nullptr), owner_(nullptr), ownsPixels_(false), ownsRaw_(false) {}
        // Pixels that need no conversion; the row owns them when owns is true.
        Row(const Pixel* pixels, bool owns);
        // Raw bytes in the owner's layout (owner null: they already are Pixels).
        Row(const byte* raw, Raster* owner, bool owns);
        // Both forms of the same row, owned by someone else.
        Row(const Pixel* pixels, const byte* raw);
        Row(Row&& row);
        Row& operator=(Row&& row);
        ~Row();

        const Pixel* Pixels()                { return pixels_ ? pixels_ : MakePixels(); }
        const byte*  GetRawData() const      { return raw_; }

    private:
        const Pixel* pixels_;
        const byte*  raw_;
        Raster*      owner_;
        bool         ownsPixels_;
        bool         ownsRaw_;

        const Pixel* MakePixels();
        void         Free();
        // count pixels from x into out, converting straight into out where the layout allows.
        void         CopyPixels(Pixel* out, int x, int count);

        friend class Raster;
    };

    Raster() {}

    // Pages: every raster here has one page.
    virtual void       SelectPage(int /*page*/)    {}
    virtual int        GetCurrentPage()            { return 0; }
    virtual int        GetPageCount()              { return 1; }
    virtual Rect       GetPageRect(int /*page*/)   { return Rect(Point(0, 0), GetSize()); }

    // Reads what GetSize and the rows need; false when the data cannot be read.
    virtual bool       Prepare()                   { return true; }
    virtual Size       GetSize() = 0;
    // {32 bits, 16777216 colours, no dots, no hot spot, IMAGE_ALPHA} unless the raster knows better.
    virtual Properties GetProperties();
    // Row y, 0 <= y < height.
    virtual Row        FetchRow(int y) = 0;
    virtual bool       HasFailed()                 { return false; }
    virtual int        PaletteSize()               { return 0; }
    // Null, or 256 entries (those beyond the raster's palette zero), so that any index of a palette
    // layout can be looked up.
    virtual const Pixel*       PaletteData()       { return nullptr; }
    // Null when the rows already are Pixels.
    virtual const PixelLayout* PixelLayoutOf()     { return nullptr; }
    virtual ~Raster() {}

    int   GetWidth()                               { return GetSize().cx; }
    int   GetHeight()                              { return GetSize().cy; }

    // The rectangle clamped to the raster, with the hot spot moved and the dots scaled with it. The
    // empty image when the gate (rows done, rows total), asked before each row, answers true, when the
    // raster has failed, or when the image would pass 2 GB.
    Image ExtractImage(int x, int y, int cx, int cy, Gate2<int, int> progress = Gate2<int, int>());
    Image WholeImage(Gate2<int, int> progress = Gate2<int, int>());
};

#if !defined(_WIN64)
static_assert(sizeof(Raster::Properties) == 28, "the properties are seven ints");
static_assert(sizeof(Raster::Row) == 16, "a row is three pointers and two flags");
#endif

// An Image's rows, shared: nothing is converted or copied.
class ImageRaster : public Raster {
public:
    explicit ImageRaster(const Image& img) : image_(img) {}

    Size       GetSize() override                  { return image_.GetSize(); }
    Properties GetProperties() override;
    Row        FetchRow(int y) override;

private:
    Image image_;
};

// All rows of another raster held in memory, in its own layout.
class MemoryRaster : public Raster {
public:
    MemoryRaster();

    // Copies the size, properties, palette and every row of src; rows of a raster without a layout are
    // kept as Pixels. A source that fails while being read leaves this raster failed.
    void LoadFrom(Raster& src);
    // The bytes the rows take: height * 4 * (width for Pixel rows, else (bits * width + 31) >> 5).
    int  DataLength() const;

    Size       GetSize() override                  { return size_; }
    Properties GetProperties() override            { return properties_; }
    Row        FetchRow(int y) override;
    bool       HasFailed() override                { return failed_; }
    int        PaletteSize() override              { return paletteSize_; }
    const Pixel*       PaletteData() override      { return palette_.IsEmpty() ? nullptr : palette_.Begin(); }
    const PixelLayout* PixelLayoutOf() override    { return layout_.IsPixelIdentity() ? nullptr : &layout_; }

private:
    Properties                properties_;
    Size                      size_;
    Vector<HeapBuffer<byte>>  rows_;
    Vector<Pixel>             palette_;            // empty, or 256 entries
    int                       paletteSize_;
    PixelLayout               layout_;
    bool                      failed_;
};

}
