// "tab text": a tab text from a program or a translation file, plain and as QTF (byte 1 first),
// laid out among other tabs, hit-tested along and beside the strip and painted; the bytes also give
// a Value for SetData. The promise: no crash or hang, the selection -1 or a tab, tab widths never
// negative. "progress format": an information-line format of the progress dialog, formatted with
// positions at the int limits, beside progress bars and status-bar fields set to such values; the
// painted length stays within the bar.
#include "ReadersWidgets.h"

#include "draw/ImageDraw.h"
#include "services/ProcessHooks.h"
#include "widgets/Progress.h"
#include "widgets/StatusProgress.h"
#include "widgets/TabCtrl.h"

#include <climits>
#include <algorithm>
#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

void TabTextSeeds(Vector<String>& seeds)
{
    const char* texts[] = {
        "General", "&View", "\1[* Bold] tab", "\1[A3 Big", "\1", "", "Two\nlines", "Tab\twith tab",
        "\1{{1:1 a|| b}}", "\xc3\xa9t\xc3\xa9", "-1", "2", "99999999999",
    };
    for (const char* t : texts)
        seeds.Add(t);
}

// A Value made from the input: an int, a double, a text or Null, chosen by the first byte.
Value ValueOf(const String& input)
{
    int n = 0;
    for (int i = 0; i < input.GetLength() && i < 4; i++)
        n = n * 256 + byte(input[i]);
    switch (input.GetLength() ? byte(input[0]) % 5 : 4) {
    case 0: return n;
    case 1: return -n;
    case 2: return double(n) * 1e300;
    case 3: return input;
    default: return Value(Null);
    }
}

bool RunTabText(const String& input)
{
    TabCtrl tabs;
    tabs.SetRect(0, 0, 300, 120);
    tabs.AddTab("First");
    tabs.AddTab(input);
    tabs.AddTab(String("\1") + input);
    tabs.AddTab("Last");
    tabs.Layout();
    for (int i = 0; i < tabs.GetCount(); i++)
        if (tabs.GetTab(i).cx < 0)
            HostileFail("a tab of negative width");
    const int xs[] = {INT_MIN, -1, 0, 5, 150, 299, 300, 100000, INT_MAX};
    for (int x : xs)
        for (int y : {-1, 3, 1000}) {
            int i = tabs.TabAt(Point(x, y));
            if (i < -1 || i >= tabs.GetCount())
                HostileFail("TabAt outside the tabs");
        }
    tabs.ScrollTabIntoView(2);
    tabs.ScrollRight();
    tabs.ScrollLeft();
    ImageDraw w(tabs.GetStrip().GetSize());
    tabs.PaintTabs(w);
    tabs.SetData(ValueOf(input));
    int s = tabs.GetSelected();
    if (s < -1 || s >= tabs.GetCount())
        HostileFail("a selection outside the tabs");
    tabs.SelectNext();
    tabs.RemoveTab(1);
    s = tabs.GetSelected();
    if (s < -1 || s >= tabs.GetCount())
        HostileFail("a selection outside the tabs after a removal");
    return true;
}

void FormatSeeds(Vector<String>& seeds)
{
    const char* formats[] = {
        "Copied %d files", "%d", "%s", "%d %d %d", "%", "%%", "%-999999999d", "%.*f", "%n",
        "Item %d of many", "%c", "%x", "%lld", "%1$d", "%ld",
    };
    for (const char* f : formats)
        seeds.Add(f);
}

dword tick;
dword HostileTick() { return tick; }

bool RunFormat(const String& input)
{
    // A format may take the position as a field width, so the formatted positions stay modest; the
    // totals go to the limits.
    static const int steps[][2] = {
        {7, INT_MAX}, {-5, INT_MAX}, {1000, 1}, {3, INT_MIN}, {0, 0}, {12, -1},
    };
    static const int limits[][2] = {
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, 1}, {1, INT_MIN}, {INT_MIN, INT_MIN},
        {0, 0}, {INT_MAX, 0}, {-1, -1},
    };
    SetProgressTickSource(HostileTick);
    tick = 0;
    // The painting flag keeps the dialog from opening, so the information line is formatted
    // without any window.
    SetPaintingFlag();
    {
        Progress p(input, 10);
        for (const auto& l : steps) {
            tick += 60;
            p.Update(l[0], l[1]);
            if (p.IsOpen())
                HostileFail("the dialog opened while painting");
            if (p.pi.GetTotal() > 0 && p.pi.GetDrawnPos() > p.pi.BarSize().cx)
                HostileFail("a painted length beyond the bar");
        }
    }
    ClearPaintingFlag();
    SetProgressTickSource(nullptr);

    ProgressIndicator bar;
    bar.SetRect(0, 0, 120, 14);
    bar.SetShowPercent(input.GetLength() % 2 != 0);
    InfoCtrl info;
    info.SetRect(0, 0, 400, 20);
    StatusProgress sp(info, "%d", 0);
    for (const auto& l : limits) {
        bar.SetProgress(l[0], l[1]);
        if (l[1] > 0 && bar.GetDrawnPos() > std::max(bar.BarSize().cx, bar.BarSize().cy))
            HostileFail("a painted length beyond the bar");
        ImageDraw w(120, 14);
        bar.Paint(w);
        sp.Set(l[0], l[1]);
        ImageDraw wi(400, 20);
        info.Paint(wi);
    }
    return true;
}

const char* const tabTokens[] = {
    "\x01", "[", "]", "[*", "[A3", "{{", "}}", "||", "::", "\n", "\t", "\r", "&", "\x7f", "\xc3\xa9",
    "\xe6\xbc\xa2", nullptr,
};

const char* const formatTokens[] = {
    "%d", "%s", "%", "%%", "%*", "%.", "%-", "%0", "%999999999", "%l", "%n", "%c", "%x", "\1",
    nullptr,
};

} // namespace

void AddTabsProgressReaders(Vector<Reader>& readers)
{
    readers.Add({"tab text", TabTextSeeds, RunTabText, tabTokens, 4096});
    readers.Add({"progress format", FormatSeeds, RunFormat, formatTokens, 4096});
}

}
