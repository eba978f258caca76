// Where a top-level window opens (the system's default place, centred on the owner or the work area,
// shrunk to it), the state its own moves keep, full screen under a running loop, and the stored
// placement: its bytes and a store and load of a normal, a minimized and a maximized window, which
// restores to where it was before it was maximized.
#include "TopWindows.h"

#include "services/MemStream.h"

#include <cstring>

using namespace Jov;
using namespace JovTest;

namespace {

// The work area less the frame of an overlapped window, as the system's AdjustWindowRect gives it.
Rect AreaForClients(const Rect& work)
{
    // A 100 by 100 client area is grown by the frame, so left and top become negative and right
    // and bottom pass 100. With a result of (-8, -31, 108, 108), a work area of (0, 0, 1920, 1040)
    // leaves (8, 31, 1912, 1032) for clients.
    RECT r = {0, 0, 100, 100};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    return Rect(work.left - r.left, work.top - r.top, work.right - (r.right - 100),
                work.bottom - (r.bottom - 100));
}

// A window of size sz centred on centre and kept inside area, the right and bottom edges first.
Rect CentredIn(const Rect& area, const Rect& centre, Size sz)
{
    // The size is cut to the area first, so that a place inside it exists for the clamping below.
    sz = Size(std::min(sz.cx, area.GetWidth()), std::min(sz.cy, area.GetHeight()));
    Point p(centre.left + (centre.GetWidth() - sz.cx) / 2, centre.top + (centre.GetHeight() - sz.cy) / 2);
    // In an area of (8, 31, 1912, 1032), a 400 wide window centred on an owner from 1770 to 1910
    // would start at 1770 + (140 - 400) / 2 = 1640; the right edge pulls it back to 1912 - 400 =
    // 1512.
    p.x = std::max(std::min(p.x, area.right - sz.cx), area.left);
    p.y = std::max(std::min(p.y, area.bottom - sz.cy), area.top);
    return Rect(p, sz);
}

// OWNER_AT_EDGE is an owner of 140 by 90, ten pixels from the lower right corner of the work area,
// so a larger window centred on it would stick out.
enum OwnerKind { NO_OWNER, OWNER, OWNER_AT_EDGE };

// The expected rectangle is a function because it depends on the screen and the frame of the
// machine the test runs on. The lambdas below capture nothing, so they convert to the plain
// function pointer.
struct CentreCase {
    const char* what;
    int         mode;
    OwnerKind   owner;
    Rect        rect;       // set before opening; screen coordinates of the client area
    // The expected client rectangle from the work area, the overlapped-window area inside it and the
    // owner's client rectangle.
    Rect (*expected)(const Rect& work, const Rect& area, const Rect& ownerClient, const Rect& rect);
};

// With CENTER_OWNER and no owner, the set position decides: at (0, 0) the window is centred on the
// work area, elsewhere it stays. Those first two cases are measured against the whole work area,
// while the later centred ones use the smaller area that leaves room for the frame.
const CentreCase centreCases[] = {
    {"at (0, 0), centred on the owner without one: the work area", TopWindow::CENTER_OWNER, NO_OWNER,
     Rect(0, 0, 300, 200),
     [](const Rect& work, const Rect&, const Rect&, const Rect& r) { return work.CenterRect(r.GetSize()); }},
    {"at (0, 0) and larger than the work area", TopWindow::CENTER_OWNER, NO_OWNER, Rect(0, 0, 5000, 4000),
     [](const Rect& work, const Rect&, const Rect&, const Rect&) { return work; }},
    {"elsewhere, centred on the owner without one: left alone", TopWindow::CENTER_OWNER, NO_OWNER,
     Rect(123, 77, 323, 177), [](const Rect&, const Rect&, const Rect&, const Rect& r) { return r; }},
    {"no centring", TopWindow::CENTER_NONE, OWNER, Rect(123, 77, 323, 177),
     [](const Rect&, const Rect&, const Rect&, const Rect& r) { return r; }},
    {"centred on the owner", TopWindow::CENTER_OWNER, OWNER, Rect(5, 5, 205, 105),
     [](const Rect&, const Rect& area, const Rect& owner, const Rect& r) {
         // The owner's client is (100, 120, 500, 420), so a 200 by 100 window starts at 100 + (400
         // - 200) / 2 = 200 and 120 + (300 - 100) / 2 = 220, if the area leaves it there.
         return CentredIn(area, owner, r.GetSize());
     }},
    {"centred on an owner at the edge: pushed inside", TopWindow::CENTER_OWNER, OWNER_AT_EDGE,
     Rect(5, 5, 405, 305),
     [](const Rect&, const Rect& area, const Rect& owner, const Rect& r) {
         return CentredIn(area, owner, r.GetSize());
     }},
    {"centred on the work area", TopWindow::CENTER_WORKAREA, NO_OWNER, Rect(5, 5, 205, 105),
     [](const Rect&, const Rect& area, const Rect&, const Rect& r) { return CentredIn(area, area, r.GetSize()); }},
    {"centred on the work area with an owner", TopWindow::CENTER_WORKAREA, OWNER, Rect(5, 5, 205, 105),
     [](const Rect&, const Rect& area, const Rect&, const Rect& r) { return CentredIn(area, area, r.GetSize()); }},
    {"centred on the work area, larger than it", TopWindow::CENTER_WORKAREA, NO_OWNER,
     Rect(5, 5, 5005, 4005), [](const Rect&, const Rect& area, const Rect&, const Rect&) { return area; }},
};

// The stored placement, read back field by field.
struct Placement {
    // The value -1 differs from the stored version 0, so a version that was never read cannot pass
    // for a real one.
    int  version = -1;
    Rect overlapped, window;
    bool minimized = false, maximized = false;
};

// Reads with the stream's own calls instead of SerializePlacement, so the stored values can be
// checked without applying them to a window. The order of the reads is the format: version, the
// two rectangles, then the flags.
Placement ReadPlacement(const String& data)
{
    Placement p;
    StringStream s(data);
    s.SerializePackedInt(p.version);
    p.overlapped.Serialize(s);
    p.window.Serialize(s);
    s.SerializeFlags(p.minimized, p.maximized);
    return p;
}

// SerializePlacement works in both directions: a StringStream made without data stores, and one
// made from a String, as in LoadPlacement, loads.
String StorePlacement(TopWindow& w)
{
    StringStream s;
    w.SerializePlacement(s);
    return s.GetText();
}

// With reminimize false, a placement stored from a minimized window brings the window back at its
// overlapped rectangle instead of as an icon.
void LoadPlacement(TopWindow& w, const String& data, bool reminimize)
{
    StringStream s(data);
    w.SerializePlacement(s, reminimize);
}

}

TEST_F(TopWindowTest, OpenPlacesTheWindowByItsCentringMode)
{
    // One owner serves all the cases. Even while closed it is asked for the work area, which the
    // cases without an owner use.
    TopWindow owner;
    for (const CentreCase& c : centreCases) {
        Rect work = owner.GetWorkArea();
        if (c.owner != NO_OWNER) {
            // The owner is closed and opened anew for each case, with centring off so that it
            // keeps the rectangle given here.
            owner.Close();
            owner.SetCenterMode(TopWindow::CENTER_NONE);
            owner.SetRect(c.owner == OWNER ? Rect(100, 120, 500, 420)
                                           : Rect(work.right - 150, work.bottom - 100, work.right - 10,
                                                  work.bottom - 10));
            owner.OpenMain();
            // Asked again now that the owner is open, since the expected place has to come from
            // the work area of the owner as it stands.
            work = owner.GetWorkArea();
        }
        TopWindow w;
        w.SetCenterMode(c.mode);
        w.SetRect(c.rect);
        w.Open(c.owner == NO_OWNER ? nullptr : owner.GetHWND());
        Rect expected = c.expected(work, AreaForClients(work), owner.GetRect(), c.rect);
        EXPECT_EQ(w.GetRect(), expected) << c.what;
        // The rectangle the object keeps and the one the system reports must agree, so both are
        // compared.
        EXPECT_EQ(Ctrl::ClientScreenRect(w.GetHWND()), expected) << c.what;
    }
}

TEST_F(TopWindowTest, EmptyRectangleTakesTheSystemsPlaceForANewWindow)
{
    TopWindow w;
    w.SetCenterMode(TopWindow::CENTER_NONE);
    w.OpenMain();
    Rect r = w.GetRect();
    EXPECT_FALSE(r.IsEmpty());
    // Only the size is compared, because the system chooses a position of its own for each new
    // window.
    EXPECT_EQ(r.GetSize(), Ctrl::GetDefaultWindowRect().GetSize());
}

TEST_F(TopWindowTest, SystemMovesKeepTheStateAndTheOverlappedRectangle)
{
    TopWindow w;
    w.SetMinimizeBox().SetMaximizeBox().SetSizeable();
    w.SetRect(300, 250, 200, 100);
    w.OpenMain();
    HWND hwnd = w.GetHWND();
    Rect normal = w.GetRect();
    // ShowWindow acts on the handle directly, so the window object has to learn of each change
    // from the system. The restores in between bring it back to normal before the next change and
    // at the end.
    struct { int show; bool minimized, maximized; } steps[] = {
        {SW_MINIMIZE, true, false}, {SW_RESTORE, false, false}, {SW_MAXIMIZE, false, true},
        {SW_RESTORE, false, false},
    };
    for (const auto& s : steps) {
        ShowWindow(hwnd, s.show);
        EXPECT_EQ(w.IsMinimized(), s.minimized) << s.show;
        EXPECT_EQ(w.IsMaximized(), s.maximized) << s.show;
        // Minimizing and maximizing must not overwrite the overlapped rectangle, or a restore
        // would have no place to return to.
        EXPECT_EQ(ReadPlacement(StorePlacement(w)).overlapped, normal) << s.show;
    }
    // Resizing the window while it is overlapped does change the stored rectangle. The 260 by 130
    // includes the frame, so the expected client rectangle is read back from the system.
    SetWindowPos(hwnd, nullptr, 0, 0, 260, 130, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ReadPlacement(StorePlacement(w)).overlapped, Ctrl::ClientScreenRect(hwnd));
}

TEST_F(TopWindowTest, FullScreenRecreatesTheWindowUnderItsRunningLoop)
{
    TopWindow w;
    w.SetRect(300, 250, 200, 100);
    HWND before = nullptr, during = nullptr;
    DWORD style = 0;
    Rect rect;
    bool inLoop = false;
    // Everything is recorded inside the callback, while Run is still looping on the window,
    // because SetFullScreen replaces the handle under that loop.
    After(20, [&] {
        before = w.GetHWND();
        w.SetFullScreen();
        during = w.GetHWND();
        style = DWORD(GetWindowLongA(during, GWL_STYLE));
        rect = w.GetRect();
        inLoop = w.InLoop();
        // The break comes from a second callback, so the loop has to keep running with the new
        // handle before it ends with 3.
        After(50, [&] { w.Break(3); });
    });
    LoopGuard guard;
    EXPECT_EQ(w.Run(), 3);
    EXPECT_FALSE(guard.fired);
    EXPECT_NE(before, during);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_TRUE(inLoop);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_EQ(rect, Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    w.SetFullScreen(false);
    // The handle is fetched again because leaving full screen may replace it too.
    EXPECT_TRUE(GetWindowLongA(w.GetHWND(), GWL_STYLE) & WS_CAPTION);
    EXPECT_FALSE(w.IsFullScreen());
}

// A packed version 0, the overlapped client rectangle, the window rectangle with its frame as four
// 32-bit ints each, and one byte of flags: minimized 0x80, maximized 0x40.
TEST_F(TopWindowTest, StoredPlacementHasItsByteLayout)
{
    TopWindow w;
    w.SetRect(300, 250, 200, 100);
    w.OpenMain();
    Rect client = w.GetRect();
    Rect window = WindowRectOf(w.GetHWND());
    String data = StorePlacement(w);
    // With 34 bytes in all, the flags are at offset 33.
    ASSERT_EQ(data.GetLength(), 1 + 16 + 16 + 1);
    const int expected[8] = {client.left, client.top, client.right, client.bottom,
                             window.left, window.top, window.right, window.bottom};
    EXPECT_EQ(byte(data[0]), 1) << "version 0 packs as 1";
    for (int i = 0; i < 8; i++) {
        int v;
        // The ints start at offset 1 and are not aligned, hence the copy. For i = 4 the offset is
        // 1 + 16 = 17, the left edge of the window rectangle.
        memcpy(&v, data.Begin() + 1 + 4 * i, 4);
        EXPECT_EQ(v, expected[i]) << i;
    }
    EXPECT_EQ(byte(data[33]), 0);
    ShowWindow(w.GetHWND(), SW_MINIMIZE);
    EXPECT_EQ(byte(StorePlacement(w)[33]), 0x80);
    // Going straight from minimized to maximized must clear the first flag: 0x40 and not 0xC0.
    ShowWindow(w.GetHWND(), SW_MAXIMIZE);
    EXPECT_EQ(byte(StorePlacement(w)[33]), 0x40);
}

TEST_F(TopWindowTest, StoredPlacementBringsTheWindowBackWhereItWas)
{
    TopWindow w;
    w.SetRect(300, 250, 200, 100);
    w.OpenMain();
    Rect where = w.GetRect();
    String data = StorePlacement(w);
    // Moved and resized first, so that the load has something to undo.
    w.SetRect(40, 50, 260, 130);
    LoadPlacement(w, data, false);
    EXPECT_EQ(w.GetRect(), where);
    EXPECT_EQ(Ctrl::ClientScreenRect(w.GetHWND()), where);

    TopWindow closed;
    LoadPlacement(closed, data, false);
    EXPECT_EQ(closed.GetRect(), where) << "a window not yet open takes the rectangle too";
    // Opening must keep the loaded rectangle and not place the window afresh.
    closed.OpenMain();
    EXPECT_EQ(closed.GetRect(), where);
}

TEST_F(TopWindowTest, StoredMinimizedAndMaximizedStatesComeBack)
{
    TopWindow w;
    w.SetMinimizeBox().SetMaximizeBox();
    w.SetRect(300, 250, 200, 100);
    w.OpenMain();
    Rect normal = w.GetRect();
    ShowWindow(w.GetHWND(), SW_MINIMIZE);
    String minimized = StorePlacement(w);
    // The window goes from minimized to maximized without a restore between, so both strings hold
    // the same overlapped rectangle with different flags.
    ShowWindow(w.GetHWND(), SW_MAXIMIZE);
    String maximized = StorePlacement(w);

    TopWindow restored;
    LoadPlacement(restored, minimized, false);
    EXPECT_FALSE(restored.IsMinimized());
    EXPECT_EQ(restored.GetRect(), normal) << "a minimized window comes back at its overlapped place";
    // The state is taken on before the window is open and must then show in the system window once
    // it opens. The maximized case below works the same way.
    TopWindow reminimized;
    reminimized.SetMinimizeBox();
    LoadPlacement(reminimized, minimized, true);
    EXPECT_TRUE(reminimized.IsMinimized());
    reminimized.OpenMain();
    EXPECT_TRUE(IsIconic(reminimized.GetHWND()));
    TopWindow zoomed;
    zoomed.SetMaximizeBox();
    LoadPlacement(zoomed, maximized, false);
    EXPECT_TRUE(zoomed.IsMaximized());
    zoomed.OpenMain();
    EXPECT_TRUE(IsZoomed(zoomed.GetHWND()));
    // Loaded into the open window, the states are applied to it.
    LoadPlacement(w, minimized, true);
    EXPECT_TRUE(IsIconic(w.GetHWND()));
    LoadPlacement(w, minimized, false);
    EXPECT_FALSE(IsIconic(w.GetHWND()));
    // This window was maximized before it was minimized, and the system would restore such a
    // window to maximized. The load must bring it to its normal place instead.
    EXPECT_FALSE(IsZoomed(w.GetHWND()));
    EXPECT_EQ(Ctrl::ClientScreenRect(w.GetHWND()), normal);
}

// A window the user moved and then maximized restores to the moved place after its placement was
// loaded: into a window opened later, into an open overlapped window elsewhere and into an open
// maximized one; storing it again keeps that place.
TEST_F(TopWindowTest, StoredMaximizedWindowRestoresToItsMovedPlace)
{
    TopWindow w;
    w.SetMaximizeBox().SetSizeable();
    w.SetRect(300, 250, 200, 100);
    w.OpenMain();
    HWND hwnd = w.GetHWND();
    // The window rectangle relative to the client's corner, so left and top are negative. With a
    // frame of -8 and -31 the call below moves the window to (332, 249), which puts the client at
    // (340, 280).
    Rect frame = WindowRectOf(hwnd) - Ctrl::ClientScreenRect(hwnd).TopLeft();
    // Moved through the system, as a user's drag would do it, so the place differs from the one
    // given to SetRect.
    SetWindowPos(hwnd, nullptr, 340 + frame.left, 280 + frame.top, 260, 150, SWP_NOZORDER);
    Rect moved = Ctrl::ClientScreenRect(hwnd);
    ASSERT_EQ(moved.TopLeft(), Point(340, 280));
    ShowWindow(hwnd, SW_MAXIMIZE);
    ASSERT_TRUE(w.IsMaximized());
    String data = StorePlacement(w);
    ASSERT_EQ(ReadPlacement(data).overlapped, moved);

    enum { CLOSED, OPEN_OVERLAPPED, OPEN_MAXIMIZED };
    for (int into : { CLOSED, OPEN_OVERLAPPED, OPEN_MAXIMIZED }) {
        TopWindow loaded;
        loaded.SetMaximizeBox().SetSizeable();
        // A rectangle unlike the moved one, so a window that restored to its own old place would
        // be noticed.
        loaded.SetRect(60, 70, 180, 90);
        if (into != CLOSED)
            loaded.OpenMain();
        if (into == OPEN_MAXIMIZED)
            ShowWindow(loaded.GetHWND(), SW_MAXIMIZE);
        LoadPlacement(loaded, data, false);
        EXPECT_TRUE(loaded.IsMaximized()) << into;
        loaded.OpenMain();
        HWND h = loaded.GetHWND();
        EXPECT_TRUE(IsZoomed(h)) << into;
        // Storing again while maximized must give the moved place, not the maximized one.
        EXPECT_EQ(ReadPlacement(StorePlacement(loaded)).overlapped, moved) << into;
        // The command that the caption's restore button sends. SendMessage returns after it is
        // handled, so the checks can follow at once.
        SendMessageW(h, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_FALSE(IsZoomed(h)) << into;
        EXPECT_EQ(Ctrl::ClientScreenRect(h), moved) << into;
        EXPECT_EQ(loaded.GetRect(), moved) << into;
    }
}

TEST_F(TopWindowTest, ClampAndMaximizeFollowTheWorkArea)
{
    TopWindow w;
    Rect work = w.GetWorkArea();
    // The window sticks out 200 pixels on the right. Clamping cuts it to 100 wide and leaves its
    // left edge where it was.
    w.SetRect(work.right - 100, work.top + 10, 300, 100);
    w.ClampToWorkArea();
    EXPECT_EQ(w.GetRect(), Rect(work.right - 100, work.top + 10, work.right, work.top + 110));
    // The limit is compared with the width of the work area, not of the window: for a work area
    // 1920 wide, 1919 leaves the window alone and 1920 maximizes it.
    MaximizeIfWide(w, work.GetWidth() - 1);
    EXPECT_FALSE(w.IsMaximized());
    MaximizeIfWide(w, work.GetWidth());
    EXPECT_TRUE(w.IsMaximized());
}
