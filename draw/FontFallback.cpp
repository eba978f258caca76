/*
 * Tries the installed faces of a preference list in order until one has the character, then lowers
 * that candidate until its ascent and descent fit the requested font's. The list is resolved
 * against the face table once, on first use, and shrunken results stay in a process-wide cache
 * that takes no lock.
 */
#include "FontFallback.h"

#include "FontFace.h"
#include "FontMetrics.h"

#include "foundation/Hash.h"

#include <algorithm>

namespace Jov {

namespace {

enum {
    MAX_FALLBACK_FACES = 20,
    RESULT_CACHE_SIZE  = 256,
};

// In order of preference; the names are UTF-8.
const char* const fallbackNames[] = {
    "sans-serif", "Arial", "\xE6\x96\xB0\xE5\xAE\x8B\xE4\xBD\x93", "SimSun", "\xE5\xAE\x8B\xE4\xBD\x93",
    "\xE5\xBE\xAE\xE8\xBD\xAF\xE9\x9B\x85\xE9\xBB\x91", "Microsoft YaHei", "Arial Unicode MS", "MS UI Gothic",
    "MS Mincho", "VL Gothic", "VL PGothic", "UnDotum", "UnBatang", "DejaVu Sans Mono", "DejaVu Sans",
    "AlArabiyaFreeSerif", "Kochi Mincho", "Kochi Gothic", "Sazanami Mincho", "Sazanami Gothic", "Gulim",
    "PMingLiU", "FreeSans", "FreeSerif", "Symbol",
};

const Vector<int>& FallbackFaces()
{
    static const Vector<int> faces =
        PickFallbackFaces(fallbackNames, int(sizeof(fallbackNames) / sizeof(fallbackNames[0])));
    return faces;
}

struct FallbackResult {
    Font font;
    Font candidate;
    Font result;
};

bool Fits(Font candidate, int ascent, int descent)
{
    const FontMetrics& m = CachedFontMetrics(candidate);
    return m.ascent <= ascent && m.descent <= descent;
}

// The candidate lowered step by step until it fits, from the 256-slot result cache.
Font ShrinkToFit(Font font, Font candidate)
{
    static FallbackResult results[RESULT_CACHE_SIZE];
    // The mask needs a power-of-two size. Pairs that share a slot replace each other, so both
    // fonts are compared before a hit counts.
    FallbackResult& slot = results[HashCombiner(font.Hash(), candidate.Hash()) & (RESULT_CACHE_SIZE - 1)];
    if (slot.font == font && slot.candidate == candidate)
        return slot.result;
    const FontMetrics& m = CachedFontMetrics(font);
    // Copied out because m refers to a metrics cache slot, which the lookups in Fits may refill
    // for another font.
    int ascent = m.ascent;
    int descent = m.descent;
    Font result = candidate;
    int height = result.PixelHeight();
    // Height 1 ends the search even if the candidate still does not fit.
    while (height > 1 && !Fits(result, ascent, descent)) {
        height = NextFallbackHeight(height);
        result.height = int16_t(height);
    }
    slot = FallbackResult{ font, candidate, result };
    return result;
}

}

Vector<int> PickFallbackFaces(const char* const* names, int count)
{
    Vector<int> faces;
    for (int i = 0; i < count && faces.GetCount() < MAX_FALLBACK_FACES; i++) {
        int face = FindFaceIndex(names[i]);
        // 0 is FindFaceIndex's answer for a name not found, so such names are skipped and do not
        // count towards the limit.
        if (face > 0)
            faces.Add(face);
    }
    return faces;
}

int NextFallbackHeight(int height)
{
    // 20 gives 18, 5 gives 4, and 1 stays 1: above 1 each step is lower, so the shrinking loop
    // ends.
    return std::max(1, std::min(height * 9 / 10, height - 1));
}

bool FindFallbackFont(Font font, int ch, Font& result)
{
    RealizeFont(font);
    for (int face : FallbackFaces()) {
        // Only the face changes; the candidate keeps the font's other attributes.
        Font candidate = font;
        candidate.face = word(face);
        if (!FontHasGlyph(candidate, ch))
            continue;
        const FontMetrics& m = CachedFontMetrics(font);
        result = Fits(candidate, m.ascent, m.descent) ? candidate : ShrinkToFit(font, candidate);
        return true;
    }
    return false;
}

}
