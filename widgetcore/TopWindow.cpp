// The top-level window as an object: its defaults, its end, the numbered actions that buttons bind to,
// the close request that turns into one of them, and the values of its children, accepted, rejected
// and backed up for Cancel.
#include "TopWindow.h"

#include "DialogBackground.h"

#include "draw/DrawInterface.h"
#include "draw/LookVars.h"
#include "foundation/Singleton.h"
#include "services/MemStream.h"

namespace Jov {

// The system menu of a dialog has a close box; the window's own Close decides what it does.
TopWindow::TopWindow()
    : background_(StaticInstance<DialogBackground>(), Value()), minsize_(80, 20), autoaccesskeys_(true),
      fullscreen_(false), center_(CENTER_OWNER),
      overlapped_(0, 0, 0, 0), minimizebox_(false), maximizebox_(false), nosysmenu_(false),
      sizeable_(false), tool_(false), frameless_(false), urgent_(false), state_(OVERLAPPED),
      style_(0), exstyle_(0), ico_(nullptr), lico_(nullptr)
{
    BackPaint(2);
    OnClose = MakeCallback(this, &TopWindow::Close);
}

// A window destroyed inside its own loop ends the loop with 1; Close then takes the path of a window
// outside its loop and destroys the native window while the members still exist.
TopWindow::~TopWindow()
{
    if (InLoop())
        EndLoop(1);
    if (!GetParent())
        TopWindow::Close();
    DestroyIcons();
}

void TopWindow::Abreak::Break()
{
    owner->Break(id);
}

void TopWindow::Abreak::AcceptBreak()
{
    owner->AcceptBreak(id);
}

void TopWindow::Abreak::RejectBreak()
{
    owner->RejectBreak(id);
}

bool TopWindow::AcceptBreak(int code)
{
    if (!Accept())
        return false;
    EndLoop(code);
    return true;
}

void TopWindow::RejectBreak(int code)
{
    Reject();
    EndLoop(code);
}

TopWindow::Abreak* TopWindow::FindAction(int id)
{
    for (int i = 0; i < action_.GetCount(); i++)
        if (action_[i].id == id)
            return &action_[i];
    return nullptr;
}

TopWindow::Abreak* TopWindow::FindOrAddAction(int id)
{
    if (Abreak* a = FindAction(id))
        return a;
    Abreak& a = action_.Add(new Abreak);
    a.id = id;
    a.owner = this;
    return &a;
}

Callback TopWindow::MakeBreakCallback(int id)
{
    return MakeCallback(FindOrAddAction(id), &Abreak::Break);
}

Callback TopWindow::MakeAcceptCallback(int id)
{
    return MakeCallback(FindOrAddAction(id), &Abreak::AcceptBreak);
}

Callback TopWindow::MakeRejectCallback(int id)
{
    return MakeCallback(FindOrAddAction(id), &Abreak::RejectBreak);
}

TopWindow& TopWindow::BindBreak(Ctrl& c, int id)
{
    c.OnAction = MakeBreakCallback(id);
    return *this;
}

TopWindow& TopWindow::BindAccept(Ctrl& c, int id)
{
    c.OnAction = MakeAcceptCallback(id);
    return *this;
}

TopWindow& TopWindow::BindReject(Ctrl& c, int id)
{
    c.OnAction = MakeRejectCallback(id);
    return *this;
}

// Only the innermost loop's window answers a close request, so the close box of a window under a
// modal dialog does nothing. A bound Cancel rejects; otherwise the window accepts with the first
// action bound of Close, Apply and OK, and a failed Accept keeps it in its loop.
void TopWindow::Close()
{
    if (!InLoop()) {
        backup_.Clear();
        if (IsOpen())
            IgnoreMouseIfButtonDown();
        Ctrl::Close();
        return;
    }
    if (!IsLoopCtrl())
        return;
    if (FindAction(ACTION_CANCEL)) {
        RejectBreak(ACTION_CANCEL);
        return;
    }
    static const int accepting[] = {ACTION_CLOSE, ACTION_APPLY};
    for (int id : accepting)
        if (FindAction(id)) {
            AcceptBreak(id);
            return;
        }
    AcceptBreak(ACTION_OK);
}

// Unlike the base Accept, a window asks only its children: it is the dialog, not a value.
bool TopWindow::Accept()
{
    for (Ctrl* c = GetFirstChild(); c; c = c->GetNext()) {
        if (!c->Accept())
            return false;
        if (c->GetParent() != this)
            break;
    }
    return true;
}

void TopWindow::Reject()
{
    for (Ctrl* c = GetFirstChild(); c; c = c->GetNext()) {
        c->Reject();
        if (c->GetParent() != this)
            break;
    }
    if (!backup_.IsEmpty())
        Restore();
}

void TopWindow::Backup()
{
    StringStream s;
    Serialize(s);
    backup_ = s.GetText();
}

// The serialization stops at the first value it cannot load, so children added or removed since the
// backup leave the controls after the mismatch as they are.
void TopWindow::Restore()
{
    StringStream s(backup_);
    Serialize(s);
}

void TopWindow::Paint(Draw& w)
{
    background_.Paint(w, Rect(Point(0, 0), GetView().GetSize()), LookText(), LookShadow(), 0);
}

TopWindow& TopWindow::SetBackground(const PaintItem& background)
{
    background_ = background;
    Refresh();
    return *this;
}

Size TopWindow::GetMinSize() const
{
    return minsize_;
}

Size TopWindow::GetStdSize() const
{
    return GetMinSize();
}

bool TopWindow::IsShownEnabled() const
{
    return true;
}

String TopWindow::GetDescription() const
{
    return title_.ToNarrow();
}

}
