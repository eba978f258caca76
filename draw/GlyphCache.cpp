// The glyph caches: a 512-slot front cache over a 4093-slot one, both direct-mapped on GlyphHash, and
// 31 pages of 256 characters under them, so that GDI is asked only on a page miss.
#include "FontFallback.h"
#include "FontInternal.h"
#include "GlyphCompose.h"

#include "foundation/Hash.h"

namespace Jov {

namespace {

enum {
    FRONT_CACHE_SIZE = 512,
    BACK_CACHE_SIZE  = 4093,
    PAGE_CACHE_SIZE  = 31,
};

struct GlyphPage {
    Font         font;
    int          page;
    GlyphMetrics metrics[GLYPH_PAGE_SIZE];
};

// A slot keeps only 16 bits of the character: a wider one would pass for another.
bool IsKeptChar(int ch)
{
    return ch >= 0 && ch <= 0xFFFF;
}

// Realized fonts are never Null, so the Null font marks an empty slot.
GlyphCacheEntry* EmptyEntries(GlyphCacheEntry* entries, int count)
{
    for (int i = 0; i < count; i++)
        entries[i].font = Font(Null);
    return entries;
}

GlyphCacheEntry* FrontCache()
{
    static GlyphCacheEntry entries[FRONT_CACHE_SIZE];
    static GlyphCacheEntry* front = EmptyEntries(entries, FRONT_CACHE_SIZE);
    return front;
}

GlyphCacheEntry* BackCache()
{
    static GlyphCacheEntry entries[BACK_CACHE_SIZE];
    static GlyphCacheEntry* back = EmptyEntries(entries, BACK_CACHE_SIZE);
    return back;
}

GlyphPage* PageCache()
{
    static GlyphPage pages[PAGE_CACHE_SIZE];
    static GlyphPage* cache = [] {
        for (GlyphPage& p : pages)
            p.page = -1;
        return pages;
    }();
    return cache;
}

GlyphMetrics Marker(int left, int right)
{
    return GlyphMetrics{ GLYPH_MARKER, int16_t(left), int16_t(right) };
}

}

unsigned GlyphHash(Font font, int ch)
{
    return HashCombiner(font.Hash(), ch);
}

GlyphMetrics GetGlyphPageMetrics(Font font, int ch)
{
    int page = ch >> 8;
    GlyphPage& p = PageCache()[HashCombiner(font.Hash(), page) % PAGE_CACHE_SIZE];
    if (p.font != font || p.page != page) {
        ReadGlyphPage(font, page, p.metrics);
        p.font = font;
        p.page = page;
    }
    return p.metrics[ch & 0xFF];
}

GlyphCacheEntry GetGlyphMetricsSys(Font font, int ch, unsigned hash)
{
    GlyphCacheEntry& slot = BackCache()[hash % BACK_CACHE_SIZE];
    if (slot.font == font && slot.ch == ch)
        return slot;
    GlyphCacheEntry entry;
    entry.font = font;
    entry.ch = word(ch);
    entry.metrics = GetGlyphPageMetrics(font, ch);
    if (entry.metrics.advance == GLYPH_MARKER) {
        GlyphComposition composition;
        Font fallback;
        if (ComposeGlyph(font, ch, composition))
            entry.metrics = Marker(-1, composition.baseLetter);
        else if (FindFallbackFont(font, ch, fallback))
            entry.metrics = Marker(fallback.face, fallback.PixelHeight());
        else
            entry.metrics = Marker(-2, 0);
    }
    // Stored last: the lookups above may have filled this very slot for another character.
    if (IsKeptChar(ch))
        slot = entry;
    return entry;
}

GlyphMetrics GetGlyphMetrics(Font font, int ch)
{
    RealizeFont(font);
    unsigned hash = GlyphHash(font, ch);
    GlyphCacheEntry& slot = FrontCache()[hash & (FRONT_CACHE_SIZE - 1)];
    if (slot.font == font && slot.ch == ch)
        return slot.metrics;
    GlyphCacheEntry entry = GetGlyphMetricsSys(font, ch, hash);
    if (IsKeptChar(ch))
        slot = entry;
    return entry.metrics;
}

bool FontHasGlyph(Font font, int ch)
{
    RealizeFont(font);
    const GlyphCacheEntry& slot = BackCache()[GlyphHash(font, ch) % BACK_CACHE_SIZE];
    if (slot.font == font && slot.ch == ch)
        return slot.metrics.advance != GLYPH_MARKER;
    return GetGlyphPageMetrics(font, ch).advance != GLYPH_MARKER;
}

void ReplacementGlyphMetrics(GlyphMetrics& gm, Font font, int ch)
{
    if (gm.IsFallback())
        gm = GetGlyphMetrics(Font(gm.leftBearing, font.flags, gm.rightBearing, font.width), ch);
    if (gm.IsComposed())
        gm = GetGlyphMetrics(font, gm.rightBearing);
}

GlyphMetrics GetGlyphMetricsResolved(Font font, int ch)
{
    GlyphMetrics gm = GetGlyphMetrics(font, ch);
    // The replacement is looked up for the character shown: '?' when even that is drawn from another
    // face, as in a symbol face without a '?'.
    if (gm.IsMissing()) {
        ch = '?';
        gm = GetGlyphMetrics(font, ch);
    }
    ReplacementGlyphMetrics(gm, font, ch);
    return gm;
}

int Font::CharWidth(int ch) const    { return GetGlyphMetricsResolved(*this, ch).advance; }
int Font::LeftBearing(int ch) const  { return GetGlyphMetricsResolved(*this, ch).leftBearing; }
int Font::RightBearing(int ch) const { return GetGlyphMetricsResolved(*this, ch).rightBearing; }

bool Font::HasGlyph(int ch) const        { return GetGlyphMetrics(*this, ch).advance != GLYPH_MARKER; }
bool Font::IsComposedGlyph(int ch) const { return GetGlyphMetrics(*this, ch).IsComposed(); }
bool Font::IsFallbackGlyph(int ch) const { return GetGlyphMetrics(*this, ch).IsFallback(); }
bool Font::IsMissingGlyph(int ch) const  { return GetGlyphMetrics(*this, ch).IsMissing(); }

}
