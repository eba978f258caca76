// The tab control's tabs and selection: adding, inserting and removing tabs with their pages, the
// selection that shows one page, Accept over the pages, and the mouse and keys that select.
#include "widgets/TabCtrl.h"

#include "draw/CtrlsImg.h"
#include "draw/ImageDisplays.h"
#include "foundation/NumericHelpers.h"

namespace Jov {

// Keeps a list of tabs and one selected index, and shows just the selected tab's page inside the
// shared pane. Select does the switching: clicks, the Ctrl+Tab keys, SetData, insertion and
// removal lead to it, and it moves the tabs, swaps the pages and calls OnSelect. The adding
// overloads insert a blank tab first and then fill it through Inserted. Both selected and hot are
// indexes into tabList, so code that changes the list has to correct them.
TabCtrl::Tab::Tab() : owner(nullptr), x(0), cx(0), enabled(true) {}

TabCtrl::Tab& TabCtrl::Tab::SetText(const String& t)
{
    text = t;
    if (owner)
        owner->Layout();
    return *this;
}

TabCtrl::Tab& TabCtrl::Tab::SetPicture(const PaintItem& p)
{
    picture = p;
    if (owner)
        owner->Layout();
    return *this;
}

TabCtrl::Tab& TabCtrl::Tab::SetPicture(const Image& image)
{
    return SetPicture(PaintItem(GetImageDisplay(), image));
}

TabCtrl::Tab& TabCtrl::Tab::SetPage(Ctrl* p)
{
    // The old page leaves the pane before the pointer is replaced; it is only detached, since the
    // caller owns it. A null page leaves the tab without one.
    if (page)
        page->Detach();
    page = p;
    if (owner) {
        if (p)
            owner->pane.AddChild(p);
        // A page just added to the pane must be hidden at once unless its tab is the selected one.
        owner->ShowSelectedPage();
        owner->Layout();
    }
    return *this;
}

TabCtrl::Tab& TabCtrl::Tab::SetHeaderCtrl(Ctrl* ctrl)
{
    if (headerCtrl)
        headerCtrl->Detach();
    headerCtrl = ctrl;
    if (owner)
        owner->Layout();
    return *this;
}

// A disabled tab is refused by clicks and passed over by Cycle, but Select and Accept still reach
// it, and disabling the selected tab leaves it selected.
TabCtrl::Tab& TabCtrl::Tab::Enable(bool enable)
{
    enabled = enable;
    if (owner)
        owner->RefreshStrip();
    return *this;
}

void TabCtrl::Tabs::Paint(Draw& w)
{
    // The cast relies on the strip being a direct child of its TabCtrl, as the constructor makes
    // it.
    static_cast<TabCtrl*>(GetParent())->PaintTabs(w);
}

TabCtrl::TabCtrl()
    : scrollX(0), hot(-1), selected(-1), acceptCurrentOnly(false), noAccept(false),
      style(&DefaultStyle())
{
    // The strip ignores the mouse so that the tab control's own LeftDown and MouseMove handle the
    // tabs. Layout puts the strip at 0, 0, so a point in the control is the same point in the
    // strip.
    strip.Transparent().WantFocus(false).IgnoreMouse().BackPaint(1);
    leftButton.SetScrollStyle().SetImage(CtrlsImg::SLA()).WantFocus(false);
    rightButton.SetScrollStyle().SetImage(CtrlsImg::SRA()).WantFocus(false);
    leftButton.OnAction = MakeCallback(this, &TabCtrl::ScrollLeft);
    rightButton.OnAction = MakeCallback(this, &TabCtrl::ScrollRight);
    AddChild(&strip);
    AddChild(&pane);
    AddChild(&leftButton);
    AddChild(&rightButton);
    Transparent().WantFocus(false);
}

TabCtrl::~TabCtrl() {}

TabCtrl& TabCtrl::SetStyle(const TabCtrlStyle& s)
{
    // Styles are compared by address and only the pointer is kept: the record must outlive the
    // control, and a change inside the current record is not noticed here.
    if (style != &s) {
        style = &s;
        Relayout();
        Refresh();
    }
    return *this;
}

TabCtrl::Tab& TabCtrl::Inserted(Tab& t, Ctrl* page, const Image& picture, const char* text)
{
    // Text and picture are written straight to the fields because SetPage, called even with a null
    // page, does the one layout needed for all three.
    t.text = text;
    if (!picture.IsEmpty())
        t.picture = PaintItem(GetImageDisplay(), picture);
    t.SetPage(page);
    return t;
}

TabCtrl::Tab& TabCtrl::AddTab()
{
    return InsertTab(GetCount());
}

TabCtrl::Tab& TabCtrl::AddTab(const char* text)
{
    return Inserted(AddTab(), nullptr, Image(), text);
}

TabCtrl::Tab& TabCtrl::AddTab(const Image& picture, const char* text)
{
    return Inserted(AddTab(), nullptr, picture, text);
}

TabCtrl::Tab& TabCtrl::AddTab(Ctrl& page, const char* text)
{
    return Inserted(AddTab(), &page, Image(), text);
}

TabCtrl::Tab& TabCtrl::AddTab(Ctrl& page, const Image& picture, const char* text)
{
    return Inserted(AddTab(), &page, picture, text);
}

TabCtrl::Tab& TabCtrl::InsertTab(int i)
{
    // The hot index would point at a different tab once the list shifts.
    CancelInteraction();
    int s = selected;
    i = Clamp(i, 0, GetCount());
    Tab& t = tabList.Insert(i, new Tab);
    t.owner = this;
    Layout();
    // The first tab is selected while still blank, so OnSelect runs before its text and page are
    // set. Otherwise the index follows a tab that moved: with tab 2 selected, inserting at 0 calls
    // Select(3), which fires OnSelect although the page is the same.
    if (s < 0)
        Select(0);
    else
        Select(i < s ? s + 1 : s);
    return t;
}

TabCtrl::Tab& TabCtrl::InsertTab(int i, const char* text)
{
    return Inserted(InsertTab(i), nullptr, Image(), text);
}

TabCtrl::Tab& TabCtrl::InsertTab(int i, const Image& picture, const char* text)
{
    return Inserted(InsertTab(i), nullptr, picture, text);
}

TabCtrl::Tab& TabCtrl::InsertTab(int i, Ctrl& page, const char* text)
{
    return Inserted(InsertTab(i), &page, Image(), text);
}

TabCtrl::Tab& TabCtrl::InsertTab(int i, Ctrl& page, const Image& picture, const char* text)
{
    return Inserted(InsertTab(i), &page, picture, text);
}

TabCtrl::Tab& TabCtrl::InsertTab(Ctrl& before, const char* text)
{
    return InsertTab(InsertIndexOf(before), text);
}

TabCtrl::Tab& TabCtrl::InsertTab(Ctrl& before, const Image& picture, const char* text)
{
    return InsertTab(InsertIndexOf(before), picture, text);
}

TabCtrl::Tab& TabCtrl::InsertTab(Ctrl& before, Ctrl& page, const char* text)
{
    return InsertTab(InsertIndexOf(before), page, text);
}

TabCtrl::Tab& TabCtrl::InsertTab(Ctrl& before, Ctrl& page, const Image& picture, const char* text)
{
    return InsertTab(InsertIndexOf(before), page, picture, text);
}

int TabCtrl::InsertIndexOf(Ctrl& page) const
{
    int i = FindPage(page);
    // Returning the count makes the InsertTab overloads append when no tab has the page.
    return i < 0 ? GetCount() : i;
}

int TabCtrl::FindPage(Ctrl& page) const
{
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].page == &page)
            return i;
    return -1;
}

void TabCtrl::ShowSelectedPage()
{
    for (int i = 0; i < GetCount(); i++)
        if (tabList[i].page)
            tabList[i].page->Show(i == selected);
}

// Any other index than -1 or a tab's would show no page while the strip shows a selection, so it is
// ignored.
void TabCtrl::Select(int i)
{
    if (i != -1 && (i < 0 || i >= GetCount()))
        return;
    if (i != selected) {
        // Read before the pages are swapped, because hiding the old page can take the focus away
        // from it. The focus moves into the new page only if it was inside the control already.
        bool focusInside = HasFocusDeep();
        selected = i;
        RefreshStrip();
        // The selected tab is laid out taller than the others, so a new selection moves pictures,
        // texts and header controls.
        Reposition();
        ShowSelectedPage();
        if (i >= 0 && focusInside && tabList[i].page)
            tabList[i].page->FocusNextIn(tabList[i].page, false, false, false);
        OnSelect.Invoke();
    }
    // Runs for an unchanged selection too, bringing a tab that was scrolled away back into view.
    // It reads the member, not i, because an OnSelect handler may have selected another tab.
    ScrollTabIntoView(selected);
}

void TabCtrl::SelectPage(Ctrl& page)
{
    // A page that no tab has gives -1, which clears the selection and hides the current page.
    Select(FindPage(page));
}

// Counted in steps rather than waiting for the index to come back to the selection: with nothing
// selected it never would.
void TabCtrl::Cycle(int d)
{
    int count = GetCount();
    if (!IsEditable() || count == 0)
        return;
    int i = selected;
    for (int step = 0; step < count; step++) {
        i += d;
        // Wraps at both ends: with 3 tabs and tab 2 selected, a step of 1 goes to 3 and then 0.
        // With nothing selected, a step of -1 goes from -1 to -2 and then 2.
        if (i < 0)
            i = count - 1;
        if (i >= count)
            i = 0;
        if (i == selected)
            return;
        if (tabList[i].enabled) {
            Select(i);
            return;
        }
    }
}

void TabCtrl::SetData(const Value& data)
{
    Select(data.ToInt());
}

Value TabCtrl::GetData() const
{
    return selected;
}

void TabCtrl::RemoveTab(int i)
{
    if (i < 0 || i >= GetCount())
        return;
    CancelInteraction();
    int s = selected;
    Tab& t = tabList[i];
    // The header control and page belong to the caller, so they are taken out of the window before
    // their tab is destroyed.
    if (t.headerCtrl)
        t.headerCtrl->Detach();
    if (t.page)
        t.page->Detach();
    tabList.Remove(i);
    // The tab that takes the removed selected tab's index must be selected afresh for its page to
    // show, so the selection is forgotten first.
    selected = i == s ? -1 : s;
    Layout();
    // Removing a tab before the selection shifts it down: with tab 2 selected, removing tab 0
    // calls Select(1). Removing the selected last tab of three clamps 2 to 1.
    if (GetCount() > 0)
        Select(Clamp(i < s ? s - 1 : s, 0, GetCount() - 1));
    else {
        // Select is not called for an empty list, so the state is reset and OnSelect fired here.
        // acceptCurrentOnly is cleared as well and must be set again for new tabs.
        selected = -1;
        scrollX = 0;
        acceptCurrentOnly = false;
        OnSelect.Invoke();
    }
}

void TabCtrl::RemovePage(Ctrl& page)
{
    RemoveTab(FindPage(page));
}

void TabCtrl::Clear()
{
    // Pages and header controls are detached while the list can still name them.
    for (int i = 0; i < GetCount(); i++) {
        if (tabList[i].headerCtrl)
            tabList[i].headerCtrl->Detach();
        if (tabList[i].page)
            tabList[i].page->Detach();
    }
    tabList.Clear();
    scrollX = 0;
    hot = -1;
    selected = -1;
    Layout();
    Refresh();
    acceptCurrentOnly = false;
    OnSelect.Invoke();
}

bool TabCtrl::Accept()
{
    if (GetCount() == 0 || noAccept)
        return true;
    if (acceptCurrentOnly) {
        Ctrl* page = selected >= 0 ? (Ctrl*)tabList[selected].page : nullptr;
        return !page || page->Accept();
    }
    // Each page is selected before it is asked, firing OnSelect along the way. A refusal returns
    // with that page still showing, so the user sees what was rejected; only full success restores
    // the earlier selection, even if it was -1.
    int before = selected;
    for (int i = 0; i < GetCount(); i++) {
        if (!tabList[i].page)
            continue;
        Select(i);
        if (!tabList[i].page->Accept())
            return false;
    }
    Select(before);
    return true;
}

void TabCtrl::CancelInteraction()
{
    hot = -1;
    RefreshStrip();
}

void TabCtrl::MouseMove(Point, dword)
{
    SyncHot();
}

void TabCtrl::MouseLeave()
{
    SyncHot();
}

void TabCtrl::LeftDown(Point p, dword)
{
    if (!IsEditable())
        return;
    int i = TabAt(p);
    if (i >= 0 && tabList[i].enabled) {
        // A click on the tab already selected still fires the action but not OnSelect, while a
        // Select from code fires OnSelect and no action.
        Select(i);
        FireAction();
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab, from the focus or from any key the window did not take.
static int CycleDirection(dword key)
{
    enum : dword { CTRL_TAB = 0x20009, CTRL_SHIFT_TAB = 0x60009 };
    return key == CTRL_TAB ? 1 : key == CTRL_SHIFT_TAB ? -1 : 0;
}

bool TabCtrl::Key(dword key, int count)
{
    int d = CycleDirection(key);
    if (!d)
        return Ctrl::Key(key, count);
    Cycle(d);
    FireAction();
    return true;
}

bool TabCtrl::HotKey(dword key)
{
    int d = CycleDirection(key);
    if (!d)
        return Ctrl::HotKey(key);
    Cycle(d);
    FireAction();
    return true;
}

}
