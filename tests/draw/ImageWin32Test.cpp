// Win32 cursors and icons as images: the standard cursors, loaded once with their ids, and icons made
// here with CreateIconIndirect in the three forms a conversion meets: 32-bit colour with alpha, colour
// with a mask, and a monochrome AND/XOR pair.
#include "GdiTestSupport.h"

#include "draw/ImageWin32.h"
#include "draw/Premultiply.h"

#include <cstring>

using namespace Jov;
using namespace JovTest;

namespace {

struct CursorCase {
    Image (*cursor)();
    int   id;
};

const CursorCase cursorCases[] = {
    { Image::ArrowCursor, 32512 }, { Image::TextCursor, 32513 }, { Image::WaitCursor, 32514 },
    { Image::CrossCursor, 32515 }, { Image::ResizeTopLeftCursor, 32642 }, { Image::ResizeBottomRightCursor, 32642 },
    { Image::ResizeTopRightCursor, 32643 }, { Image::ResizeBottomLeftCursor, 32643 },
    { Image::ResizeHorzCursor, 32644 }, { Image::ResizeLeftCursor, 32644 }, { Image::ResizeRightCursor, 32644 },
    { Image::ResizeVertCursor, 32645 }, { Image::ResizeTopCursor, 32645 }, { Image::ResizeBottomCursor, 32645 },
    { Image::MoveCursor, 32646 }, { Image::NotAllowedCursor, 32648 }, { Image::HandCursor, 32649 },
};

// A 32-bit DIB of straight pixels, as icons carry them.
HBITMAP ColorBitmap(int cx, int cy, const Pixel* pixels)
{
    Pixel* bits;
    HBITMAP b = CreateDib32(nullptr, cx, cy, bits);
    memcpy(bits, pixels, size_t(cx) * cy * sizeof(Pixel));
    return b;
}

// One byte per row of up to 8 pixels, bit 7 the leftmost.
HBITMAP MaskBitmap(int cx, int cy, const byte* rows)
{
    word words[32] = {};
    for (int y = 0; y < cy; y++)
        words[y] = rows[y];
    return CreateBitmap(cx, cy, 1, 1, words);
}

HICON MakeIcon(HBITMAP color, HBITMAP mask, bool icon, Point hot)
{
    ICONINFO info = {};
    info.fIcon = icon;
    info.xHotspot = DWORD(hot.x);
    info.yHotspot = DWORD(hot.y);
    info.hbmColor = color;
    info.hbmMask = mask;
    HICON h = CreateIconIndirect(&info);
    if (color)
        DeleteObject(color);
    DeleteObject(mask);
    return h;
}

}

TEST(ImageWin32, TheStandardCursorsAreLoadedOnceWithTheirIds)
{
    for (const CursorCase& c : cursorCases) {
        Image img = c.cursor();
        EXPECT_FALSE(img.IsEmpty()) << c.id;
        EXPECT_EQ(img.GetCursorId(), c.id);
        EXPECT_TRUE(img.SharesData(c.cursor())) << c.id;
    }
    Image beam = SystemCursorImage(32513);
    EXPECT_EQ(beam.GetCursorId(), 32513);
    EXPECT_EQ(beam, Image::TextCursor());
}

TEST(ImageWin32, ASystemIconHasNoCursorIdAndAMissingResourceGivesTheEmptyImage)
{
    Image app = Win32IconCursorImage(MAKEINTRESOURCEA(32512), 0, false);
    EXPECT_FALSE(app.IsEmpty());
    EXPECT_EQ(app.GetCursorId(), 0);
    EXPECT_TRUE(Win32IconCursorImage(MAKEINTRESOURCEA(4711), 32, false).IsEmpty());
    EXPECT_TRUE(Win32IconCursorImage(MAKEINTRESOURCEA(4711), 0, true).IsEmpty());
}

TEST(ImageWin32, AnIconWithAlphaComesOutPremultipliedWithItsHotSpot)
{
    Pixel straight[16];
    for (Pixel& p : straight)
        p = Pixel{ 50, 100, 200, 128 };
    straight[0] = Pixel{ 10, 20, 30, 255 };
    straight[1] = Pixel{ 0, 0, 0, 0 };
    const byte zeros[4] = {};
    HICON icon = MakeIcon(ColorBitmap(4, 4, straight), MaskBitmap(4, 4, zeros), false, Point(1, 2));
    ASSERT_TRUE(icon);
    Image img = HIconToImage(icon);
    ASSERT_EQ(img.GetSize(), Size(4, 4));
    EXPECT_EQ(img.GetHotSpot(), Point(1, 2));
    Pixel half = straight[5];
    PremultiplyPixels(&half, &half, 1);
    EXPECT_EQ(At(img, 0, 0), straight[0]);
    EXPECT_EQ(At(img, 1, 0), ZeroPixel());
    EXPECT_EQ(At(img, 2, 3), half);
    // The handle was destroyed.
    ICONINFO info;
    EXPECT_FALSE(GetIconInfo(icon, &info));
}

// Without partial alpha the mask decides: opaque where its bit is 0, transparent where 1.
TEST(ImageWin32, AColourIconWithoutAlphaTakesItsAlphaFromTheMask)
{
    Pixel colours[8];
    for (int i = 0; i < 8; i++)
        colours[i] = Pixel{ byte(10 * i), 20, 30, 0 };
    const byte rows[2] = { 0x40, 0x90 };
    HICON icon = MakeIcon(ColorBitmap(4, 2, colours), MaskBitmap(4, 2, rows), true, Point(0, 0));
    ASSERT_TRUE(icon);
    Image img = HIconToImage(icon);
    ASSERT_EQ(img.GetSize(), Size(4, 2));
    const bool transparent[8] = { false, true, false, false, true, false, false, true };
    for (int i = 0; i < 8; i++) {
        Pixel expected = colours[i];
        expected.a = transparent[i] ? 0 : 255;
        EXPECT_EQ(At(img, i % 4, i / 4), expected) << i;
    }
}

// The AND plane in the top half, the XOR plane below it: unchanged screen is transparent, black and
// white stay, an inverted pixel becomes opaque black. An odd height leaves the last row out.
TEST(ImageWin32, AMonochromeIconTurnsItsPlanesIntoPixels)
{
    const byte even[8] = { 0x90, 0xF0, 0xF0, 0xF0, 0x30, 0x00, 0x00, 0x00 };
    const byte odd[9] = { 0x90, 0xF0, 0xF0, 0xF0, 0x30, 0x00, 0x00, 0x00, 0xA0 };
    const byte* masks[] = { even, odd };
    const int heights[] = { 8, 9 };
    for (int m = 0; m < 2; m++) {
        HICON icon = MakeIcon(nullptr, MaskBitmap(4, heights[m], masks[m]), false, Point(3, 1));
        ASSERT_TRUE(icon);
        Image img = HIconToImage(icon);
        ASSERT_EQ(img.GetSize(), Size(4, 4)) << heights[m];
        EXPECT_EQ(img.GetHotSpot(), Point(3, 1));
        EXPECT_EQ(At(img, 0, 0), ZeroPixel()) << heights[m];
        EXPECT_EQ(At(img, 1, 0), Opaque(Black())) << heights[m];
        EXPECT_EQ(At(img, 2, 0), Opaque(White())) << heights[m];
        EXPECT_EQ(At(img, 3, 0), Opaque(Black())) << heights[m];
        EXPECT_EQ(CountPixels(img, Rect(0, 1, 4, 4), ZeroPixel()), 12) << heights[m];
    }
}

TEST(ImageWin32, NoIconOrABadHandleGivesTheEmptyImage)
{
    EXPECT_TRUE(HIconToImage(nullptr).IsEmpty());
    EXPECT_TRUE(HIconToImage(HICON(uintptr_t(0x1234))).IsEmpty());
}
