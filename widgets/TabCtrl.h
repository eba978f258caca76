// TabCtrl: a row of tabs along the top and, below it, the page of the selected tab; only that page is
// shown. Tabs carry a picture, a plain or QTF text and optionally a small control of their own; a row
// wider than the control scrolls through two arrow buttons. Unlike a native tab control the pages are
// ordinary child controls of the tab control's page area, owned by the caller.
#pragma once

#include "widgets/Button.h"
#include "widgets/TabCtrlStyle.h"

#include "widgetcore/ParentCtrl.h"

#include "draw/Display.h"
#include "foundation/OwningVector.h"

namespace Jov {

class TabCtrl : public Ctrl {
public:
    class Tab {
    public:
        Tab();

        // Each setter relayouts the owner.
        Tab& SetText(const String& text);
        Tab& SetPicture(const PaintItem& picture);
        // Shown by the image display.
        Tab& SetPicture(const Image& image);
        // Detaches the old page, puts the new one in the page area and shows it only when selected.
        Tab& SetPage(Ctrl* page);
        Tab& SetHeaderCtrl(Ctrl* ctrl);
        // Repaints only.
        Tab& Enable(bool enable = true);

        // The tab's geometry in the strip from its left edge x, a top y and a height cy; sets cx.
        void Layout(int x, int y, int cy);
        void Paint(Draw& w, int state) const;
        int  Right() const                   { return x + cx; }

        String GetText() const               { return text; }
        const PaintItem& GetPicture() const  { return picture; }
        Ctrl*  GetPage() const               { return page; }
        Ctrl*  GetHeaderCtrl() const         { return headerCtrl; }
        bool   IsEnabled() const             { return enabled; }

        TabCtrl*      owner;
        int           x;
        Point         picturePos;
        Point         textPos;
        int           cx;
        PaintItem     picture;
        WeakPtr<Ctrl> headerCtrl;
        bool          enabled;
        WeakPtr<Ctrl> page;
        String        text;
    };

    // The strip the tabs paint in: the owner's PaintTabs.
    class Tabs : public Ctrl {
    public:
        void Paint(Draw& w) override;
    };

    TabCtrl();
    ~TabCtrl() override;

    bool  Accept() override;
    void  SetData(const Value& data) override;
    Value GetData() const override;
    void  Paint(Draw& w) override;
    void  CancelInteraction() override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  MouseLeave() override;
    bool  Key(dword key, int count) override;
    bool  HotKey(dword key) override;
    void  Layout() override;
    Rect  GetOpaqueRect() const override;

    // --- Adding: at the end, or before tab i ---
    Tab& AddTab();
    Tab& AddTab(const char* text);
    Tab& AddTab(const Image& picture, const char* text);
    Tab& AddTab(Ctrl& page, const char* text);
    Tab& AddTab(Ctrl& page, const Image& picture, const char* text);
    Tab& InsertTab(int i);
    Tab& InsertTab(int i, const char* text);
    Tab& InsertTab(int i, const Image& picture, const char* text);
    Tab& InsertTab(int i, Ctrl& page, const char* text);
    Tab& InsertTab(int i, Ctrl& page, const Image& picture, const char* text);
    // Before the tab of the page before.
    Tab& InsertTab(Ctrl& before, const char* text);
    Tab& InsertTab(Ctrl& before, const Image& picture, const char* text);
    Tab& InsertTab(Ctrl& before, Ctrl& page, const char* text);
    Tab& InsertTab(Ctrl& before, Ctrl& page, const Image& picture, const char* text);
    // The tab index of a page, or the count when no tab has it.
    int  InsertIndexOf(Ctrl& page) const;

    // --- Selection ---
    // An index outside the tabs, other than -1, is ignored.
    void Select(int i);
    void SelectPage(Ctrl& page);
    void SelectNext()                        { Cycle(1); }
    void SelectPrev()                        { Cycle(-1); }
    // The next enabled tab d steps on, wrapping around.
    void Cycle(int d);
    int  FindPage(Ctrl& page) const;
    int  GetSelected() const                 { return selected; }
    int  GetHot() const                      { return hot; }

    // --- Removing ---
    void RemoveTab(int i);
    void RemovePage(Ctrl& page);
    void Clear();

    // --- Geometry ---
    Size SizeForPane(Size s) const;
    int  TabAt(Point p) const;
    // The strip's right end for tabs: its width less the selected tab's growth.
    int  TabsRight() const;
    void ScrollTabIntoView(int i);
    void ScrollLeft();
    void ScrollRight();
    void Reposition();
    void SyncHot();
    int  GetScrollX() const                  { return scrollX; }

    void PaintTabs(Draw& w);

    int  GetCount() const                    { return tabList.GetCount(); }
    Tab& GetTab(int i)                       { return tabList[i]; }
    const Tab& GetTab(int i) const           { return tabList[i]; }
    const Tabs& GetStrip() const             { return strip; }
    const Button& GetLeftButton() const      { return leftButton; }
    const Button& GetRightButton() const     { return rightButton; }
    const ParentCtrl& GetPane() const        { return pane; }

    TabCtrl& SetAcceptCurrentOnly(bool b = true) { acceptCurrentOnly = b; return *this; }
    TabCtrl& SetNoAccept(bool b = true)      { noAccept = b; return *this; }
    bool     IsAcceptCurrentOnly() const     { return acceptCurrentOnly; }
    TabCtrl& SetStyle(const TabCtrlStyle& s);
    const TabCtrlStyle& GetStyle() const     { return *style; }

    static const TabCtrlStyle& DefaultStyle();

    Callback OnSelect;

private:
    OwningVector<Tab>   tabList;
    int                 scrollX;
    int                 hot;
    int                 selected;
    Tabs                strip;
    Button              leftButton;
    Button              rightButton;
    ParentCtrl          pane;
    bool                acceptCurrentOnly;
    bool                noAccept;
    const TabCtrlStyle* style;

    Tab& Inserted(Tab& t, Ctrl* page, const Image& picture, const char* text);
    void ShowSelectedPage();
    void Scroll(int dx);
    void RefreshStrip()                      { strip.Refresh(); }
};

}
