// Every primitive of Draw painted through an origin near an end of the int range, against the same call
// shifted back into the ordinary range: a target shows a shape by its place on the device, however far
// its origin lies, so both must show the same pixels. The far-origin reader and the drawing tests share
// the shapes, the images and the targets.
#pragma once

#include "draw/DrawInterface.h"

#include <functional>

namespace JovHostile {

enum FarPrimitive {
    FAR_RECT, FAR_FRAME, FAR_LINE, FAR_POLYLINE, FAR_POLYGON, FAR_ELLIPSE, FAR_ARC, FAR_TEXT, FAR_IMAGE,
    FAR_IMAGE_IN_COLOR, FAR_IMAGE_SCALED, FAR_IMAGE_PART, FAR_DATA, FAR_DRAWING, FAR_PRIMITIVE_COUNT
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
};

// The shape's top-left corner as the far call gives it: the place less the origin. False when that,
// or a corner the shape's call takes as a point or a rectangle, lies outside the int range, through
// the far origin or shifted back, where no call can give it.
bool FarCallPlace(const FarCase& c, Jov::Point& at);

// Paints the case's shape with its top-left corner at.
void PaintFarShape(Jov::Draw& w, const FarCase& c, Jov::Point at);

// Runs a paint on the runner's target, painted white first, and gives what it shows.
using FarRunner = std::function<Jov::Image(const std::function<void(Jov::Draw&)>&)>;
FarRunner RunnerFor(int target, Jov::Size size = Jov::Size(FAR_TARGET_CX, FAR_TARGET_CY));

// What the runner's target shows of the case drawn through its far origin and shifted back; false
// when the far call cannot be given, or when either call shows other pixels when painted again: Wine
// fills a narrow ellipse reaching far past the target's edge so (10 x 272 from row 32 of 80), and then
// there is nothing to compare with.
bool PaintFarAndNear(const FarRunner& run, const FarCase& c, Jov::Image& throughFar, Jov::Image& shiftedBack);

// Whether two images of one size show the same pixels.
bool SamePixels(const Jov::Image& a, const Jov::Image& b);
// Whether every pixel of each image has its colour at the same place or next to it (diagonally too)
// in the other: what an outline drawn within half a pixel of another shows.
bool SameWithinAPixel(const Jov::Image& a, const Jov::Image& b);

// A text naming the case, for failures.
Jov::String FarCaseText(const FarCase& c);

}
