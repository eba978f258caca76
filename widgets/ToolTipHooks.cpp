// The program-wide tip machinery: which control the mouse rests on, whether tip mode is on, and the
// two timed callbacks (the pending show and the end of tip mode), each under an owner id of its own.
#include "widgets/ToolTip.h"

#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/Timer.h"

#include "draw/LookVars.h"

namespace Jov {

namespace {

struct TipState {
    WeakPtr<Ctrl> tracked;
    bool          mode = false;
    // Their addresses are the owner ids of the two timed callbacks.
    char          showId;
    char          resetId;
};

TipState& State()
{
    static TipState state;
    return state;
}

void ScheduleResetMode(int delay)
{
    TipState& st = State();
    StopTimedCallbacks(&st.resetId);
    StartTimedCallback(delay, MakeCallback(ToolTipResetMode), &st.resetId);
}

bool IsTipWindow(Ctrl* ctrl)
{
    return ctrl && ctrl->GetTopCtrl() == &ToolTipInstance();
}

}

ToolTip& ToolTipInstance()
{
    static ToolTip tip;
    return tip;
}

void ToolTipClose()
{
    ToolTip& tip = ToolTipInstance();
    if (tip.IsOpen())
        tip.Close();
}

bool ToolTipMode()
{
    return State().mode;
}

void ToolTipResetMode()
{
    State().mode = false;
}

// Every move over the same control whose tip is not yet shown schedules the show anew, so the tip
// waits for the mouse to rest.
void ToolTipTrackControl(Ctrl* control)
{
    TipState& st = State();
    if (control == st.tracked.Get() &&
        (!control || ToolTipInstance().GetText() == control->GetTip()))
        return;
    st.tracked = control;
    StopTimedCallbacks(&st.showId);
    if (st.mode)
        ToolTipShowPending();
    else
        StartTimedCallback(LookToolTipDelay(), MakeCallback(ToolTipShowPending), &st.showId);
}

void ToolTipShowPending()
{
    TipState& st = State();
    ToolTipClose();
    Ctrl* c = st.tracked;
    Ctrl* top = c ? c->GetTopCtrl() : nullptr;
    String tipText = c ? c->GetTip() : String();
    if (!top || tipText.IsEmpty() || !top->IsOpen() || !(top->IsForeground() || top->IsPopUp())) {
        ScheduleResetMode(200);
        return;
    }
    ToolTip& tip = ToolTipInstance();
    tip.SetText(tipText);
    Point mouse = MouseScreenPos();
    Point p = mouse + Point(0, 22);
    if (p.y + tip.GetMinSize().cy > top->GetWorkArea().bottom)
        p = mouse - Point(0, 22);
    tip.ShowAt(top, p, !st.mode);
    st.mode = true;
    StopTimedCallbacks(&st.resetId);
}

bool ToolTipMouseHook(Ctrl* ctrl, bool inframe, int event, Point p, int, dword)
{
    if (event == 0x20) {
        if (!IsTipWindow(ctrl)) {
            Point q = p;
            ToolTipTrackControl(ctrl->FindChildAt(q, inframe));
        }
    }
    else if (event == 0x30) {
        ToolTipClose();
        ScheduleResetMode(1000);
    }
    else if ((event & 0xF0) == 0x80) {
        ToolTipClose();
        ToolTipResetMode();
    }
    return false;
}

bool ToolTipStateHook(Ctrl* ctrl, int reason)
{
    if ((reason == Ctrl::DEACTIVATE || reason == Ctrl::ENABLE || reason == Ctrl::CLOSE) &&
        !IsTipWindow(ctrl) && ToolTipInstance().IsOpen()) {
        ToolTipClose();
        ToolTipResetMode();
    }
    return false;
}

void InstallToolTipHooks()
{
    static bool installed;
    if (installed)
        return;
    installed = true;
    Ctrl::AddMouseHook(ToolTipMouseHook);
    Ctrl::AddStateHook(ToolTipStateHook);
}

}
