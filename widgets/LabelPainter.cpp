/*
 * Measures, places and draws a caption made of content between two optional images. ContentSize
 * measures the text or paint item, and Combine adds the images, both for GetSize and for Paint, so
 * the two follow the same size rules. Paint then drops images that do not fit, aligns the block
 * and draws images, paint item and text in that order.
 */
#include "widgets/LabelPainter.h"

#include "draw/DrawInterface.h"
#include "draw/ImageMakers.h"
#include "draw/ImageTextHelpers.h"
#include "draw/LookVars.h"
#include "richtext/PlainOrRichText.h"

#include <algorithm>

namespace Jov {

namespace {

// A Null spacing marks an edge image and must not enter a sum, so it counts as 0.
int Nz(int x)
{
    return IsNull(x) ? 0 : x;
}

// Width of an image beside the text: nothing for one placed at the edge (Null spacing).
int SideWidth(Size image, int spacing)
{
    return IsNull(spacing) ? 0 : spacing + image.cx;
}

// Content 40 x 13, a 16 x 16 left image with spacing 4 and a 16 x 16 right one with Null spacing
// give 60 x 16: an edge image adds no width but still counts for the height.
Size Combine(Size content, Size li, int ls, Size ri, int rs)
{
    return Size(content.cx + SideWidth(li, ls) + SideWidth(ri, rs), std::max({ li.cy, ri.cy, content.cy }));
}

void PutSideImage(Draw& w, int x, int y, const Image& m, Color color, bool disabled)
{
    // A coloured mask looks the same enabled or disabled; an image in its own colours is drawn for
    // its state.
    if (IsNull(color))
        w.PutImage(x, y, ImageForState(m, disabled));
    else
        w.PutImage(x, y, m, color);
}

} // namespace

Size LabelPainter::ContentSize(int text_width) const
{
    return text.IsEmpty() ? paint_item.PreferredSize() : MeasurePlainOrRichText(text, font, text_width);
}

Size LabelPainter::GetSize(int text_width, Size li, int ls, Size ri, int rs) const
{
    return Combine(ContentSize(text_width), li, ls, ri, rs);
}

Size LabelPainter::GetSize(int text_width) const
{
    return GetSize(text_width, left_image.GetSize(), left_spacing, right_image.GetSize(), right_spacing);
}

Color LabelPainter::GetInk() const
{
    // A disabled label with ink set but no disabled ink keeps its ink.
    Color c = disabled && !IsNull(disabled_ink) ? disabled_ink : ink;
    if (IsNull(c))
        c = disabled ? LookDisabledText() : LookLabelText();
    return c;
}

// The content is measured once, at the width the images leave; the size returned is that content
// with the images that still fit. Vertical centring uses the content's height, each image being
// centred on its own.
Size LabelPainter::Paint(Draw& w, const Rect& r, bool show_access_keys) const
{
    int W = r.GetWidth();
    Size li = left_image.GetSize();
    Size ri = right_image.GetSize();
    int ls = left_spacing;
    int rs = right_spacing;
    // Edge images give up their width here too, though Combine leaves it out.
    int tw = W - li.cx - Nz(ls) - ri.cx - Nz(rs);
    Size cs = ContentSize(tw);
    if (cs.cx != 0) {
        // With W = 60, content 40, two 16-pixel images and spacings of 4, the sum is 80 and the
        // right image goes; the remaining 60 fits, so the left one stays.
        if (!keep_right_image && cs.cx + li.cx + ri.cx + Nz(ls) + Nz(rs) > W) {
            ri.cx = 0;
            rs = 0;
        }
        if (!keep_left_image && cs.cx + li.cx + ri.cx + Nz(ls) + Nz(rs) > W) {
            li.cx = 0;
            ls = 0;
        }
    }
    Size sz = Combine(cs, li, ls, ri, rs);
    int p = pushed;

    int x = align == ALIGN_RIGHT  ? r.right - sz.cx
          : align == ALIGN_CENTER ? (r.left + r.right - sz.cx) / 2
          : r.left;
    int y = valign == ALIGN_RIGHT  ? r.bottom - sz.cy
          : valign == ALIGN_CENTER ? (r.top + r.bottom - cs.cy) / 2
          : r.top;
    Color color = GetInk();

    // Until here x is the block's left edge; from here on it is the content's, past the left image
    // and its gap.
    int lx = x + p;
    if (IsNull(ls))
        lx = r.left + p;
    else
        x += ls + li.cx;
    if (li.cx != 0)
        PutSideImage(w, lx, (r.top + r.bottom - li.cy) / 2 + p, left_image, left_image_color, disabled);

    int rx = (IsNull(rs) ? r.right - ri.cx : x + cs.cx + rs) + p;
    if (ri.cx != 0)
        PutSideImage(w, rx, (r.top + r.bottom - ri.cy) / 2 + p, right_image, right_image_color, disabled);

    // Runs with a text as well and before it, so whatever it draws lies beneath the text.
    paint_item.Paint(w, x + p, y + p, cs.cx, sz.cy, color, Null, 0);

    if (!text.IsEmpty()) {
        // A copy in the paper colour, one pixel right and down, goes under the disabled text; it
        // gets key 0, so no underline.
        if (disabled)
            DrawPlainOrRichText(w, x + p + 1, y + p + 1 + (sz.cy - cs.cy) / 2, cs.cx, text, font, LookPaper(), 0);
        DrawPlainOrRichText(w, x + p, y + p, tw, text, font, color, show_access_keys ? accesskey : 0);
        if (focus_mark)
            DrawFocusDots(w, x - 2, y, cs.cx + 5, sz.cy, LookText());
    }
    return sz;
}

Size LabelPainter::Paint(Draw& w, int x, int y, int cx, int cy, bool show_access_keys) const
{
    return Paint(w, Rect(x, y, x + cx, y + cy), show_access_keys);
}

}
