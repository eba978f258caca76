// Image operations and filters on a 1024 x 1024 picture against plain per-pixel loops doing the same
// arithmetic over std::vector rows: Rotate, Magnify, Contrast, EtchedImage and Sharpen.
#include "Bench.h"
#include "BenchImages.h"

#include "draw/DrawInterface.h"
#include "draw/ImageColorOps.h"
#include "draw/ImageFilter.h"
#include "draw/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Jov;
using namespace JovBench;

namespace {

const int SIDE = 1024;

// Pixels lie row by row, so (x, y) is at y * cx + x. At does no range check; callers that may step
// outside the picture go through Clamped.
struct Plain {
    int                cx, cy;
    std::vector<Pixel> p;

    Plain(int cx, int cy) : cx(cx), cy(cy), p(size_t(cx) * cy) {}
    // Delegating first gives p its full size, which the copy then uses as its length.
    explicit Plain(const Image& img) : Plain(img.GetWidth(), img.GetHeight())
    {
        std::copy(img.Pixels(), img.Pixels() + p.size(), p.begin());
    }
    Pixel&       At(int x, int y)       { return p[size_t(y) * cx + x]; }
    const Pixel& At(int x, int y) const { return p[size_t(y) * cx + x]; }
    // Edges repeat their outermost pixel.
    const Pixel& Clamped(int x, int y) const
    {
        return At(std::min(std::max(x, 0), cx - 1), std::min(std::max(y, 0), cy - 1));
    }
};

// Undoes the multiplication by alpha. Alpha 0 returns early because it would divide by zero, and
// the minimum keeps a channel larger than its alpha from wrapping in the byte.
Pixel Straight(Pixel p)
{
    if (p.a == 0)
        return ZeroPixel();
    auto c = [&](int v) { return byte(std::min(255, v * 255 / p.a)); };
    return Pixel{ c(p.b), c(p.g), c(p.r), p.a };
}

// Division truncates, so a trip through Straight can lose a step: 64 at alpha 128 becomes 127,
// then 63.
Pixel Multiplied(Pixel p)
{
    return Pixel{ byte(p.b * p.a / 255), byte(p.g * p.a / 255), byte(p.r * p.a / 255), p.a };
}

int Saturate(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// The angle is in tenths of a degree. Two neighbouring corners give the half extents, since the
// opposite two mirror them: 1024 x 1024 at 300 gives 699 each way, a target of 1398 x 1398.
Plain PlainRotate(const Plain& s, int angle)
{
    double sn, cs;
    TenthDegreeSinCos(-angle, sn, cs);
    double hx = s.cx / 2.0, hy = s.cy / 2.0;
    int hw = int(std::max(std::fabs(-hx * cs - hy * sn), std::fabs(hx * cs - hy * sn)));
    int hh = int(std::max(std::fabs(-hy * cs + hx * sn), std::fabs(-hy * cs - hx * sn)));
    Plain t(2 * hw, 2 * hh);
    // The box used the opposite angle; the loop goes from target to source, so sine and cosine are
    // taken again.
    TenthDegreeSinCos(angle, sn, cs);
    int S = int(sn * 128), C = int(cs * 128);
    for (int y = 0; y < t.cy; y++)
        for (int j = 0; j < t.cx; j++) {
            // Source coordinates are in 1/256 pixel: 128 * cx is the centre, and 2 * C brings the
            // 1/128 cosine to that scale. Target pixels that map outside the source keep their
            // initial value.
            int v = 128 * s.cx + 2 * C * (j - hw) + 2 * S * (y - hh);
            int u = 128 * s.cy - 2 * S * (j - hw) + 2 * C * (y - hh);
            if (v >= 0 && u >= 0 && (v >> 8) < s.cx && (u >> 8) < s.cy)
                t.At(j, y) = s.At(v >> 8, u >> 8);
        }
    return t;
}

Plain PlainMagnify(const Plain& s, int nx, int ny)
{
    Plain t(s.cx * nx, s.cy * ny);
    // Integer division repeats each source pixel: with nx = 2, columns 6 and 7 both read column 3.
    // Both factors must be above zero.
    for (int y = 0; y < t.cy; y++)
        for (int x = 0; x < t.cx; x++)
            t.At(x, y) = s.At(x / nx, y / ny);
    return t;
}

Plain PlainContrast(const Plain& s, int k)
{
    Plain t(s.cx, s.cy);
    for (size_t i = 0; i < s.p.size(); i++) {
        Pixel q = Straight(s.p[i]);
        // Distance from mid-grey 128 is scaled by k / 256, so 256 changes nothing. With k = 300,
        // 200 becomes 212, and 255 reaches 276 and is held at 255.
        auto c = [k](int v) { return byte(Saturate(((k * (v - 128)) >> 8) + 128)); };
        t.p[i] = Multiplied(Pixel{ c(q.b), c(q.g), c(q.r), q.a });
    }
    return t;
}

Plain PlainEtch(const Plain& s)
{
    Plain straight(s.cx, s.cy), t(s.cx, s.cy);
    for (size_t i = 0; i < s.p.size(); i++)
        straight.p[i] = Straight(s.p[i]);
    auto dark = [](Pixel p) { return p.b + p.g + p.r < 500 && p.a > 128; };
    for (int y = 0; y < s.cy; y++)
        for (int x = 0; x < s.cx; x++) {
            // On the top and left edges the upper-left neighbour is clamped into the picture; at
            // (0, 0) it is the pixel itself.
            Pixel c = straight.At(x, y), tl = straight.Clamped(x - 1, y - 1);
            // A dark pixel turns grey; one that isn't dark but has a dark upper-left neighbour
            // turns white, which puts the highlight one pixel down and right.
            Pixel r = dark(c) ? Pixel{ 128, 128, 128, c.a } : dark(tl) ? Pixel{ 255, 255, 255, tl.a } : ZeroPixel();
            t.At(x, y) = Multiplied(r);
        }
    return t;
}

Plain PlainSharpen(const Plain& s, int k)
{
    Plain t(s.cx, s.cy);
    for (int y = 0; y < s.cy; y++)
        for (int x = 0; x < s.cx; x++) {
            const byte* n[3][3];
            for (int dy = 0; dy < 3; dy++)
                for (int dx = 0; dx < 3; dx++)
                    n[dy][dx] = reinterpret_cast<const byte*>(&s.Clamped(x + dx - 1, y + dy - 1));
            byte out[4];
            for (int c = 0; c < 4; c++) {
                // The weights add up to 64, so a flat area stays as it was. With k = 200, a centre
                // of 100 among neighbours of 90 gives 1766400 >> 14 = 107.
                int sum = 7 * (n[0][0][c] + n[0][2][c] + n[2][0][c] + n[2][2][c]) +
                          9 * (n[0][1][c] + n[1][0][c] + n[1][2][c] + n[2][1][c]);
                out[c] = byte(Saturate((64 * (256 + k) * n[1][1][c] - k * sum) >> 14));
            }
            t.At(x, y) = Pixel{ out[0], out[1], out[2], out[3] };
        }
    return t;
}

}

namespace {

// One operation against its plain loop, in turns; both must give a picture. Each run writes a new
// picture of several megabytes, whose fresh pages cost what the machine's other work decides: five
// runs a side at least.
template <class F, class G>
void Row(const char* operation, F ours, G plain)
{
    // Both results are destroyed inside the timed calls, so freeing the picture counts on either
    // side.
    Size size, plainSize;
    Timing t = NsPerOpPair(1, [&] { size = ours().GetSize(); }, [&] {
        Plain p = plain();
        plainSize = Size(p.cx, p.cy);
    }, 5);
    RequireWork(size.cx > 0 && size.cy > 0 && plainSize.cx > 0 && plainSize.cy > 0, operation);
    Report(operation, t.ns, "plain loop", t.baselineNs);
}

}

JOV_BENCH(image_ops)
{
    Note("per 1024 x 1024 image");
    Image img = PhotoImage(SIDE, SIDE, true);
    Plain plain(img);
    Row("Rotate by 30 degrees", [&] { return Rotate(img, 300); }, [&] { return PlainRotate(plain, 300); });
    Row("Magnify 2 x 2", [&] { return Magnify(img, 2, 2); }, [&] { return PlainMagnify(plain, 2, 2); });
    Row("Contrast 300", [&] { return Contrast(img, 300); }, [&] { return PlainContrast(plain, 300); });
    Row("EtchedImage", [&] { return EtchedImage(img); }, [&] { return PlainEtch(plain); });
    Row("Sharpen 200", [&] { return Sharpen(img, 200); }, [&] { return PlainSharpen(plain, 200); });
}
