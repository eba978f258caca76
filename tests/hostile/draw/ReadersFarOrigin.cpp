// The far-origin reader of the drawing targets: each input names a primitive (with an opaque, alpha or
// mask image for the image forms), a target, an origin and a place on the device, mostly near an end of
// the int range, and for lines, polylines, polygons, ellipses and arcs how far their far-reaching form
// reaches, past the range GDI takes. The shape is painted through the origin and shifted back into the
// ordinary range (a far-reaching form: its exact cut), on an image target, the portable image target, a
// back buffer and a recording replayed into an image target: both paints must show the same pixels
// (those of a far-reaching ellipse or arc within a pixel), and neither may end the process or keep it
// busy.
#include "FarOrigin.h"
#include "ReadersDrawInternal.h"

#include <climits>
#include <initializer_list>
#include <iterator>

namespace JovHostile {

using namespace Jov;

namespace {

// The input: the primitive, the image kind and the target (one byte each), the origin and the place
// (little-endian 32-bit x and y each), the shape's width and height (16-bit, taken modulo 301 so
// that the shape's pixels stay few), and the far-reaching form's reach (0, or 2 to the power of the
// byte less 1, taken modulo 32) and direction (one byte each).
const int INPUT_LENGTH = 3 + 16 + 4 + 2;
const int MAX_SIDE = 300;

int Int32At(const byte* p)
{
    return int(dword(p[0]) | dword(p[1]) << 8 | dword(p[2]) << 16 | dword(p[3]) << 24);
}

void AddInt32(String& s, int v)
{
    for (int i = 0; i < 4; i++)
        s += char(dword(v) >> (8 * i));
}

bool Decode(const String& input, FarCase& c, int& target)
{
    if (input.GetLength() != INPUT_LENGTH)
        return false;
    const byte* p = reinterpret_cast<const byte*>(input.Begin());
    c.primitive = p[0] % FAR_PRIMITIVE_COUNT;
    c.imageKind = p[1] % FAR_IMAGE_KIND_COUNT;
    target = p[2] % FAR_TARGET_COUNT;
    c.origin = Point(Int32At(p + 3), Int32At(p + 7));
    c.place = Point(Int32At(p + 11), Int32At(p + 15));
    c.size = Size((p[19] | p[20] << 8) % (MAX_SIDE + 1), (p[21] | p[22] << 8) % (MAX_SIDE + 1));
    c.reach = p[23] % 32 ? 1 << (p[23] % 32 - 1) : 0;
    c.toward = p[24] % 4;
    return true;
}

String Encode(int primitive, int imageKind, int target, Point origin, Point place, Size size, int reachPower = 0,
              int toward = 0)
{
    String s;
    s += char(primitive);
    s += char(imageKind);
    s += char(target);
    for (int v : { origin.x, origin.y, place.x, place.y })
        AddInt32(s, v);
    for (int v : { size.cx, size.cy }) {
        s += char(v);
        s += char(v >> 8);
    }
    s += char(reachPower ? reachPower + 1 : 0);
    s += char(toward);
    return s;
}

}

void FarOriginSeeds(Vector<String>& seeds)
{
    // The origins of the campaigns that brought targets down, with the range's end inside a target, and
    // an ordinary origin with places past the range's end; every primitive on every target once.
    const struct {
        Point origin, place;
        Size  size;
    } spots[] = {
        { Point(0, -2147483488), Point(9, 32), Size(10, 272) },
        { Point(-2147483000, 0), Point(633, 0), Size(20, 10) },
        { Point(0, -2147483600), Point(-5, 40), Size(40, 150) },
        { Point(2147483600, -2147483600), Point(30, -10), Size(150, 30) },
        { Point(0, 1), Point(0, 2147483640), Size(300, 7) },
        { Point(0, 1), Point(0, 1), Size(300, 300) },
    };
    int k = 0;
    for (int primitive = 0; primitive < FAR_PRIMITIVE_COUNT; primitive++)
        for (int target = 0; target < FAR_TARGET_COUNT; target++, k++) {
            const auto& s = spots[k % std::size(spots)];
            seeds.Add(Encode(primitive, k % FAR_IMAGE_KIND_COUNT, target, s.origin, s.place, s.size));
        }
    // Far-reaching forms past GDI's range, through an ordinary origin and far ones, in each direction.
    const struct {
        Point origin, place;
        int   toward;
    } reaching[] = {
        { Point(0, 1), Point(9, 32), 0 },
        { Point(0, -2147483600), Point(40, 60), 2 },
        { Point(-2147483000, 0), Point(70, 10), 1 },
        { Point(2147483600, 0), Point(-5, 40), 3 },
    };
    for (int primitive = 0; primitive < FAR_PRIMITIVE_COUNT; primitive++)
        for (int i = 0; HasFarForm(primitive) && i < int(std::size(reaching)); i++, k++)
            seeds.Add(Encode(primitive, 0, k % FAR_TARGET_COUNT, reaching[i].origin, reaching[i].place, Size(30, 20),
                             23, reaching[i].toward));
}

bool RunFarOrigin(const String& input)
{
    FarCase c;
    int target;
    if (!Decode(input, c, target))
        return false;
    static Vector<FarRunner> runners;
    if (runners.IsEmpty())
        for (int t = 0; t < FAR_TARGET_COUNT; t++)
            runners.Add(RunnerFor(t));
    Image throughFar, reference;
    if (!PaintFarAndNear(runners[target], c, throughFar, reference))
        return false;
    if (!ShowsAsNear(c, throughFar, reference))
        HostileFail("a shape painted through a far origin shows other pixels than the same call shifted back or "
                    "its exact cut");
    return true;
}

}
