// The entries of pop-up menus: MenuItem, which runs an action, and SubMenuItem, which opens a
// cascade after the mouse rests on it.
#include "widgets/MenuItem.h"
#include "widgets/MenuSound.h"

#include "draw/ColorMix.h"
#include "draw/CtrlImg.h"
#include "draw/DrawFrames.h"
#include "draw/DrawInterface.h"
#include "draw/ImageMakers.h"
#include "draw/ImageTextHelpers.h"
#include "draw/Look.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"
#include "foundation/CharClass.h"
#include "widgetcore/AccessKeys.h"
#include "widgetcore/Keys.h"
#include "widgetcore/Mouse.h"

#include <algorithm>

namespace Jov {

namespace {

enum { KEY_RIGHT = 0x10027, SUBMENU_OPEN_TIMER = 1, SUBMENU_DELAY = 400 };

// Takes the values of GetMark; 0 falls through to an empty image, which ShownIcon passes on as no
// icon.
Image MarkImage(int mark)
{
    switch (mark) {
    case 1: return CtrlImg::MenuCheck0();
    case 2: return CtrlImg::MenuCheck1();
    case 3: return CtrlImg::MenuRadio0();
    case 4: return CtrlImg::MenuRadio1();
    }
    return Image();
}

// The label before the first tab, and the key text after it, or the key's description without a tab.
void SplitText(const String& text, dword key, String& label, String& keytext)
{
    // A tab in the text wins over the key: "Open\tCtrl+O" shows "Open" and "Ctrl+O" whatever key
    // is set. This affects only what is displayed, as MatchesKey still compares with key_.
    int tab = text.Find('\t');
    if (tab >= 0) {
        label = text.Left(tab);
        keytext = text.Mid(tab + 1);
    }
    else {
        label = text;
        keytext = key ? KeyDescription(key) : String();
    }
}

}

MenuItem::MenuItem() {}

Image MenuItem::ShownIcon() const
{
    // The entry's own image displaces the mark's image; Paint then shows the mark as a box around
    // the image.
    Image icon = image_.IsEmpty() ? MarkImage(mark_) : image_;
    Size sz = icon.GetSize();
    // Each side is limited on its own: with a limit of 16 by 16, a 24 by 12 icon is resized to 16
    // by 12.
    if (sz.cx > max_icon_size_.cx || sz.cy > max_icon_size_.cy)
        icon = CachedResize(icon, Size(std::min(sz.cx, max_icon_size_.cx), std::min(sz.cy, max_icon_size_.cy)));
    return icon;
}

void MenuItem::Paint(Draw& w)
{
    Size sz = GetSize();
    String label, keytext;
    SplitText(text_, key_, label, keytext);
    // Assigned directly and not through SetVisualState, which would ask for another repaint from
    // inside this one.
    visual_state_ = ComputeVisualState();
    bool hot = visual_state_ != 0;
    if (hot) {
        if (LookGuiStyle() < 2)
            w.FillRect(0, 0, sz.cx, sz.cy, LookHighlight());
        else
            PaintLook(w, Rect(0, 0, sz.cx, sz.cy), style_->hot_item_look);
    }
    Image icon = ShownIcon();
    Size isz = icon.GetSize();
    int iy = (sz.cy - isz.cy) / 2;
    // Centres the icon in the gutter: a gutter of 16 and an icon 10 wide give (14 - 10) / 2 = 2.
    // An icon wider than that starts at 0.
    int ix = (std::max(gutter_width_ - 2, isz.cx) - isz.cx) / 2;
    bool own = !image_.IsEmpty();
    bool set = mark_ == 2 || mark_ == 4;
    // The image has taken the place of the mark's picture, so the mark is drawn around it.
    // Starting the icon at 2 leaves two pixels on either side within a box isz.cx + 4 wide.
    if (own && mark_) {
        ix = 2;
        if (LookGuiStyle() < 2) {
            w.FillRect(1, iy - 1, isz.cx + 2, isz.cy + 2,
                       set ? BlendColors(LookFace(), LookLight(), 128) : LookFace());
            Rect ring(0, iy - 2, isz.cx + 4, iy + isz.cy + 2);
            if (set)
                DrawOutline(w, ring, LookShadow(), LookLight());
            else
                DrawOutline(w, ring, LookLight(), LookShadow());
        }
        else if (set && !hot)
            PaintThemedMarkBox(w, Rect(0, iy - 2, isz.cx + 4, iy + isz.cy + 2),
                               THEMED_BOX_MARK | THEMED_BOX_FRAME);
    }
    if (item_enabled_)
        DrawHaloImage(w, ix, iy, icon, hot || (own && set), true, LookPaper());
    else
        w.PutImage(ix, iy, ImageForState(icon, true));
    int ty = (sz.cy - font_.CellHeight()) / 2;
    // An icon wider than the gutter pushes the label along: with a gap of 6 and a gutter of 16,
    // the label starts at 22 for a 10 pixel icon and at 30 for a 24 pixel one.
    int tx = std::max(gutter_width_, isz.cx) + text_gap_;
    DrawText(w, tx, ty, label, font_, item_enabled_, hot, LookMenuText(), style_->hot_item_ink);
    Size asz = submenu_arrow_.GetSize();
    if (!submenu_arrow_.IsEmpty()) {
        int ay = (sz.cy - asz.cy) / 2;
        if (item_enabled_)
            w.PutImage(sz.cx - asz.cx, ay, submenu_arrow_, LookMenuText());
        else
            w.PutImage(sz.cx - asz.cx, ay, ImageForState(submenu_arrow_, true));
    }
    if (!keytext.IsEmpty()) {
        // Right-aligned, leaving at least 16 pixels for the arrow column even without an arrow, so
        // key texts line up. In a width of 200, a 40 pixel key text starts at 200 - 40 - 16 - 3 =
        // 141.
        int kx = sz.cx - MeasureText(keytext, font_).cx - std::max(asz.cx, 16) - 3;
        DrawMenuText(w, kx, ty, keytext, font_, item_enabled_, hot, 0, LookMenuMark(), style_->hot_item_ink,
                     false);
    }
}

Size MenuItem::GetMinSize() const
{
    Size t = MeasureText(text_, font_);
    int k = key_ ? MeasureText(KeyDescription(key_), font_).cx + 12 : 0;
    Size i = ShownIcon().GetSize();
    Size a = submenu_arrow_.GetSize();
    // Has to leave room for what Paint lays out. With a gutter of 16, a text of 50, a gap of 6, no
    // arrow and a key description of 40, k is 52 and the width 16 + 50 + 6 + 16 + 52 + 10 = 150.
    int cx = std::max(gutter_width_, i.cx) + t.cx + text_gap_ + std::max(a.cx, 16) +
             std::max(a.cx > 0 ? 16 : 0, k) + 10;
    int cy = std::max(std::max(a.cy, i.cy) + 4, t.cy + 6);
    return AddFrameSize(cx, cy);
}

int MenuItem::ComputeVisualState() const
{
    // The highlight follows the focus and not the pointer. A held left button counts as pressed
    // only with the mouse on the entry; a held right button needs just the focus.
    if (!HasFocus())
        return 0;
    if ((HasMouse() && IsLeftMouseDown()) || IsRightMouseDown())
        return 2;
    return 1;
}

void MenuItem::UpdateVisualState()
{
    SetVisualState(ComputeVisualState());
}

void MenuItem::MouseEnter(Point, dword)
{
    // Taking the focus is what highlights the entry, as the visual state is worked out from it.
    ForceFocus();
    Refresh();
    BarCtrl::SendHelpLine(this);
}

void MenuItem::MouseLeave()
{
    // The focus is left alone, so a plain entry stays highlighted after the pointer has gone,
    // until something else takes the focus.
    BarCtrl::ClearHelpLine(this);
}

void MenuItem::LeftUp(Point, dword)
{
    if (!item_enabled_)
        return;
    PlayMenuCommandSound();
    // Kept last, because the action may delete the entry.
    RunAction();
}

void MenuItem::RightUp(Point p, dword keyflags)
{
    LeftUp(p, keyflags);
}

bool MenuItem::Key(dword key, int)
{
    // Enter on a disabled entry is reported as not handled. After the action only a constant is
    // returned, as the entry may no longer exist.
    if (key == 13 && item_enabled_) {
        RunAction();
        return true;
    }
    return false;
}

void MenuItem::GotFocus()
{
    Refresh();
    BarCtrl::SendHelpLine(this);
}

void MenuItem::LostFocus()
{
    Refresh();
    BarCtrl::ClearHelpLine(this);
}

bool MenuItem::MatchesKey(dword key) const
{
    // The test for a non-zero key_ keeps an entry without a key from matching a key value of 0.
    if (key_ && key == key_)
        return true;
    // The access key is tried as pressed first, then as a bare character: 'f' is 102, becomes 'F'
    // or 70, and is compared as 0x90046.
    if (MatchAccessKey(access_key_, key))
        return true;
    // Inside an open pop-up the bare letter works as Alt with it.
    return key < 256 && IsAlNum(int(key)) && MatchAccessKey(access_key_, ToUpper(int(key)) + 0x90000);
}

bool MenuItem::HotKey(dword key)
{
    if (!item_enabled_ || !MatchesKey(key))
        return false;
    // The entry is highlighted and painted at once, then held for 50 ms, so the user sees which
    // one was chosen before the action runs. The wait blocks this thread.
    ForceFocus();
    FlushPaint();
    Sleep(50);
    RunAction();
    return true;
}

Bar::Item& MenuItem::SetImage(const Image& img)
{
    image_ = img;
    Refresh();
    return *this;
}

SubMenuItem::SubMenuItem()
{
    // A non-empty arrow is what makes Paint draw it and GetMinSize add room for it.
    submenu_arrow_ = CtrlImg::right_arrow();
}

void SubMenuItem::MouseEnter(Point, dword)
{
    ForceFocus();
    Refresh();
    // The callback names SubMenuBase::Open, but the call is virtual and arrives at Open below. A
    // sub-menu that is already open starts no timer.
    if (!menu_.IsOpen() && item_enabled_)
        StartTimer(SUBMENU_DELAY, MakeCallback(static_cast<SubMenuBase*>(this), &SubMenuBase::Open),
                   SUBMENU_OPEN_TIMER);
}

void SubMenuItem::MouseLeave()
{
    // Giving the focus to the parent removes the highlight. If the focus is already elsewhere, as
    // when the opened sub-menu has it, it is not taken back.
    if (HasFocus() && GetParent())
        GetParent()->ForceFocus();
    StopTimer(SUBMENU_OPEN_TIMER);
}

// The delayed opening lasts while the entry holds the focus its hover gave it. Everything that
// ends the hover's claim takes the focus away: a key moving to another entry, the sub-menu opening
// (by a key, the access key or the delay itself: the opened menu takes the focus), the pointer
// moving on, and the chain closing (the entry's window goes). So a pending opening never opens a
// menu the user has closed or moved away from.
void SubMenuItem::LostFocus()
{
    StopTimer(SUBMENU_OPEN_TIMER);
    MenuItem::LostFocus();
}

bool SubMenuItem::Key(dword key, int count)
{
    // Enter opens the cascade here and does not reach MenuItem::Key, which would run the action.
    if (key == 13 || key == KEY_RIGHT) {
        Open();
        return true;
    }
    return MenuItem::Key(key, count);
}

bool SubMenuItem::HotKey(dword key)
{
    if (!item_enabled_ || !MatchesKey(key))
        return false;
    // Opens at once, without the highlight and pause that MenuItem::HotKey makes before an action.
    Open();
    return true;
}

int SubMenuItem::ComputeVisualState() const
{
    MenuBar* own = FindMenu();
    // Keeps the entry marked as the way to its open cascade while the focus is outside the entry's
    // own menu. Once the focus is back in that menu, the ordinary focus rule applies again.
    if (menu_.IsOpen() && !(own && own->HasFocusDeep()))
        return 2;
    return MenuItem::ComputeVisualState();
}

void SubMenuItem::Open()
{
    Rect r = GetScreenRect();
    // Placed to overlap the entry slightly: for an entry from x 100 to 300 with its top at 50, the
    // point is (297, 48) and the size passed is (-200, 0).
    OpenAt(*this, Point(r.right - 3, r.top - 2), Size(-r.GetWidth(), 0));
    // Synced after the opening, because ComputeVisualState depends on menu_ being open.
    if (MenuBar* own = FindMenu())
        own->SyncItemStates();
}

}
