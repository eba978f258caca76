// Progress: the small modal dialog of a long operation, driven by the operation itself from inside its
// own loop. No thread is involved: each update that is at least the granularity after the last one
// repaints the bar and processes pending events, so the program stays responsive and the stop button
// works. The dialog appears only when the work lasts longer than the granularity, and a press of its
// stop button becomes a cancel flag the operation polls.
#pragma once

#include "widgets/ProgressLayout.h"

namespace Jov {

class Progress : public WithProgressLayout<TopWindow> {
public:
    Progress();
    explicit Progress(Ctrl* owner);
    Progress(const char* text, int total);
    Progress(Ctrl* owner, const char* text, int total);
    ~Progress() override;

    // Closes without cancelling: the next update after the granularity opens the dialog again.
    void Close() override;

    void Update(int pos, int total);
    void Advance(int n)                  { Update(pos + n, total); }
    void SetPosition(int pos)            { Update(pos, total); }
    void SetRange(int total)             { Update(pos, total); }

    // The same, showing the stop button first; each answers whether the user cancelled.
    bool UpdateCancelable(int pos, int total);
    bool AdvanceCancelable(int n);
    bool SetPositionCancelable(int pos);
    // Only processes events.
    bool IsCancelled();

    // Back to the state of construction, the owner kept.
    void Restart();

    // The information line's format, given the position as an int (for example "Copied %d files").
    Progress& SetText(const char* format)    { text = format; return *this; }
    Progress& SetOwner(Ctrl* c)              { owner = c; return *this; }
    // 50 ms by default and after Restart: the least time before the dialog opens and between repaints.
    Progress& SetGranularity(int ms)         { granularity = ms; return *this; }

    int    GetPos() const                    { return pos; }
    int    GetTotal() const                  { return total; }
    String GetText() const                   { return text; }
    int    GetGranularity() const            { return granularity; }
    bool   WasCancelled() const              { return cancelled; }

    ProgressIndicator pi;

private:
    bool       cancelled;
    int        total;
    int        pos;
    String     text;
    int        granularity;
    dword      setTick;
    dword      showTick;
    Ctrl*      owner;
    ModalGuard modalGuard;

    void Setup();
    void Pump();
    void Appear();
    void RefreshInfo();
    void CancelPressed();
    // Ticks are subtracted unsigned, so the wrap of the tick count after 49.7 days changes nothing.
    bool Elapsed(dword since) const          { return ProgressTick() - since >= dword(granularity); }
};

}
