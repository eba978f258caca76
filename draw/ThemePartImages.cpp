// The cache of themed part images and the renderings they are made from.
#include "ThemePartImages.h"

#include "GdiInternal.h"
#include "Theme.h"

#include "foundation/LruCache.h"

#include <algorithm>
#include <cstring>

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

// The context the parts are rendered on, kept between renderings: under Wine a fresh memory context
// and DIB section cost as much as a rendering to make and to delete again (an ImageDraw twice that).
// Its DIB section grows to the largest canvas asked for, rounded up so that a part growing a few
// pixels at a time (a column dragged wider) does not make a new one at every step, within twice
// MAX_THEME_PART_PIXELS; a canvas takes its top-left corner.
class Scratch : NoCopy {
public:
    ~Scratch() { Release(); }

    // The pixels of a canvas of size (rows of the section's width) with the part drawn at rect over
    // paper of grey level v; null when GDI refused the context.
    const Pixel* Render(Size size, HTHEME theme, const XpElement& e, const RECT& rect, byte v)
    {
        if (!Fit(size))
            return nullptr;
        GdiFlush();
        Pixel paper = Pixel{ v, v, v, 255 };
        for (int y = 0; y < size.cy; y++)
            std::fill_n(bits_ + intptr_t(y) * size_.cx, size.cx, paper);
        GetThemeFunctions().DrawThemeBackground(theme, dc_, e.part, e.state, &rect, nullptr);
        GdiFlush();
        return bits_;
    }

    int  GetWidth() const { return size_.cx; }

    void Release()
    {
        if (bitmap_) {
            SelectObject(dc_, old_);
            DeleteObject(bitmap_);
        }
        if (dc_)
            DeleteDC(dc_);
        dc_ = nullptr;
        bitmap_ = nullptr;
        bits_ = nullptr;
        size_ = Size(0, 0);
    }

private:
    HDC     dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    Pixel*  bits_ = nullptr;
    Size    size_ = Size(0, 0);

    bool Fit(Size size)
    {
        if (bitmap_ && size.cx <= size_.cx && size.cy <= size_.cy)
            return true;
        Size grown(std::max((size.cx + 63) & ~63, size_.cx), std::max((size.cy + 15) & ~15, size_.cy));
        if (int64(grown.cx) * grown.cy > 2 * int64(MAX_THEME_PART_PIXELS))
            grown = size;
        if (!dc_)
            dc_ = CreateCompatibleDC(nullptr);
        if (bitmap_) {
            SelectObject(dc_, old_);
            DeleteObject(bitmap_);
        }
        bitmap_ = dc_ ? CreateDib32(dc_, grown.cx, grown.cy, bits_) : nullptr;
        old_ = bitmap_ ? SelectObject(dc_, bitmap_) : nullptr;
        size_ = bitmap_ ? grown : Size(0, 0);
        return bitmap_;
    }
};

Scratch& GetScratch()
{
    static Scratch scratch;
    return scratch;
}

bool SameColor(const Pixel& p, byte v)
{
    return p.r == v && p.g == v && p.b == v;
}

// Over black the theme leaves its colour already weighted by alpha, and over white every channel
// 255 - alpha more: the pixel over black with that alpha is the premultiplied pixel that, painted
// over any ground, gives what one blend of the theme gives there. The empty image when the ring was
// painted or a pixel's channels disagree about its alpha. Rows are stride pixels apart; translucent
// tells whether some pixel has an alpha between 0 and 255.
Image PartFromRenderings(const Pixel* on_white, const Pixel* on_black, int stride, Size canvas, bool& translucent)
{
    const Rect inner(RING, RING, canvas.cx - RING, canvas.cy - RING);
    PixelBuffer out(inner.GetSize());
    translucent = false;
    for (int y = 0; y < canvas.cy; y++)
        for (int x = 0; x < canvas.cx; x++) {
            const Pixel& w = on_white[intptr_t(y) * stride + x];
            const Pixel& b = on_black[intptr_t(y) * stride + x];
            if (!inner.Contains(Point(x, y))) {
                if (!SameColor(w, 255) || !SameColor(b, 0))
                    return Image();
                continue;
            }
            int t = w.r - b.r;
            if (t < 0 || w.g - b.g != t || w.b - b.b != t)
                return Image();
            translucent |= t > 0 && t < 255;
            out[y - RING][x - RING] = Pixel{ b.b, b.g, b.r, byte(255 - t) };
        }
    return Image(out);
}

// The theme's GlyphType property, and its value for a part without a glyph (the others are an image
// and a character of a font).
enum { GLYPH_TYPE_PROPERTY = 4012, NO_GLYPH = 0 };

// The theme lays a part's background pieces side by side, each blended once, and draws its glyph
// over them. Where a translucent glyph pixel lies over a translucent background pixel the ground is
// blended twice, each time rounded, and no single pixel gives that over every ground: over some
// grounds the image would be one level off. The renderings do not show which pixels were blended
// twice, so a translucent part with a glyph is left to the theme. True also when the theme cannot
// be asked.
bool MayBlendTwice(HTHEME theme, const XpElement& e)
{
    ThemeEnumValueFunction enumValue = GetThemeEnumValueFunction();
    if (!enumValue)
        return true;
    int glyph = NO_GLYPH;
    return SUCCEEDED(enumValue(theme, e.part, e.state, GLYPH_TYPE_PROPERTY, &glyph)) && glyph != NO_GLYPH;
}

// The part rendered on white and on black, RING pixels from the canvas's edges.
Image RenderPart(HTHEME theme, const XpElement& e, Size size)
{
    Size canvas(size.cx + 2 * RING, size.cy + 2 * RING);
    RECT rect = { RING, RING, RING + size.cx, RING + size.cy };
    Scratch& scratch = GetScratch();
    const Pixel* rendered = scratch.Render(canvas, theme, e, rect, 255);
    if (!rendered)
        return Image();
    int stride = scratch.GetWidth();
    PixelBuffer on_white;
    on_white.CreateUnfilled(stride, canvas.cy);
    memcpy(on_white.Begin(), rendered, size_t(stride) * canvas.cy * sizeof(Pixel));
    const Pixel* on_black = scratch.Render(canvas, theme, e, rect, 0);
    bool translucent;
    Image img = PartFromRenderings(on_white.Begin(), on_black, stride, canvas, translucent);
    return translucent && MayBlendTwice(theme, e) ? Image() : img;
}

class PartMaker : public PartCache::Maker {
public:
    PartMaker(HTHEME theme, const PartKey& key) : theme_(theme), key_(key) {}

    PartKey Key() const override { return key_; }

    int Make(Image& object) const override
    {
        object = RenderPart(theme_, key_.element, key_.size);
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
    if (!theme || size.cx <= 0 || size.cy <= 0 ||
        (int64(size.cx) + 2 * RING) * (int64(size.cy) + 2 * RING) > MAX_THEME_PART_PIXELS)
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
    GetScratch().Release();
}

int ThemePartImageCount()
{
    return Cache().GetCount();
}

}
