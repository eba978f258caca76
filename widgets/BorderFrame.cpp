/*
 * Each ring table pairs a ring count with four colour functions per ring, and serves both the
 * border accessors, which hand out its address, and the shared frames built on it. Layout and
 * painting ask the same Fits test, so space is taken from a control exactly when rings are drawn
 * in it. The count must equal the rings listed, because all the frame's arithmetic uses it.
 */
#include "widgets/BorderFrame.h"

#include "draw/LookVars.h"

namespace Jov {

namespace {

// The entries are the functions themselves, not their results, so no colour is fixed when the
// table is built.
const BorderColors darkOutline = { 1, { { LookText, LookText, LookText, LookText } } };
const BorderColors sunken = { 2, {
    { LookShadow, LookShadow, LookLight, LookLight },
    { LookText, LookText, LookFace, LookFace } } };
const BorderColors raised = { 2, {
    { LookFace, LookFace, LookText, LookText },
    { LookLight, LookLight, LookShadow, LookShadow } } };
const BorderColors raisedButton = { 2, {
    { LookLight, LookLight, LookText, LookText },
    { LookLightFace, LookLightFace, LookShadow, LookShadow } } };
const BorderColors thinSunken = { 1, { { LookShadow, LookShadow, LookLight, LookLight } } };
const BorderColors thinRaised = { 1, { { LookLight, LookLight, LookShadow, LookShadow } } };
// Only the outer ring is a visible line; the two in the menu colour act as padding, so this border
// takes 3 pixels a side.
const BorderColors flatMenu = { 3, {
    { LookShadow, LookShadow, LookShadow, LookShadow },
    { LookMenu, LookMenu, LookMenu, LookMenu },
    { LookMenu, LookMenu, LookMenu, LookMenu } } };
const BorderColors outlinedButton = { 3, {
    { LookText, LookText, LookText, LookText },
    { LookLight, LookLight, LookText, LookText },
    { LookLightFace, LookLightFace, LookShadow, LookShadow } } };
const BorderColors outlinedPressed = { 2, {
    { LookText, LookText, LookText, LookText },
    { LookShadow, LookShadow, LookText, LookText } } };
const BorderColors softRaised = { 2, {
    { LookLightFace, LookLightFace, LookText, LookText },
    { LookLight, LookLight, LookShadow, LookShadow } } };

} // namespace

const BorderColors* DarkOutlineBorder()     { return &darkOutline; }
const BorderColors* SunkenBorder()          { return &sunken; }
const BorderColors* RaisedBorder()          { return &raised; }
const BorderColors* RaisedButtonBorder()    { return &raisedButton; }
const BorderColors* ThinSunkenBorder()      { return &thinSunken; }
const BorderColors* ThinRaisedBorder()      { return &thinRaised; }
const BorderColors* FlatMenuBorder()        { return &flatMenu; }
const BorderColors* OutlinedButtonBorder()  { return &outlinedButton; }
const BorderColors* OutlinedPressedBorder() { return &outlinedPressed; }
const BorderColors* SoftRaisedBorder()      { return &softRaised; }

bool BorderFrame::Fits(const Rect& r) const
{
    // Equality passes: two rings fit a 4 by 4 rectangle and leave nothing inside, while a width of
    // 3 fails whatever the height.
    int n = border_->count;
    return r.GetWidth() >= 2 * n && r.GetHeight() >= 2 * n;
}

void BorderFrame::FrameLayout(Rect& r)
{
    if (Fits(r))
        r.Deflate(border_->count);
}

// Fits is not asked here, since this computes the size to request: 20 by 10 with two rings becomes
// 24 by 14.
void BorderFrame::FrameAddSize(Size& sz)
{
    sz.cx += 2 * border_->count;
    sz.cy += 2 * border_->count;
}

void BorderFrame::FramePaint(Draw& w, const Rect& r)
{
    if (Fits(r))
        DrawBorderRings(w, r, border_);
}

CtrlFrame& DarkOutlineFrame()  { static BorderFrame f(&darkOutline); return f; }
CtrlFrame& SunkenFrame()       { static BorderFrame f(&sunken); return f; }
CtrlFrame& RaisedFrame()       { static BorderFrame f(&raised); return f; }
CtrlFrame& RaisedButtonFrame() { static BorderFrame f(&raisedButton); return f; }
CtrlFrame& ThinSunkenFrame()   { static BorderFrame f(&thinSunken); return f; }
CtrlFrame& ThinRaisedFrame()   { static BorderFrame f(&thinRaised); return f; }
CtrlFrame& FlatMenuFrame()     { static BorderFrame f(&flatMenu); return f; }

// The style is read at each call, so a reference taken earlier stays on its frame after the style
// changes. The two frames also differ in thickness, 2 pixels a side against 3.
CtrlFrame& MenuPopupFrame()
{
    return LookGuiStyle() < 2 ? RaisedFrame() : FlatMenuFrame();
}

}
