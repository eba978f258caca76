// The progress dialog's pacing: updates cost two stores until the granularity passed, the dialog
// opens at the first update or poll after it, and an open dialog processes pending events at each
// applied update so that its stop button and every repaint work while the operation runs.
#include "widgets/Progress.h"

#include "widgetcore/TopWindow.h"

#include "services/Format.h"
#include "services/ProcessHooks.h"

namespace Jov {

Progress::Progress()
{
    Setup();
}

Progress::Progress(Ctrl* o)
{
    Setup();
    owner = o;
}

Progress::Progress(const char* t, int n)
{
    Setup();
    text = t;
    SetRange(n);
}

Progress::Progress(Ctrl* o, const char* t, int n)
{
    Setup();
    text = t;
    SetRange(n);
    owner = o;
}

Progress::~Progress() {}

void Progress::Setup()
{
    ApplyLayout(*this, Translate("Working..."));
    stop.OnAction = MakeCallback(this, &Progress::CancelPressed);
    info.SetAlign(ALIGN_CENTER);
    owner = nullptr;
    pos = 0;
    total = 0;
    cancelled = false;
    granularity = 50;
    setTick = showTick = ProgressTick();
}

void Progress::Restart()
{
    pos = 0;
    total = 0;
    cancelled = false;
    granularity = 50;
    setTick = showTick = ProgressTick();
}

void Progress::Update(int apos, int atotal)
{
    pos = apos;
    total = atotal;
    if (!Elapsed(setTick))
        return;
    setTick = ProgressTick();
    // pos times the bar length stays within 32 bits for the indicator.
    int p = pos;
    int t = total;
    while (t > 30000) {
        t >>= 8;
        p >>= 8;
    }
    pi.SetProgress(p, t);
    RefreshInfo();
    FlushPaint();
    Pump();
}

bool Progress::UpdateCancelable(int apos, int atotal)
{
    stop.Show();
    Update(apos, atotal);
    return cancelled;
}

bool Progress::AdvanceCancelable(int n)
{
    stop.Show();
    Advance(n);
    return cancelled;
}

bool Progress::SetPositionCancelable(int apos)
{
    stop.Show();
    SetPosition(apos);
    return cancelled;
}

bool Progress::IsCancelled()
{
    stop.Show();
    Pump();
    return cancelled;
}

void Progress::RefreshInfo()
{
    info.SetText(Format(text, Value(pos)));
    Pump();
}

void Progress::Pump()
{
    if (!IsOpen()) {
        if (Elapsed(showTick)) {
            Appear();
            showTick = ProgressTick();
        }
        return;
    }
    GuiSleep(0);
    ProcessEvents();
}

void Progress::Appear()
{
    if (IsPainting() || IsOpen() || cancelled)
        return;
    stop.Hide();
    if (owner)
        OpenOwned(owner);
    else
        OpenWithActiveOwner();
    ForceFocus();
    Show();
    modalGuard.Begin(this, false);
    if (total)
        Update(pos, total);
    RefreshInfo();
    FlushPaint();
    Pump();
}

void Progress::CancelPressed()
{
    cancelled = true;
    Close();
}

void Progress::Close()
{
    modalGuard.End();
    TopWindow::Close();
}

}
