/*
 * Feeds the PNG reader files that are cut short, altered or declare impossible sizes, and the
 * writer images at the edge of what the format or libpng takes. Many tests encode one small
 * sample, find a chunk by walking the file, and cut or rebuild the bytes there. A whole-image read
 * gives the empty image on an error, while a PNGRaster taken row by row keeps the rows decoded so
 * far and gives zero rows afterwards. The closing tests examine chunks that the encoder wrote.
 */
#include "draw/Rescale.h"
#include "draw/plugin/png/Png.h"

#include "PngTestSupport.h"
#include "RasterTestSupport.h"

#include <climits>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// 40 x 30 opaque pixels of some variety, so the image data spans more than a few bytes.
Image Sample()
{
    // x * 6 reaches 234 and y * 8 reaches 232, so neither wraps. Each call makes the same image,
    // which lets tests compare a result with a fresh Sample().
    return MakeImage(40, 30, [](int x, int y) { return Opaque(x * 6, y * 8, (x * y) & 255); });
}

String SamplePng(bool interlace = false)
{
    PNGEncoder e(24, IMAGE_OPAQUE, interlace);
    return e.EncodeToString(Sample());
}

// The offset of a chunk's type in the file, -1 when there is none.
int FindChunk(const String& png, const char* type)
{
    // The walk starts behind the 8-byte signature and stays on length fields. A step adds 12 for
    // the length, type and CRC, which the stored length leaves out: past the 13-byte header data
    // the next chunk is at 8 + 12 + 13 = 33.
    int at = 8;
    while (at + 8 <= png.GetLength()) {
        unsigned length = unsigned(byte(png[at])) << 24 | byte(png[at + 1]) << 16 | byte(png[at + 2]) << 8 | byte(png[at + 3]);
        if (memcmp(png.Begin() + at + 4, type, 4) == 0)
            return at + 4;
        at += 12 + int(length);
    }
    return -1;
}

// The found offset is that of the type, so the big-endian length is in the four bytes before it
// and the data starts four bytes after it. A missing chunk and one without data both give an empty
// string.
String ChunkData(const String& png, const char* type)
{
    int at = FindChunk(png, type);
    if (at < 0)
        return String();
    int length = byte(png[at - 4]) << 24 | byte(png[at - 3]) << 16 | byte(png[at - 2]) << 8 | byte(png[at - 1]);
    return png.Mid(at + 4, length);
}

TEST(PngDamage, ATruncatedFileLoadsAsTheEmptyImage)
{
    for (bool interlace : { false, true }) {
        String png = SamplePng(interlace);
        int idat = FindChunk(png, "IDAT");
        ASSERT_GT(idat, 0);
        // Cuts inside the signature (7), right after it (8), inside the header chunk (20), right
        // after it (33), before the first data byte (idat + 4) and further in. The last one lies 8
        // bytes before the 12-byte end chunk.
        const int cuts[] = { 0, 7, 8, 20, 33, idat + 4, idat + 40, png.GetLength() / 2, png.GetLength() - 20 };
        for (int cut : cuts) {
            EXPECT_TRUE(StreamRaster::ReadImageString(png.Left(cut)).IsEmpty()) << cut << " " << interlace;
            PNGRaster r;
            EXPECT_TRUE(r.DecodeString(png.Left(cut)).IsEmpty()) << cut << " " << interlace;
        }
        // The end chunk is never read: a file cut there still holds the whole image.
        EXPECT_TRUE(StreamRaster::ReadImageString(png.Left(png.GetLength() - 12)) == Sample());
    }
}

// Taken row by row into an image (a rescale to the same size), a cut file gives the rows decoded
// before the cut and zero rows after it; an interlaced one, decoded whole at the first row, none.
TEST(PngDamage, ACutFileReadRowByRowGivesTheRowsBeforeTheCutThenZeroRows)
{
    Image whole = Sample();
    for (bool interlace : { false, true }) {
        String png = SamplePng(interlace);
        int idat = FindChunk(png, "IDAT");
        ASSERT_GT(idat, 0);
        for (int cut : { idat + 40, png.GetLength() / 2 }) {
            StringStream s(png.Left(cut));
            PNGRaster r;
            ASSERT_TRUE(r.Attach(s)) << cut;
            SoilHeap(40, 30);
            ImageEncoder e;
            EXPECT_TRUE(ResizeRaster(e, Size(40, 30), r, Rect(0, 0, 40, 30)));
            Image img = e;
            ASSERT_EQ(img.GetSize(), Size(40, 30));
            // The sample is opaque, so a zero row cannot equal one of its rows, and the count
            // stops at the first row that was not decoded.
            int decoded = 0;
            while (decoded < 30 && memcmp(img[decoded], whole[decoded], 40 * sizeof(Pixel)) == 0)
                decoded++;
            EXPECT_LT(decoded, 30) << cut << " " << interlace;
            if (interlace) {
                EXPECT_EQ(decoded, 0) << cut;
            }
            for (int y = decoded; y < 30; y++)
                for (int x = 0; x < 40; x++)
                    ASSERT_EQ(img[y][x], ZeroPixel()) << cut << " " << interlace << " at " << x << "," << y;
        }
    }
}

TEST(PngDamage, AStreamThatThrowsOnErrorsStillEndsInTheEmptyImage)
{
    String png = SamplePng();
    // The header chunk ends at 33, so 5 is inside the signature and 40 inside the length and type
    // of the next chunk.
    for (int cut : { 5, 40, png.GetLength() / 2 }) {
        StringStream s(png.Left(cut));
        s.SetThrowing();
        EXPECT_TRUE(StreamRaster::ReadImage(s).IsEmpty()) << cut;
    }
}

// The sample with one byte of its image data changed; the chunk's CRC made right again when asked.
String DamagedData(bool fixCrc)
{
    String png = SamplePng();
    int idat = FindChunk(png, "IDAT");
    int length = byte(png[idat - 4]) << 24 | byte(png[idat - 3]) << 16 | byte(png[idat - 2]) << 8 | byte(png[idat - 1]);
    String data = png.Mid(idat + 4, length);
    String damaged = data.Left(length / 2) + Bytes({ data[length / 2] ^ 0x5A }) + data.Mid(length / 2 + 1);
    if (!fixCrc)
        return png.Left(idat + 4) + damaged + png.Mid(idat + 4 + length);
    // PngChunk builds the whole chunk anew, so the kept parts leave out the 4 length bytes before
    // the type and the 4 CRC bytes after the data. The other branch keeps the old CRC, which no
    // longer fits.
    return png.Left(idat - 4) + PngChunk("IDAT", damaged) + png.Mid(idat + 8 + length);
}

TEST(PngDamage, ALibpngErrorFailsTheRasterAndLaterRowsAreZeroWithoutDecoding)
{
    struct Case { const char* what; String png; };
    const Case cases[] = {
        { "bad CRC", DamagedData(false) },
        { "bad zlib data", DamagedData(true) },
        { "no image data", PngFile({ PngIhdr(40, 30, 8, 2) }) },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(StreamRaster::ReadImageString(c.png).IsEmpty()) << c.what;
        StringStream s(c.png);
        PNGRaster r;
        if (!r.Attach(s))
            continue;                               // refused at the header: nothing more to read
        // Rows ahead of the damage may still decode, so rows are fetched until the failure shows.
        for (int y = 0; y < 30 && !r.HasFailed(); y++)
            r.FetchRow(y);
        ASSERT_TRUE(r.HasFailed()) << c.what;
        // An unmoved position shows that the fetches below read nothing more from the stream, even
        // for rows 0 and 15, asked for after 29.
        int64 pos = s.GetPos();
        for (int y : { 29, 0, 15 }) {
            Raster::Row row = r.FetchRow(y);
            const Pixel* p = row.Pixels();
            for (int x = 0; x < 40; x++)
                ASSERT_EQ(p[x], ZeroPixel()) << c.what;
        }
        EXPECT_EQ(s.GetPos(), pos) << c.what;
    }
}

TEST(PngDamage, DeclaredSizesThatCannotBeTrueAreRefusedBeforeAllocating)
{
    struct Case { const char* what; unsigned width, height; int depth, colorType, interlace; };
    // 30000 x 20000 pixels of 4 bytes are 2.4 billion bytes, over 2^31. Deflate shrinks data at
    // most about 1032 times, so the 100 million bytes of 5000 x 5000 x 4 would need some 97 KB of
    // file, far more than 1000 compressed zeros take.
    const Case cases[] = {
        { "a million squared", 1000000, 1000000, 1, 0, 0 },
        { "pixels past 2 GB", 30000, 20000, 16, 6, 1 },
        { "more data than the file could inflate to", 5000, 5000, 8, 6, 0 },
        { "1-bit rows too long for the file", 1000000, 100, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        String png = PngFile({ PngIhdr(c.width, c.height, c.depth, c.colorType, c.interlace),
                               PngChunk("IDAT", ZlibCompress(Zeros(1000))) });
        StringStream s(png);
        PNGRaster r;
        EXPECT_FALSE(r.Attach(s)) << c.what;
        EXPECT_TRUE(r.HasFailed()) << c.what;
        EXPECT_TRUE(StreamRaster::ReadImageString(png).IsEmpty()) << c.what;
    }
}

TEST(PngDamage, AFileThatDeflatesAsFarAsPossibleStillLoads)
{
    PixelBuffer b(2000, 2000);                  // all zero: deflate's best case
    Image zero(b);
    PNGEncoder e;
    String png = e.EncodeToString(zero);
    // 16,000,000 pixel bytes in fewer than 17,777 is a ratio above 900, close to deflate's limit,
    // so a check on the declared size must still let it through.
    EXPECT_LT(png.GetLength(), 2000 * 2000 * 4 / 900);
    Image back = StreamRaster::ReadImageString(png);
    EXPECT_EQ(back.GetSize(), Size(2000, 2000));
    EXPECT_TRUE(back == zero);
}

TEST(PngWriteErrors, AWidthLibpngRefusesPutsTheStreamInError)
{
    // One more than libpng's default width limit of 1,000,000.
    PixelBuffer b(1000001, 1);
    Image wide(b);
    PNGEncoder e;
    StringStream s;
    e.Encode(s, wide);
    EXPECT_TRUE(s.IsError());
    ScratchFolder folder;
    EXPECT_FALSE(e.EncodeToFile(folder.File("wide.png"), wide));
    // The encoder works again for the next image.
    EXPECT_EQ(StreamRaster::ReadImageString(e.EncodeToString(Sample())).GetSize(), Size(40, 30));
}

TEST(PngWriteErrors, AResolutionBeyondTheIntRangeIsHeldToIt)
{
    PixelBuffer b(100000, 1);
    b.SetPhysicalSize(Size(1, 1));
    PNGEncoder e(1, IMAGE_OPAQUE, false);
    // One pixel over one unit comes to 23622 per metre, so 100000 pixels over one unit would be
    // about 2.36 billion, above INT_MAX, 2147483647. The final byte 1 names the metre as the unit.
    String phys = ChunkData(e.EncodeToString(Image(b)), "pHYs");
    EXPECT_EQ(phys, Be32(INT_MAX) + Be32(23622) + Bytes({ 1 }));
}

TEST(PngMask, TheLastIndexAloneIsTransparentAndTakesThePixelsBelowHalfAlpha)
{
    for (int bits : { 2, 4, 8 }) {
        Image img = MakeImage(17, 3, [](int x, int y) {
            byte a = x == 0 ? 0 : x == 1 ? 127 : x == 2 ? 128 : 255;
            return a == 255 ? Opaque(255, 255, 255) : a >= 128 ? Pixel{ a, a, a, a } : ZeroPixel();
        });
        PNGEncoder e(bits, IMAGE_MASK, false);
        // One index is set aside for transparency, which leaves 3, 15 or 255 colours.
        EXPECT_EQ(e.PaletteSize(), (1 << bits) - 1);
        String png = e.EncodeToString(img);
        int n = 1 << bits;
        String palette = ChunkData(png, "PLTE");
        String table = ChunkData(png, "tRNS");
        ASSERT_EQ(palette.GetLength(), 3 * n) << bits;
        ASSERT_EQ(table.GetLength(), n) << bits;
        EXPECT_EQ(palette.Mid(3 * (n - 1)), Bytes({ 0, 0, 0 })) << bits;
        for (int i = 0; i < n; i++)
            EXPECT_EQ(byte(table[i]), i == n - 1 ? 0 : 255) << bits << " " << i;
        Image back = StreamRaster::ReadImageString(png);
        ASSERT_EQ(back.GetSize(), Size(17, 3));
        EXPECT_EQ(back[1][0], ZeroPixel()) << bits;
        EXPECT_EQ(back[1][1], ZeroPixel()) << bits;          // alpha 127
        EXPECT_EQ(back[1][2].a, 255) << bits;                 // alpha 128 is kept as a colour
        // The seventeenth pixel starts a new byte at 2 and 4 bits, so this also covers a partly
        // filled last byte.
        EXPECT_EQ(back[1][16], Opaque(255, 255, 255)) << bits;
        EXPECT_EQ(back.GetAlphaKind(), IMAGE_MASK);
    }
}

}
