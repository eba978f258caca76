// The font metrics caches: 64 slots keyed by the realized font, and the one-entry cache of
// Font::Metrics in front of them, keyed by the font as passed.
#include "FontMetrics.h"
#include "StandardFont.h"

namespace Jov {

namespace {

enum { METRICS_CACHE_SIZE = 64 };

struct MetricsSlot {
    Font        font;
    FontMetrics metrics;
};

}

const FontMetrics& CachedFontMetrics(Font font)
{
    RealizeFont(font);
    // Realized fonts are never Null, so the Null font marks an empty slot.
    static MetricsSlot slots[METRICS_CACHE_SIZE] = {};
    static bool initialized = false;
    if (!initialized) {
        initialized = true;
        for (MetricsSlot& s : slots)
            s.font = Font(Null);
    }
    MetricsSlot& slot = slots[font.Hash() & (METRICS_CACHE_SIZE - 1)];
    if (slot.font != font) {
        slot.metrics = GetFontMetricsSys(font);
        slot.font = font;
    }
    return slot.metrics;
}

const FontMetrics& Font::Metrics() const
{
    // The same font means other metrics once the standard font it stands for has changed.
    static struct {
        bool        filled;
        Font        font;
        Font        standard;
        FontMetrics metrics;
    } last;
    Font standard = GetStandardFont();
    if (!last.filled || last.font != *this || last.standard != standard) {
        last.metrics = CachedFontMetrics(*this);
        last.font = *this;
        last.standard = standard;
        last.filled = true;
    }
    return last.metrics;
}

int Font::Ascent() const          { return Metrics().ascent; }
int Font::Descent() const         { return Metrics().descent; }
int Font::InternalLeading() const { return Metrics().internalLeading; }
int Font::CellHeight() const      { return Metrics().cellHeight; }
int Font::AverageWidth() const    { return Metrics().averageWidth; }

}
