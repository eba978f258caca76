// Pusher: the base of every push-style control. It turns a left press and release, Space, and an
// access key into one push that ends in an action. Unlike a native button it keeps no pushed state
// of its own beyond two flags: the visual state is derived from them, the mouse and the enabled
// flags on every paint, and every way a push ends goes through EndPush.
#pragma once

#include "widgetcore/Ctrl.h"

#include "draw/Font.h"

namespace Jov {

class Pusher : public Ctrl {
public:
    Pusher();

    // --- The operations a pusher adds after those of Ctrl ---
    virtual String GetLabelText() const;
    // Repaint after a change of the pushed look, and after a focus change.
    virtual void   RefreshPushState();
    virtual void   RefreshFocusMark();
    // The action at the end of a push: the control's OnAction.
    virtual void   RunAction();

    void  CancelInteraction() override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftRepeat(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  MouseLeave() override;
    bool  Key(dword key, int count) override;
    void  GotFocus() override;
    void  LostFocus() override;
    bool  HotKey(dword key) override;
    dword GetAccessKeys() const override;
    void  AssignAccessKeys(dword used) override;
    void  StateChanged(int reason) override;

    // The text with its '&' marker taken out into the access key.
    Pusher& SetLabel(const char* text);
    Pusher& SetFont(Font font);
    Pusher& SetClickFocus(bool b = true);

    String  GetLabel() const       { return label_; }
    Font    GetFont() const        { return font_; }
    int     GetAccessKey() const   { return accesskey_; }
    bool    IsClickFocus() const   { return state_ & CLICKFOCUS; }
    bool    IsPushed() const       { return state_ & (PUSHED | KEYPUSHED); }
    bool    IsKeyPushed() const    { return state_ & KEYPUSHED; }
    // 0 normal, 1 hot, 2 pressed, 3 disabled: the index into every look array of a style record.
    int     GetVisualState() const;

    // The steps of a push: start one by key (or repeat it), end it with or without the action, and
    // the access key's whole push with the pressed look shown for a moment.
    void KeyPush();
    bool FinishPush();
    void EndPush();
    void PseudoPush();

    // The key codes pushers answer; a release adds KEY_UP.
    enum : dword {
        KEY_ENTER = 13,
        KEY_SPACE = 32,
        KEY_ESCAPE = 0x1001B,
        KEY_UP = 0x100000,
    };

private:
    enum : byte { PUSHED = 1, KEYPUSHED = 2, CLICKFOCUS = 4 };

    byte   state_;
    int    accesskey_;
    String label_;
    Font   font_;

public:
    Callback OnPush;
    Callback OnRepeat;
};

}
