// The base bodies of the virtual operations that do nothing, answer a constant or hand the call to
// the parent or the children. The mouse slots are in CtrlMouseBase.cpp, the data slots in
// CtrlData.cpp, the window slots in CtrlWindow.cpp, the message table in WndProcTable.cpp.
#include "InputState.h"
#include "RectHelpers.h"

#include "services/Log.h"

namespace Jov {

void Ctrl::BeforeDestroy() {}

void   Ctrl::Paint(Draw&) {}
int    Ctrl::PaintOverflow() const { return 0; }
void   Ctrl::CancelInteraction() {}
void   Ctrl::Activate() {}
void   Ctrl::Deactivate() {}
void   Ctrl::DragAndDrop(Point, ClipOffer&) {}
void   Ctrl::FrameDragAndDrop(Point, ClipOffer&) {}
void   Ctrl::DragRepeat(Point) {}
void   Ctrl::DragEnter() {}
void   Ctrl::DragLeave() {}
bool   Ctrl::Key(dword, int) { return false; }
void   Ctrl::GotFocus() {}
void   Ctrl::LostFocus() {}
dword  Ctrl::GetAccessKeys() const { return 0; }
void   Ctrl::ParentChanged() {}
void   Ctrl::StateChanged(int) {}
void   Ctrl::Layout() {}
Rect   Ctrl::GetUnpaintedRect() const { return Rect(); }
void   Ctrl::Updated() {}
bool   Ctrl::IsForeignChild() const { return false; }
String Ctrl::GetDescription() const { return String(); }

String Ctrl::GetDropData(const String& format) const
{
    return GetSelectionData(format);
}

String Ctrl::GetSelectionData(const String&) const
{
    return String();
}

Rect Ctrl::GetOpaqueRect() const
{
    return transparent_ ? Rect() : SizeRect(GetSize());
}

// Only open, visible and enabled children are offered the key, first to last.
bool Ctrl::HotKey(dword key)
{
    if (!enabled_ || !IsVisible())
        return false;
    for (Ctrl* c = firstchild_; c; c = c->next_)
        if (c->IsOpen() && c->IsVisible() && c->enabled_ && c->HotKey(key)) {
            FocusState& f = GetFocusState();
            if (IsUserLogEnabled() && f.hotKeyLog) {
                UserLogLine(2, String("HOT-> ") + DebugDescription(c));
                f.hotKeyLog = false;
            }
            return true;
        }
    return false;
}

void Ctrl::AssignAccessKeys(dword used)
{
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->AssignAccessKeys(used);
        used |= c->GetAccessKeys();
        if (c->parent_ != this)
            break;
    }
}

void Ctrl::AfterInput()
{
    if (parent_)
        parent_->AfterInput();
}

void Ctrl::ChildFrameMouseEvent(Ctrl* child, int event, Point p, int zdelta, dword keyflags)
{
    if (parent_)
        parent_->ChildFrameMouseEvent(child, event, p, zdelta, keyflags);
}

void Ctrl::ChildMouseEvent(Ctrl* child, int event, Point p, int zdelta, dword keyflags)
{
    if (parent_)
        parent_->ChildMouseEvent(child, event, p, zdelta, keyflags);
}

void Ctrl::ChildGotFocus()
{
    if (parent_)
        parent_->ChildGotFocus();
}

void Ctrl::ChildLostFocus()
{
    if (parent_)
        parent_->ChildLostFocus();
}

void Ctrl::ChildAdded(Ctrl* child)
{
    if (parent_)
        parent_->ChildAdded(child);
}

void Ctrl::ChildRemoved(Ctrl* child)
{
    if (parent_)
        parent_->ChildRemoved(child);
}

}
