// LabelPainter: the one routine that lays out and paints a caption: plain or QTF text (a text whose
// first byte is 1 is QTF), or a paint item when the text is empty, between an optional image on
// either side, aligned in a rectangle. Labels, buttons, options, group boxes and header columns all
// paint their captions through it. It is a plain record: callers fill the fields and paint; copies
// share the images, the value and the text. Narrow rectangles drop the right image first, then the
// left, unless told to keep them.
#pragma once

#include "draw/Display.h"
#include "draw/Font.h"
#include "draw/Image.h"

#include <climits>

namespace Jov {

// Alignment on either axis: 1 left (top), 2 right (bottom), 3 centre. Painting treats any other value
// as 1.
enum { ALIGN_LEFT = 1, ALIGN_RIGHT = 2, ALIGN_CENTER = 3 };

struct LabelPainter {
    bool      pushed = false;            // everything one pixel right and down
    bool      focus_mark = false;        // dotted focus rectangle around the text
    bool      disabled = false;
    bool      keep_left_image = false;   // never dropped for lack of width
    bool      keep_right_image = false;
    PaintItem paint_item;                // shown instead of an empty text
    Image     left_image;
    Color     left_image_color;          // Null: the image as it is; else a mask in this colour
    int       left_spacing = 0;          // gap to the text; Null: at the left edge, taking no width
    String    text;
    Font      font = DefaultFont();
    Color     ink;                       // Null: the look's label text colour
    Color     disabled_ink;              // Null: see Paint
    Image     right_image;
    Color     right_image_color;
    int       right_spacing = 0;         // gap after the text; Null: at the right edge, no width
    int       align = ALIGN_CENTER;
    int       valign = ALIGN_CENTER;
    int       accesskey = 0;             // (1-based position << 16) | upper-case letter; 0 none

    // Paints the label and returns the size it occupies. show_access_keys: underline the key's letter.
    Size Paint(Draw& w, const Rect& r, bool show_access_keys = true) const;
    Size Paint(Draw& w, int x, int y, int cx, int cy, bool show_access_keys = true) const;

    // The size with the text laid out to text_width, the images at their own sizes.
    Size GetSize(int text_width = INT_MAX) const;
    // The same with image sizes and spacings given, as when images are dropped.
    Size GetSize(int text_width, Size left_image, int left_spacing, Size right_image, int right_spacing) const;

    // The ink the text is painted in: the disabled ink when disabled and set, else the ink; a Null
    // result falls back to the look's disabled or label text colour.
    Color GetInk() const;

private:
    Size ContentSize(int text_width) const;
};

}
