// "placement": a stored window placement loaded by TopWindow::SerializePlacement into a window that
// is not open. Seeds are the placements of a normal, a minimized and a maximized window on this work
// area. A load that fails (a stream error, or a version other than 0) must leave the window exactly
// as it was; one that succeeds must leave its rectangle as it was or put it inside the work area
// less an overlapped window's frame.
#include "ReadersWidgetCore.h"

#include "widgetcore/TopWindow.h"

#include "services/MemStream.h"

namespace JovHostile {

using namespace Jov;

namespace {

const Rect START(30, 40, 230, 140);

Rect Frame(DWORD style, DWORD exstyle)
{
    RECT r = {0, 0, 100, 100};
    AdjustWindowRectEx(&r, style, FALSE, exstyle);
    return Rect(-r.left, -r.top, r.right - 100, r.bottom - 100);
}

Rect Grown(const Rect& r, const Rect& f)
{
    return Rect(r.left - f.left, r.top - f.top, r.right + f.right, r.bottom + f.bottom);
}

String Placement(const Rect& overlapped, const Rect& window, bool minimized, bool maximized)
{
    StringStream s;
    int version = 0;
    Rect o = overlapped, w = window;
    s.SerializePackedInt(version);
    o.Serialize(s);
    w.Serialize(s);
    s.SerializeFlags(minimized, maximized);
    return s.GetText();
}

// What a window stores: its state and overlapped rectangle.
String Stored(TopWindow& w)
{
    StringStream s;
    w.SerializePlacement(s);
    return s.GetText();
}

void PlacementSeeds(Vector<String>& seeds)
{
    TopWindow probe;
    Rect work = probe.GetWorkArea();
    // The frame of a dialog without icon or boxes, as such a window stores its rectangle.
    Rect dialog = Frame(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME);
    Rect normal(work.left + 100, work.top + 80, work.left + 420, work.top + 300);
    seeds.Add(Placement(normal, Grown(normal, dialog), false, false));
    seeds.Add(Placement(normal, Rect(work.left, work.bottom - 30, work.left + 160, work.bottom), true, false));
    seeds.Add(Placement(normal, Grown(work, Frame(WS_OVERLAPPEDWINDOW, 0)), false, true));
}

bool RunPlacement(const String& input)
{
    TopWindow w;
    w.SetRect(START);
    String before = Stored(w);
    StringStream version(input);
    int v = 0;
    version.SerializePackedInt(v);
    StringStream in(input);
    // Both forms of the load, chosen by the input, so that every mutation meets one of them.
    w.SerializePlacement(in, input.GetLength() % 2 != 0);
    if (in.IsError() || version.IsError() || v != 0) {
        if (w.GetRect() != START || Stored(w) != before)
            HostileFail("a load that failed changed the window");
        return false;
    }
    Rect r = w.GetRect();
    Rect work = w.GetWorkArea();
    Rect f = Frame(WS_OVERLAPPEDWINDOW, 0);
    Rect area(work.left + f.left, work.top + f.top, work.right - f.right, work.bottom - f.bottom);
    if (r != START && (r.IsEmpty() || !area.Contains(r)))
        HostileFail("the loaded rectangle is empty or outside the work area");
    return true;
}

// The version's compact marker and a version 1, ints at their limits, and the flag bits.
const char* const placementTokens[] = {
    "\xFF", "\x02", "\xFF\xFF\xFF\x7F", "\x01\x01\x01\x80", "\xFF\xFF\xFF\xFF", "\x80", "\x40", "\xC0",
    nullptr,
};

}

void AddWidgetCoreReaders(Vector<Reader>& readers)
{
    readers.Add({ "placement", PlacementSeeds, RunPlacement, placementTokens, 64 });
    AddClipReaders(readers);
}

}
