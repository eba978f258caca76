// "headerlayout": a header's stored column arrangement, as a program's settings hold it, loaded into
// a header of four columns (moved, one hidden). Seeds are the blocks the header writes in each mode
// and the two older ratio-only blocks. A load that fails must leave order, ratios and visibility as
// they were; one that succeeds must give a permutation with usable ratios; either way the width
// arithmetic, the hit test and a paint must return.
// "popupvalue": a cell value from outside shown by the standard display in a display pop-up over a
// cell of a focused dialog: the input as text, as UTF-8 wide text and as a stored Value (errors and
// nested containers among them). An open pop-up must lie within the 16-bit range of native windows.
#include "ReadersWidgets.h"

#include "widgets/DisplayPopup.h"
#include "widgets/HeaderCtrl.h"

#include "draw/ImageDraw.h"
#include "draw/StdDisplay.h"
#include "services/MemStream.h"
#include "services/ErrorValue.h"
#include "services/ValueArray.h"
#include "foundation/Utf8.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Win32Layer.h"

#include "support/WaitLimit.h"

#include <cmath>

namespace JovHostile {

using namespace Jov;

namespace {

void FourColumns(HeaderCtrl& h)
{
    h.Clear();
    for (double r : {1.0, 2.0, 3.0, 4.0})
        h.AddColumn("c", r);
    h.SetRect(0, 0, 400, 20);
    h.MoveColumn(0, 3);
    h.HideColumn(1);
}

String Stored(HeaderCtrl& h)
{
    StringStream s;
    h.Serialize(s);
    return s.GetText();
}

String OldBlock(int version)
{
    StringStream s;
    int n = 4;
    s.SerializePackedInt(version);
    s.SerializePackedInt(n);
    for (int i = 0; i < n; i++) {
        if (version == 0) {
            int r = i + 2;
            s.SerializePackedInt(r);
        }
        else {
            double r = i + 0.5;
            s.SerializeScalar(r);
        }
    }
    return s.GetText();
}

void HeaderSeeds(Vector<String>& seeds)
{
    HeaderCtrl h;
    FourColumns(h);
    seeds.Add(Stored(h));
    h.SetAbsoluteMode();
    h.SetColumnWidth(0, 80);
    seeds.Add(Stored(h));
    h.ShowColumn(1);
    h.ExchangeColumns(0, 2);
    seeds.Add(Stored(h));
    seeds.Add(OldBlock(0));
    seeds.Add(OldBlock(1));
}

String Arrangement(const HeaderCtrl& h)
{
    StringStream s;
    for (int i = 0; i < h.GetCount(); i++) {
        const HeaderCtrl::Column& c = h.GetColumn(i);
        int index = c.index;
        double ratio = c.ratio;
        bool visible = c.visible;
        s.SerializeScalar(index);
        s.SerializeScalar(ratio);
        s.SerializeScalar(visible);
    }
    return s.GetText();
}

bool RunHeaderLayout(const String& input)
{
    HeaderCtrl h;
    FourColumns(h);
    if (input.GetLength() % 2)
        h.SetAbsoluteMode();
    String before = Arrangement(h);
    StringStream s(input);
    s.SetLoading();
    h.Serialize(s);
    bool ok = !s.IsError();
    if (!ok && Arrangement(h) != before)
        HostileFail("a failed load changed the columns");
    int seen = 0;
    for (int i = 0; i < h.GetCount(); i++) {
        const HeaderCtrl::Column& c = h.GetColumn(i);
        if (c.index < 0 || c.index >= h.GetCount())
            HostileFail("a column lost its identity");
        seen |= 1 << c.index;
        if (!std::isfinite(c.ratio) || c.ratio < 0)
            HostileFail("a loaded ratio is not usable");
    }
    if (seen != 15)
        HostileFail("the loaded order is no permutation");
    for (int x : {-5, 0, 99, 100, 101, 250, 399, 400, 1000})
        h.HitBorder(x);
    h.ResizeColumn(0, 150);
    Vector<int> all;
    for (int i = 0; i < h.GetCount(); i++)
        all.Add(i);
    h.SpreadDelta(all, 1e6);
    h.SpreadDelta(all, -1e6);
    ImageDraw w(400, 20);
    h.Paint(w);
    return ok;
}

const char* const headerTokens[] = {"\x03", "\x04", "\x02", "\x01", "\x00", "\xFF\xFF\xFF\x7F", "\x80",
                                    "\x7F\xF0\x00\x00\x00\x00\x00\x00", nullptr};

// The dialog every pop-up input shows in, opened once and focused before each input: the pop-up
// shows for an owner with the focus, and a reader that opened a window of its own since may have
// taken it.
struct PopupStage {
    TopWindow    w;
    Ctrl         owner;
    DisplayPopup popup;

    PopupStage()
    {
        // The hostile program runs without the window layer unless a reader brings it up; the
        // fatal reports go back in place of the message box the layer installs.
        if (!GuiThreadId()) {
            Ctrl::InitWin32(GetModuleHandleA(nullptr));
            InstallFatalReports();
        }
        owner.SetRect(10, 10, 200, 60);
        w.AddChild(&owner);
        w.SetRect(100, 100, 300, 120);
        w.OpenMain();
    }

    // Whether the dialog has the focus, given it when it had not; a busy machine may take a while.
    bool TakeFocus()
    {
        if (w.HasFocusDeep())
            return true;
        w.SetFocus();
        for (DWORD end = GetTickCount() + JovTest::WAIT_LIMIT_MS; !w.HasFocusDeep() && int(GetTickCount() - end) < 0;
             Sleep(5))
            Ctrl::ProcessEvents();
        if (w.HasFocusDeep())
            return true;
        HostileFail("the dialog of the pop-up did not get the focus within the wait limit: the pop-up would not "
                    "show the input");
        return false;
    }
};

void PopupSeeds(Vector<String>& seeds)
{
    seeds.Add("short");
    seeds.Add(String('W', 3000));
    seeds.Add(String("a\0b\0c", 5));
    seeds.Add("many\nlines\nof\ntext\n\n\n");
    ValueArray inner, outer;
    inner.Add(1);
    inner.Add(MakeErrorValue("bad"));
    outer.Add("x");
    outer.Add(inner);
    Value nested = outer;
    StringStream s;
    nested.Serialize(s);
    seeds.Add(s.GetText());
}

void ShowValue(PopupStage& stage, const Value& v)
{
    Rect cell(5, 5, 60, 22);
    stage.popup.Set(&stage.owner, cell, v, &DefaultDisplay(), Black(), White(), 0, 3);
    if (stage.popup.IsOpen()) {
        Rect r = stage.popup.GetScreenRect();
        if (r.left < -32768 || r.top < -32768 || r.right > 32767 || r.bottom > 32767 ||
            r.right < r.left || r.bottom < r.top)
            HostileFail("the pop-up rectangle left the 16-bit range or wrapped");
        ImageDraw w(4, 4);
        stage.popup.Paint(w);
    }
}

bool RunPopupValue(const String& input)
{
    static PopupStage stage;
    if (!stage.TakeFocus())
        return false;
    ShowValue(stage, input);
    ShowValue(stage, FromUtf8(input));
    Value v;
    StringStream s(input);
    s.SetLoading();
    v.Serialize(s);
    bool ok = !s.IsError();
    ShowValue(stage, v);
    stage.popup.Cancel();
    return ok;
}

const char* const popupTokens[] = {"\n", "\t", "\x00", "\xFF", "WWWWWWWWWWWWWWWW", "\xe6\xbc\xa2", nullptr};

}

void AddHeaderReaders(Vector<Reader>& readers)
{
    readers.Add({"headerlayout", HeaderSeeds, RunHeaderLayout, headerTokens, 64});
    readers.Add({"popupvalue", PopupSeeds, RunPopupValue, popupTokens, 256});
}

}
