// ToolTip: the pop-up that shows the tip text of the control under the mouse, plain or QTF (a text
// starting with byte 1). One instance serves the whole program, driven by a mouse hook and a state
// hook that every program installs at start-up: after the look's delay the tip of the control the
// mouse rests on opens below the pointer; while tip mode lasts (a tip was shown a moment ago) the
// next tip opens at once.
#pragma once

#include "widgetcore/Ctrl.h"

namespace Jov {

class ToolTip : public Ctrl {
public:
    ToolTip();

    void Paint(Draw& w) override;
    Size GetMinSize() const override;

    void   SetText(const String& text) { text_ = text; Refresh(); }
    String GetText() const             { return text_; }

    // Opens at its minimum size at point (screen), moved inside the owner's work area, without
    // taking the activation; animate slides or fades it open as the look says.
    void ShowAt(Ctrl* owner, Point point, bool animate);

private:
    String text_;
};

// The program-wide tool tip.
ToolTip& ToolTipInstance();
// Closes the tool tip when it is open.
void ToolTipClose();

// The tip machinery, driven by the two hooks; public for programs that track by hand.
// Makes control the tracked one: its tip shows at once in tip mode, else after LookToolTipDelay.
void ToolTipTrackControl(Ctrl* control);
// Shows the tracked control's tip when it has one and its window is in front; else tip mode ends
// 200 ms later.
void ToolTipShowPending();
void ToolTipResetMode();
bool ToolTipMode();
bool ToolTipMouseHook(Ctrl* ctrl, bool inframe, int event, Point p, int zdelta, dword keyflags);
bool ToolTipStateHook(Ctrl* ctrl, int reason);
// Adds the two hooks once; the widget library's start-up calls it.
void InstallToolTipHooks();

}
