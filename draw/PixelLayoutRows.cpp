// Row conversion between the raw layouts and Pixel rows, one routine per layout family and direction.
// Packed indexes are handled by a shift table per bit order, so both orders share one loop.
#include "PixelLayout.h"

#include "Palette.h"
#include "Premultiply.h"

#include <cstring>

namespace Jov {

namespace {

// Converts rows between raw bytes and premultiplied Pixels. ReadRow and WriteRow switch on the low
// 4 bits of the layout's type and hand the row to one helper, which gets the bit count, the byte
// step or the layout itself. The helpers keep no state between calls; the tables they share are
// this zero palette, which stands in for a null one, and the reciprocals used to undo
// premultiplication. Straight layouts are multiplied on reading and divided on writing, while the
// others only move, mask or look up channels.
const Pixel zeroPalette[256] = {};

// Pixel i of a packed row sits in byte (i * bits) / 8 at this shift: the lowest bits first, or with the
// other order the highest bits first.
inline int PackedShift(int i, int bits, bool highFirst)
{
    // Pixel 3 at 2 bits starts at bit 6 of its byte; with the highest bits first its shift is 8 -
    // 2 - 6 = 0.
    int at = (i * bits) & 7;
    return highFirst ? 8 - bits - at : at;
}

void ReadPacked(Pixel* out, const byte* in, int count, const Pixel* palette, int bits, bool highFirst)
{
    int mask = (1 << bits) - 1;
    // At 2 bits a byte holds 4 pixels, so pixel 5 comes from byte 1 at shift 2 in the low-first
    // order. The mask then removes the neighbouring pixels.
    int perByte = 8 / bits;
    for (int i = 0; i < count; i++)
        out[i] = palette[in[i / perByte] >> PackedShift(i, bits, highFirst) & mask];
}

void ReadIndexAlpha(Pixel* out, const byte* in, int count, const Pixel* palette)
{
    for (int i = 0; i < count; i++, in += 2) {
        out[i] = palette[in[0]];
        // The stored byte replaces the palette's alpha, so the palette colour counts as straight
        // until the call below multiplies the row in place.
        out[i].a = in[1];
    }
    PremultiplyPixels(out, out, count);
}

void Read16(Pixel* out, const byte* in, int count, const PixelLayout& l)
{
    bool bigEndian = l.type & PixelLayout::OTHER_ORDER;
    for (int i = 0; i < count; i++, in += 2) {
        // The bytes 0x12, 0x34 make 0x1234 in big-endian order and 0x3412 otherwise; from here on
        // both orders are handled alike.
        dword w = bigEndian ? in[0] << 8 | in[1] : in[1] << 8 | in[0];
        // Each shift brings the top bit of its field to bit 15, and >> 8 leaves the field at the
        // top of a byte. The low bits stay zero: with masks F800, 07E0 and 001F the word 0xFFFF
        // reads as red 248, green 252 and blue 248.
        out[i] = Pixel{ byte(((w & l.blueMask) << l.blue) >> 8), byte(((w & l.greenMask) << l.green) >> 8),
                        byte(((w & l.redMask) << l.red) >> 8), 255 };
    }
}

void Read24(Pixel* out, const byte* in, int count, const PixelLayout& l)
{
    int r = l.red, g = l.green, b = l.blue;
    for (int i = 0; i < count; i++, in += 3)
        out[i] = Pixel{ in[b], in[g], in[r], 255 };
}

void Read32NoAlpha(Pixel* out, const byte* in, int count, const PixelLayout& l)
{
    int r = l.red, g = l.green, b = l.blue;
    if (r == 2 && g == 1 && b == 0) {
        memcpy(out, in, size_t(count) * 4);
        // The copy also brought over the fourth byte, which this layout does not define as alpha,
        // so it is overwritten with opaque.
        for (int i = 0; i < count; i++)
            out[i].a = 255;
        return;
    }
    for (int i = 0; i < count; i++, in += 4)
        out[i] = Pixel{ in[b], in[g], in[r], 255 };
}

void Read32Straight(Pixel* out, const byte* in, int count, const PixelLayout& l)
{
    // In the Pixel's own byte order this is the premultiplying kernel, which skips opaque runs.
    if (l.red == 2 && l.green == 1 && l.blue == 0 && l.alpha == 3) {
        PremultiplyPixels(out, reinterpret_cast<const Pixel*>(in), count);
        return;
    }
    int r = l.red, g = l.green, b = l.blue, a = l.alpha;
    for (int i = 0; i < count; i++, in += 4) {
        // Alpha 255 gives m = 256, which keeps the channels exactly. Alpha 128 gives 129, so a
        // channel of 255 becomes 129 * 255 >> 8 = 128.
        int m = in[a] + (in[a] >> 7);
        out[i] = Pixel{ byte(m * in[b] >> 8), byte(m * in[g] >> 8), byte(m * in[r] >> 8), in[a] };
    }
}

void Read32Premultiplied(Pixel* out, const byte* in, int count, const PixelLayout& l)
{
    if (l.IsPixelIdentity()) {
        memcpy(out, in, size_t(count) * 4);
        return;
    }
    // The channels are multiplied already, so only their order changes.
    int r = l.red, g = l.green, b = l.blue, a = l.alpha;
    for (int i = 0; i < count; i++, in += 4)
        out[i] = Pixel{ in[b], in[g], in[r], in[a] };
}

inline int GreyLevel(const Pixel& p)
{
    // The weights add up to 256, so a grey pixel keeps its value and white gives 255, never more.
    return (77 * p.r + 151 * p.g + 28 * p.b) >> 8;
}

// Without a lookup: 1 and 2 bits take the top bits of green, 4 and 8 bits the top bits of the grey.
inline int IndexWithoutLookup(const Pixel& p, int bits)
{
    // At 1 bit green 128 and above gives index 1; at 4 bits a grey of 200 gives 200 >> 4 = 12.
    return bits <= 2 ? p.g >> (8 - bits) : GreyLevel(p) >> (8 - bits);
}

void WritePacked(byte* out, const Pixel* in, int count, const PaletteLookup* lookup, int bits, bool highFirst)
{
    int perByte = 8 / bits;
    for (int i = 0; i < count; i += perByte) {
        int v = 0;
        // The last byte may be only partly used: 10 pixels at 1 bit leave 2 for the second byte,
        // whose other bits are written as 0.
        int n = count - i < perByte ? count - i : perByte;
        for (int j = 0; j < n; j++) {
            const Pixel& p = in[i + j];
            // The lookup's index is cut to the field width; a larger one would spill into the bits
            // of neighbouring pixels.
            int index = lookup ? lookup->Get(p) & ((1 << bits) - 1) : IndexWithoutLookup(p, bits);
            v |= index << PackedShift(j, bits, highFirst);
        }
        *out++ = byte(v);
    }
}

void Write8(byte* out, const Pixel* in, int count, const PaletteLookup* lookup)
{
    // Without a lookup the grey level itself is the index, which suits a palette that is a grey
    // ramp.
    for (int i = 0; i < count; i++)
        out[i] = byte(lookup ? lookup->Get(in[i]) : GreyLevel(in[i]));
}

void Write16(byte* out, const Pixel* in, int count, const PixelLayout& l)
{
    bool bigEndian = l.type & PixelLayout::OTHER_ORDER;
    for (int i = 0; i < count; i++, out += 2) {
        const Pixel& p = in[i];
        // The reverse of Read16: the channel is moved to the top of a 16-bit word, then down to
        // its field, and the mask cuts the bits that do not fit. Green 255 under mask 0x07E0 is
        // 0xFF00 >> 5 = 0x07F8, stored as 0x07E0. The cut truncates and does not round.
        dword w = ((dword(p.r) << 8 >> l.red) & l.redMask) | ((dword(p.g) << 8 >> l.green) & l.greenMask) |
                  ((dword(p.b) << 8 >> l.blue) & l.blueMask);
        out[bigEndian ? 1 : 0] = byte(w);
        out[bigEndian ? 0 : 1] = byte(w >> 8);
    }
}

// The step is 3 for type 6 and 4 for type 7. With step 4 a byte that no channel position names
// keeps what out held before.
void WriteChannels(byte* out, const Pixel* in, int count, const PixelLayout& l, int step)
{
    int r = l.red, g = l.green, b = l.blue;
    // The Pixel's own order, the common case, with the positions known to the compiler.
    if (r == 2 && g == 1 && b == 0) {
        for (int i = 0; i < count; i++, out += step) {
            out[0] = in[i].b;
            out[1] = in[i].g;
            out[2] = in[i].r;
        }
        return;
    }
    for (int i = 0; i < count; i++, out += step) {
        out[r] = in[i].r;
        out[g] = in[i].g;
        out[b] = in[i].b;
    }
}

// A channel equal to a power-of-two alpha comes to 256 before the cap; without it a half-transparent
// white would be stored black.
inline byte Unmultiplied(int c, int t)
{
    // With alpha 128 the factor t is 512: a channel of 64 gives 128, and one of 128 gives 256,
    // which is held to 255.
    int x = (c * t) >> 8;
    return byte(x > 255 ? 255 : x);
}

void Write32Straight(byte* out, const Pixel* in, int count, const PixelLayout& l)
{
    const int* table = ReciprocalTable();
    int r = l.red, g = l.green, b = l.blue, a = l.alpha;
    for (int i = 0; i < count; i++, out += 4) {
        const Pixel& p = in[i];
        // The table holds 0 for alpha 0, so a fully transparent pixel is stored with zero channels
        // and needs no case of its own.
        int t = table[p.a];
        out[a] = p.a;
        out[r] = Unmultiplied(p.r, t);
        out[g] = Unmultiplied(p.g, t);
        out[b] = Unmultiplied(p.b, t);
    }
}

void Write32Premultiplied(byte* out, const Pixel* in, int count, const PixelLayout& l)
{
    if (l.IsPixelIdentity()) {
        memcpy(out, in, size_t(count) * 4);
        return;
    }
    int r = l.red, g = l.green, b = l.blue, a = l.alpha;
    for (int i = 0; i < count; i++, out += 4) {
        out[r] = in[i].r;
        out[g] = in[i].g;
        out[b] = in[i].b;
        out[a] = in[i].a;
    }
}

}

void PixelLayout::ReadRow(Pixel* out, const byte* in, int count, const Pixel* palette) const
{
    if (!palette)
        palette = zeroPalette;
    bool highFirst = type & OTHER_ORDER;
    // Types 10 to 15 match no case and leave out untouched.
    switch (type & 15) {
    case 0: ReadPacked(out, in, count, palette, 1, highFirst); break;
    case 1: ReadPacked(out, in, count, palette, 2, highFirst); break;
    case 2: ReadPacked(out, in, count, palette, 4, highFirst); break;
    case 3:
        for (int i = 0; i < count; i++)
            out[i] = palette[in[i]];
        break;
    case 4: ReadIndexAlpha(out, in, count, palette); break;
    case 5: Read16(out, in, count, *this); break;
    case 6: Read24(out, in, count, *this); break;
    case 7: Read32NoAlpha(out, in, count, *this); break;
    case 8: Read32Straight(out, in, count, *this); break;
    case 9: Read32Premultiplied(out, in, count, *this); break;
    }
}

void PixelLayout::WriteRow(byte* out, const Pixel* in, int count, const PaletteLookup* lookup) const
{
    bool highFirst = type & OTHER_ORDER;
    // As in ReadRow, types without a case, here 4 and 10 to 15, leave the output bytes as they
    // were.
    switch (type & 15) {
    case 0: WritePacked(out, in, count, lookup, 1, highFirst); break;
    case 1: WritePacked(out, in, count, lookup, 2, highFirst); break;
    case 2: WritePacked(out, in, count, lookup, 4, highFirst); break;
    case 3: Write8(out, in, count, lookup); break;
    case 5: Write16(out, in, count, *this); break;
    case 6: WriteChannels(out, in, count, *this, 3); break;
    case 7: WriteChannels(out, in, count, *this, 4); break;
    case 8: Write32Straight(out, in, count, *this); break;
    case 9: Write32Premultiplied(out, in, count, *this); break;
    }
}

}
