// Shared by the raster, encoder, rescaling, PNG and image-composing tests: pixel printing, images
// made from a pixel function, a raster over raw rows that counts its fetches, a scratch folder, and
// heap memory soiled before a test so that a buffer left unfilled shows.
#pragma once

#include "draw/Raster.h"
#include "services/Gate.h"
#include "services/FileSystem.h"
#include "services/Path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

namespace Jov {

inline void PrintTo(const Pixel& p, std::ostream* os)
{
    *os << "{b " << int(p.b) << ", g " << int(p.g) << ", r " << int(p.r) << ", a " << int(p.a) << "}";
}

}

namespace JovTest {

using namespace Jov;

template <class F>
Image MakeImage(int cx, int cy, F pixel)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            b[y][x] = pixel(x, y);
    return Image(b);
}

inline Pixel Opaque(int r, int g, int b)
{
    return Pixel{ byte(b), byte(g), byte(r), 255 };
}

// Producers that write every pixel start from unfilled buffers, and a new buffer of a size just freed
// gets that memory back from the heap: freeing one full of 0xAB bytes first makes a pixel a producer
// leaves unwritten show as such rather than as the zero of fresh pages.
inline void SoilHeap(int cx, int cy)
{
    PixelBuffer b;
    b.CreateUnfilled(cx, cy);
    memset(b.Pixels(), 0xAB, size_t(cx) * cy * sizeof(Pixel));
}

// Rows of raw bytes in a layout, with a 256-entry palette; counts fetches and can fail after a row.
class TestRaster : public Raster {
public:
    TestRaster(Size size, const PixelLayout* layout = nullptr) : size_(size), hasLayout_(layout)
    {
        if (layout)
            layout_ = *layout;
        int rowBytes = layout ? layout_.RowBytes(size.cx) : size.cx * 4;
        data_.assign(size_t(rowBytes) * size.cy, 0);
        rowBytes_ = rowBytes;
        memset(palette_, 0, sizeof(palette_));
    }

    byte*  RawRow(int y)                     { return data_.data() + size_t(y) * rowBytes_; }
    Pixel* PixelRow(int y)                   { return reinterpret_cast<Pixel*>(RawRow(y)); }
    Pixel* Palette()                         { return palette_; }

    Properties properties;
    int        fetches = 0;
    int        paletteSize = 0;
    int        failAfterRow = -1;           // HasFailed once this row was fetched

    Size       GetSize() override            { return size_; }
    Properties GetProperties() override      { return properties; }
    Row        FetchRow(int y) override
    {
        fetches++;
        if (failAfterRow >= 0 && y >= failAfterRow)
            failed_ = true;
        return hasLayout_ ? Row(RawRow(y), this, false) : Row(PixelRow(y), RawRow(y));
    }
    bool       HasFailed() override          { return failed_; }
    int        PaletteSize() override        { return paletteSize; }
    const Pixel*       PaletteData() override { return hasLayout_ ? palette_ : nullptr; }
    const PixelLayout* PixelLayoutOf() override { return hasLayout_ ? &layout_ : nullptr; }

private:
    Size              size_;
    bool              hasLayout_;
    PixelLayout       layout_;
    std::vector<byte> data_;
    int               rowBytes_;
    Pixel             palette_[256];
    bool              failed_ = false;
};

// A progress gate that records its calls and answers true from call number stopAt on (-1: never).
struct RecordingGate : Gate2Action<int, int> {
    std::vector<std::pair<int, int>>* calls;
    int                               stopAt;

    RecordingGate(std::vector<std::pair<int, int>>* calls, int stopAt) : calls(calls), stopAt(stopAt) {}
    bool Invoke(int done, int total) override
    {
        calls->push_back({ done, total });
        return stopAt >= 0 && int(calls->size()) > stopAt;
    }
};

inline Gate2<int, int> Recording(std::vector<std::pair<int, int>>& calls, int stopAt = -1)
{
    return Gate2<int, int>(new RecordingGate(&calls, stopAt));
}

// A folder of the test's own, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() : path_(TempFileName("jovdraw")) { MakeFolder(path_); }
    ~ScratchFolder()                         { RemoveFolderTree(path_); }
    String File(const char* name) const      { return path_ + "\\" + name; }

private:
    String path_;
};

}
