// The image forms of Draw's public layer and the banded image strips of large renderings.
#include "DrawInterface.h"

namespace Jov {

namespace {

const int STRIP_COLUMNS = 2000;
// A shorter run stays marked and goes out with the image: 15 white columns between two figures
// don't split the strip, 16 do.
const int MIN_WHITE_RUN = 16;

Rect WholeImage(const Image& img)
{
    return Rect(Point(0, 0), img.GetSize());
}

bool IsOpaqueWhite(Pixel p)
{
    return p.b == 255 && p.g == 255 && p.r == 255 && p.a == 255;
}

// Clears the marks of the runs of at least MIN_WHITE_RUN columns in which every pixel is opaque
// white, and fills those runs with white instead.
void FillWhiteRuns(Draw& w, int x, int y, const Image& img, Vector<byte>& marks)
{
    Size sz = img.GetSize();
    // Every column starts as white and one other pixel in any row clears it, so a column survives
    // only when its full height is opaque white.
    Vector<byte> white;
    white.Resize(sz.cx, 1);
    for (int row = 0; row < sz.cy; row++) {
        const Pixel* p = img[row];
        for (int col = 0; col < sz.cx; col++)
            if (!IsOpaqueWhite(p[col]))
                white[col] = 0;
    }
    for (int col = 0; col < sz.cx; ) {
        if (!white[col]) {
            col++;
            continue;
        }
        int end = col;
        while (end < sz.cx && white[end])
            end++;
        // Columns 10 to 29, for instance, give a fill 20 wide at x + 10, and the cleared marks
        // keep PutImageBand from drawing them again.
        if (end - col >= MIN_WHITE_RUN) {
            w.FillRect(x + col, y, end - col, sz.cy, White());
            for (int i = col; i < end; i++)
                marks[i] = 0;
        }
        col = end;
    }
}

}

void Draw::PutImage(int x, int y, const Image& img)
{
    Size sz = img.GetSize();
    EmitImage(x, y, sz.cx, sz.cy, img, WholeImage(img), Null);
}

// The early return is needed because EmitImage takes a Null colour to mean the image itself:
// passed on, it would draw the full picture instead of nothing. The other colour forms return for
// the same reason.
void Draw::PutImage(int x, int y, const Image& img, Color color)
{
    if (IsNull(color))
        return;
    Size sz = img.GetSize();
    EmitImage(x, y, sz.cx, sz.cy, img, WholeImage(img), color);
}

void Draw::PutImage(int x, int y, const Image& img, const Rect& src)
{
    EmitImage(x, y, src.GetWidth(), src.GetHeight(), img, src, Null);
}

void Draw::PutImage(int x, int y, const Image& img, const Rect& src, Color color)
{
    if (IsNull(color))
        return;
    EmitImage(x, y, src.GetWidth(), src.GetHeight(), img, src, color);
}

void Draw::PutImage(int x, int y, int cx, int cy, const Image& img)
{
    EmitImage(x, y, cx, cy, img, WholeImage(img), Null);
}

void Draw::PutImage(int x, int y, int cx, int cy, const Image& img, Color color)
{
    if (IsNull(color))
        return;
    EmitImage(x, y, cx, cy, img, WholeImage(img), color);
}

void Draw::PutImage(int x, int y, int cx, int cy, const Image& img, const Rect& src)
{
    EmitImage(x, y, cx, cy, img, src, Null);
}

void Draw::PutImage(int x, int y, int cx, int cy, const Image& img, const Rect& src, Color color)
{
    if (IsNull(color))
        return;
    EmitImage(x, y, cx, cy, img, src, color);
}

void Draw::PutImage(const Rect& r, const Image& img)
{
    PutImage(r.left, r.top, r.GetWidth(), r.GetHeight(), img);
}

void Draw::PutImage(const Rect& r, const Image& img, Color color)
{
    PutImage(r.left, r.top, r.GetWidth(), r.GetHeight(), img, color);
}

void Draw::PutImage(const Rect& r, const Image& img, const Rect& src)
{
    PutImage(r.left, r.top, r.GetWidth(), r.GetHeight(), img, src);
}

void Draw::PutImage(const Rect& r, const Image& img, const Rect& src, Color color)
{
    PutImage(r.left, r.top, r.GetWidth(), r.GetHeight(), img, src, color);
}

void PutImageBand(Draw& w, int x, int y, const Image& img, int)
{
    Size sz = img.GetSize();
    Vector<byte> marks;
    // With all marks set, a target that isn't measured in dots gets the full image, cut only by
    // the strip width.
    marks.Resize(sz.cx, 1);
    if (w.IsDotTarget())
        FillWhiteRuns(w, x, y, img, marks);
    for (int col = 0; col < sz.cx; ) {
        if (!marks[col]) {
            col++;
            continue;
        }
        int end = col;
        // A strip ends at the image's edge, at a cleared mark or at the column limit: 4500 marked
        // columns go out as 0 to 2000, 2000 to 4000 and 4000 to 4500. Since col is marked here,
        // each strip has at least one column and the loop advances.
        while (end < sz.cx && marks[end] && end - col < STRIP_COLUMNS)
            end++;
        // The target offset and the source's left side are both col, so strips meet without gap or
        // overlap and aren't scaled.
        w.PutImage(x + col, y, img, Rect(col, 0, end, sz.cy));
        col = end;
    }
}

}
