// Data for the standard object kinds: opaque images of one colour, their PNG file bytes, and a small
// recorded drawing with its stored text.
#pragma once

#include "richtext/StdObjectKinds.h"

namespace RichTest {

// Opaque, every pixel c; dots (0, 0) unless given.
Jov::Image  SolidImage(Jov::Size size, Jov::Color c, Jov::Size dots = Jov::Size(0, 0));
Jov::String PngBytes(const Jov::Image& img);
// A 200 x 100 recording: a green rectangle over its left half.
Jov::Drawing HalfGreenDrawing();
// The "Drawing" kind's stored text of the drawing with the dot size.
Jov::String  StoredDrawing(const Jov::Drawing& d, Jov::Size dotSize);

}
