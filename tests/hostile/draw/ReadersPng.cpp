// The PNG readers: loading through the format registry, a raster fetching rows out of order (so that
// decoding restarts on damaged data) and a copy of a PNG raster in memory. Seeds are PNGs the library
// writes in every layout and palette size, interlaced or not, with tRNS and pHYs, and two with the
// key-colour tRNS of grey and RGB images that the writer never makes. Each input also runs with its
// chunk CRCs made right again, so that mutations inside chunks reach the decoder and not only the CRC
// check.
#include "ReadersDrawInternal.h"

#include "hostile/SlowStream.h"

#include "draw/plugin/png/Png.h"
#include "services/Compress.h"
#include "services/MemStream.h"

#include <initializer_list>

namespace JovHostile {

using namespace Jov;

const char* const pngTokens[] = {
    "IHDR", "IDAT", "IEND", "PLTE", "tRNS", "pHYs", "\x7F\xFF\xFF\xFF", "\xFF\xFF", "\x01\x03", "\x10\x06",
    "\x08\x02\x01", nullptr,
};

namespace {

String Be32(unsigned v)
{
    const char b[4] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
    return String(b, 4);
}

unsigned GetBe32(const String& s, int at)
{
    return unsigned(byte(s[at])) << 24 | unsigned(byte(s[at + 1])) << 16 | unsigned(byte(s[at + 2])) << 8 | byte(s[at + 3]);
}

String Chunk(const char* type, const String& data)
{
    String body = String(type) + data;
    return Be32(data.GetLength()) + body + Be32(CRC32(body));
}

// Every whole chunk gets its correct CRC; the rest of the input stays as it is.
String WithRightCrcs(const String& png)
{
    String s = png;
    int at = 8;
    while (at + 12 <= s.GetLength()) {
        unsigned length = GetBe32(s, at);
        if (length > unsigned(s.GetLength() - at - 12))
            break;
        unsigned crc = CRC32(s.Begin() + at + 4, length + 4);
        s = s.Left(at + 8 + int(length)) + Be32(crc) + s.Mid(at + 12 + int(length));
        at += 12 + int(length);
    }
    return s;
}

String KeyColorPng(int colorType, int depth, const String& key, const String& row)
{
    const char tail[5] = { char(depth), char(colorType), 0, 0, 0 };
    String raw = String("\0", 1) + row;
    return String("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", Be32(2) + Be32(1) + String(tail, 5)) +
           Chunk("tRNS", key) + Chunk("IDAT", ZlibCompress(raw)) + Chunk("IEND", String());
}

// Premultiplied pixels never have a channel above their alpha.
void CheckPixels(const Pixel* p, int n, const char* what)
{
    for (int i = 0; i < n; i++)
        if (p[i].r > p[i].a || p[i].g > p[i].a || p[i].b > p[i].a) {
            HostileFail(what);
            return;
        }
}

void CheckImage(const Image& img)
{
    if (img.IsEmpty())
        return;
    if (img.GetWidth() <= 0 || img.GetHeight() <= 0)
        HostileFail("a loaded image has no pixels but is not empty");
    CheckPixels(img.Pixels(), img.GetPixelCount(), "a loaded image has a channel above its alpha");
}

// What an image shows, so that two loads can be compared without holding both images at once.
struct Seen {
    Size     size;
    unsigned hash;

    explicit Seen(const Image& img) : size(img.GetSize()), hash(img.GetHashValue()) {}
    bool operator==(const Seen& s) const { return size == s.size && hash == s.hash; }
};

// Through a StringStream and a stream of a few bytes at a time: the same image either way.
bool LoadPng(const String& input)
{
    Image fast = StreamRaster::ReadImageString(input);
    CheckImage(fast);
    Seen seen(fast);
    fast.Clear();
    SlowStream slow(input, SlowWindowFor(input));
    if (!(Seen(StreamRaster::ReadImage(slow)) == seen))
        HostileFail("the image differs when read through a small stream window");
    return seen.size.cx > 0;
}

// Rows in an order taken from the input: the middle, the first, the last, then back and forth.
bool FetchRowsOutOfOrder(const String& input)
{
    StringStream s(input);
    PNGRaster r;
    if (!r.Attach(s))
        return false;
    Size size = r.GetSize();
    if (size.cx <= 0 || size.cy <= 0) {
        HostileFail("a prepared raster has no size");
        return false;
    }
    unsigned pick = input.GetLength() * 2654435761u;
    const int order[] = { size.cy / 2, 0, size.cy - 1, int(pick % unsigned(size.cy)), size.cy / 3, size.cy / 2 };
    for (int y : order) {
        Raster::Row row = r.FetchRow(y);
        const Pixel* p = row.Pixels();
        if (!p) {
            HostileFail("a fetched row has no pixels");
            return false;
        }
        CheckPixels(p, size.cx, "a fetched row has a channel above its alpha");
        if (r.HasFailed())
            for (int x = 0; x < size.cx; x++)
                if (p[x] != ZeroPixel()) {
                    HostileFail("a row fetched after a decoding error is not a zero row");
                    return false;
                }
    }
    return !r.HasFailed();
}

// A copy in memory gives what loading the file gives.
bool CopyRaster(const String& input)
{
    Size size;
    unsigned hash = 0;
    {
        StringStream s(input);
        PNGRaster r;
        if (!r.Attach(s))
            return false;
        MemoryRaster m;
        m.LoadFrom(r);
        for (int y = 0; y < m.GetHeight(); y++) {
            Raster::Row row = m.FetchRow(y);
            CheckPixels(row.Pixels(), m.GetWidth(), "a copied row has a channel above its alpha");
        }
        if (m.HasFailed())
            return false;
        Image copy = m.WholeImage();
        size = copy.GetSize();
        hash = copy.GetHashValue();
    }
    Image loaded = StreamRaster::ReadImageString(input);
    if (loaded.GetSize() != size || loaded.GetHashValue() != hash)
        HostileFail("a copied raster gives another image than loading the file");
    return true;
}

Image SeedImage(int cx, int cy, int kind)
{
    PixelBuffer b(cx, cy);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++) {
            int a = kind == IMAGE_OPAQUE ? 255 : kind == IMAGE_MASK ? ((x + y) % 3 ? 255 : 0) : (x * 37 + y * 11) & 255;
            int m = a + (a >> 7);
            b[y][x] = Pixel{ byte((x * 40 & 255) * m >> 8), byte((y * 60 & 255) * m >> 8), byte(((x ^ y) * 30 & 255) * m >> 8),
                             byte(a) };
        }
    b.SetPhysicalSize(Size(cx * 7, cy * 9));
    return Image(b);
}

}

void PngSeeds(Vector<String>& seeds)
{
    const int bits[] = { 1, 2, 4, 8, 24, 32 };
    const int kinds[] = { IMAGE_OPAQUE, IMAGE_MASK, IMAGE_ALPHA };
    for (int b : bits)
        for (int kind : kinds)
            for (bool interlace : { false, true }) {
                if (b == 24 && kind != IMAGE_OPAQUE)
                    continue;
                PNGEncoder e(b, kind, interlace);
                seeds.Add(e.EncodeToString(SeedImage(5 + b % 7, 4 + b % 5, kind)));
            }
    seeds.Add(KeyColorPng(0, 8, String("\0\x64", 2), String("\x64\x65", 2)));
    seeds.Add(KeyColorPng(2, 16, String("\0\x0a\0\x14\0\x1e", 6), String("\0\x0a\0\x14\0\x1e\x01\x02\x03\x04\x05\x06", 12)));
}

bool RunPng(const String& input)
{
    bool accepted = LoadPng(input);
    LoadPng(WithRightCrcs(input));
    return accepted;
}

bool RunPngRows(const String& input)
{
    bool accepted = FetchRowsOutOfOrder(input);
    FetchRowsOutOfOrder(WithRightCrcs(input));
    return accepted;
}

bool RunRasterCopy(const String& input)
{
    bool accepted = CopyRaster(input);
    CopyRaster(WithRightCrcs(input));
    return accepted;
}

}
