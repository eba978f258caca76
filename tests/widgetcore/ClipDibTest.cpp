// Reading "dib" blocks: each depth, colour table, mask placement and row order decoded as GDI draws
// the same header and rows given apart; blocks whose header does not fit them give the empty image.
#include "hostile/widgetcore/DibSamples.h"

#include "widgetcore/Clip.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace Jov;
using namespace JovHostile;

namespace {

// What GDI draws from the header at the block's start and the rows where they really start, made
// opaque as the decoder makes its image.
Image DrawnByGdi(const DibBlock& dib, int cx, int cy)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cx;
    // The negative height makes the section top-down, so its rows lie in the order of the
    // PixelBuffer they are copied to.
    info.bmiHeader.biHeight = -cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // The rows are passed apart from the header, starting at bitsOffset, so the expected picture
    // does not depend on working out from the header where they begin, which is part of what the
    // decoder is tested for.
    StretchDIBits(dc, 0, 0, cx, cy, 0, 0, cx, cy, dib.block.Begin() + dib.bitsOffset,
                  reinterpret_cast<const BITMAPINFO*>(dib.block.Begin()), DIB_RGB_COLORS, SRCCOPY);
    // GDI may batch its drawing; the section's memory is read directly below, so the batch has to
    // be finished first.
    GdiFlush();
    PixelBuffer b(cx, cy);
    memcpy(b.Pixels(), bits, size_t(cx) * cy * 4);
    for (int i = 0; i < cx * cy; i++)
        b.Pixels()[i].a = 255;
    // A bitmap cannot be deleted while a device context holds it, so the old one is selected back
    // before both are deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return Image(b);
}

// Compares each pixel as one four-byte value against those already seen. The search is linear,
// which suits small samples only.
int CountColors(const Image& img)
{
    Vector<dword> seen;
    for (int i = 0; i < img.GetPixelCount(); i++) {
        dword v;
        memcpy(&v, &img.Pixels()[i], 4);
        bool found = false;
        for (dword s : seen)
            found = found || s == v;
        if (!found)
            seen.Add(v);
    }
    return seen.GetCount();
}

// Makes a well-formed block, then overwrites just its first 40 bytes. Whatever follows the header
// keeps the size and layout of the unpatched spec, so a patch can make the header contradict its
// block.
DibBlock Patched(DibSpec spec, void (*patch)(BITMAPINFOHEADER&))
{
    DibBlock dib = MakeDib(spec);
    BITMAPINFOHEADER h;
    memcpy(&h, dib.block.Begin(), sizeof(h));
    patch(h);
    String block = dib.block;
    memcpy(block.Unshare(), &h, sizeof(h));
    dib.block = block;
    return dib;
}

}

TEST(ClipDib, EveryDepthTableMaskPlacementAndRowOrderDecodesAsGdiDrawsIt)
{
    for (int i = 0; i < dibSpecCount; i++) {
        const DibSpec& spec = dibSpecs[i];
        DibBlock dib = MakeDib(spec);
        int rows = spec.height < 0 ? -spec.height : spec.height;
        Image img = ReadDibImage(dib.block);
        // Stops the test on a size mismatch, because the memcmp below reads the same number of
        // bytes from both images.
        ASSERT_EQ(img.GetSize(), Size(spec.width, rows)) << "spec " << i;
        Image expected = DrawnByGdi(dib, spec.width, rows);
        EXPECT_EQ(memcmp(img.Pixels(), expected.Pixels(), size_t(img.GetPixelCount()) * 4), 0)
            << "spec " << i << ": " << spec.bits << " bits, header " << spec.headerSize;
        // The pattern has more than one colour: GDI did draw the rows.
        EXPECT_GT(CountColors(img), 1) << "spec " << i;
    }
}

TEST(ClipDib, BottomUpRowsComeOutTopRowFirst)
{
    // 24 bits, 1 x 2: the first row in the block is the bottom one.
    BITMAPINFOHEADER h = {};
    h.biSize = 40;
    h.biWidth = 1;
    h.biHeight = 2;
    h.biPlanes = 1;
    h.biBitCount = 24;
    String block(reinterpret_cast<const char*>(&h), 40);
    // Colours are stored blue, green, red, so 00 00 FF is red; the fourth byte only fills the row
    // up to a multiple of four.
    block += String("\x00\x00\xFF\x00", 4);   // red, padded to 4 bytes
    block += String("\xFF\x00\x00\x00", 4);   // blue
    Image img = ReadDibImage(block);
    ASSERT_EQ(img.GetSize(), Size(1, 2));
    // Pixel lists blue first as well: {255, 0, 0, 255} is the blue row, second in the block and on
    // top in the image.
    EXPECT_EQ(img[0][0], (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(img[1][0], (Pixel{0, 0, 255, 255}));
    h.biHeight = -2;
    memcpy(block.Unshare(), &h, 40);
    img = ReadDibImage(block);
    EXPECT_EQ(img[0][0], (Pixel{0, 0, 255, 255}));
}

TEST(ClipDib, FrameworkDibComesBackOpaqueWithItsColourBytes)
{
    PixelBuffer b(2, 1);
    b[0][0] = Pixel{10, 20, 30, 255};
    // Half transparent on the way in: only the alpha changes to 255, while 5, 6, 7 come back
    // without being rescaled.
    b[0][1] = Pixel{5, 6, 7, 128};
    Image img = ReadDibImage(RenderDibClip(Image(b)));
    ASSERT_EQ(img.GetSize(), Size(2, 1));
    EXPECT_EQ(img[0][0], (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(img[0][1], (Pixel{5, 6, 7, 255}));
}

TEST(ClipDib, HeadersThatDoNotFitTheirBlockGiveTheEmptyImage)
{
    struct BrokenCase { const char* what; DibSpec spec; void (*patch)(BITMAPINFOHEADER&); };
    const DibSpec rgb8 = {8, 4, 3, 40, BI_RGB, 0};
    const DibSpec rgb32 = {32, 4, 3, 40, BI_RGB, 0};
    // Some values aim at the arithmetic of the size checks. 0x40000000 table entries of 4 bytes
    // make 2^32, which is 0 in 32 bits; a width of 0x7FFFFFFF overflows in the same way once
    // multiplied by the pixel size; INT_MIN has no positive counterpart, so negating it gives no
    // row count. The plain case of too many rows asks for 4 * 4 * 4 = 64 bytes where 48 are there.
    const BrokenCase cases[] = {
        {"header size below 40", rgb32, [](BITMAPINFOHEADER& h) { h.biSize = 39; }},
        {"header size beyond the block", rgb32, [](BITMAPINFOHEADER& h) { h.biSize = 100000; }},
        {"run-length compression", rgb8, [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }},
        {"embedded JPEG", rgb32, [](BITMAPINFOHEADER& h) { h.biCompression = BI_JPEG; }},
        {"bit fields at 24 bits", {24, 4, 3, 40, BI_RGB, 0},
         [](BITMAPINFOHEADER& h) { h.biCompression = BI_BITFIELDS; }},
        {"no bit count", rgb32, [](BITMAPINFOHEADER& h) { h.biBitCount = 0; }},
        {"15 bits", rgb32, [](BITMAPINFOHEADER& h) { h.biBitCount = 15; }},
        {"zero width", rgb32, [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"negative width", rgb32, [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
        {"zero height", rgb32, [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"height INT_MIN", rgb32, [](BITMAPINFOHEADER& h) { h.biHeight = INT_MIN; }},
        {"colour table beyond the block", rgb8,
         [](BITMAPINFOHEADER& h) { h.biClrUsed = 0x40000000; }},
        {"more rows than the block holds", rgb32, [](BITMAPINFOHEADER& h) { h.biHeight = 4; }},
        {"wider than the block holds", rgb32, [](BITMAPINFOHEADER& h) { h.biWidth = 0x7FFFFFFF; }},
    };
    for (const BrokenCase& c : cases)
        EXPECT_TRUE(ReadDibImage(Patched(c.spec, c.patch).block).IsEmpty()) << c.what;
    // The unpatched sample must decode, or the empty results above would prove nothing.
    DibBlock good = MakeDib(rgb32);
    EXPECT_FALSE(ReadDibImage(good.block).IsEmpty());
    // One byte less cuts the last row short; 43 bytes still hold the whole 40-byte header, but not
    // the rows.
    EXPECT_TRUE(ReadDibImage(good.block.Left(good.block.GetLength() - 1)).IsEmpty());
    EXPECT_TRUE(ReadDibImage(good.block.Left(43)).IsEmpty());
    EXPECT_TRUE(ReadDibImage(String()).IsEmpty());
}
