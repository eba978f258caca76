// The PNG reader and writer against libpng called directly on the same bytes, with the same
// transforms: PngSuite's files (basic, filter and interlaced), a 2000 x 2000 RGBA picture and a
// 256-colour one. The reader's side includes premultiplying into an Image; the writer's side the
// unmultiplying (RGBA) or the palette lookup (256 colours) from an Image. Each side's results are
// checked after its runs: the reader's images are libpng's pixels premultiplied, and every file
// written reads back through libpng as the pixels it was written from.
#include "Bench.h"
#include "BenchImages.h"

#include "draw/Premultiply.h"
#include "draw/plugin/png/Png.h"
#include "services/FileFinder.h"
#include "services/FileSystem.h"
#include "tests/draw/BarePng.h"

#include <algorithm>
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

// The straight r, g, b, a bytes of an image, unmultiplied as the framework's writer stores them: the
// bytes the bare writer is given.
std::vector<unsigned char> StraightRgba(const Image& img)
{
    std::vector<Pixel> straight(img.Pixels(), img.Pixels() + img.GetPixelCount());
    UnpremultiplyPixels(straight.data(), straight.data(), int(straight.size()));
    std::vector<unsigned char> rgba;
    rgba.reserve(straight.size() * 4);
    for (Pixel p : straight)
        rgba.insert(rgba.end(), { p.r, p.g, p.b, p.a });
    return rgba;
}

// A file as bare libpng reads it: straight r, g, b, a bytes, none on an error.
struct BareDecoded {
    int            w = 0, h = 0;
    unsigned char* rgba = nullptr;

    BareDecoded(const unsigned char* png, size_t size)
    {
        if (png)
            rgba = JovTest::BareDecodeRgba(png, size, &w, &h);
    }
    explicit BareDecoded(const String& png)
        : BareDecoded(reinterpret_cast<const unsigned char*>(png.Begin()), size_t(png.GetLength())) {}
    ~BareDecoded() { free(rgba); }

    // The same pixels premultiplied, as the framework's reader gives them.
    bool IsPremultiplied(const Image& img) const
    {
        if (!rgba || img.GetSize() != Size(w, h))
            return false;
        std::vector<Pixel> expected(size_t(w) * h);
        for (size_t i = 0; i < expected.size(); i++)
            expected[i] = Pixel{ rgba[4 * i + 2], rgba[4 * i + 1], rgba[4 * i], rgba[4 * i + 3] };
        PremultiplyPixels(expected.data(), expected.data(), int(expected.size()));
        return std::equal(expected.begin(), expected.end(), img.Pixels());
    }
    // The image unmultiplied, as the framework's writer stores it.
    bool IsUnmultiplied(const Image& img) const
    {
        return Is(StraightRgba(img).data(), img.GetWidth(), img.GetHeight());
    }
    // The same straight bytes.
    bool Is(const unsigned char* bytes, int cx, int cy) const
    {
        return rgba && w == cx && h == cy && std::equal(rgba, rgba + size_t(w) * h * 4, bytes);
    }
};

void CompareReads(const char* what, const std::vector<String>& files, int rounds)
{
    long long n = (long long)files.size() * rounds;
    std::vector<Image> read(files.size());
    double ours = NsPerOp(n, [&] {
        for (int i = 0; i < rounds; i++)
            for (size_t k = 0; k < files.size(); k++) {
                // Dropped first, so that the heap meets the same frees and allocations as with
                // each image dropped at once.
                read[k].Clear();
                read[k] = StreamRaster::ReadImageString(files[k]);
            }
    });
    bool allRead = true;
    double bare = NsPerOp(n, [&] {
        for (int i = 0; i < rounds; i++)
            for (const String& f : files)
                allRead = BareDecoded(f).rgba && allRead;
    });
    RequireWork(allRead, "libpng read every file");
    for (size_t k = 0; k < files.size(); k++)
        RequireWork(BareDecoded(files[k]).IsPremultiplied(read[k]), "the reader gave libpng's pixels, premultiplied");
    Report(what, ours, "bare libpng read", bare);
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

namespace {

// The last file bare libpng wrote for a picture, kept to be read back after the runs.
struct BareFile {
    unsigned char* data = nullptr;
    size_t         size = 0;

    ~BareFile() { Drop(); }
    void Drop()
    {
        free(data);
        data = nullptr;
    }
};

}

// Each side keeps the last file it wrote of each picture, dropped before the next is written (as a
// file dropped at once would be), and every kept file must read back as its picture.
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
    std::vector<String> written(suite.size());
    double ours = NsPerOp(n, [&] {
        for (int r = 0; r < rounds; r++)
            for (size_t i = 0; i < suite.size(); i++) {
                written[i].Clear();
                written[i] = e.EncodeToString(suite[i]);
            }
    });
    std::vector<BareFile> bareWritten(suite.size());
    double bare = NsPerOp(n, [&] {
        for (int r = 0; r < rounds; r++)
            for (size_t i = 0; i < suite.size(); i++) {
                BareFile& f = bareWritten[i];
                f.Drop();
                f.data = JovTest::BareEncodeRgba(suiteRgba[i].data(), suite[i].GetWidth(), suite[i].GetHeight(),
                                                 &f.size);
            }
    });
    for (size_t i = 0; i < suite.size(); i++) {
        RequireWork(BareDecoded(written[i]).IsUnmultiplied(suite[i]), "every PngSuite image written reads back as itself");
        RequireWork(BareDecoded(bareWritten[i].data, bareWritten[i].size)
                        .Is(suiteRgba[i].data(), suite[i].GetWidth(), suite[i].GetHeight()),
                    "every PngSuite image bare libpng wrote reads back as itself");
    }
    Note("%d PngSuite images as RGBA, per image", int(suite.size()));
    Report("PngSuite image to RGBA PNG", ours, "bare libpng write", bare);

    Image photo = PhotoImage(2000, 2000, true);
    std::vector<unsigned char> photoRgba = StraightRgba(photo);
    String photoFile;
    ours = NsPerOp(1, [&] {
        photoFile.Clear();
        photoFile = e.EncodeToString(photo);
    });
    BareFile barePhoto;
    bare = NsPerOp(1, [&] {
        barePhoto.Drop();
        barePhoto.data = JovTest::BareEncodeRgba(photoRgba.data(), 2000, 2000, &barePhoto.size);
    });
    RequireWork(BareDecoded(photoFile).IsUnmultiplied(photo), "the RGBA picture written reads back as itself");
    RequireWork(BareDecoded(barePhoto.data, barePhoto.size).Is(photoRgba.data(), 2000, 2000),
                "the RGBA picture bare libpng wrote reads back as itself");
    Report("2000 x 2000 image to RGBA PNG", ours, "bare libpng write", bare);

    IndexedRaster colours(PhotoImage(2000, 2000));
    unsigned char palette[768];
    for (int i = 0; i < 256; i++) {
        palette[3 * i] = colours.palette[i].r;
        palette[3 * i + 1] = colours.palette[i].g;
        palette[3 * i + 2] = colours.palette[i].b;
    }
    // The encoder takes the rows as pixels and indexes them again through the lookup of the palette,
    // which gives a pixel the one entry its colour cell holds: where two entries share a cell, the
    // other one's colour.
    PaletteLookup lookup;
    BuildPaletteLookup(colours.palette, 256, lookup);
    std::vector<unsigned char> coloursRgba, lookedUpRgba;
    for (byte i : colours.indexes) {
        coloursRgba.insert(coloursRgba.end(), { palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255 });
        int k = lookup.Get(colours.palette[i]);
        lookedUpRgba.insert(lookedUpRgba.end(), { palette[3 * k], palette[3 * k + 1], palette[3 * k + 2], 255 });
    }
    PNGEncoder eight(8, IMAGE_OPAQUE, false);
    String coloursFile;
    ours = NsPerOp(1, [&] {
        coloursFile.Clear();
        coloursFile = eight.EncodeToString(colours);
    });
    BareFile bareColours;
    bare = NsPerOp(1, [&] {
        bareColours.Drop();
        bareColours.data = JovTest::BareEncodeIndexed(colours.indexes.data(), palette, 2000, 2000, &bareColours.size);
    });
    RequireWork(BareDecoded(coloursFile).Is(lookedUpRgba.data(), 2000, 2000),
                "the 256-colour picture written reads back as its palette's colours, looked up");
    RequireWork(BareDecoded(bareColours.data, bareColours.size).Is(coloursRgba.data(), 2000, 2000),
                "the 256-colour picture bare libpng wrote reads back as its palette's colours");
    Note("256 colours: the encoder converts the indexed rows to pixels and back through its lookup");
    Report("2000 x 2000 in 256 colours to PNG", ours, "bare libpng write", bare);
}
