/*
 * Shows QTF in a framed pop-up and takes it down on the first event that ends it. PopUp sizes the
 * window from the laid-out text, places it and takes the focus; both closing events go through
 * ClosePopUp, which acts only while isOpen_ is set. ShowControlDescription feeds one shared
 * pop-up.
 */
#include "widgets/QtfPopUp.h"

#include "widgets/BorderFrame.h"

#include "draw/CtrlImg.h"
#include "draw/LookVars.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/PointLoop.h"
#include "widgetcore/TopWindow.h"

#include <algorithm>

namespace Jov {

namespace {

const BorderColors popUpBorder = { 2, {
    { LookText, LookText, LookText, LookText },
    { LookFace, LookFace, LookFace, LookFace } } };

// Built at first use and shared by all pop-ups, so it must outlive them.
CtrlFrame& PopUpFrame()
{
    static BorderFrame frame(&popUpBorder);
    return frame;
}

// The mouse's distance above the pop-up's top, so the cursor never hides its first line.
const int belowMouse = 16;

}

const BorderColors* PopUpBorder()
{
    return &popUpBorder;
}

QTFPopUp::QTFPopUp() : isOpen_(false)
{
    SetMargins(5);
    SetBackground(Color(255, 255, 192));
    SetFrame(PopUpFrame());
}

QTFPopUp::~QTFPopUp() {}

// The mouse at (100, 1000) in a 1920 x 1040 area puts a 250 x 150 pop-up at left 0, top 890. The
// bottom and right edges are tested last, so they win when the pop-up is larger than the area.
Rect QTFPopUp::Place(Point m, const Rect& a, int cx, int cy)
{
    int top = std::max(m.y + belowMouse, int(a.top));
    if (top + cy > a.bottom)
        top = a.bottom - cy;
    int left = std::max(m.x - cx / 2, int(a.left));
    if (left + cx > a.right)
        left = a.right - cx;
    return Rect(left, top, left + cx, top + cy);
}

void QTFPopUp::PopUp(Ctrl* owner)
{
    Close();
    Rect r(0, 0, popUpWidth, popUpMaxHeight);
    // Shrinks r to the room inside the frame; what it lost in height is added back to the text's
    // height below.
    PopUpFrame().FrameLayout(r);
    int h = std::min(TextHeight(r.GetWidth()) + popUpMaxHeight - r.GetHeight(), popUpMaxHeight);
    // Stays false until the focus has settled, so a Deactivate during the opening cannot close the
    // new pop-up.
    isOpen_ = false;
    SetRect(Place(MouseScreenPos(), GetWorkArea(), popUpWidth, h));
    OpenPopup(owner, true, true, false, false);
    ForceFocus();
    isOpen_ = true;
}

void QTFPopUp::ClosePopUp()
{
    if (!isOpen_)
        return;
    // Cleared before Close, so a Deactivate that the closing brings finds nothing left to do.
    isOpen_ = false;
    Close();
}

void QTFPopUp::CancelInteraction()  { ClosePopUp(); }
void QTFPopUp::Deactivate()         { ClosePopUp(); }

void ShowControlDescription()
{
    TopWindow* w = Ctrl::GetActiveTopWindow();
    if (!w)
        return;
    static Vector<Image> cursor;
    if (cursor.IsEmpty()) {
        cursor.Add(CtrlImg::HelpCursor0());
        cursor.Add(CtrlImg::HelpCursor1());
    }
    if (!PointLoop(*w, cursor, 300))
        return;
    Point p = MouseScreenPos() - w->GetRect().TopLeft();
    // Climbs from the innermost control to the first with a description, so a part without one
    // shows its container's.
    for (Ctrl* c = w->FindChildAt(p, true); c; c = c->GetParent()) {
        String text = c->GetDescriptionText();
        if (text.IsEmpty())
            continue;
        // Allocated once and never deleted, so no static destructor touches a window at exit.
        static QTFPopUp& popUp = *new QTFPopUp;
        popUp.SetQtf(text, GetRichTextScreenZoom());
        popUp.PopUp(w);
        return;
    }
}

}
