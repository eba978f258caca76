// The PNG reader and writer against libpng called directly on the same bytes, with the same
// transforms: PngSuite's files (basic, filter and interlaced), a 2000 x 2000 RGBA picture and a
// 256-colour one. The reader's side includes premultiplying into an Image; the writer's side the
// unmultiplying (RGBA) or the palette lookup (256 colours) from an Image.
#include "Bench.h"
#include "BenchImages.h"

#include "draw/plugin/png/Png.h"
#include "services/FileFinder.h"
#include "services/FileSystem.h"
#include "tests/draw/BarePng.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

std::vector<String> SuiteFiles()
{
    std::vector<String> files;
    String folder = String(JOV_PNG_TESTDATA) + "/pngsuite/";
    for (const char* mask : { "basn*.png", "ftb*.png", "ftp*.png", "ibasn*.png", "iftb*.png", "iftp*.png" })
        for (FileFinder f(folder + mask); f.IsOpen(); f.Next())
            files.push_back(LoadFileText(folder + f.GetName()));
    return files;
}

void BareRead(const String& png)
{
    int w, h;
    free(JovTest::BareDecodeRgba(reinterpret_cast<const unsigned char*>(png.Begin()), png.GetLength(), &w, &h));
}

void CompareReads(const char* what, const std::vector<String>& files, int rounds)
{
    long long n = (long long)files.size() * rounds;
    double ours = NsPerOp(n, [&] {
        for (int i = 0; i < rounds; i++)
            for (const String& f : files)
                Keep(StreamRaster::ReadImageString(f));
    });
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < rounds; i++)
            for (const String& f : files)
                BareRead(f);
    });
    Report(what, ours, "bare libpng read", bare);
}

// The straight r, g, b, a bytes of an image, as the bare writer takes them.
std::vector<unsigned char> StraightRgba(const Image& img)
{
    std::vector<unsigned char> rgba(size_t(img.GetPixelCount()) * 4);
    for (int i = 0; i < img.GetPixelCount(); i++) {
        Color c(img.Pixels()[i]);
        rgba[4 * i] = byte(c.GetRed());
        rgba[4 * i + 1] = byte(c.GetGreen());
        rgba[4 * i + 2] = byte(c.GetBlue());
        rgba[4 * i + 3] = img.Pixels()[i].a;
    }
    return rgba;
}

// An image's 8-bit palette indexes with their palette, as a raster that hands its own palette to the
// encoder (so neither side builds one).
struct IndexedRaster : Raster {
    Size                       size;
    std::vector<byte>          indexes;
    Pixel                      palette[256];
    PixelLayout                layout;

    IndexedRaster(const Image& img) : size(img.GetSize()), indexes(size_t(img.GetPixelCount()))
    {
        ImageRaster source(img);
        PaletteLookup lookup;
        BuildPaletteAndLookup(source, palette, 256, lookup);
        for (int i = 0; i < img.GetPixelCount(); i++)
            indexes[i] = byte(lookup.Get(img.Pixels()[i]));
        layout.type = 3;
    }
    Size GetSize() override { return size; }
    Row  FetchRow(int y) override { return Row(indexes.data() + size_t(y) * size.cx, this, false); }
    int  PaletteSize() override { return 256; }
    const Pixel*       PaletteData() override { return palette; }
    const PixelLayout* PixelLayoutOf() override { return &layout; }
};

}

JOV_BENCH(pngread)
{
    std::vector<String> suite = SuiteFiles();
    Note("%d PngSuite files, per file", int(suite.size()));
    CompareReads("PngSuite file into Image", suite, 20);

    Image photo = PhotoImage(2000, 2000, true);
    PNGEncoder rgba(32, IMAGE_ALPHA, false);
    std::vector<String> big = { rgba.EncodeToString(photo) };
    Note("2000 x 2000 RGBA: %d bytes, per image", big[0].GetLength());
    CompareReads("2000 x 2000 RGBA file into Image", big, 1);

    PNGEncoder indexed(8, IMAGE_OPAQUE, false);
    std::vector<String> colours = { indexed.EncodeToString(PhotoImage(2000, 2000)) };
    Note("2000 x 2000 in 256 colours: %d bytes, per image", colours[0].GetLength());
    CompareReads("256-colour file into Image", colours, 1);
}

JOV_BENCH(pngwrite)
{
    std::vector<Image> suite;
    for (const String& f : SuiteFiles())
        suite.push_back(StreamRaster::ReadImageString(f));
    std::vector<std::vector<unsigned char>> suiteRgba;
    for (const Image& img : suite)
        suiteRgba.push_back(StraightRgba(img));
    const int rounds = 20;
    long long n = (long long)suite.size() * rounds;
    PNGEncoder e(32, IMAGE_ALPHA, false);
    double ours = NsPerOp(n, [&] {
        for (int r = 0; r < rounds; r++)
            for (const Image& img : suite)
                Keep(e.EncodeToString(img));
    });
    double bare = NsPerOp(n, [&] {
        for (int r = 0; r < rounds; r++)
            for (size_t i = 0; i < suite.size(); i++) {
                size_t size;
                free(JovTest::BareEncodeRgba(suiteRgba[i].data(), suite[i].GetWidth(), suite[i].GetHeight(), &size));
            }
    });
    Note("%d PngSuite images as RGBA, per image", int(suite.size()));
    Report("PngSuite image to RGBA PNG", ours, "bare libpng write", bare);

    Image photo = PhotoImage(2000, 2000, true);
    std::vector<unsigned char> photoRgba = StraightRgba(photo);
    ours = NsPerOp(1, [&] { Keep(e.EncodeToString(photo)); });
    bare = NsPerOp(1, [&] {
        size_t size;
        free(JovTest::BareEncodeRgba(photoRgba.data(), 2000, 2000, &size));
    });
    Report("2000 x 2000 image to RGBA PNG", ours, "bare libpng write", bare);

    IndexedRaster colours(PhotoImage(2000, 2000));
    unsigned char palette[768];
    for (int i = 0; i < 256; i++) {
        palette[3 * i] = colours.palette[i].r;
        palette[3 * i + 1] = colours.palette[i].g;
        palette[3 * i + 2] = colours.palette[i].b;
    }
    PNGEncoder eight(8, IMAGE_OPAQUE, false);
    ours = NsPerOp(1, [&] { Keep(eight.EncodeToString(colours)); });
    bare = NsPerOp(1, [&] {
        size_t size;
        free(JovTest::BareEncodeIndexed(colours.indexes.data(), palette, 2000, 2000, &size));
    });
    Note("256 colours: the encoder converts the indexed rows to pixels and back through its lookup");
    Report("2000 x 2000 in 256 colours to PNG", ours, "bare libpng write", bare);
}
