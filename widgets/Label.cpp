/*
 * Draws static captions and group frames, and ties a caption's access key to the control after it.
 * A text setter stores into painter_, LabelChanged asks for a repaint, and Paint hands the stored
 * caption to PaintLabel with the enabled state and key visibility of that moment. The key in
 * painter_.accesskey comes from SetTextWithKey or AssignAccessKeys; GetAccessKeys reports it and
 * HotKey answers it by moving the focus on.
 */
#include "widgets/Label.h"

#include "draw/DrawInterface.h"
#include "draw/LookVars.h"
#include "widgetcore/AccessKeys.h"

#include <algorithm>

namespace Jov {

StaticText::StaticText()
{
    Transparent();
    IgnoreMouse();
    WantFocus(false);
    painter_.align = ALIGN_LEFT;
}

void StaticText::Paint(Draw& w)
{
    Size sz = GetSize();
    if (!IsTransparent())
        w.FillRect(0, 0, sz.cx, sz.cy, LookFace());
    PaintLabel(w, Rect(Point(0, 0), sz), !IsShownEnabled(), false, false, AccessKeysVisible());
}

Size StaticText::GetMinSize() const
{
    return GetLabelSize();
}

void StaticText::LabelChanged()
{
    Refresh();
}

Label& Label::SetText(const char* text)
{
    LabelBase::SetText(text);
    painter_.accesskey = 0;
    // This undoes an earlier SetNoAutoAccessKey, so call that after SetText; SetTextWithKey leaves
    // the flag alone. SetText is not virtual: called through a LabelBase reference, as in a chain
    // after SetFont, it changes the text but neither key nor flag.
    noautokey_ = false;
    return *this;
}

Label& Label::SetTextWithKey(const char* text)
{
    String label;
    int key = ParseAccessKey(text, label);
    LabelBase::SetText(label);
    painter_.accesskey = key;
    return *this;
}

bool Label::HotKey(dword key)
{
    if (!MatchAccessKey(painter_.accesskey, key))
        return false;
    FocusNextIn(GetParent(), false, false, false);
    return true;
}

dword Label::GetAccessKeys() const
{
    return AccessKeyMask(painter_.accesskey);
}

// The label takes a key of its own only for a control that would get the focus first and has no key
// anywhere in it: a caption lends its letter to the field after it.
void Label::AssignAccessKeys(dword used)
{
    if (noautokey_)
        return;
    // Without a parent there is no following control to lend a key to.
    Ctrl* next = GetParent() ? GetNext() : nullptr;
    if (next && painter_.accesskey == 0 && next->IsInitFocus()) {
        // The next control chooses first. used goes by value, so its choice does not come back
        // here; GetAccessKeysDeep shows whether it found one.
        next->AssignAccessKeys(used);
        if (next->GetAccessKeysDeep() == 0) {
            int key = PickAccessKey(painter_.text, used);
            painter_.accesskey = key;
            if (key)
                Refresh();
            used |= AccessKeyMask(key);
        }
    }
    Ctrl::AssignAccessKeys(used);
}

LabelBox::LabelBox()
{
    painter_.ink = LookLabelBoxText();
    painter_.disabled_ink = LookLabelBoxDisabledText();
    painter_.valign = ALIGN_LEFT;
}

// Calls Ctrl's version directly, passing over Label's picking and its noautokey_ test; a key given
// through SetTextWithKey stays.
void LabelBox::AssignAccessKeys(dword used)
{
    Ctrl::AssignAccessKeys(used);
}

Rect LabelBox::GetUnpaintedRect() const
{
    Size sz = GetSize();
    // A 100 x 60 box with a caption 16 high gives (2, 16, 98, 58). The minimum of 2 keeps the top
    // line's rows out of the interior when the caption has no height.
    return Rect(2, std::max(GetLabelSize().cy, 2), sz.cx - 2, sz.cy - 2);
}

namespace {

struct Line {
    int    x, y, cx, cy;
    // A function, so the colour is asked for at each painting.
    Color (*color)();
};

template <int N>
void FillLines(Draw& w, const Line (&lines)[N])
{
    for (const Line& l : lines)
        w.FillRect(l.x, l.y, l.cx, l.cy, l.color());
}

} // namespace

// A box lower than two lines of the standard font is a single line through its middle with the
// caption centred on it; one narrower than that is a vertical line. The caption is cut out of the
// clip so no line crosses it.
void LabelBox::Paint(Draw& w)
{
    Size sz = GetSize();
    int W = sz.cx, H = sz.cy;
    if (!IsTransparent())
        w.FillRect(0, 0, W, H, LookFace());
    int fh = Draw::StandardFontHeight();
    bool low = H < 2 * fh;
    bool narrow = W < 2 * fh;
    Size ls = GetLabelSize();
    int t = ls.cy / 2;
    // With H = 20 and a caption 13 high, cy0 is 3 and t is 6, so the caption starts at x = 8.
    int cy0 = low ? (H - ls.cy) / 2 : 0;
    Size lsz = PaintLabel(w, t + 2, cy0, W, ls.cy, !IsShownEnabled(), false, false, AccessKeysVisible());

    // The caption is already painted, since the exclusion would clip it too. The cut starts two
    // pixels before the caption and ends two after it.
    w.Save();
    w.ExcludeRect(t, cy0, lsz.cx + 4, lsz.cy);
    if (LookGuiStyle() >= 2) {
        // low is tested before narrow, so a box small both ways gets the horizontal line.
        if (low) {
            int d = H / 2;
            const Line lines[] = { { 0, d - 1, W, 1, LookLight }, { 0, d, W, 1, LookShadow }, { 0, d + 1, W, 1, LookLight } };
            FillLines(w, lines);
        }
        else if (narrow) {
            int d = W / 2;
            const Line lines[] = { { d - 1, 0, 1, H, LookLight }, { d, 0, 1, H, LookShadow }, { d + 1, 0, 1, H, LookLight } };
            FillLines(w, lines);
        }
        else {
            // One-pixel outline with stepped corners. For W = 100, H = 60, t = 6 the sides run
            // from row 8 to row 57, the top line lies on row 6 from x = 2 to 97, and the short
            // pieces at rows 7, 8, 57 and 58 join them.
            const Line lines[] = {
                { 0, t + 2, 1, H - 4 - t, LookLabelBoxLine }, { W - 1, t + 2, 1, H - 4 - t, LookLabelBoxLine },
                { 2, H - 1, W - 4, 1, LookLabelBoxLine }, { 2, t, W - 4, 1, LookLabelBoxLine },
                { 1, t + 1, 2, 1, LookLabelBoxLine }, { 1, t + 2, 1, 1, LookLabelBoxLine },
                { W - 3, t + 1, 2, 1, LookLabelBoxLine }, { W - 2, t + 2, 1, 1, LookLabelBoxLine },
                { 1, H - 2, 2, 1, LookLabelBoxLine }, { 1, H - 3, 1, 1, LookLabelBoxLine },
                { W - 3, H - 2, 2, 1, LookLabelBoxLine }, { W - 2, H - 3, 1, 1, LookLabelBoxLine },
            };
            FillLines(w, lines);
        }
    }
    else if (low) {
        int d = H / 2;
        const Line lines[] = { { 0, d, W, 1, LookShadow }, { 0, d + 1, W, 1, LookLight } };
        FillLines(w, lines);
    }
    else if (narrow) {
        int d = W / 2;
        const Line lines[] = { { d, 0, 1, H, LookShadow }, { d + 1, 0, 1, H, LookLight } };
        FillLines(w, lines);
    }
    else {
        // Array order matters where pieces meet: the right shadow line covers the end of the light
        // row under the top, and the light bottom row covers that shadow line's foot.
        const Line lines[] = {
            { 1, t, W - 2, 1, LookShadow }, { 1, t + 1, W - 2, 1, LookLight },
            { 0, t, 1, H - t - 1, LookShadow }, { 1, t + 1, 1, H - 2 - t, LookLight },
            { W - 2, t, 1, H - t, LookShadow }, { W - 1, t, 1, H - t, LookLight },
            { 1, H - 2, W - 2, 1, LookShadow }, { 1, H - 1, W - 2, 1, LookLight },
        };
        FillLines(w, lines);
    }
    w.Restore();
}

}
