// Images turned into icons and cursors, read back from the handles; icons read from files; the mouse
// position.
#include "widgetcore/PlatformHelpers.h"

#include "draw/ImageWin32.h"
#include "draw/PixelBuffer.h"
#include "services/FileSystem.h"
#include "services/Path.h"
#include "services/Null.h"
#include "services/Startup.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <vector>

using namespace Jov;

namespace {

// Each pixel its own premultiplied value, from opaque to transparent, with the hot spot at (2, 1).
Image TestImage(int cx, int cy)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            // Alpha rises from 0 in the first column to 255 in the last; with 20 columns, x = 19
            // gives 19 * 255 / 19 = 255. The width must be at least 2, or this divides by zero.
            byte a = byte(x * 255 / (cx - 1));
            // No colour exceeds alpha, as premultiplied pixels require: y / cy stays below 1, the
            // second value is half of alpha and the third equals it.
            b[y][x] = Pixel{byte(a * y / cy), byte(a / 2), a, a};
        }
    b.SetHotSpot(Point(2, 1));
    return Image(b);
}

std::vector<Pixel> ReadBitmap(HBITMAP bitmap, int cx, int cy)
{
    std::vector<Pixel> pixels(size_t(cx) * cy);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = cx;
    // A negative height asks for the rows from top to bottom, so pixel (x, y) is at y * cx + x, as
    // in the image. At 32 bits a pixel the rows need no padding.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, cy, pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return pixels;
}

}

TEST(ImageToHICON, IconKeepsThePixelsAndAZeroMask)
{
    for (bool cursor : {false, true}) {
        Image image = TestImage(20, 12);
        HICON icon = ImageToHICON(image, cursor);
        ASSERT_TRUE(icon);
        ICONINFO info = {};
        // GetIconInfo hands out new bitmaps that the caller owns, hence the two DeleteObject calls
        // at the end of the loop.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_EQ(info.fIcon, !cursor);
        if (cursor) {
            EXPECT_EQ(info.xHotspot, 2u);
            EXPECT_EQ(info.yHotspot, 1u);
        }
        BITMAP bm = {};
        GetObjectW(info.hbmColor, sizeof(bm), &bm);
        EXPECT_EQ(bm.bmWidth, 20);
        EXPECT_EQ(bm.bmHeight, 12);
        std::vector<Pixel> pixels = ReadBitmap(info.hbmColor, 20, 12);
        for (int y = 0; y < 12; y++)
            for (int x = 0; x < 20; x++)
                EXPECT_EQ(pixels[y * 20 + x], image[y][x]) << x << "," << y;

        GetObjectW(info.hbmMask, sizeof(bm), &bm);
        EXPECT_EQ(bm.bmBitsPixel, 1);
        // Filled with ones first, so a read that copies nothing fails the check for zeros. The
        // size uses the bytes of a row, which are padded: 20 one-bit pixels take 4 bytes.
        std::vector<byte> mask(size_t(bm.bmWidthBytes) * bm.bmHeight, 0xFF);
        GetBitmapBits(info.hbmMask, LONG(mask.size()), mask.data());
        for (byte m : mask)
            EXPECT_EQ(m, 0);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST(ImageToHICON, StockCursorImageGivesTheStockCursor)
{
    Image arrow = TestImage(4, 4);
    PixelBuffer b(arrow);
    Image stock(b);
    // With a stock id set, asking for a cursor gives the system's shared handle, so handles can be
    // compared and this one is not destroyed. Asking for an icon makes a new handle, which is.
    stock.SetCursorId(int(uintptr_t(IDC_ARROW)));
    EXPECT_EQ(ImageToHICON(stock, true), LoadCursorA(nullptr, IDC_ARROW));
    HICON icon = ImageToHICON(stock, false);
    EXPECT_NE(icon, LoadCursorA(nullptr, IDC_ARROW)) << "as an icon it is made from its pixels";
    DestroyIcon(icon);
    EXPECT_EQ(ImageToHICON(Image(), false), nullptr);
    EXPECT_EQ(ImageToHICON(Image(), true), nullptr);
}

TEST(ImageToHICON, TheIconReadBackKeepsEveryOpaqueAndTransparentPixel)
{
    Image image = TestImage(24, 10);
    HICON icon = ImageToHICON(image, false);
    ASSERT_TRUE(icon);
    Image back = HIconToImage(icon);
    ASSERT_EQ(back.GetSize(), image.GetSize());
    // Only the last column is opaque: x = 23 gives 255, while x = 22 gives 243. Ten rows therefore
    // make ten pixels, and the final count proves that the comparison really ran. Partly
    // transparent pixels are not compared.
    int opaque = 0;
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 24; x++) {
            const Pixel& p = image[y][x];
            if (p.a == 255) {
                EXPECT_EQ(back[y][x], p) << x << "," << y;
                opaque++;
            }
            if (p.a == 0) {
                EXPECT_EQ(back[y][x].a, 0) << x << "," << y;
            }
        }
    EXPECT_EQ(opaque, 10);
}

TEST(IconImages, SystemAndFileIconsAreReadAtTheirSystemSizes)
{
    // A size of 0 asks for the system's large icon size.
    Image exclamation = IconImageFromResource(int(uintptr_t(IDI_EXCLAMATION)), 0);
    EXPECT_EQ(exclamation.GetSize(), Size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    EXPECT_TRUE(IconImageFromResource(4242, 32).IsEmpty()) << "the test program has no icons";

    String shell = JoinPath(GetSystemFolder(), "shell32.dll");
    Image large = IconImageFromFile(shell.Begin(), 0, true);
    Image small = IconImageFromFile(shell.Begin(), 0, false);
    EXPECT_EQ(large.GetSize(), Size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    EXPECT_EQ(small.GetSize(), Size(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
    // The right size alone would also fit a blank image, so at least one pixel must have some
    // alpha.
    int visible = 0;
    for (int i = 0; i < large.GetPixelCount(); i++)
        visible += large.Pixels()[i].a != 0;
    EXPECT_GT(visible, 0);
}

TEST(IconImageFromFile, FileWithoutSuchAnIconGivesTheEmptyImage)
{
    String folder = TempFileName("jovicons");
    ASSERT_TRUE(MakeFolder(folder.Begin()));
    String text = JoinPath(folder, "plain.txt");
    ASSERT_TRUE(SaveFileText(text.Begin(), "no icons in here"));
    String shell = JoinPath(GetSystemFolder(), "shell32.dll");
    // With index -1 and no output arrays this returns the number of icons in the file, so icons +
    // 5 lies past the end whatever the system's shell32.dll contains.
    UINT icons = ExtractIconExA(shell.Begin(), -1, nullptr, nullptr, 0);

    struct FileCase { String file; int index; };
    // The cases cover a file without icons, a file that does not exist, and indexes beyond the end
    // or below zero in a file that does have icons.
    const FileCase cases[] = {
        {text, 0},
        {JoinPath(folder, "missing.exe"), 0},
        {shell, int(icons) + 5},
        {shell, 100000},
        {shell, -1},
    };
    for (const FileCase& k : cases)
        for (bool large : {false, true})
            EXPECT_TRUE(IconImageFromFile(k.file.Begin(), k.index, large).IsEmpty())
                << k.file.Begin() << " " << k.index;
    RemoveFolderTree(folder.Begin());
}

TEST(MouseScreenPos, FollowsTheCursor)
{
    POINT old;
    // The real cursor is moved, so its old position is kept and put back at the end.
    GetCursorPos(&old);
    ASSERT_TRUE(SetCursorPos(123, 97));
    EXPECT_EQ(MouseScreenPos(), Point(123, 97));
    SetCursorPos(old.x, old.y);
}
