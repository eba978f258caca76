// The image branch of the standard look function. Hot spots are clamped to the image before the cut:
// a loaded image may carry spots anywhere, and the pieces must stay inside it.
#include "ImageLook.h"
#include "ImageOpsInternal.h"
#include "ImageTextHelpers.h"
#include "PartToPaint.h"
#include "Rescale.h"

#include "foundation/Maps.h"
#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <cstring>

namespace Jov {

namespace {

// The middle [x1, x2) x [y1, y2) of the image and whether each axis tiles its centre.
struct Middle {
    int  x1, x2, y1, y2;
    bool tileHorz, tileVert;
};

int ClampToSide(int v, int n)
{
    return std::max(0, std::min(v, n - 1));
}

// One axis from the spot h, the second spot s and the side n. With a second spot the middle lies
// between the two, tiled when the second comes first; without, it is what the spot leaves at both
// ends, and a spot past the half mirrors it and tiles.
void CutAxis(int h, int s, int n, bool second, int& lo, int& hi, bool& tile)
{
    if (second) {
        lo = std::min(h, s);
        hi = std::max(h, s) + 1;
        tile = s < h;
        return;
    }
    lo = h;
    hi = n - h;
    tile = h > n / 2;
    if (tile) {
        lo = n - h - 1;
        hi = h;
    }
}

Middle MiddleOf(const Image& img)
{
    Size sz = img.GetSize();
    Point h = img.GetHotSpot(), s = img.GetSecondSpot();
    h = Point(ClampToSide(h.x, sz.cx), ClampToSide(h.y, sz.cy));
    s = Point(ClampToSide(s.x, sz.cx), ClampToSide(s.y, sz.cy));
    bool second = s.x != 0 || s.y != 0;
    Middle m;
    CutAxis(h.x, s.x, sz.cx, second, m.x1, m.x2, m.tileHorz);
    CutAxis(h.y, s.y, sz.cy, second, m.y1, m.y2, m.tileVert);
    return m;
}

// Both maps are emptied rather than trimmed once they pass 100 entries.
template <class T>
T& CachedBySerial(HashMap<int64, T>& map, int64 serial, bool& found)
{
    int i = map.Find(serial);
    found = i >= 0;
    if (found)
        return map[i];
    if (map.GetCount() > 100)
        map.Clear();
    return map.Add(serial);
}

HashMap<int64, bool>& ImageBodyOpacityCache()
{
    static HashMap<int64, bool> cache;
    return cache;
}

HashMap<int64, int>& ImageAreaClassCache()
{
    static HashMap<int64, int> cache;
    return cache;
}

bool BodyOpaque(const Image& img)
{
    bool found;
    bool& opaque = CachedBySerial(ImageBodyOpacityCache(), img.GetSerialId(), found);
    if (found)
        return opaque;
    Rect m = LookMargins(img);
    if (IsNull(m))
        m = Rect(0, 0, 0, 0);
    Size sz = img.GetSize();
    Rect region(std::max(m.left, 0), std::max(m.top, 0), sz.cx - std::max(m.right, 0),
                std::min(sz.cy - m.bottom, sz.cy));
    opaque = true;
    for (int y = region.top; y < region.bottom && opaque; y++) {
        const Pixel* row = img[y];
        for (int x = region.left; x < region.right; x++)
            if (row[x].a != 255) {
                opaque = false;
                break;
            }
    }
    return opaque;
}

// What of a stretched piece is made: all of it while it fits the target's visible rectangle, so that
// repainting at a size already seen finds it in the cache. A larger one (a button as wide as a long
// label) made whole would take megabytes to show a few hundred pixels: only the part the target shows
// is made (a recording keeps whole pieces).
Rect MadePart(const Draw& w, const Rect& piece)
{
    Rect visible = w.GetVisibleRect();
    if (piece.GetWidth() <= visible.GetWidth() && piece.GetHeight() <= visible.GetHeight())
        return piece;
    return PartToPaint(w, piece);
}

// The part (in the piece's own coordinates) of what the whole maker makes, pixel for pixel as the
// whole piece has it.
struct StretchedPartMaker : ImageMaker {
    StretchedPartMaker(const ChImageMaker& whole, const Rect& part) : whole(whole), part(part) {}

    String CacheKey() const override
    {
        return whole.CacheKey() + String(KeyBytes() << part.left << part.top << part.right << part.bottom);
    }

    Image Produce() const override { return ResizeImagePart(whole.image, whole.size, whole.src, part); }

    ChImageMaker whole;
    Rect         part;
};

// The tile is the source middle along a tiled axis and the centre's length along the other; that
// stretched side is made only where the target shows it, as a stretched piece is, while the tiles keep
// their places from the centre's corner along the tiled axis.
void PaintTiledCentre(Draw& w, const Image& img, const Middle& m, const Rect& s, const Rect& d)
{
    Size tile(m.tileHorz ? s.GetWidth() : d.GetWidth(), m.tileVert ? s.GetHeight() : d.GetHeight());
    Rect made = m.tileHorz && m.tileVert ? d : MadePart(w, d);
    if (made == d) {
        FillRectWithImage(w, d, ResizeImage(img, tile, s));
        return;
    }
    if (made.IsEmpty())
        return;
    Rect band(m.tileHorz ? d.left : made.left, m.tileVert ? d.top : made.top, m.tileHorz ? d.right : made.right,
              m.tileVert ? d.bottom : made.bottom);
    Rect part(band.left - d.left, band.top - d.top, m.tileHorz ? tile.cx : band.right - d.left,
              m.tileVert ? tile.cy : band.bottom - d.top);
    FillRectWithImage(w, band, StretchedPartMaker(ChImageMaker(tile, s, img), part).Produce());
}

// Only the centre is painted here; the edges and corners were painted before.
void PaintCentre(Draw& w, const Image& img, const Middle& m, const Rect& d)
{
    Rect s(m.x1, m.y1, m.x2, m.y2);
    if (m.tileHorz || m.tileVert) {
        PaintTiledCentre(w, img, m, s, d);
        return;
    }
    bool found;
    int& kind = CachedBySerial(ImageAreaClassCache(), img.GetSerialId(), found);
    if (!found)
        kind = ClassifyImageArea(img, s);
    Pixel p = img[s.top][s.left];
    if (kind == 3 && p.a == 255)
        w.FillRect(d, Color(p));
    else
        PaintStretchedImagePart(w, d, img, s);
}

// The rectangle has room for the middle: corners, stretched edges, then the centre unless only the
// edge is asked for.
void PaintNine(Draw& w, const Image& img, const Middle& m, const Rect& d, bool edge)
{
    Size sz = img.GetSize();
    int rm = sz.cx - m.x2, bm = sz.cy - m.y2;
    w.PutImage(0, 0, img, Rect(0, 0, m.x1, m.y1));
    w.PutImage(0, d.bottom, img, Rect(0, m.y2, m.x1, m.y2 + bm));
    w.PutImage(d.right, 0, img, Rect(m.x2, 0, m.x2 + rm, m.y1));
    w.PutImage(d.right, d.bottom, img, Rect(m.x2, m.y2, m.x2 + rm, m.y2 + bm));
    PaintStretchedImagePart(w, m.x1, 0, d.GetWidth(), m.y1, img, Rect(m.x1, 0, m.x2, m.y1));
    PaintStretchedImagePart(w, m.x1, d.bottom, d.GetWidth(), bm, img, Rect(m.x1, m.y2, m.x2, m.y2 + bm));
    PaintStretchedImagePart(w, 0, m.y1, m.x1, d.GetHeight(), img, Rect(0, m.y1, m.x1, m.y2));
    PaintStretchedImagePart(w, d.right, m.y1, rm, d.GetHeight(), img, Rect(m.x2, m.y1, m.x2 + rm, m.y2));
    if (!edge)
        PaintCentre(w, img, m, d);
}

// The rectangle is too small for the middle on at least one axis: the axis without room shows the
// image's two halves (as far as the rectangle reaches), the other keeps its corners and stretches.
void PaintCut(Draw& w, const Image& img, const Middle& m, Size rs, const Rect& d)
{
    Size sz = img.GetSize();
    int cx = sz.cx, cy = sz.cy;
    int rm = cx - m.x2, bm = cy - m.y2;
    int hh = Clamp(rs.cy / 2, 0, cy), bh = Clamp(rs.cy - hh, 0, cy);
    int lw = Clamp(rs.cx / 2, 0, cx), rw = Clamp(rs.cx - lw, 0, cx);
    if (m.x1 < rs.cx - rm) {
        w.PutImage(0, 0, img, Rect(0, 0, m.x1, hh));
        w.PutImage(0, rs.cy - bh, img, Rect(0, cy - bh, m.x1, cy));
        w.PutImage(rs.cx - rm, 0, img, Rect(m.x2, 0, m.x2 + rm, hh));
        w.PutImage(rs.cx - rm, rs.cy - bh, img, Rect(m.x2, cy - bh, m.x2 + rm, cy));
        PaintStretchedImagePart(w, m.x1, 0, d.GetWidth(), hh, img, Rect(m.x1, 0, m.x2, hh));
        PaintStretchedImagePart(w, m.x1, rs.cy - bh, d.GetWidth(), bh, img, Rect(m.x1, cy - bh, m.x2, cy));
    }
    else if (m.y1 < rs.cy - bm) {
        w.PutImage(0, 0, img, Rect(0, 0, lw, m.y1));
        w.PutImage(0, rs.cy - bm, img, Rect(0, m.y2, lw, m.y2 + bm));
        w.PutImage(rs.cx - rw, 0, img, Rect(cx - rw, 0, cx, m.y1));
        w.PutImage(rs.cx - rw, rs.cy - bm, img, Rect(cx - rw, m.y2, cx, m.y2 + bm));
        PaintStretchedImagePart(w, 0, m.y1, lw, d.GetHeight(), img, Rect(0, m.y1, lw, m.y2));
        PaintStretchedImagePart(w, rs.cx - rw, m.y1, rw, d.GetHeight(), img, Rect(cx - rw, m.y1, cx, m.y2));
    }
    else {
        w.PutImage(0, 0, img, Rect(0, 0, lw, hh));
        w.PutImage(0, rs.cy - bh, img, Rect(0, cy - bh, lw, cy));
        w.PutImage(rs.cx - rw, 0, img, Rect(cx - rw, 0, cx, hh));
        w.PutImage(rs.cx - rw, rs.cy - bh, img, Rect(cx - rw, cy - bh, cx, cy));
    }
}

void PaintImageLook(Draw& w, const Rect& r, const Image& img, bool edge)
{
    Size sz = img.GetSize();
    Middle m = MiddleOf(img);
    Size rs = r.GetSize();
    Rect d(m.x1, m.y1, rs.cx - (sz.cx - m.x2), rs.cy - (sz.cy - m.y2));
    w.ClipAndMove(r);
    if (d.IsEmpty())
        PaintCut(w, img, m, rs, d);
    else
        PaintNine(w, img, m, d, edge);
    w.Restore();
}

}

String ChImageMaker::CacheKey() const
{
    return KeyBytes() << image.GetSerialId() << size.cx << size.cy << src.left << src.right << src.top << src.bottom;
}

Image ChImageMaker::Produce() const
{
    return ResizeImage(image, size, src);
}

Value ImageLookOp(Draw& w, const Rect& r, const Image& img, int op)
{
    if (op == LookOpMargins) {
        Middle m = MiddleOf(img);
        return Rect(m.x1, m.y1, img.GetWidth() - m.x2, img.GetHeight() - m.y2);
    }
    if (op == LookOpOpaque)
        return img.GetAlphaKind() == IMAGE_OPAQUE;
    if (img.IsEmpty())
        return 1;
    switch (op) {
    case LookOpBodyOpaque:
        return BodyOpaque(img);
    case LookOpPaint:
    case LookOpPaintEdge:
        PaintImageLook(w, r, img, op == LookOpPaintEdge);
        return 1;
    }
    return Value();
}

void PaintStretchedImagePart(Draw& w, int x, int y, int cx, int cy, const Image& img, const Rect& src)
{
    if (cx <= 0 || cy <= 0)
        return;
    ChImageMaker whole(Size(cx, cy), src, img);
    Rect piece(x, y, x + cx, y + cy);
    Rect made = MadePart(w, piece);
    if (made == piece)
        w.PutImage(x, y, MakeCachedImage(whole));
    else if (!made.IsEmpty())
        w.PutImage(made.left, made.top, MakeCachedImage(StretchedPartMaker(whole, made - piece.TopLeft())));
}

void PaintStretchedImagePart(Draw& w, const Rect& r, const Image& img, const Rect& src)
{
    PaintStretchedImagePart(w, r.left, r.top, r.GetWidth(), r.GetHeight(), img, src);
}

int ClassifyImageArea(const Image& img, const Rect& a)
{
    if (IsNull(a.left))
        return 0;
    // An area without pixels inside the image repeats its (no) rows and columns alike.
    Rect c = a & Rect(Point(0, 0), img.GetSize());
    if (c.IsEmpty())
        return 3;
    int kind = 0;
    size_t rowBytes = size_t(c.GetWidth()) * sizeof(Pixel);
    const Pixel* first = img[c.top] + c.left;
    int y = c.top + 1;
    while (y < c.bottom && memcmp(img[y] + c.left, first, rowBytes) == 0)
        y++;
    if (y >= c.bottom)
        kind |= 1;
    int x = c.left + 1;
    while (x < c.right && ImageColumnsEqual(img, c.left, x, c.top, c.GetHeight()))
        x++;
    if (x >= c.right)
        kind |= 2;
    return kind;
}

bool ImageColumnsEqual(const Image& img, int x1, int x2, int y, int count)
{
    Size sz = img.GetSize();
    if (x1 < 0 || x1 >= sz.cx || x2 < 0 || x2 >= sz.cx || y < 0 || count < 0 || count > sz.cy - y)
        return false;
    for (int i = 0; i < count; i++) {
        const Pixel* row = img[y + i];
        if (row[x1] != row[x2])
            return false;
    }
    return true;
}

bool ImageColumnsEqual(const Image& img, int x1, int x2)
{
    return ImageColumnsEqual(img, x1, x2, 0, img.GetHeight());
}

}
