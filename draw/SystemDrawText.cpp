// SystemDraw's text output: one ExtTextOutW per run, in the font handle of the realized font at the
// angle, with the baseline one ascent below the run's top-left corner in the rotated frame. GDI under
// Wine gets only glyphs that can show: it renders a glyph whole before clipping it, its path fill
// divides by zero for glyphs placed near 4.4 x 10^8 pixels away (scaled recorded drawings ask for
// such places easily), and its glyph renderer reads outside the bitmap of a glyph it describes with
// a black box of negative size.
#include "SystemDraw.h"

#include "FarTextRun.h"
#include "FontHandle.h"
#include "GdiInternal.h"
#include "FontMetrics.h"

#include "foundation/NumericHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace Jov {

namespace {

// Longer runs go out in pieces of this length: GDI's text calls have limited the count they take.
const int MAX_RUN = 30000;
// Wine renders a glyph as a bitmap of its whole size before clipping it, in time growing with the
// square of the size (4 ms at 2048 pixels, a second or more at 32767): larger glyphs go out as their
// outlines, filled (TextOutlineFill.cpp).
const int LARGE_GLYPH = 2048;
// A run whose glyphs all lie within this distance of the stretch of the baseline where glyphs can
// show goes out as given, so that ordinary text never sees a glyph left out or moved.
const int64 TEXT_REACH = 1 << 20;

// What goes to GDI: the caller's characters and advances, or copies that leave out what cannot show.
struct GdiRun {
    const wchar*  text;
    const int*    dx;
    int           n;
    int64         start;    // the offset of the first glyph along the baseline from the run's corner
    Vector<wchar> ownText;
    Vector<int>   ownDx;

    void Own(Vector<wchar>&& t, Vector<int>&& d)
    {
        ownText = std::move(t);
        ownDx = std::move(d);
        text = ownText.Begin();
        dx = ownDx.Begin();
        n = ownText.GetCount();
    }
};

// The advances with which ExtTextOutW places the run's glyphs when it is given none.
Vector<int> GdiAdvances(HDC hdc, const wchar* text, int n)
{
    Vector<int> extents, dx;
    extents.Resize(n);
    dx.Resize(n);
    SIZE size;
    if (!GetTextExtentExPointW(hdc, text, n, 0, nullptr, extents.Begin(), &size))
        return Vector<int>();
    for (int i = 0; i < n; i++)
        dx[i] = extents[i] - (i ? extents[i - 1] : 0);
    return dx;
}

// The run cut to the glyphs whose offsets lie in [lo, hi], each at its own offset. An underline or a
// strike-out runs from the first glyph's place to the run's end: with them the first glyph stays, and
// both places move in to at most TEXT_REACH beyond the stretch, where nothing of the glyph shows and
// the line still crosses the box as before. False when nothing is left.
bool KeepGlyphsThatCanShow(HDC hdc, GdiRun& run, double lo, double hi, bool lines)
{
    Vector<int> advances;
    if (!run.dx) {
        advances = GdiAdvances(hdc, run.text, run.n);
        if (advances.IsEmpty())
            return false;
    }
    const int* dx = run.dx ? run.dx : advances.Begin();
    int64 low = int64(std::floor(lo)) - TEXT_REACH, high = int64(std::ceil(hi)) + TEXT_REACH;
    Vector<wchar> text;
    Vector<int64> places;
    int64 at = 0;
    for (int i = 0; i < run.n; at += dx[i++])
        if ((at >= lo && at <= hi) || (i == 0 && lines)) {
            text.Add(run.text[i]);
            places.Add(std::clamp(at, low, high));
        }
    if (text.IsEmpty())
        return false;
    places.Add(std::clamp(at, low, high));
    Vector<int> kept;
    kept.Resize(text.GetCount());
    for (int k = 0; k < text.GetCount(); k++)
        kept[k] = int(places[k + 1] - places[k]);
    run.start = places[0];
    run.Own(std::move(text), std::move(kept));
    return true;
}

// Whether GDI describes the glyph with a black box of negative size: Wine does so for a few small
// marks (Hebrew points, low macrons and breves of the DejaVu faces at 1 to 14 pixels) and then reads
// outside their bitmaps. Such a glyph has no pixel to show. The answers are kept per font (its face and
// height as realized), angle and character in a direct-mapped cache, as text is drawn on every paint.
struct BlankGlyphSlot {
    Font  font;
    int   angle;
    wchar ch;
    bool  known;
    bool  blank;
};

const int BLANK_GLYPH_SLOTS = 4093;

bool IsBlankGlyph(HDC hdc, Font font, int angle, wchar ch)
{
    // A half of a surrogate pair is no glyph of its own.
    if (ch >= 0xD800 && ch < 0xE000)
        return false;
    static BlankGlyphSlot slots[BLANK_GLYPH_SLOTS];
    BlankGlyphSlot& s = slots[(GlyphHash(font, ch) ^ unsigned(angle) * 0x9E3779B1u) % BLANK_GLYPH_SLOTS];
    if (s.known && s.ch == ch && s.angle == angle && s.font == font)
        return s.blank;
    GLYPHMETRICS gm;
    const MAT2 identity = { { 0, 1 }, { 0, 0 }, { 0, 0 }, { 0, 1 } };
    bool blank = GetGlyphOutlineW(hdc, ch, GGO_METRICS, &gm, 0, nullptr, &identity) != GDI_ERROR &&
                 (int(gm.gmBlackBoxX) < 0 || int(gm.gmBlackBoxY) < 0);
    s = BlankGlyphSlot{ font, angle, ch, true, blank };
    return blank;
}

// Blank glyphs go to GDI as spaces at their own advances.
void BlankUndrawableGlyphs(HDC hdc, Font font, int angle, GdiRun& run)
{
    int i = 0;
    while (i < run.n && !IsBlankGlyph(hdc, font, angle, run.text[i]))
        i++;
    if (i == run.n)
        return;
    Vector<int> dx;
    if (!run.dx && (dx = GdiAdvances(hdc, run.text, run.n)).IsEmpty())
        return;
    Vector<wchar> text;
    for (int k = 0; k < run.n; k++) {
        text.Add(k >= i && IsBlankGlyph(hdc, font, angle, run.text[k]) ? wchar(' ') : run.text[k]);
        if (run.dx)
            dx.Add(run.dx[k]);
    }
    run.Own(std::move(text), std::move(dx));
}

// Each piece starts where the one before it ends, a place kept in 64 bits: a piece that starts beyond
// the int range goes out from its first glyph inside it.
void EmitPieces(Draw& w, int x, int y, int angle, const wchar* text, Font font, Color ink, int n, const int* dx)
{
    Vector<int> advances;
    Vector<wchar> keptText;
    Vector<int> keptDx;
    for (int64 at = x; n > 0; ) {
        int piece = std::min(n, MAX_RUN);
        const int* pieceDx = dx;
        if (!dx) {
            advances.Resize(piece);
            for (int i = 0; i < piece; i++)
                advances[i] = font.CharWidth(text[i]);
            pieceDx = advances.Begin();
        }
        int start;
        if (at >= INT_MIN && at <= INT_MAX)
            w.EmitText(int(at), y, angle, text, font, ink, piece, dx);
        else if (RunFromInsideIntRange(at, text, pieceDx, piece, font.flags & (Font::UNDERLINE | Font::STRIKEOUT),
                                       start, keptText, keptDx))
            w.EmitText(start, y, angle, keptText.Begin(), font, ink, keptText.GetCount(), keptDx.Begin());
        for (int i = 0; i < piece; i++)
            at += pieceDx[i];
        text += piece;
        if (dx)
            dx += piece;
        n -= piece;
    }
}

}

void SystemDraw::EmitText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n,
                          const int* dx)
{
    if (n <= 0 || IsNull(ink))
        return;
    RealizeFont(font);
    // The standard height stands for the standard font's height of the moment: the handle and what is
    // known of the glyphs are kept for the height it gives now, or a change of the standard font would
    // find the answers for the old one.
    font.height = int16_t(font.PixelHeight());
    if (n > MAX_RUN) {
        EmitPieces(*this, x, y, angle, text, font, ink, n, dx);
        return;
    }
    Point at = ToGdi(Point(x, y));
    x = at.x;
    y = at.y;
    // A glyph's ink reaches at most the widest advance and a cell's overhang from its cell corner, in
    // any direction; the corners lie along the baseline at the running sums of the advances, or
    // without advances at most n of the widest from the first.
    Rect box;
    const FontMetrics& m = font.Metrics();
    double sin = 0, cos = 1, lo, hi;
    if (angle)
        TenthDegreeSinCos(angle, sin, cos);
    if (!GetPaintableBox(hdc_, box) ||
        !TextReachAlong(box, x, y, cos, sin, std::abs(m.maxWidth) + 2 * int64(std::abs(m.cellHeight)) + 2, lo, hi))
        return;
    int64 least = 0, most = int64(n) * std::abs(m.maxWidth);
    if (dx) {
        most = 0;
        int64 at = 0;
        for (int i = 0; i < n; i++) {
            at += dx[i];
            least = std::min(least, at);
            most = std::max(most, at);
        }
    }
    if (most < lo || least > hi)
        return;
    COLORREF color = ToDeviceColor(ink);
    if (color != text_color_) {
        SetTextColor(hdc_, color);
        text_color_ = color;
    }
    HGDIOBJ old = SelectObject(hdc_, GetFontHandle(font, angle));
    GdiRun run{ text, dx, n, 0, {}, {} };
    if ((least < lo - TEXT_REACH || most > hi + TEXT_REACH) &&
        !KeepGlyphsThatCanShow(hdc_, run, lo, hi, font.flags & (Font::UNDERLINE | Font::STRIKEOUT))) {
        SelectObject(hdc_, old);
        return;
    }
    int ascent = font.Ascent();
    x = int(x + RoundToInt64(run.start * cos + ascent * sin));
    y = int(y + RoundToInt64(ascent * cos - run.start * sin));
    if (std::max(std::abs(m.cellHeight), std::abs(int(font.width))) <= LARGE_GLYPH) {
        BlankUndrawableGlyphs(hdc_, font, angle, run);
        GetGdiCalls().extTextOut(hdc_, x, y, 0, nullptr, run.text, UINT(run.n), run.dx);
    }
    else {
        SelectBrushColor(ink);
        int fillMode = SetPolyFillMode(hdc_, WINDING);
        FillTextOutlines(hdc_, x, y, run.text, run.n, run.dx);
        SetPolyFillMode(hdc_, fillMode);
    }
    SelectObject(hdc_, old);
}

}
