// Conversion of 24-bit rows (b, g, r bytes) to Pixels and back, against the plain loops one would
// write for that one layout.
#include "Bench.h"

#include "draw/PixelLayout.h"

#include <cstring>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

}

JOV_BENCH(pixellayout)
{
    const int width = 4000, rows = 500;
    std::vector<byte> raw(size_t(width) * 3);
    // Steps of 7 wrap at 256 and make neighbouring bytes differ: the first pixel is 0, 7, 14, so
    // swapped channels would show.
    for (size_t i = 0; i < raw.size(); i++)
        raw[i] = byte(i * 7);
    std::vector<Pixel> pixels(width);
    PixelLayout bgr;
    // The masks address the three bytes as a little-endian number: 0xFF is the first byte, blue,
    // and 0xFF0000 the third, red.
    bgr.Set24(0xFF0000, 0xFF00, 0xFF);

    // Each side reads into (and writes from) rows of its own; both must come out alike.
    std::vector<Pixel> plainPixels(width);
    Timing read = NsPerOpPair(int64(width) * rows, [&] {
        for (int r = 0; r < rows; r++) {
            bgr.ReadRow(pixels.data(), raw.data(), width, nullptr);
            // The row number serves as a pixel index here, so rows must not exceed width.
            Keep(pixels[r]);
        }
    }, [&] {
        for (int r = 0; r < rows; r++) {
            const byte* s = raw.data();
            for (int i = 0; i < width; i++, s += 3)
                plainPixels[i] = Pixel{ s[0], s[1], s[2], 255 };
            Keep(plainPixels[r]);
        }
    });
    // Two buffers left unwritten could also compare equal; the alpha of 255 shows that the
    // conversion ran.
    RequireWork(memcmp(pixels.data(), plainPixels.data(), width * sizeof(Pixel)) == 0 && pixels[1].a == 255,
                "ReadRow: the same pixels as the plain loop");
    Note("%d-pixel rows, per pixel", width);
    Report("PixelLayout::ReadRow, 24 bits", read.ns, "plain loop", read.baselineNs);

    std::vector<byte> written(raw.size()), plainWritten(raw.size());
    // Both sides read the pixels that the ReadRow timing left, so this part must come after it.
    Timing write = NsPerOpPair(int64(width) * rows, [&] {
        for (int r = 0; r < rows; r++) {
            bgr.WriteRow(written.data(), pixels.data(), width, nullptr);
            Keep(written[r]);
        }
    }, [&] {
        for (int r = 0; r < rows; r++) {
            byte* t = plainWritten.data();
            for (int i = 0; i < width; i++, t += 3) {
                t[0] = pixels[i].b;
                t[1] = pixels[i].g;
                t[2] = pixels[i].r;
            }
            Keep(plainWritten[r]);
        }
    });
    // Comparing with raw works because the round trip drops only alpha, which the 24-bit rows
    // never held.
    RequireWork(written == raw && plainWritten == raw, "WriteRow: the rows back as they were");
    Report("PixelLayout::WriteRow, 24 bits", write.ns, "plain loop", write.baselineNs);
}
