// The cache of themed part images and the renderings they are made from.
#include "ThemePartImages.h"

#include "ImageDraw.h"
#include "Theme.h"

#include "foundation/LruCache.h"

namespace Jov {

namespace {

// The renderings leave this many pixels round the part, where a theme that paints outside its
// rectangle shows it.
const int RING = 4;

struct PartKey : Moveable<PartKey> {
    XpElement element;
    Size      size;

    bool operator==(const PartKey& b) const { return element == b.element && size == b.size; }
    friend unsigned HashOf(const PartKey& k) { return HashCombiner(HashOf(k.element), k.size.cx, k.size.cy); }
};

typedef LRUCache<Image, PartKey> PartCache;

PartCache& Cache()
{
    static PartCache cache;
    return cache;
}

// The part at (RING, RING) of a canvas filled with paper and RING pixels larger on every side.
Image RenderWithRing(HTHEME theme, const XpElement& e, Size size, Color paper)
{
    Size canvas(size.cx + 2 * RING, size.cy + 2 * RING);
    ImageDraw w(canvas);
    w.FillRect(0, 0, canvas.cx, canvas.cy, paper);
    RECT rect = { RING, RING, RING + size.cx, RING + size.cy };
    HDC hdc = w.BeginGdiAccess();
    GetThemeFunctions().DrawThemeBackground(theme, hdc, e.part, e.state, &rect, nullptr);
    w.EndGdiAccess();
    return w;
}

bool SameColor(const Pixel& p, byte v)
{
    return p.r == v && p.g == v && p.b == v;
}

// Over black the theme leaves its colour already weighted by alpha, and over white every channel
// 255 - alpha more: the pixel over black with that alpha is the premultiplied pixel that, painted
// over any ground, gives what the theme gives there. The empty image when the ring was painted or a
// pixel's channels disagree about its alpha.
Image PartFromRenderings(const Image& on_white, const Image& on_black, Size size)
{
    if (on_white.GetSize() != Size(size.cx + 2 * RING, size.cy + 2 * RING) || on_black.GetSize() != on_white.GetSize())
        return Image();
    const Rect inner(RING, RING, RING + size.cx, RING + size.cy);
    PixelBuffer out(size);
    for (int y = 0; y < on_white.GetHeight(); y++) {
        const Pixel* w = on_white[y];
        const Pixel* b = on_black[y];
        for (int x = 0; x < on_white.GetWidth(); x++) {
            if (!inner.Contains(Point(x, y))) {
                if (!SameColor(w[x], 255) || !SameColor(b[x], 0))
                    return Image();
                continue;
            }
            int t = w[x].r - b[x].r;
            if (t < 0 || w[x].g - b[x].g != t || w[x].b - b[x].b != t)
                return Image();
            out[y - RING][x - RING] = Pixel{ b[x].b, b[x].g, b[x].r, byte(255 - t) };
        }
    }
    return Image(out);
}

class PartMaker : public PartCache::Maker {
public:
    PartMaker(HTHEME theme, const PartKey& key) : theme_(theme), key_(key) {}

    PartKey Key() const override { return key_; }

    int Make(Image& object) const override
    {
        object = PartFromRenderings(RenderWithRing(theme_, key_.element, key_.size, White()),
                                    RenderWithRing(theme_, key_.element, key_.size, Black()), key_.size);
        return int(object.GetPixelCount()) + THEME_PART_ENTRY_WEIGHT;
    }

private:
    HTHEME  theme_;
    PartKey key_;
};

}

Image ThemePartImage(const XpElement& e, Size size)
{
    HTHEME theme = ThemeHandle(e.widget);
    if (!theme || size.cx <= 0 || size.cy <= 0 || int64(size.cx) * size.cy > MAX_THEME_PART_PIXELS)
        return Image();
    PartKey key;
    key.element = XpElement(e.widget, e.part, e.state);
    key.size = size;
    PartCache& cache = Cache();
    // A copy: the entry may be evicted below.
    Image img = cache.Get(PartMaker(theme, key));
    cache.EvictTo(THEME_PART_CACHE_WEIGHT);
    return img;
}

void ForgetThemePartImages()
{
    Cache().Clear();
}

int ThemePartImageCount()
{
    return Cache().GetCount();
}

}
