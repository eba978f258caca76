// Every primitive of Draw painted through an origin near an end of the int range, against the same call
// shifted back into the ordinary range: a target shows a shape by its place on the device, however far
// its origin lies, so both must show the same pixels. Lines, polylines, polygons, ellipses and arcs have
// far-reaching forms too, which pass the range GDI takes: they must show what their exact cut shows,
// the same form reaching just past the target. A wide line with no whole-dot points near the target has
// no such cut: its far-reaching form must lie within its pen's band. The far-origin reader and the
// drawing tests share the shapes, the images and the targets.
#pragma once

#include "draw/DrawInterface.h"

#include <functional>

namespace JovHostile {

enum FarPrimitive {
    FAR_RECT, FAR_FRAME, FAR_OUTLINE, FAR_LINE, FAR_WIDE_LINE, FAR_POLYLINE, FAR_POLYGON, FAR_ELLIPSE, FAR_ARC,
    FAR_TEXT, FAR_IMAGE, FAR_IMAGE_IN_COLOR, FAR_IMAGE_SCALED, FAR_IMAGE_PART, FAR_DATA, FAR_DRAWING,
    FAR_PRIMITIVE_COUNT
};

enum FarImageKind { FAR_OPAQUE, FAR_ALPHA, FAR_MASK, FAR_IMAGE_KIND_COUNT };

// The targets made here; a window's target needs a window, which the drawing tests make.
enum FarTarget { FAR_IMAGE_DRAW, FAR_IMAGE_ANY_DRAW, FAR_BACK_DRAW, FAR_REPLAYED, FAR_TARGET_COUNT };

// The target's name, for failures.
const char* FarTargetName(int target);

// The side of the targets: small, so that a case costs little, with room for shapes partly outside.
const int FAR_TARGET_CX = 96, FAR_TARGET_CY = 80;

struct FarCase {
    int          primitive;
    int          imageKind;   // for the image primitives
    Jov::Point   origin;      // the far origin, moved to with one MoveOrigin
    Jov::Point   place;       // the shape's top-left corner on the device
    Jov::Size    size;        // the shape's extent
    // Where the primitive has a far-reaching form and reach is positive, that form: a line running from
    // the place along its direction, a wide line running from it a dot aside from its direction,
    // a polyline whose last segment runs on, a polygon whose two edges from its first vertex run on, an
    // ellipse keeping its top side and growing to the sides and down (an arc of it from the ray through
    // its top right corner to the one through its bottom left), its far parts reach times the shape's
    // own steps away; then turned a quarter toward times clockwise about the place, so that it reaches
    // down, left, up or right.
    int          reach = 0;
    int          toward = 0;
};

// Whether the primitive has a far-reaching form.
bool HasFarForm(int primitive);

// The shape's top-left corner as the far call gives it: the place less the origin. False when that,
// or a corner the shape's call takes as a point or a rectangle, lies outside the int range, through
// the far origin or shifted back, where no call can give it.
bool FarCallPlace(const FarCase& c, Jov::Point& at);

// Paints the case's shape with its top-left corner at.
void PaintFarShape(Jov::Draw& w, const FarCase& c, Jov::Point at);

// Runs a paint on the runner's target, painted white first, and gives what it shows.
using FarRunner = std::function<Jov::Image(const std::function<void(Jov::Draw&)>&)>;
FarRunner RunnerFor(int target, Jov::Size size = Jov::Size(FAR_TARGET_CX, FAR_TARGET_CY));

// What the runner's target shows of the case drawn through its far origin, and near: the same call
// shifted back, or for a far-reaching form its exact cut, the same form with the least reach whose
// far parts (and for an ellipse, the curve across the target, within a 64th of a pixel) show as the
// case's do. False when the far call cannot be given, when a far-reaching form has no exact cut
// within GDI's range, or when either call shows other pixels when painted again: Wine fills a narrow
// ellipse reaching far past the target's edge so (10 x 272 from row 32 of 80), and then there is
// nothing to compare with.
bool PaintFarAndNear(const FarRunner& run, const FarCase& c, Jov::Image& throughFar, Jov::Image& reference);

// Whether the far paint shows what the near one does: the same pixels, or for the far-reaching form of
// an ellipse or an arc the same within a pixel, for its chords and its exact cut's lie within half a
// pixel of the curve; for that of a wide line, what lies within its pen's band.
bool ShowsAsNear(const FarCase& c, const Jov::Image& throughFar, const Jov::Image& reference);

// Where a wide pen stroking the polyline, given on the device, paints other than it should on an image
// painted white before: a pixel whose centre lies within width / 2 - 1.5 of the polyline left white,
// or one farther than width / 2 + 1.5 painted, as text; empty when there is none. The margins hold
// GDI's rounding of the pen's edges and the half dot a cut to whole dots may move the polyline.
Jov::String PenBandFault(const Jov::Image& img, const Jov::Point64* vertices, int count, int width);

// Whether two images of one size show the same pixels.
bool SamePixels(const Jov::Image& a, const Jov::Image& b);
// Whether every pixel of each image has its colour at the same place or next to it (diagonally too)
// in the other, or lies next to the edge: what an outline drawn within half a pixel of another shows.
bool SameWithinAPixel(const Jov::Image& a, const Jov::Image& b);

// A text naming the case, for failures.
Jov::String FarCaseText(const FarCase& c);

}
