// "recentfiles": the recent-files block that a program stores with its settings, loaded with
// LRUList::Serialize. Seeds are lists stored by the framework with names holding '&', spaces,
// non-ASCII text and long paths. A block that fails must leave the list as it was; a loaded list is
// never longer than the limit, and a menu of it gets one entry per path, whatever the paths hold.
// Tool captions (the caption reader calls RunToolCaption): a tip or label through the bar item's
// setters, a tool button's minimum size and paint, and the tool tip's minimum size and paint.
#include "ReadersWidgets.h"

#include "widgets/LRUList.h"
#include "widgets/ToolButton.h"
#include "widgets/ToolTip.h"

#include "draw/ImageDraw.h"
#include "services/MemStream.h"

namespace JovHostile {

using namespace Jov;

namespace {

// Counts the entries and separators a list adds; answers as a menu.
class CountingMenu : public Bar {
public:
    int actions = 0;
    int separators = 0;

    Item& AddActionItem(Callback) override         { actions++; return NilItem(); }
    Item& AddSubBarItem(Callback1<Bar&>) override  { return NilItem(); }
    void  AddCtrlGap(Ctrl*, int) override          {}
    void  AddCtrlSized(Ctrl&, Size) override       {}
    bool  HasNoItems() const override              { return actions == 0; }
    void  AddSeparator() override                  { separators++; }
    bool  IsMenuBar() const override               { return true; }
};

void RecentFilesSeeds(Vector<String>& seeds)
{
    const char* paths[] = {
        "C:\\docs\\R&D.doc", "C:\\My Documents\\a b c.txt", "C:\\\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD.txt",
        "\\\\server\\share\\&&&.x", "relative", "",
    };
    LRUList l;
    for (const char* p : paths)
        l.NewEntry(p);
    StringStream all;
    l.Serialize(all);
    seeds.Add(all);
    LRUList longList;
    longList.NewEntry(String('x', 3000) + "\\" + String('y', 300));
    StringStream one;
    longList.Serialize(one);
    seeds.Add(one);
    LRUList empty;
    StringStream none;
    empty.Serialize(none);
    seeds.Add(none);
}

bool RunRecentFiles(const String& input)
{
    LRUList l;
    l.SetLimit(1 + input.GetLength() % 12);
    l.NewEntry("kept");
    StringStream in(input);
    l.Serialize(in);
    if (in.IsError()) {
        if (l.GetCount() != 1 || l[0] != "kept")
            HostileFail("a failed load changed the list");
        return false;
    }
    if (l.GetCount() > l.GetLimit())
        HostileFail("the loaded list is longer than the limit");
    CountingMenu menu;
    l.AddToMenu(menu, Callback1<const String&>());
    if (menu.actions != l.GetCount() || menu.separators != (l.GetCount() ? 1 : 0))
        HostileFail("the menu does not hold one entry per path");
    return true;
}

// Length prefixes of the packed count and of strings; control bytes and invalid UTF-8.
const char* const recentFilesTokens[] = {"\xFF", "\xFE", "\x7F", "\x80", "\x00", "\x01", "&", "\\",
                                         "\xC3", "\xE6\xBC", "\x1B", nullptr};

}

void RunToolCaption(const String& input)
{
    ToolButton b;
    Bar::Item& item = b;
    item.SetText(input.Begin()).SetTip(input.Begin()).SetKey(0x3004F);
    item.SetLabelBelow(input.Begin());
    Size sz = b.GetMinSize();
    if (sz.cx < 0 || sz.cy < 0)
        HostileFail("a negative tool button size");
    b.SetRect(0, 0, sz.cx % 400 + 1, sz.cy % 200 + 1);
    {
        ImageDraw w(b.GetSize());
        b.Paint(w);
    }
    item.SetLabelRight(input.Begin());
    {
        ImageDraw w(b.GetSize());
        b.Paint(w);
    }
    ToolTip tip;
    tip.SetText(input);
    Size tsz = tip.GetMinSize();
    if (tsz.cx < 0 || tsz.cy < 0)
        HostileFail("a negative tip size");
    tip.SetRect(0, 0, tsz.cx % 400 + 1, tsz.cy % 200 + 1);
    ImageDraw w(tip.GetSize());
    tip.Paint(w);
}

void AddRecentFilesReaders(Vector<Reader>& readers)
{
    readers.Add({"recentfiles", RecentFilesSeeds, RunRecentFiles, recentFilesTokens, 64});
}

}
