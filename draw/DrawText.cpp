// The text core of Draw: the text is cut into runs of characters the realised font has, each run one
// EmitText; a character the font lacks is drawn alone, from a fallback face, composed from a letter
// and an accent, or as a white square. Rotated text goes out one character per call, each placed
// along the rotated baseline.
#include "DrawInterface.h"

#include "FarTextRun.h"
#include "FontMetrics.h"
#include "GlyphCompose.h"

#include "foundation/Charset8.h"
#include "foundation/Utf8.h"

#include <climits>
#include <cmath>

namespace Jov {

namespace {

const double PI = 3.14159265358979323846;
const wchar WHITE_SQUARE = 0x25A1;
const int   REPLACEMENT_FACE = 2;

// Places points given in the text's own axes (u along the baseline, v down from it) on the target.
class TextPlacement {
public:
    TextPlacement(int x, int y, int angle) : x_(x), y_(y), angle_(angle), sin_(0), cos_(1)
    {
        if (angle)
            TenthDegreeSinCos(angle, sin_, cos_);
    }

    // The pen advance is kept in 64 bits: advances given by a recorded drawing may add up beyond the
    // int range. A point outside the range is none of the target's, and nothing placed there can show:
    // false. Rotated coordinates are computed in doubles and truncated toward zero.
    bool At(int64 u, int v, Point& p) const
    {
        if (angle_ == 0)
            return Put(x_ + u, int64(y_) + v, p);
        double x = x_ + u * cos_ + v * sin_, y = y_ - u * sin_ + v * cos_;
        return std::abs(x) < 4e18 && std::abs(y) < 4e18 && Put(int64(x), int64(y), p);
    }

    // The place along the unturned baseline.
    int64 Along(int64 u) const { return x_ + u; }

private:
    int    x_, y_, angle_;
    double sin_, cos_;

    static bool Put(int64 x, int64 y, Point& p)
    {
        if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
            return false;
        p = Point(int(x), int(y));
        return true;
    }
};

// A run whose first glyph lies outside the int range goes out from its first glyph inside it.
void EmitFarRun(Draw& w, int64 start, int y, const wchar* text, Font font, Color ink, int n, const int* dx)
{
    Vector<int> advances;
    if (!dx) {
        for (int i = 0; i < n; i++)
            advances.Add(GetGlyphMetrics(font, text[i]).advance);
        dx = advances.Begin();
    }
    int x;
    Vector<wchar> keptText;
    Vector<int> keptDx;
    if (RunFromInsideIntRange(start, text, dx, n, font.flags & (Font::UNDERLINE | Font::STRIKEOUT), x, keptText,
                              keptDx))
        w.EmitText(x, y, 0, keptText.Begin(), font, ink, keptText.GetCount(), keptDx.Begin());
}

}

void TenthDegreeSinCos(int angle, double& sin, double& cos)
{
    static const struct { int angle; double sin, cos; } exact[] = {
        { 0, 0, 1 }, { 900, 1, 0 }, { 1800, 0, -1 }, { 2700, -1, 0 },
    };
    int a = angle % 3600;
    for (const auto& e : exact)
        if (a == e.angle) {
            sin = e.sin;
            cos = e.cos;
            return;
        }
    double radians = a * PI / 1800;
    sin = std::sin(radians);
    cos = std::cos(radians);
}

void Draw::PutText(int x, int y, int angle, const wchar* text, Font font, Color ink, int n, const int* dx)
{
    if (IsNull(ink) || !text)
        return;
    if (n < 0)
        n = WideLength(text);
    RealizeFont(font);
    TextPlacement place(x, y, angle);
    int64 pos = 0;
    Point p;
    for (int i = 0; i < n; ) {
        int ch = text[i];
        GlyphMetrics gm = GetGlyphMetrics(font, ch);
        if (gm.advance != GLYPH_MARKER && angle == 0) {
            int start = i;
            int64 width = 0;
            do {
                width += dx ? dx[i] : gm.advance;
                if (++i < n)
                    gm = GetGlyphMetrics(font, text[i]);
            } while (i < n && gm.advance != GLYPH_MARKER);
            const int* runDx = dx ? dx + start : nullptr;
            if (place.At(pos, 0, p))
                EmitText(p.x, p.y, 0, text + start, font, ink, i - start, runDx);
            else
                EmitFarRun(*this, place.Along(pos), y, text + start, font, ink, i - start, runDx);
            pos += width;
            continue;
        }
        int advance = gm.advance;
        GlyphComposition composition;
        if (gm.advance != GLYPH_MARKER) {
            if (place.At(pos, 0, p))
                EmitText(p.x, p.y, angle, text + i, font, ink, 1, nullptr);
        }
        else if (gm.IsFallback()) {
            Font fallback = font;
            fallback.face = word(gm.leftBearing);
            fallback.height = gm.rightBearing;
            // Moved down so that both baselines agree.
            if (place.At(pos, font.Ascent() - fallback.Ascent(), p))
                EmitText(p.x, p.y, angle, text + i, fallback, ink, 1, nullptr);
            ReplacementGlyphMetrics(gm, font, ch);
            advance = gm.advance;
        }
        else if (gm.IsComposed() && ComposeGlyph(font, ch, composition)) {
            wchar base = wchar(composition.baseLetter);
            wchar accent = wchar(composition.accent);
            if (place.At(pos, 0, p))
                EmitText(p.x, p.y, angle, &base, font, ink, 1, nullptr);
            if (place.At(pos + composition.dx, composition.dy, p))
                EmitText(p.x, p.y, angle, &accent, composition.accentFont, ink, 1, nullptr);
            ReplacementGlyphMetrics(gm, font, ch);
            advance = gm.advance;
        }
        else {
            Font replacement(REPLACEMENT_FACE, 0, font.PixelHeight(), 0);
            wchar shown = replacement.HasGlyph(WHITE_SQUARE) ? WHITE_SQUARE : wchar(' ');
            if (place.At(pos, 0, p))
                EmitText(p.x, p.y, angle, &shown, replacement, ink, 1, nullptr);
            advance = replacement.CharWidth(shown);
        }
        pos += dx ? dx[i] : advance;
        i++;
    }
}

void Draw::PutText(int x, int y, const wchar* text, Font font, Color ink, int n, const int* dx)
{
    PutText(x, y, 0, text, font, ink, n, dx);
}

void Draw::PutText(int x, int y, const WString& text, Font font, Color ink, const int* dx)
{
    PutText(x, y, 0, text.Begin(), font, ink, text.GetLength(), dx);
}

void Draw::PutText(int x, int y, int angle, const WString& text, Font font, Color ink, const int* dx)
{
    PutText(x, y, angle, text.Begin(), font, ink, text.GetLength(), dx);
}

void Draw::PutText(int x, int y, const char* text, Font font, Color ink, int n, const int* dx)
{
    PutText(x, y, 0, text, 0, font, ink, n, dx);
}

void Draw::PutText(int x, int y, const char* text, byte charset, Font font, Color ink, int n, const int* dx)
{
    PutText(x, y, 0, text, charset, font, ink, n, dx);
}

void Draw::PutText(int x, int y, int angle, const char* text, Font font, Color ink, int n, const int* dx)
{
    PutText(x, y, angle, text, 0, font, ink, n, dx);
}

void Draw::PutText(int x, int y, int angle, const char* text, byte charset, Font font, Color ink, int n,
                   const int* dx)
{
    if (IsNull(ink) || !text)
        return;
    WString wide = ToUnicodeForFont(text, n, charset, font.face);
    PutText(x, y, angle, wide.Begin(), font, ink, wide.GetLength(), dx);
}

void Draw::PutText(int x, int y, const String& text, Font font, Color ink, const int* dx)
{
    PutText(x, y, 0, text.Begin(), 0, font, ink, text.GetLength(), dx);
}

void Draw::PutText(int x, int y, int angle, const String& text, Font font, Color ink, const int* dx)
{
    PutText(x, y, angle, text.Begin(), 0, font, ink, text.GetLength(), dx);
}

}
