// The reader against libpng called directly on PngSuite and libpng's own test images (kept in the cache
// by scripts/build-libpng.sh): the same pixels after premultiplying, and damaged files giving the empty
// image wherever libpng reports an error.
#include "draw/Premultiply.h"
#include "draw/StreamRaster.h"
#include "services/FileFinder.h"
#include "services/FileSystem.h"

#include "BarePng.h"
#include "RasterTestSupport.h"

#include <cstdlib>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

String TestData(const char* folder)
{
    return String(JOV_PNG_TESTDATA) + "/" + folder;
}

// The files of the folder matching any of the masks, sorted by name.
std::vector<std::string> Files(const char* folder, std::initializer_list<const char*> masks)
{
    std::vector<std::string> files;
    for (const char* mask : masks)
        for (FileFinder f(TestData(folder) + "/" + mask); f.IsOpen(); f.Next())
            if (f.IsFile())
                files.push_back(std::string(TestData(folder).Begin()) + "/" + f.GetName().Begin());
    std::sort(files.begin(), files.end());
    return files;
}

// libpng's decode of the file, premultiplied; the empty image when libpng reports an error.
Image BareImage(const String& data)
{
    int width = 0, height = 0;
    unsigned char* rgba = BareDecodeRgba(reinterpret_cast<const unsigned char*>(data.Begin()), data.GetLength(),
                                         &width, &height);
    if (!rgba)
        return Image();
    PixelBuffer b(width, height);
    for (int i = 0; i < width * height; i++) {
        const unsigned char* s = rgba + 4 * i;
        b.Pixels()[i] = Pixel{ s[2], s[1], s[0], s[3] };
    }
    free(rgba);
    PremultiplyPixels(b, b, b.GetPixelCount());
    return Image(b);
}

// The first pixel that differs, as text; empty when the images are the same.
std::string Difference(const Image& got, const Image& expected)
{
    if (got.GetSize() != expected.GetSize())
        return "size " + std::string(ToTextOf(got.GetSize()).Begin()) + " instead of " +
               ToTextOf(expected.GetSize()).Begin();
    for (int y = 0; y < got.GetHeight(); y++)
        for (int x = 0; x < got.GetWidth(); x++)
            if (got[y][x] != expected[y][x])
                return "pixel " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                       testing::PrintToString(got[y][x]) + " instead of " + testing::PrintToString(expected[y][x]);
    return std::string();
}

void ExpectAllMatch(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        String data = LoadFileText(file.c_str());
        Image expected = BareImage(data);
        ASSERT_FALSE(expected.IsEmpty()) << file << ": libpng itself does not read it";
        Image got = StreamRaster::ReadImageString(data);
        EXPECT_EQ(Difference(got, expected), "") << file;
    }
}

TEST(PngSuite, TheTestDataIsThere)
{
    ASSERT_TRUE(IsExistingFolder(TestData("pngsuite"))) << "missing " << TestData("pngsuite").Begin()
        << ": run scripts/build-libpng.sh, which keeps PngSuite in the cache";
    ASSERT_TRUE(IsExistingFolder(TestData("testpngs/crashers"))) << "missing " << TestData("testpngs").Begin();
}

TEST(PngSuite, EveryBasicAndFilterFileMatchesLibpng)
{
    std::vector<std::string> files = Files("pngsuite", { "basn*.png", "ftb*.png", "ftp*.png" });
    ASSERT_GE(files.size(), 28u);
    ExpectAllMatch(files);
}

TEST(PngSuite, EveryInterlacedFileMatchesLibpng)
{
    std::vector<std::string> files = Files("pngsuite", { "ibasn*.png", "iftb*.png", "iftp*.png" });
    std::vector<std::string> more = Files("pngsuite/interlaced", { "ibasn*.png", "iftb*.png", "iftp*.png" });
    files.insert(files.end(), more.begin(), more.end());
    ASSERT_GE(files.size(), 30u);
    ExpectAllMatch(files);
}

TEST(PngSuite, LibpngsOwnTestImagesMatchLibpng)
{
    // Every colour type and depth, with and without tRNS, with gamma and colour-space chunks the
    // reader ignores as libpng does here.
    std::vector<std::string> files = Files("testpngs", { "*.png" });
    ASSERT_GE(files.size(), 100u);
    ExpectAllMatch(files);
}

TEST(PngSuite, DamagedFilesLoadOrGiveTheEmptyImage)
{
    std::vector<std::string> files = Files("testpngs/crashers", { "*.png" });
    ASSERT_GE(files.size(), 20u);
    for (const std::string& file : files) {
        String data = LoadFileText(file.c_str());
        Image expected = BareImage(data);
        Image got = StreamRaster::ReadImageString(data);
        if (expected.IsEmpty()) {
            EXPECT_TRUE(got.IsEmpty()) << file << ": libpng reports an error";
        }
        else if (!got.IsEmpty()) {
            EXPECT_EQ(Difference(got, expected), "") << file;
        }
    }
}

}
