// Painting of a MultiButton: the own edge, the buttons by position and state (or the framed look
// under a foreign frame, or the whole look with separators when the style has no edge), then the
// value area between them with the value formatted by the convert, and the focus dots.
#include "widgets/MultiButton.h"

#include "draw/ColorMix.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"

#include <algorithm>

namespace Jov {

// Image and label are centred in the button as one block, and only the outermost button of each
// side gets the style's extra horizontal offset. The ownedge flag does not move anything; it
// selects the colour table for mono images.
void MultiButton::PaintContent(Draw& w, const SideButton& b, int x, int cx, int cy, int state, bool outer,
                               bool ownedge) const
{
    const MultiButtonStyle& st = *style_;
    Size t = MeasureText(b.label_, DefaultFont());
    Image m = b.label_.IsEmpty() && b.image_.IsEmpty() ? CtrlsImg::DA() : b.image_;
    Point p = state == 2 ? st.pressOffset : Point(0, 0);
    Size isz = m.GetSize();
    // The 5 is the gap between image and label and counts only when both have a width. In a button
    // 60 wide, an image of 16 and a label of 19 leave 60 - 16 - 19 - 5 = 20, so the image starts
    // 10 pixels in and the label 31.
    int ix = x + p.x + (cx - isz.cx - t.cx - (t.cx > 0 && isz.cx > 0 ? 5 : 0)) / 2;
    if (outer)
        ix += b.left_ ? st.leftOffset : st.rightOffset;
    int iy = p.y + (cy - isz.cy) / 2;
    // The stock image is treated as mono as well, so it follows the state's colour; other images
    // keep their own colours.
    if (b.monoimage_ || b.image_.IsEmpty())
        w.PutImage(ix, iy, m, ownedge ? st.edgeMono[state] : st.mono[state]);
    else
        w.PutImage(ix, iy, m);
    if (!b.label_.IsEmpty())
        w.PutText(ix + (isz.cx > 0 ? isz.cx + 5 : 0), (cy - t.cy) / 2, b.label_, DefaultFont(), Black());
}

void MultiButton::Paint(Draw& w)
{
    const MultiButtonStyle& st = *style_;
    Size sz = GetSize();
    int cx = sz.cx, cy = sz.cy;
    int border, left, right;
    bool ownedge = EdgeMetrics(border, left, right);
    bool foreign = HasForeignFrame();
    bool frame = IsFrame();
    bool trivial = IsTrivial();
    bool separators = !trivial || st.trivialSeparators;
    bool enabled = IsShownEnabled();
    int main = PartState(-1);

    // The edge comes first because the buttons and the value area are painted over it.
    if (ownedge)
        PaintLook(w, 0, 0, cx, cy, st.edge[st.activeEdge ? main : 0]);

    // The first button met at each side is the outermost one, so the order in buttons_ decides
    // which gets the outer look.
    bool firstleft = true, firstright = true;
    bool hasleft = false, hasright = false;
    for (int i = 0; i < buttons_.GetCount(); i++) {
        const SideButton& b = buttons_[i];
        int s = PartState(i);
        int x, bcx;
        // After the loop, left and right bound the value area.
        PlaceButton(b, left, right, x, bcx);
        bool outer = b.left_ ? firstleft : firstright;
        Value v = b.left_ ? (outer ? st.left[s] : st.leftInner[s]) : (outer ? st.right[s] : st.rightInner[s]);
        (b.left_ ? firstleft : firstright) = false;
        (b.left_ ? hasleft : hasright) = true;
        if (foreign)
            PaintLook(w, x, border, bcx, cy - 2 * border, st.framed[s]);
        else if (ownedge) {
            // This look already contains the arrow, so continue skips PaintContent, which would
            // draw a second image over it.
            if (trivial && st.useTrivialLook) {
                PaintLook(w, x, border, bcx, cy - 2 * border, st.trivial[s]);
                continue;
            }
            PaintLook(w, x, border, bcx, cy - 2 * border, v);
        }
        else {
            // The look is painted at the size of the whole control but clipped to this button's
            // strip, so strips in different states still join into one continuous face.
            w.ClipTo(x, 0, bcx, cy);
            PaintLook(w, 0, 0, cx, cy, st.whole[frame ? main : s]);
            if (frame && !IsNull(v))
                PaintLook(w, x, 0, bcx, cy, v);
            else if (separators && enabled) {
                int y = st.separatorInset, h = cy - 2 * st.separatorInset;
                // An outermost button gets no line at its outer side: the outer left one has only
                // the second separator, the outer right one only the first, and inner buttons have
                // both.
                if (!b.left_ || !outer)
                    PaintLook(w, x, y, 1, h, st.firstSeparator);
                if (b.left_ || !outer)
                    PaintLook(w, x + bcx - 1, y, 1, h, st.secondSeparator);
            }
            w.Restore();
        }
        PaintContent(w, b, x, bcx, cy, s, outer, ownedge);
    }

    Color ink = LookLabelText();
    Color paper;
    Rect r;
    if (foreign) {
        r = Rect(left, 0, right, cy);
        if (HasFocus()) {
            paper = LookHighlight();
            ink = LookHighlightText();
        }
        else
            paper = LookPaper();
        w.FillRect(r, paper);
    }
    else if (ownedge) {
        Rect m = ValueMargins();
        // The margin counts only where no button reaches further in: with a left margin of 2, left
        // at 17 starts the area at 17, but left at 1 starts it at 2.
        r = Rect(std::max(left, m.left), m.top, std::min(right, cx - m.right), cy - m.bottom);
        Color fill;
        // Hot and pressed are tested before focus, so a focused control that is not trivial loses
        // the highlight fill and its ink while in those states.
        if (main == 1 && !trivial)
            fill = BlendColors(LookHighlight(), LookPaper(), 235);
        else if (main == 2 && !trivial)
            fill = BlendColors(LookHighlight(), LookFace(), 235);
        else if (HasFocus()) {
            fill = LookHighlight();
            ink = LookHighlightText();
        }
        else
            fill = LookPaper();
        w.FillRect(r, fill);
    }
    else {
        w.ClipTo(left, 0, right - left, cy);
        PaintLook(w, 0, 0, cx, cy, st.whole[main]);
        const Rect& m = st.margin;
        r = Rect(std::max(left, m.left), m.top, std::min(right, cx - m.right), cy - m.bottom);
        if (separators) {
            if (hasleft) {
                // The pixel is given up even when the line is not painted, so the value does not
                // shift when the control is enabled or disabled.
                r.left++;
                if (enabled)
                    PaintLook(w, left, st.separatorInset, 1, cy - 2 * st.separatorInset, st.firstSeparator);
            }
            if (hasright) {
                if (enabled)
                    PaintLook(w, right - 1, st.separatorInset, 1, cy - 2 * st.separatorInset, st.secondSeparator);
                r.right--;
            }
        }
        w.Restore();
    }

    Rect dr = r;
    dr.left++;
    if (!IsNull(valueheight_)) {
        // An odd remainder goes above the value: a height of 15 in an area of 20 gives (20 - 15 +
        // 1) / 2 = 3 pixels above and 2 below.
        dr.top += (r.GetHeight() - valueheight_ + 1) / 2;
        dr.bottom = dr.top + valueheight_;
    }
    if (!r.IsEmpty() && display_) {
        w.ClipTo(dr);
        display_->PaintValue(w, dr, convert_->Format(value_), enabled ? ink : LookDisabledText(), paper,
                             HasFocus() && !pushed_ && ownedge ? 1 : 3);
        w.Restore();
    }
    // The dots go around r, not the narrowed dr, and are drawn last so that the value cannot cover
    // them.
    if (!ownedge && HasFocus())
        DrawFocusDots(w, r, LookText());
}

}
