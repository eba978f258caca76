// TopWindow: the control that owns a native top-level window: a program's main window, every dialog
// and every modal box. Where a plain parentless Ctrl only gets a window, a TopWindow also chooses its
// owner and its place on the screen, keeps caption, icons and window styles, runs a modal loop that
// ends with an integer code, turns the close box into such a code through numbered actions, backs
// up its children's values for Cancel and remembers which child had the focus. Its bodies live in
// TopWindow*.cpp, one file per concern; dialog layouts build on it (Layout.h).
#pragma once

#include "Ctrl.h"

#include "draw/Display.h"

#include "foundation/OwningVector.h"
#include "foundation/WString.h"

namespace Jov {

class TopWindow : public Ctrl {
public:
    // The record behind the callbacks bound to one action id. Buttons bound to one id share it, and
    // it lives as long as the window, so a callback made from it stays valid with the window.
    struct Abreak : PteBase {
        int        id;
        TopWindow* owner;

        void Break();
        void AcceptBreak();
        void RejectBreak();
    };

    // Action ids that mean something to Close.
    enum { ACTION_OK = 1, ACTION_CANCEL = 2, ACTION_APPLY = 6, ACTION_CLOSE = 9999 };
    // Where Open places the window: nowhere in particular, centred on the owner's client area (the
    // work area without an owner), or centred on the work area.
    enum { CENTER_NONE = 0, CENTER_OWNER = 1, CENTER_WORKAREA = 2 };

    TopWindow();
    ~TopWindow() override;

    // --- Overrides of Ctrl, in slot order ---
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool    Accept() override;
    void    Reject() override;
    void    Paint(Draw& w) override;
    void    Activate() override;
    void    Deactivate() override;
    bool    Key(dword key, int count) override;
    void    ChildGotFocus() override;
    Size    GetMinSize() const override;
    Size    GetStdSize() const override;
    bool    IsShownEnabled() const override;
    void    Close() override;
    String  GetDescription() const override;

    // --- Opening and the modal loop ---
    void Open(HWND owner);
    void OpenOwned(Ctrl* owner);
    void OpenWithActiveOwner();
    void OpenMain();
    // The code given to the loop's end, or the integer Null when it ended otherwise.
    int  Run(bool appmodal = false);
    int  RunAppModal()                          { return Run(true); }
    int  RunAndClose();
    void Break(int code)                        { EndLoop(code); }
    bool AcceptBreak(int code);
    void RejectBreak(int code);

    // --- Actions ---
    Abreak*    FindAction(int id);
    Abreak*    FindOrAddAction(int id);
    Callback   MakeBreakCallback(int id);
    Callback   MakeAcceptCallback(int id);
    Callback   MakeRejectCallback(int id);
    TopWindow& BindBreak(Ctrl& c, int id);
    TopWindow& BindAccept(Ctrl& c, int id);
    TopWindow& BindReject(Ctrl& c, int id);

    // --- Values: Reject restores what Backup took ---
    void Backup();
    void Restore();

    // --- Caption, styles and icons ---
    TopWindow&     SetTitle(const char* title);
    TopWindow&     SetTitle(const WString& title);
    const WString& GetTitle() const              { return title_; }
    TopWindow&     SetMinimizeBox(bool b = true);
    TopWindow&     SetMaximizeBox(bool b = true);
    TopWindow&     SetSizeable(bool b = true);
    TopWindow&     SetToolWindow(bool b = true);
    // Flashes the caption until the window is activated.
    TopWindow&     SetUrgent(bool b = true);
    // A dialog frame whose caption has no system menu (and so no close box).
    TopWindow&     SetNoSystemMenu(bool b = true);
    // A popup without caption or frame.
    TopWindow&     SetFrameless(bool b = true);
    bool           IsSizeable() const            { return sizeable_; }
    bool           IsUrgent() const              { return urgent_; }
    TopWindow&     SetStyle(dword style);
    TopWindow&     SetExStyle(dword exstyle);
    dword          GetStyle() const              { return style_; }
    dword          GetExStyle() const            { return exstyle_; }
    // Not topmost: stay keeps the window's place among the others, else it goes to the bottom.
    TopWindow&     SetTopMost(bool topmost = true, bool stay = false);
    bool           IsTopMost() const;
    TopWindow&     SetIcon(const Image& icon);
    TopWindow&     SetLargeIcon(const Image& icon);
    TopWindow&     SetIcons(const Image& smallIcon, const Image& largeIcon);
    Image          GetIcon() const               { return icon_; }
    // The item Paint shows over the whole view; by default the shared DialogBackground with a Null
    // value, which paints the dialog face colour.
    TopWindow&     SetBackground(const PaintItem& background);

    // --- Placement ---
    TopWindow& SetCenterMode(int mode)           { center_ = mode & 3; return *this; }
    int        GetCenterMode() const             { return center_; }
    // Access keys are assigned to the whole tree when the window opens, unless this is off.
    TopWindow& SetAutoAccessKeys(bool b = true)  { autoaccesskeys_ = b; return *this; }
    // The size GetMinSize reports; ApplyLayout sets it to the layout's size.
    TopWindow& SetMinSize(Size sz)               { minsize_ = sz; return *this; }
    // effect: the system's animation (SW_MINIMIZE, SW_SHOWNORMAL) rather than the plain change.
    TopWindow& Minimize(bool effect = false);
    TopWindow& Maximize();
    TopWindow& Overlap(bool effect = false);
    bool       IsMinimized() const               { return state_ == MINIMIZED; }
    bool       IsMaximized() const               { return state_ == MAXIMIZED; }
    // Re-creates the native window: a captionless popup over the whole screen, or back.
    TopWindow& SetFullScreen(bool b = true);
    bool       IsFullScreen() const              { return fullscreen_; }
    // Version 0 as a packed int, the overlapped client rectangle, the window rectangle (frame
    // included), one byte of flags (minimized, maximized). A load is read whole first and applies
    // nothing when the stream fails or the version is unknown; reminimize brings back a minimized
    // state too. A window loaded maximized restores to the stored overlapped rectangle.
    void       SerializePlacement(Stream& s, bool reminimize = false);
    void       ClampToWorkArea();

    // --- Focus ---
    // For a parentless window: the control to focus when the window is activated, focused at once
    // when the window is in the foreground.
    void SetActiveFocus(Ctrl* ctrl);
    void RestoreFocus();

    // Run on WM_CLOSE and WM_QUERYENDSESSION; the window's own Close by default.
    Callback OnClose;

private:
    enum { MINIMIZED = 0, MAXIMIZED = 1, OVERLAPPED = 2 };

    OwningVector<Abreak> action_;
    WeakPtr<Ctrl>        activefocus_;
    String               backup_;
    PaintItem            background_;
    Size                 minsize_;
    bool                 autoaccesskeys_;
    bool                 fullscreen_;
    byte                 center_ : 2;
    Rect                 overlapped_;
    WString              title_;
    bool                 minimizebox_ : 1;
    bool                 maximizebox_ : 1;
    bool                 nosysmenu_ : 1;
    bool                 sizeable_ : 1;
    bool                 tool_ : 1;
    bool                 frameless_ : 1;
    bool                 urgent_ : 1;
    byte                 state_;
    Image                icon_;
    Image                largeicon_;
    dword                style_;
    dword                exstyle_;
    HICON                ico_;
    HICON                lico_;

    void    SyncStyle();
    void    SyncStyleNow();
    void    ComputeStyles(dword& style, dword& exstyle) const;
    void    SyncCaption();
    void    SyncCaptionNow();
    void    DestroyIcons();
    void    DefaultRect();
    void    CenterRect(HWND owner, int mode);
    void    InheritMainIcons();
    LRESULT CloseMessage();
    LRESULT QueryEndSessionMessage();
};

// The modality of a modal loop. DisableOtherWindows disables each candidate that is not null, is
// enabled and is neither window nor owned by it (through any chain of owners), and returns weak
// pointers to the controls it disabled, in candidate order; EnableCtrls enables those still alive,
// last first.
Vector<WeakPtr<Ctrl>> DisableOtherWindows(const Vector<Ctrl*>& candidates, Ctrl* window);
void                  EnableCtrls(Vector<WeakPtr<Ctrl>>& disabled);
// Appends main unless it runs a modal loop, then, recursively, every top-level control owned by a
// window already reached, again leaving out those that run a loop.
void                  CollectOwnedTree(Ctrl* main, Vector<Ctrl*>& list);

// Disables the other top-level windows for as long as it runs (a modal state without a loop of its
// own, as a progress box has) and gives the focus back at its end.
class ModalGuard {
public:
    ModalGuard() {}
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    ~ModalGuard()                               { End(); }

    // Remembers the focus control and disables every non-popup top-level window but window and the
    // windows it owns.
    void Begin(Ctrl* window, bool restoreOnlyIfForeground = false);
    // Enables them again, last first, and gives the remembered control the focus when it still
    // exists (and, with the flag, only when its window is in the foreground).
    void End();

private:
    WeakPtr<Ctrl>         oldfocus_;
    bool                  restoreOnlyIfForeground_ = false;
    Vector<WeakPtr<Ctrl>> disabled_;
};

// Maximizes the window when cx is at least the width of its work area.
void MaximizeIfWide(TopWindow& window, int cx);

}
