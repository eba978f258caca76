// The tab control's selection through every operation that moves it: adding, inserting and removing
// around the selected tab, clearing, SetData with any value, SelectPage and Cycle over enabled and
// disabled tabs; each checked for the selected tab, the one page shown and the OnSelect calls. Accept
// over the pages beside it.
#include "widgets/TabCtrl.h"

#include "widgetcore/ParentCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Jov;

namespace {

// Checks the tab control's selection rules without opening a window, by calling its methods and
// comparing the selected index, the visible page and the number of OnSelect calls. Two tests are
// tables whose rows share one control, so each row clears it and rebuilds it with Make, which also
// resets the call count. The pages here record how often Accept reaches them and answer as told,
// which lets the last test follow which pages are asked under the different accept modes.
struct Page : ParentCtrl {
    bool accept = true;
    int  asked = 0;

    bool Accept() override
    {
        asked++;
        return accept;
    }
};

class TabSelection : public testing::Test {
protected:
    TabCtrl tabs;
    Page    pages[6];
    int     selects = 0;

    void SetUp() override
    {
        tabs.SetRect(0, 0, 400, 200);
        // The count goes up through the fixture pointer held by the action, so a test can tell a
        // reported selection change from a silent one.
        tabs.OnSelect = Callback(new LambdaSelect(this));
    }

    struct LambdaSelect : CallbackAction {
        TabSelection* t;
        explicit LambdaSelect(TabSelection* t) : t(t) {}
        void Invoke() override { t->selects++; }
    };

    // n tabs with pages[0..n-1], tab sel selected, the OnSelect count then reset.
    void Make(int n, int sel)
    {
        for (int i = 0; i < n; i++)
            tabs.AddTab(pages[i], "Page");
        // Adding the first tab already selects it and runs OnSelect, so the count is cleared after
        // this call and not before. A sel of -1 leaves nothing selected.
        tabs.Select(sel);
        selects = 0;
    }

    // The index in pages of the one page shown, -1 when none is; -2 when more than one is.
    int VisiblePage() const
    {
        int shown = -1;
        // A page without a parent is in no tab and is passed over, whatever its own shown flag
        // says. Once two are found the result stays -2.
        for (int i = 0; i < 6; i++)
            if (pages[i].GetParent() && pages[i].IsShown())
                shown = shown == -1 ? i : -2;
        return shown;
    }
};

TEST_F(TabSelection, OperationsMoveTheSelectionAndShowItsPage)
{
    struct Row {
        const char* name;
        int         tabs;
        int         selected;
        std::function<void(TabCtrl&, Page*)> op;
        int         selectedAfter;
        int         visible;
        int         onSelect;
    };
    // OnSelect follows the index, not the page: inserting at 0 moves the selected tab from 1 to 2
    // and is reported although page 1 stays visible, while inserting at 1 puts page 3 in view
    // unreported. Removing the selected tab is reported even when the index stays 1. Values
    // SetData cannot use change nothing and report nothing.
    const Row rows[] = {
        {"add to no tabs", 0, -1, [](TabCtrl& t, Page* p) { t.AddTab(p[0], "A"); }, 0, 0, 1},
        {"add beside a selection", 2, 1, [](TabCtrl& t, Page* p) { t.AddTab(p[2], "A"); }, 1, 1, 0},
        {"insert before the selected", 3, 1, [](TabCtrl& t, Page* p) { t.InsertTab(0, p[3], "I"); }, 2, 1, 1},
        {"insert at the selected", 3, 1, [](TabCtrl& t, Page* p) { t.InsertTab(1, p[3], "I"); }, 1, 3, 0},
        {"insert after the selected", 3, 1, [](TabCtrl& t, Page* p) { t.InsertTab(2, p[3], "I"); }, 1, 1, 0},
        {"insert before a page", 3, 2, [](TabCtrl& t, Page* p) { t.InsertTab(p[1], p[3], "I"); }, 3, 2, 1},
        {"remove before the selected", 3, 1, [](TabCtrl& t, Page*) { t.RemoveTab(0); }, 0, 1, 1},
        {"remove the selected", 3, 1, [](TabCtrl& t, Page*) { t.RemoveTab(1); }, 1, 2, 1},
        {"remove after the selected", 3, 1, [](TabCtrl& t, Page*) { t.RemoveTab(2); }, 1, 1, 0},
        {"remove the selected last", 3, 2, [](TabCtrl& t, Page*) { t.RemoveTab(2); }, 1, 1, 1},
        {"remove the only tab", 1, 0, [](TabCtrl& t, Page*) { t.RemoveTab(0); }, -1, -1, 1},
        {"remove a page", 3, 1, [](TabCtrl& t, Page* p) { t.RemovePage(p[0]); }, 0, 1, 1},
        {"remove outside the tabs", 3, 1, [](TabCtrl& t, Page*) { t.RemoveTab(5); }, 1, 1, 0},
        {"clear", 3, 1, [](TabCtrl& t, Page*) { t.Clear(); }, -1, -1, 1},
        {"SetData -1", 3, 1, [](TabCtrl& t, Page*) { t.SetData(-1); }, -1, -1, 1},
        {"SetData in range", 3, 1, [](TabCtrl& t, Page*) { t.SetData(2); }, 2, 2, 1},
        {"SetData the selected", 3, 1, [](TabCtrl& t, Page*) { t.SetData(1); }, 1, 1, 0},
        {"SetData past the end", 3, 1, [](TabCtrl& t, Page*) { t.SetData(3); }, 1, 1, 0},
        {"SetData below -1", 3, 1, [](TabCtrl& t, Page*) { t.SetData(-2); }, 1, 1, 0},
        {"SetData Null", 3, 1, [](TabCtrl& t, Page*) { t.SetData(Value(Null)); }, 1, 1, 0},
        {"SetData a text", 3, 1, [](TabCtrl& t, Page*) { t.SetData(String("x")); }, 1, 1, 0},
        {"SelectPage", 3, 0, [](TabCtrl& t, Page* p) { t.SelectPage(p[2]); }, 2, 2, 1},
        {"SelectPage of no tab", 3, 0, [](TabCtrl& t, Page* p) { t.SelectPage(p[5]); }, -1, -1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Pages are reused from row to row, so those a previous row added must leave the control
        // first, or VisiblePage would count them.
        tabs.Clear();
        Make(r.tabs, r.selected);
        r.op(tabs, pages);
        EXPECT_EQ(tabs.GetSelected(), r.selectedAfter);
        // The control's data is the selected index itself, with -1 for no selection.
        EXPECT_EQ(tabs.GetData(), Value(r.selectedAfter));
        EXPECT_EQ(VisiblePage(), r.visible);
        EXPECT_EQ(selects, r.onSelect);
    }
}

TEST_F(TabSelection, RemovedTabsGiveTheirPagesBack)
{
    Make(3, 0);
    tabs.RemoveTab(1);
    EXPECT_EQ(pages[1].GetParent(), nullptr);
    EXPECT_EQ(tabs.FindPage(pages[1]), -1);
    // The tab behind the removed one moves down, so page 2 is now found at index 1.
    EXPECT_EQ(tabs.FindPage(pages[2]), 1);
    // Tab 0 is the selected one, so its new page has to show at once, with no further Select.
    tabs.GetTab(0).SetPage(&pages[4]);
    EXPECT_EQ(pages[0].GetParent(), nullptr) << "a replaced page is detached";
    EXPECT_TRUE(pages[4].GetParent() != nullptr);
    EXPECT_EQ(VisiblePage(), 4);
}

TEST_F(TabSelection, CycleSkipsDisabledTabsAndAlwaysEnds)
{
    struct Row {
        const char* enabled;   // one '+' or '-' per tab
        int         selected;
        int         d;
        int         after;
    };
    // The search steps over disabled tabs and wraps at both ends: in "+--+" a step forward from 0
    // passes 1 and 2 and stops at 3. From -1 it starts at the end it moves away from, so in "--+-"
    // a step back tries 3 first and then takes 2.
    const Row rows[] = {
        {"++++", 0, 1, 1},
        {"++++", 0, -1, 3},
        {"++++", 3, 1, 0},
        {"+--+", 0, 1, 3},
        {"+--+", 3, -1, 0},
        {"----", 1, 1, 1},    // every tab disabled: the selection stays
        {"----", -1, 1, -1},  // and with nothing selected the search still ends
        {"----", -1, -1, -1},
        {"-+--", -1, 1, 1},
        {"--+-", -1, -1, 2},
        {"+", 0, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.enabled) + " from " + std::to_string(r.selected) + " by " +
                     std::to_string(r.d));
        tabs.Clear();
        // The tab is selected while all are still enabled and the flags are applied afterwards, so
        // a row can start on a tab that ends up disabled.
        Make(int(strlen(r.enabled)), r.selected);
        for (int i = 0; r.enabled[i]; i++)
            tabs.GetTab(i).Enable(r.enabled[i] == '+');
        if (r.d > 0)
            tabs.SelectNext();
        else
            tabs.SelectPrev();
        EXPECT_EQ(tabs.GetSelected(), r.after);
    }
    tabs.Clear();
    Make(3, 0);
    tabs.SetEditable(false);
    tabs.SelectNext();
    EXPECT_EQ(tabs.GetSelected(), 0) << "a read-only control does not cycle";
}

TEST_F(TabSelection, AcceptAsksThePages)
{
    EXPECT_TRUE(tabs.Accept()) << "no tabs";
    Make(3, 1);
    pages[2].accept = false;

    // With acceptance switched off the refusing page is not even asked, so its count stays 0.
    tabs.SetNoAccept();
    EXPECT_TRUE(tabs.Accept());
    EXPECT_EQ(pages[2].asked, 0);
    tabs.SetNoAccept(false);

    tabs.SetAcceptCurrentOnly();
    EXPECT_TRUE(tabs.Accept());
    EXPECT_EQ(pages[1].asked, 1);
    EXPECT_EQ(pages[2].asked, 0) << "only the selected page decides";
    tabs.SetAcceptCurrentOnly(false);

    // With both modes off the pages are asked in turn, and page 2 refuses.
    EXPECT_FALSE(tabs.Accept());
    EXPECT_EQ(pages[0].asked, 1);
    EXPECT_EQ(tabs.GetSelected(), 2) << "the refusing page's tab is selected";

    pages[2].accept = true;
    // The refusal left tab 2 selected, so tab 1 is chosen again to give the next Accept a
    // selection to restore.
    tabs.Select(1);
    EXPECT_TRUE(tabs.Accept());
    EXPECT_EQ(tabs.GetSelected(), 1) << "the selection from before comes back";
    EXPECT_EQ(pages[0].asked, 2);
    // One call was the refusal and one the acceptance; the current-only call did not reach this
    // page.
    EXPECT_EQ(pages[2].asked, 2);

    // Index 0 is removed three times because the remaining tabs move down. The mode is set while
    // one tab is left, so the last removal is what clears it.
    tabs.RemoveTab(0);
    tabs.RemoveTab(0);
    tabs.SetAcceptCurrentOnly();
    tabs.RemoveTab(0);
    EXPECT_FALSE(tabs.IsAcceptCurrentOnly()) << "removing the last tab resets it";
}

}
