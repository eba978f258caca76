// Each kernel runs in three phases: a copy while alphas are 255, exact handling while they are 0 or
// 255, and the formula once a partial alpha was met. The phases give the same pixels as the per-pixel
// rule everywhere; they only let opaque and mask runs skip the arithmetic.
#include "Premultiply.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Jov {

const int* ReciprocalTable()
{
    static int table[256];
    if (!table[1])
        for (int a = 1; a < 256; a++)
            table[a] = 65536 / a;
    return table;
}

namespace {

// Blue and red share one multiply in the halves of a word: each product is at most 255 * 256, so
// neither reaches into the other's half.
inline Pixel Premultiplied(Pixel p)
{
    dword v;
    memcpy(&v, &p, 4);
    dword m = p.a + (p.a >> 7);
    dword br = ((v & 0x00FF00FF) * m >> 8) & 0x00FF00FF;
    dword g = ((v >> 8 & 0xFF) * m) & 0xFF00;
    v = br | g | (v & 0xFF000000);
    Pixel q;
    memcpy(&q, &v, 4);
    return q;
}

// A channel equal to a power-of-two alpha (1 to 128) gives 256, hence the cap.
inline byte Unmultiplied(int c, int t)
{
    int x = (c * t) >> 8;
    return byte(x > 255 ? 255 : x);
}

inline Pixel Unpremultiplied(Pixel p, const int* table)
{
    int t = table[p.a];
    return Pixel{ Unmultiplied(p.b, t), Unmultiplied(p.g, t), Unmultiplied(p.r, t), p.a };
}

// Phases 1 and 2 for both kernels, which agree on alphas 0 and 255: 255 copies, 0 gives the zero
// pixel. The index of the first partial alpha, n when there is none; kind gets what was seen.
int CopyOpaqueAndMask(Pixel* dst, const Pixel* src, int n, ImageKind& kind)
{
    int i = 0;
    for (; i < n && src[i].a == 255; i++)
        dst[i] = src[i];
    kind = IMAGE_OPAQUE;
    for (; i < n; i++) {
        int a = src[i].a;
        if (a == 255)
            dst[i] = src[i];
        else if (a == 0) {
            dst[i] = ZeroPixel();
            kind = IMAGE_MASK;
        }
        else {
            kind = IMAGE_ALPHA;
            break;
        }
    }
    return i;
}

#if defined(__SSE2__)

// Four pixels at once in 16-bit lanes, by the same formula: c * m fits 16 bits unsigned, so the low
// half of the lane product is exact. The alpha lanes are put back as they were.
inline void Premultiplied4(Pixel* dst, const Pixel* src)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    __m128i halves[2] = { _mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero) };
    for (__m128i& h : halves) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(h, 0xFF), 0xFF);
        __m128i m = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
        __m128i c = _mm_srli_epi16(_mm_mullo_epi16(h, m), 8);
        h = _mm_or_si128(_mm_andnot_si128(alphaLanes, c), _mm_and_si128(alphaLanes, a));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(halves[0], halves[1]));
}

#endif

}

ImageKind PremultiplyPixels(Pixel* dst, const Pixel* src, int n)
{
    ImageKind kind;
    int i = CopyOpaqueAndMask(dst, src, n, kind);
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        Premultiplied4(dst + i, src + i);
#endif
    for (; i < n; i++)
        dst[i] = Premultiplied(src[i]);
    return kind;
}

ImageKind UnpremultiplyPixels(Pixel* dst, const Pixel* src, int n)
{
    const int* table = ReciprocalTable();
    ImageKind kind;
    // The formula needs no case of its own for 0 (T[0] is 0) or 255 (T[255] is 257, which keeps c).
    for (int i = CopyOpaqueAndMask(dst, src, n, kind); i < n; i++)
        dst[i] = Unpremultiplied(src[i], table);
    return kind;
}

void PremultiplyInPlace(PixelBuffer& b)
{
    int kind = b.GetKind();
    if (kind != IMAGE_OPAQUE && kind != IMAGE_EMPTY)
        PremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount());
}

void UnpremultiplyInPlace(PixelBuffer& b)
{
    int kind = b.GetKind();
    if (kind != IMAGE_OPAQUE && kind != IMAGE_EMPTY)
        UnpremultiplyPixels(b.Pixels(), b.Pixels(), b.GetPixelCount());
}

}
