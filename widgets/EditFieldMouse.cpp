// The mouse: placing the cursor, Shift+click and drag selection, double and triple clicks, a press
// inside the selection that may become a drag, and the middle-button paste of the selection offer.
#include "widgets/EditField.h"
#include "widgets/MenuBar.h"

#include "widgetcore/Clip.h"

namespace Jov {

namespace {

const dword SHIFT_FLAG = 0x40000;

} // namespace

Image EditField::CursorImage(Point, dword)
{
    return Image::TextCursor();
}

void EditField::LeftDown(Point p, dword keyflags)
{
    int c = ViewX(p);
    if (!HasFocus()) {
        ForceFocus();
        if (options_ & SELECT_ALL_ON_CLICK) {
            SetSelection(0, 2147483647);
            AdjustView(true);
            return;
        }
        scroll_ = 0;
        PlaceCursor(c);
    }
    clickselection_ = false;
    int start, end;
    // A press inside the selection keeps it: a drag of the selected text may follow.
    if (GetSelection(start, end) && c >= start && c < end) {
        clickselection_ = true;
        return;
    }
    SetCapture();
    PlaceCursor(c, keyflags & SHIFT_FLAG);
    AdjustView(true);
}

void EditField::MouseMove(Point p, dword)
{
    if (!HasCapture())
        return;
    PlaceCursor(ViewX(p), true);
    AdjustView(true);
}

// A press inside the selection that did not become a drag places the cursor when released.
void EditField::LeftUp(Point p, dword)
{
    int c = ViewX(p);
    int start, end;
    if (GetSelection(start, end) && c >= start && c < end && !HasCapture() && clickselection_)
        PlaceCursor(c);
    AdjustView(true);
    clickselection_ = false;
}

void EditField::LeftDouble(Point, dword)
{
    int start, end;
    if (GetWordRange(cursor_, start, end))
        SetSelection(start, end);
}

void EditField::LeftTriple(Point, dword)
{
    anchor_ = 0;
    cursor_ = text_.GetLength();
    AdjustView(true);
}

// The selection stays shown while the menu has the focus; a chosen action may destroy the field.
void EditField::RightDown(Point, dword)
{
    WeakPtr<Ctrl> self = this;
    SetKeepSelection(true);
    MenuBar::RunProcedureAtMouse(OnBar);
    if (!self)
        return;
    ForceFocus();
    SetKeepSelection(false);
}

// The selection offer offers nothing on this platform, so this changes nothing today.
void EditField::MiddleDown(Point p, dword keyflags)
{
    if (!IsEditable())
        return;
    ClipOffer& offer = Ctrl::SelectionOffer();
    if (!AcceptClipText(offer))
        return;
    WString text = GetClipWString(offer);
    clickselection_ = false;
    LeftDown(p, keyflags);
    PasteText(text);
    FireAction();
    AdjustView(true);
}

}
