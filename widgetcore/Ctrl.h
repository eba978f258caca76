// Ctrl: the base class of every widget and window. Controls form a tree of plain parent and sibling
// links; only a parentless control may own a native window, every other one is painted and fed with
// input through its top-level control. Unlike a native child window a control is a plain object: it
// owns neither its children nor its frames (both are members of whoever made them), it is placed by
// two per-axis positions instead of a rectangle, and any reference that outlives a call is a
// WeakPtr<Ctrl>, which reads null once the control is gone.
//
// This header declares the whole class. Its bodies live beside it, one file per concern: the tree
// (CtrlTree.cpp), state and notifications (CtrlState.cpp), data (CtrlData.cpp), info and debug texts
// (CtrlInfo.cpp), positions (CtrlPos.cpp), geometry (CtrlGeometry.cpp), rectangle queries and hit
// tests (CtrlRectQuery.cpp), the layout zoom (LayoutZoom.cpp), frames (CtrlFrames.cpp), refresh
// (CtrlRefresh.cpp), timers (CtrlTimer.cpp), the base slots (CtrlSlots.cpp, CtrlMouseBase.cpp) and the
// native window record (CtrlWindow.cpp, Screens.cpp), window creation and the window map
// (CtrlCreate.cpp, WindowMap.cpp, CtrlWindowQuery.cpp), the message procedure (StaticWindowProc.cpp,
// WndProc*.cpp), the event loop (EventLoop.cpp, MessagePump.cpp, GuiSleep.cpp), start-up and shutdown
// (Win32Init.cpp, Win32Exit.cpp, Overwatch.cpp, Look.cpp) and hot keys (HotKeys.cpp). The members of
// painting, mouse and keyboard routing, the clipboard and drag and drop are declared here too; their
// bodies come with the files of those concerns.
#pragma once

#include "draw/Image.h"
#include "foundation/CompactVector.h"
#include "foundation/Maps.h"
#include "foundation/Pte.h"
#include "foundation/Rect.h"
#include "services/Callback.h"
#include "services/Value.h"
#include "widgetcore/Mouse.h"

#include <windows.h>

namespace Jov {

class Draw;
class Stream;
class CtrlFrame;
class ClipOffer;
struct ClipItem;
class TopWindow;

class Ctrl : public Pte<Ctrl> {
public:
    // A position on one axis in one 32-bit word: the alignment in bits 30-31, two signed 15-bit
    // values A (bits 15-29) and B (bits 0-14) whose meaning depends on the alignment. Three values
    // of A or B stand for a size the control reports when its rectangle is computed.
    struct AxisPos {
        enum { CENTER = 0, LEADING = 1, TRAILING = 2, STRETCH = 3 };
        enum { MINSIZE = -16380, MAXSIZE = -16381, STDSIZE = -16382 };

        dword word;

        AxisPos() : word(0) {}
        explicit AxisPos(dword w) : word(w) {}
        AxisPos(int align, int a, int b)
            : word((dword(align) << 30) | ((dword(a) << 15) & 0x3FFF8000) | (dword(b) & 0x7FFF)) {}

        static AxisPos Leading(int a, int size)  { return AxisPos(LEADING, a, size); }
        static AxisPos Trailing(int a, int size) { return AxisPos(TRAILING, a, size); }
        static AxisPos Stretch(int leadingMargin, int trailingMargin)
        {
            return AxisPos(STRETCH, leadingMargin, trailingMargin);
        }
        // The size first, the offset from the centred place second.
        static AxisPos Center(int size, int delta) { return AxisPos(CENTER, delta, size); }

        int  GetAlign() const { return int(word >> 30); }
        int  GetA() const     { return int32_t(word << 2) >> 17; }
        int  GetB() const     { return int32_t(word << 17) >> 17; }
        bool IsEmpty() const  { return GetAlign() == STRETCH ? GetB() <= GetA() : GetB() <= 0; }

        bool operator==(AxisPos p) const { return word == p.word; }
        bool operator!=(AxisPos p) const { return word != p.word; }
    };

    // One entry of the frame list: the frame and the view rectangle left inside it and all frames
    // before it, in the control's own coordinates.
    struct Frame : Moveable<Frame> {
        CtrlFrame* frame;
        Rect16     view;

        Frame() : frame(nullptr) {}
        explicit Frame(CtrlFrame* f) : frame(f) {}
    };

    // The record of a top-level control's native window (CtrlWindowData.h).
    struct WindowData;
    // Pending native scroll of a window area, and a child's recorded move (CtrlWindowData.h).
    struct WindowScroll;
    struct ChildMove;
    // The arguments of window creation, passed to the window layer (CtrlWindowData.h).
    struct CreateBox;

    // State notification reasons.
    enum {
        FOCUS = 10, ACTIVATE = 11, DEACTIVATE = 12, SHOW = 13, ENABLE = 14, EDITABLE = 15,
        OPEN = 16, CLOSE = 17, POSITION = 100, LAYOUTPOS = 101,
    };

    typedef bool (*StateHook)(Ctrl* ctrl, int reason);
    typedef bool (*MouseHook)(Ctrl* ctrl, bool inframe, int event, Point p, int zdelta,
                              dword keyflags);
    typedef bool (*KeyHook)(Ctrl* focus, dword key, int count);

    Ctrl();
    Ctrl(const Ctrl&) = delete;
    Ctrl& operator=(const Ctrl&) = delete;

    // --- The virtual operations, in slot order 0-77; the destructor follows them ---
    virtual void    AttachWindow(HWND hwnd);
    virtual void    DetachWindow();
    virtual void    BeforeDestroy();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool    Accept();
    virtual void    Reject();
    virtual void    SetData(const Value& data);
    virtual Value   GetData() const;
    virtual void    Serialize(Stream& s);
    virtual void    SetModified();
    virtual void    ClearModified();
    virtual bool    IsModified() const;
    virtual void    Paint(Draw& w);
    virtual int     PaintOverflow() const;
    virtual void    CancelInteraction();
    virtual void    Activate();
    virtual void    Deactivate();
    virtual Image   FrameMouseEvent(int event, Point p, int zdelta, dword keyflags);
    virtual Image   MouseEvent(int event, Point p, int zdelta, dword keyflags);
    virtual void    MouseEnter(Point p, dword keyflags);
    virtual void    MouseMove(Point p, dword keyflags);
    virtual void    LeftDown(Point p, dword keyflags);
    virtual void    LeftDouble(Point p, dword keyflags);
    virtual void    LeftTriple(Point p, dword keyflags);
    virtual void    LeftRepeat(Point p, dword keyflags);
    virtual void    LeftDrag(Point p, dword keyflags);
    virtual void    LeftHold(Point p, dword keyflags);
    virtual void    LeftUp(Point p, dword keyflags);
    virtual void    RightDown(Point p, dword keyflags);
    virtual void    RightDouble(Point p, dword keyflags);
    virtual void    RightTriple(Point p, dword keyflags);
    virtual void    RightRepeat(Point p, dword keyflags);
    virtual void    RightDrag(Point p, dword keyflags);
    virtual void    RightHold(Point p, dword keyflags);
    virtual void    RightUp(Point p, dword keyflags);
    virtual void    MiddleDown(Point p, dword keyflags);
    virtual void    MiddleDouble(Point p, dword keyflags);
    virtual void    MiddleTriple(Point p, dword keyflags);
    virtual void    MiddleRepeat(Point p, dword keyflags);
    virtual void    MiddleDrag(Point p, dword keyflags);
    virtual void    MiddleHold(Point p, dword keyflags);
    virtual void    MiddleUp(Point p, dword keyflags);
    virtual void    MouseWheel(Point p, int zdelta, dword keyflags);
    virtual void    MouseLeave();
    virtual void    DragAndDrop(Point p, ClipOffer& d);
    virtual void    FrameDragAndDrop(Point p, ClipOffer& d);
    virtual void    DragRepeat(Point p);
    virtual void    DragEnter();
    virtual void    DragLeave();
    virtual String  GetDropData(const String& format) const;
    virtual String  GetSelectionData(const String& format) const;
    virtual Image   CursorImage(Point p, dword keyflags);
    virtual bool    Key(dword key, int count);
    virtual void    GotFocus();
    virtual void    LostFocus();
    virtual bool    HotKey(dword key);
    virtual dword   GetAccessKeys() const;
    virtual void    AssignAccessKeys(dword used);
    virtual void    AfterInput();
    virtual void    ChildFrameMouseEvent(Ctrl* child, int event, Point p, int zdelta, dword keyflags);
    virtual void    ChildMouseEvent(Ctrl* child, int event, Point p, int zdelta, dword keyflags);
    virtual void    ChildGotFocus();
    virtual void    ChildLostFocus();
    virtual void    ChildAdded(Ctrl* child);
    virtual void    ChildRemoved(Ctrl* child);
    virtual void    ParentChanged();
    virtual void    StateChanged(int reason);
    virtual void    Layout();
    virtual Size    GetMinSize() const;
    virtual Size    GetStdSize() const;
    virtual Size    GetMaxSize() const;
    virtual bool    IsShownEnabled() const;
    virtual Rect    GetOpaqueRect() const;
    virtual Rect    GetUnpaintedRect() const;
    virtual void    Updated();
    virtual void    Close();
    virtual bool    IsForeignChild() const;
    virtual String  GetDescription() const;
    virtual ~Ctrl();

    // --- Tree ---
    void  AddChild(Ctrl* child);
    void  InsertChildAfter(Ctrl* child, Ctrl* after);
    void  AddChildBefore(Ctrl* child, Ctrl* before);
    void  RemoveChild(Ctrl* child);
    void  RemoveChildLink(Ctrl* child);
    void  Detach();
    void  PrepareRemoval();
    void  CancelInteractionDeep();

    Ctrl*       GetParent() const       { return parent_; }
    Ctrl*       GetFirstChild() const   { return firstchild_; }
    Ctrl*       GetLastChild() const    { return lastchild_; }
    Ctrl*       GetPrev() const         { return prev_; }
    Ctrl*       GetNext() const         { return next_; }
    int         GetChildCount() const;
    Ctrl*       GetTopCtrl();
    const Ctrl* GetTopCtrl() const;
    bool        IsParentOf(const Ctrl* c) const;
    bool        HasChild(const Ctrl* c) const  { return c && c->parent_ == this; }
    bool        IsVisible() const;
    bool        IsOpen() const;

    // --- State ---
    void  Show(bool show = true);
    void  Hide()                        { Show(false); }
    void  Enable(bool enable = true);
    void  Disable()                     { Enable(false); }
    Ctrl& SetEditable(bool editable = true);

    // The control's own flags; IsVisible and IsShownEnabled also ask the ancestors.
    bool  IsShown() const               { return visible_; }
    bool  IsEnabled() const             { return enabled_; }
    bool  IsEditable() const            { return editable_; }
    bool  IsReadOnly() const            { return !editable_; }
    bool  IsDestroying() const          { return destroying_; }
    bool  IsPopUp() const               { return popup_; }
    bool  InFrame() const               { return inframe_; }

    // Flags that widgets set in their constructors.
    Ctrl& Transparent(bool b = true)    { transparent_ = b; return *this; }
    Ctrl& WantFocus(bool b = true)      { wantfocus_ = b; return *this; }
    Ctrl& InitFocus(bool b = true)      { initfocus_ = b; return *this; }
    Ctrl& IgnoreMouse(bool b = true)    { ignoremouse_ = b; return *this; }
    Ctrl& Unicode(bool b = true)        { unicode_ = b; return *this; }
    // 0 paints directly, 1 buffers the whole area, 2 buffers per invalid rectangle.
    Ctrl& BackPaint(int mode)           { backpaint_ = mode & 3; return *this; }
    bool  IsTransparent() const         { return transparent_; }
    bool  IsWantFocus() const           { return wantfocus_; }
    bool  IsInitFocus() const           { return initfocus_; }
    bool  IsIgnoreMouse() const         { return ignoremouse_; }
    bool  IsUnicode() const             { return unicode_; }
    int   GetBackPaint() const          { return backpaint_; }

    void  Update();
    void  UpdateRefresh();
    void  UpdateAction();
    void  UpdateActionRefresh();

    // --- Action and data ---
    void         FireAction()           { Callback(OnAction).Invoke(); }
    Callback     SetAction(Callback action);
    void         AppendAction(Callback action);
    const Value& AssignData(const Value& data);
    Value        ToValue() const        { return GetData(); }

    // --- State notifications ---
    void        NotifyState(int reason);
    void        StateDeep(int reason);
    static void AddStateHook(StateHook hook);
    static void RemoveStateHook(StateHook hook);

    // --- Info text: tip, help line, description, help topic, layout id ---
    Ctrl&  SetInfoPart(int i, const char* text);
    String GetInfoPart(int i) const;
    Ctrl&  SetTip(const char* text)          { return SetInfoPart(0, text); }
    String GetTip() const                    { return GetInfoPart(0); }
    Ctrl&  SetHelpLine(const char* text)     { return SetInfoPart(1, text); }
    String GetHelpLine() const               { return GetInfoPart(1); }
    Ctrl&  SetDescription(const char* text)  { return SetInfoPart(2, text); }
    String GetDescriptionText() const        { return GetInfoPart(2); }
    Ctrl&  SetHelpTopic(const char* text)    { return SetInfoPart(3, text); }
    String GetHelpTopic() const              { return GetInfoPart(3); }
    Ctrl&  SetLayoutId(const char* text)     { return SetInfoPart(4, text); }
    String GetLayoutId() const               { return GetInfoPart(4); }

    static String AppTitle();
    static void   SetAppTitle(const String& title);

    static String DebugDescription(const Ctrl* c);
    static String DebugAddressDescription(const Ctrl* c);

    // --- Positions ---
    Ctrl& SetPos(AxisPos h, AxisPos v, bool inframe);
    Ctrl& SetPos(AxisPos h, AxisPos v)        { return SetPos(h, v, false); }
    Ctrl& SetPosInFrame(AxisPos h, AxisPos v) { return SetPos(h, v, true); }
    Ctrl& SetHorzPos(AxisPos h)               { return SetPos(h, vpos_, false); }
    Ctrl& SetVertPos(AxisPos v)               { return SetPos(hpos_, v, false); }
    Ctrl& SetHorzPosInFrame(AxisPos h)        { return SetPos(h, vpos_, true); }
    Ctrl& SetVertPosInFrame(AxisPos v)        { return SetPos(hpos_, v, true); }
    AxisPos GetHorzPos() const                { return hpos_; }
    AxisPos GetVertPos() const                { return vpos_; }

    Ctrl& SetRect(int x, int y, int cx, int cy);
    Ctrl& SetRect(const Rect& r)              { return SetRect(r.left, r.top, r.GetWidth(), r.GetHeight()); }
    Ctrl& SetFrameRect(int x, int y, int cx, int cy);
    Ctrl& SetFrameRect(const Rect& r)
    {
        return SetFrameRect(r.left, r.top, r.GetWidth(), r.GetHeight());
    }

    Ctrl& PlaceLeft(int x, int cx)            { return SetHorzPos(AxisPos::Leading(x, cx)); }
    Ctrl& PlaceRight(int x, int cx)           { return SetHorzPos(AxisPos::Trailing(x, cx)); }
    Ctrl& StretchHorz(int l, int r)           { return SetHorzPos(AxisPos::Stretch(l, r)); }
    Ctrl& PlaceHorzCenter(int cx, int delta)  { return SetHorzPos(AxisPos::Center(cx, delta)); }
    Ctrl& PlaceLeftInFrame(int x, int cx)     { return SetHorzPosInFrame(AxisPos::Leading(x, cx)); }
    Ctrl& PlaceTop(int y, int cy)             { return SetVertPos(AxisPos::Leading(y, cy)); }
    Ctrl& PlaceBottom(int y, int cy)          { return SetVertPos(AxisPos::Trailing(y, cy)); }
    Ctrl& StretchVert(int t, int b)           { return SetVertPos(AxisPos::Stretch(t, b)); }
    Ctrl& PlaceVertCenter(int cy, int delta)  { return SetVertPos(AxisPos::Center(cy, delta)); }
    Ctrl& PlaceTopInFrame(int y, int cy)      { return SetVertPosInFrame(AxisPos::Leading(y, cy)); }
    Ctrl& FillParent()
    {
        return SetPos(AxisPos::Stretch(0, 0), AxisPos::Stretch(0, 0));
    }

    Ctrl& PlaceLeftZoomed(int x, int cx);
    Ctrl& PlaceRightZoomed(int x, int cx);
    Ctrl& StretchHorzZoomed(int l, int r);
    Ctrl& PlaceHorzCenterZoomed(int cx, int delta);
    Ctrl& PlaceTopZoomed(int y, int cy);
    Ctrl& PlaceBottomZoomed(int y, int cy);
    Ctrl& StretchVertZoomed(int t, int b);
    Ctrl& PlaceVertCenterZoomed(int cy, int delta);

    void  SyncWindowRect(const Rect& r);

    // --- Geometry ---
    Rect  ComputeRect(AxisPos h, AxisPos v, const Rect& frameRect, const Rect& viewRect) const;
    Rect  CalcRect(const Rect& frameRect, const Rect& viewRect) const;
    void  UpdateRect();
    void  UpdateRectAndRefresh();
    void  SyncGeometry(int force);
    void  SyncLayout()                        { SyncGeometry(0); }
    void  Relayout()                          { SyncGeometry(1); }
    void  SyncGeometryDeep()                  { SyncGeometry(2); }
    void  RelayoutParent();
    Size  AddFrameSize(int cx, int cy) const;
    Size  AddFrameSize(Size sz) const         { return AddFrameSize(sz.cx, sz.cy); }

    // --- Layout zoom ---
    static void        EnsureLayoutZoom();
    static int         HorzLayoutZoom(int cx);
    static int         VertLayoutZoom(int cy);
    static Size        LayoutZoom(int cx, int cy);
    static Size        LayoutZoom(Size sz)    { return LayoutZoom(sz.cx, sz.cy); }
    static void        SetLayoutZoom(Size num, Size den);
    static void        GetLayoutZoom(Size& num, Size& den);
    static void        NoLayoutZoom();
    static const char* GetZoomText();

    // --- Rectangle queries and hit tests ---
    Rect  GetRect() const;
    Rect  GetView() const;
    Size  GetSize() const;
    Rect  GetScreenRect() const;
    Rect  GetScreenView() const;
    Rect  GetScreenRectNoFrame() const;
    Rect  GetScreenViewNoFrame() const;
    Ctrl* ClipByAncestors(Rect& r, bool inctrl);
    Rect  GetVisibleView() const;
    Ctrl* FindChildAt(Point& p, bool inctrl);
    Ctrl* ChildAtPoint(Point& p);
    bool  IsMouseTarget() const;
    bool  HasMouseIn(const Rect& r) const;
    bool  HasMouseInScreenRect(const Rect& r) const;
    Point GetMouseViewPos() const;

    // --- Frames ---
    Ctrl&      AddFrame(CtrlFrame& f);
    Ctrl&      InsertFrame(int i, CtrlFrame& f);
    Ctrl&      SetFrame(int i, CtrlFrame& f);
    Ctrl&      SetFrame(CtrlFrame& f)         { return SetFrame(0, f); }
    Ctrl&      RemoveFrame(int i);
    Ctrl&      RemoveFrame(CtrlFrame& f);
    Ctrl&      ClearFrames();
    CtrlFrame& GetFrame(int i) const          { return *frames_[i].frame; }
    int        GetFrameCount() const          { return frames_.Count(); }
    int        FindFrame(CtrlFrame& f) const;

    // --- Refresh and painting ---
    void  Refresh();
    void  Refresh(const Rect& r);
    void  Refresh(int x, int y, int cx, int cy) { Refresh(Rect(x, y, x + cx, y + cy)); }
    void  RefreshFrame();
    void  RefreshFrame(const Rect& r);
    void  RefreshFrame(int x, int y, int cx, int cy) { RefreshFrame(Rect(x, y, x + cx, y + cy)); }
    void  WndInvalidate(const Rect& r);

    void  PaintWindowArea(Draw& w, const Rect& r);
    void  PaintCtrlWithChildren(Draw& w, const Rect& r, int mode);
    void  CollectBufferedAreas(Vector<Rect>& list, Draw& w, Rect cr, const Rect& clip);
    bool  PaintOpaqueAreas(Draw& w, Rect cr, const Rect& clip);
    void  PaintFramesAndView(Draw& w, const Rect& clip);
    Ctrl* FindOpaqueChild(const Rect& screenArea);
    void  PreferBufferedPaint();
    static bool BufferOnFastMachine();
    bool  HasNativeChild() const;
    void  SyncClipChildren();
    static void ShowRepaint(int ms);

    void  ScrollView(const Rect& r, int dx, int dy);
    void  ScrollView(int dx, int dy);
    void  ScrollView(int x, int y, int cx, int cy, int dx, int dy);
    bool  AddWindowScroll(const Rect& area, int dx, int dy);
    void  InvalidateScrollStrips(const Rect& area, int dx, int dy);
    void  RecordScrolledChild(Ctrl* child, const Rect& area, const Rect& k, int dx, int dy);
    static ChildMove* FindChildMove(HashMap<Ctrl*, ChildMove>& map, Ctrl* child);
    void  FlushWindowScrolls();
    void  WndScroll(const Rect& area, int dx, int dy);
    void  FlushChildMoves();

    void  FlushPaint();
    void  PaintNow(const Rect& r);
    void  PaintAreaNow(const Rect& r);
    void  WndUpdate();
    void  DrawCtrl(Draw& w, int x = 0, int y = 0);
    void  DrawTopCtrl(Draw& w, int x, int y);

    // --- Mouse ---
    // keyflags is the key and button word the events carry: the window layer passes the flags of the
    // mouse message that made them (MouseMessageFlags); a caller without a message gets the state now.
    Image DispatchWindowMouse(int event, Point p, int zdelta, dword keyflags = CurrentMouseFlags());
    Image DispatchMouse(int event, Point p, int zdelta, dword keyflags = CurrentMouseFlags());
    Image RouteMouse(int event, Point p, int zdelta, dword keyflags = CurrentMouseFlags());
    Image DispatchToCtrl(int event, Point p, int zdelta, dword keyflags = CurrentMouseFlags());
    Image MouseEventWithHooks(int event, Point p, int zdelta, dword keyflags);
    Image FrameMouseEventWithHooks(int event, Point p, int zdelta, dword keyflags);
    void  MouseEventName(int event, Point p, dword keyflags, bool frame);

    bool         SetCapture();
    static bool  ReleaseCtrlCapture();
    void         ReleaseCaptureIfHolder();
    bool         HasCapture() const;
    bool         HasWndCapture() const;
    bool         SetWndCapture();
    bool         ReleaseWndCapture();
    static Ctrl* GetMouseCtrl();
    bool         HasMouse() const;
    bool         HasMouseDeep() const;
    static void  CheckMouseCtrl();
    static void  ResetMouseRepeat();
    static void  AddMouseHook(MouseHook hook);
    static void  RemoveMouseHook(MouseHook hook);
    static Image OverrideCursor(const Image& m);
    static void  SyncCursor();
    // The same after a mouse message, asking the control with the message's key and button word.
    static void  SyncCursor(dword keyflags);
    static void  SetCursorImage(const Image& m);

    // --- Keyboard, focus, access keys, caret, hot keys ---
    static bool          DispatchKey(dword key, int count);
    static void          AddKeyHook(KeyHook hook);
    static void          RemoveKeyHook(KeyHook hook);
    static void          SetClickFocus(bool b);
    static bool          IsClickFocus();

    static Ctrl*         FocusCtrl();
    static WeakPtr<Ctrl> FocusCtrlPtr();
    bool                 HasFocus() const;
    Ctrl*                GetFocusChildDeep() const;
    bool                 HasFocusDeep() const;
    bool                 SetFocus();
    bool                 ForceFocus();
    static bool          ApplyFocus(Ctrl* ctrl, bool activate);
    static void          NotifyFocusLost(WeakPtr<Ctrl> old, WeakPtr<Ctrl> now);
    static void          NotifyFocusGained(WeakPtr<Ctrl> old, WeakPtr<Ctrl> now, bool activate);
    static void          SyncActiveTop(WeakPtr<Ctrl> old, WeakPtr<Ctrl> now);
    void                 FocusFromWindow();
    void                 FocusLostFromWindow();
    static void          ProcessDeferredFocus();
    bool                 FocusNextIn(Ctrl* stop, bool noframe, bool initfocus, bool force);
    bool                 FocusPrevIn(Ctrl* stop, bool noframe, bool force);

    static dword         AccessKeyMask(dword key);
    dword                GetAccessKeysDeep() const;
    void                 AssignAccessKeysTree();
    bool                 AccessKeysVisible() const;
    void                 ShowAccessKeysDeep(bool show);
    void                 RefreshAccessKeys();

    void                 SetCaret(int x, int y, int cx, int cy);
    void                 SetCaret(const Rect& r);
    void                 KillCaret()                { SetCaret(0, 0, 0, 0); }
    Rect                 GetCaret() const;
    static void          SyncCaret();
    static void          RefreshCaretArea();
    void                 WndCreateCaret(const Rect& screen);
    static void          WndDestroyCaret();

    static int           RegisterHotKey(dword key, Callback cb);
    static void          UnregisterHotKey(int id);

    // --- Timers: ids are the control's byte address plus a slot below sizeof(Ctrl) ---
    static void  TimerProc(dword tick);
    static dword LastTimerTick();
    void         StartTimer(int delay, Callback cb, int slot);
    void         QueueCallback(Callback cb, int slot = 0)   { StartTimer(0, cb, slot); }
    void         RestartTimer(int delay, Callback cb, int slot);
    void         RequeueCallback(Callback cb, int slot = 0) { RestartTimer(0, cb, slot); }
    void         StopTimer(int slot);
    bool         HasTimer(int slot) const;

    // --- Event loop and modal loops ---
    static bool  PeekMsg(MSG& msg);
    static bool  DropMessage();
    static void  DispatchMsg(MSG& msg);
    static bool  ProcessEvent(bool* quit = nullptr);
    static bool  ProcessEvents(bool* quit = nullptr);
    static void  EventLoop(Ctrl* ctrl = nullptr);
    static void  EventLoopBody(Ctrl* ctrl);
    void         EndLoop()                   { inloop_ = false; }
    void         EndLoop(int code)           { exitcode_ = code; inloop_ = false; }
    bool         InLoop() const              { return inloop_; }
    bool         IsLoopCtrl() const;
    int          GetExitCode() const         { return exitcode_; }
    static void  GuiSleep(int ms);
    static void  GuiSleepBody(int ms);

    // --- Native windows ---
    void         Create(HWND owner, DWORD style, DWORD exstyle, bool savebits, int show,
                        bool dropshadow);
    void         CreateWindowNow(CreateBox* box);
    void         OpenPopup(Ctrl* owner = nullptr, bool savebits = true, bool activate = true,
                           bool dropshadow = false, bool topmost = false);
    void         PopUpWindow(HWND owner, bool savebits, bool activate, bool dropshadow,
                             bool topmost);
    void         DestroyNativeWindow();
    void         ReleaseWindowData();
    static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    static HashMap<HWND, WeakPtr<Ctrl>>& WindowMap();
    static Ctrl* CtrlFromHWND(HWND hwnd);
    HWND         GetHWND() const;
    static Vector<Ctrl*> GetTopCtrls();
    static Vector<Ctrl*> GetTopWindows();
    Ctrl*        GetOwner() const;
    Ctrl*        GetOwnerOfTop() const;
    Ctrl*        GetOwnerCtrl() const;
    TopWindow*   GetTopWindow() const;
    TopWindow*   GetMainWindow() const;
    static Ctrl* GetActiveCtrl();
    static TopWindow* GetActiveTopWindow();
    bool         IsWindowFocused() const;
    bool         IsForeground() const;
    Rect         GetWindowRect() const;
    Rect         GetUpdateRect() const;
    static Rect  ClientScreenRect(HWND hwnd);
    static Rect  GetDefaultWindowRect();
    void         WndSetPos(const Rect& r);
    void         WndShow(bool show);
    bool         WndEnable(bool enable);
    bool         WndSetFocus();
    void         SetForeground();
    void         SetForegroundOfTop();
    void         SetWindowAlpha(byte alpha);
    void         RefocusOnClick();
    static void  IgnoreMouseIfButtonDown();
    static void  EndMouseIgnoreIfUp();
    // Runs cb at once on the calling thread, whichever that is. The window layer passes its native
    // calls through it, all on the GUI thread; it is no way for another thread to reach the GUI
    // thread (a worker posts a message to a window's GetHWND() for that).
    static void  CallInGuiThread(Callback cb)  { cb.Invoke(); }
    static Rect  GetVirtualWorkArea();
    Rect         GetWorkArea() const;

    // --- Start-up and shutdown ---
    static void  InitWin32(HINSTANCE instance);
    static void  ExitWin32();
    static void  CloseTopCtrls();
    static void  ReapplyLook();
    static void  InstallLookSetup(void (*hook)());
    static bool* IsEndSession();
    static bool  IsShuttingDown();

    // --- Clipboard and drag and drop ---
    static ClipOffer& ClipboardOffer();
    static ClipOffer& SelectionOffer();
    // actions: bit 0 allows a copy, bit 1 a move; bit 31 uses the sample itself as the cursor.
    // Returns 0 (nothing or cancelled), 1 (copied) or 2 (moved).
    int          DoDragAndDrop(const char* formats, const Image& sample, dword actions,
                               const HashMap<String, ClipItem>& data);
    int          DoDragAndDrop(const char* formats, const Image& sample, dword actions);
    int          DoDragAndDrop(const HashMap<String, ClipItem>& data, const Image& sample,
                               dword actions);
    static Ctrl* GetDragSource();
    static Ctrl* GetDragTarget();
    void         DispatchDragAndDrop(Point screenPoint, ClipOffer& d);
    static void  LeaveDragTarget();
    Size         GetDragScroll(Point p, int max) const;

private:
    Ctrl*         parent_;
    WindowData*   top_;
    int           exitcode_;
    Ctrl*         prev_;
    Ctrl*         next_;
    Ctrl*         firstchild_;
    Ctrl*         lastchild_;
    AxisPos       hpos_;
    AxisPos       vpos_;
    Rect16        rect_;
    CompactVector<Frame> frames_;
    String        info_;
    Rect16        caret_;
    byte          overpaint_;

    bool          unicode_ : 1;
    bool          fullrefresh_ : 1;
    bool          transparent_ : 1;
    bool          visible_ : 1;
    bool          enabled_ : 1;
    bool          wantfocus_ : 1;
    bool          initfocus_ : 1;
    bool          editable_ : 1;
    bool          modified_ : 1;
    bool          ignoremouse_ : 1;
    bool          inframe_ : 1;
    bool          inloop_ : 1;
    bool          isopen_ : 1;
    bool          popup_ : 1;
    byte          backpaint_ : 2;
    bool          clipchildren_ : 1;
    bool          akv_ : 1;
    bool          destroying_ : 1;

    int   AxisSize(int value, bool horz) const;
    void  ComputeAxis(AxisPos pos, int len, bool horz, int& start, int& length) const;
    void* TimerId(int slot) const;

    // The rows of the message table (WndProc.h) set flags that no public setter sets alone.
    friend struct WndProcRows;
    // A top-level window restores the loop flag and code of a nested modal loop, keeps its owner
    // control in the window record and reads the native-child flag for its window styles.
    friend class TopWindow;

public:
    Callback OnAction;
};

void ShowPair(Ctrl& a, Ctrl& b, bool show);
void HidePair(Ctrl& a, Ctrl& b);

#if !defined(_WIN64)
static_assert(sizeof(Ctrl::AxisPos) == 4, "a position is one 32-bit word");
static_assert(sizeof(Rect16) == 8, "stored rectangles are four 16-bit values");
static_assert(sizeof(Ctrl::Frame) == 12, "a frame entry is a pointer and a stored rectangle");
#endif

}
