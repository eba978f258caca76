// The entries of a MenuBar: small controls that are also the Bar::Item handles the bar procedures
// set up. MenuItemBase holds what every entry has (text, access key, accelerator, mark, enabled
// state, style) and paints strip entries; MenuItem and SubMenuItem are the entries of pop-ups,
// TopMenuItem and TopSubMenuItem those of a strip. An entry takes the focus while it is highlighted,
// by the mouse or by keys; its enabled state is its own flag, so a disabled entry still highlights.
#pragma once

#include "widgets/MenuBar.h"

namespace Jov {

class MenuItemBase : public Ctrl, public Bar::Item {
public:
    MenuItemBase();

    dword  GetAccessKeys() const override;
    void   AssignAccessKeys(dword used) override;
    String GetDescription() const override;

    Item& SetText(const char* text) override;
    Item& SetKey(dword key) override;
    Item& SetImage(const Image& img) override;
    Item& SetEnabled(bool enabled) override;
    Item& SetTip(const char* tip) override;
    Item& SetHelpLine(const char* text) override;
    Item& SetHelpTopic(const char* topic) override;
    Item& SetDescription(const char* text) override;
    Item& SetCheck(bool check) override;
    Item& SetRadio(bool radio) override;
    // Recomputes the visual state; a change repaints.
    virtual void UpdateVisualState() = 0;

    // The text shown as it is, no '&' parsed, and the access key given ((1-based position << 16) |
    // upper-case letter): an entry whose text comes from outside, such as a file name.
    MenuItemBase& SetLiteralText(const char* text, int accesskey);

    // Takes what the entry from was given (text, key, mark, enabled state, help texts, action and
    // look), for an entry of the other form made in its place; strip entries show no image, so no
    // image goes over.
    void TakeSetup(const MenuItemBase& from);

    // What the menu copies into each new entry.
    void SetLook(Font font, int gutter_width, int text_gap, const MenuBarStyle* style, Size max_icon_size);

    const String& GetText() const            { return text_; }
    dword  GetKey() const                    { return key_; }
    int    GetVisualState() const            { return visual_state_; }
    bool   IsItemEnabled() const             { return item_enabled_; }
    // 0 none, 1 check mark clear, 2 set, 3 radio mark clear, 4 set.
    int    GetMark() const                   { return mark_; }
    int    GetAccessKey() const              { return access_key_; }
    Font   GetFont() const                   { return font_; }
    Size   GetMaxIconSize() const            { return max_icon_size_; }

    // The nearest menu above is not transparent (true without one).
    bool IsOnOpaqueBar() const;
    void PaintStripEntry(Draw& w, int state);
    // The text with the entry's access key underlined while access keys show.
    void DrawText(Draw& w, int x, int y, const String& text, Font font, bool enabled, bool highlighted,
                  Color ink, Color highlighted_ink);

protected:
    // Runs the action from a copy of the callback: the action may rebuild the menu and delete this
    // entry, so nothing of it is touched afterwards unless it still lives.
    bool RunAction();
    void SetVisualState(int state);
    MenuBar* FindMenu() const;

    String              text_;
    dword               key_ = 0;
    int                 visual_state_ = 0;
    int                 gutter_width_ = 16;
    int                 text_gap_ = 6;
    Font                font_;
    bool                item_enabled_ = true;
    byte                mark_ = 0;
    int                 access_key_ = 0;
    Size                max_icon_size_;
    const MenuBarStyle* style_;
};

class MenuItem : public MenuItemBase {
public:
    MenuItem();

    void  Paint(Draw& w) override;
    Size  GetMinSize() const override;
    void  MouseEnter(Point p, dword keyflags) override;
    void  MouseLeave() override;
    void  LeftUp(Point p, dword keyflags) override;
    void  RightUp(Point p, dword keyflags) override;
    bool  Key(dword key, int count) override;
    void  GotFocus() override;
    void  LostFocus() override;
    bool  HotKey(dword key) override;
    Item& SetImage(const Image& img) override;
    void  UpdateVisualState() override;
    virtual int ComputeVisualState() const;

    const Image& GetImage() const            { return image_; }

protected:
    Image image_;
    Image submenu_arrow_;

    // The icon shown: the image, else the mark's image, fitted into the largest icon size.
    Image ShownIcon() const;
    // Whether the key matches the entry's key or access key, a bare letter or digit counting as
    // Alt with it.
    bool  MatchesKey(dword key) const;
};

class SubMenuItem : public MenuItem, public SubMenuBase {
public:
    SubMenuItem();

    void MouseEnter(Point p, dword keyflags) override;
    void MouseLeave() override;
    bool Key(dword key, int count) override;
    void LostFocus() override;
    bool HotKey(dword key) override;
    int  ComputeVisualState() const override;
    void Open() override;
};

class TopMenuItem : public MenuItemBase {
public:
    TopMenuItem();

    void Paint(Draw& w) override;
    Size GetMinSize() const override;
    void MouseEnter(Point p, dword keyflags) override;
    void MouseLeave() override;
    void LeftDown(Point p, dword keyflags) override;
    void LeftUp(Point p, dword keyflags) override;
    bool Key(dword key, int count) override;
    void GotFocus() override;
    void LostFocus() override;
    void UpdateVisualState() override;
    int  ComputeVisualState() const;
};

class TopSubMenuItem : public MenuItemBase, public SubMenuBase {
public:
    TopSubMenuItem();

    void Paint(Draw& w) override;
    Size GetMinSize() const override;
    void MouseEnter(Point p, dword keyflags) override;
    void MouseLeave() override;
    void LeftDown(Point p, dword keyflags) override;
    bool Key(dword key, int count) override;
    void GotFocus() override;
    void LostFocus() override;
    bool HotKey(dword key) override;
    void UpdateVisualState() override;
    void Open() override;
    int  ComputeVisualState() const;
};

// Opens the sub-menu of an enabled strip entry; false for any other control.
bool TryOpenStripEntry(Ctrl* ctrl);

// Menu text: enabled in ink (highlighted_ink when highlighted) with the access key underlined;
// disabled in LookDisabledText, over a LookPaper copy one pixel down and right in the classic look.
void DrawMenuText(Draw& w, int x, int y, const String& text, Font font, bool enabled, bool highlighted,
                  int accesskey, Color ink, Color highlighted_ink, bool opaque);

enum { THEMED_BOX_MARK = 5, THEMED_BOX_FRAME = 0x100 };

// The box behind a set mark's image in the themed look: a highlight-tinted fill with a bevelled edge
// (with THEMED_BOX_FRAME) and a soft gradient inside.
void PaintThemedMarkBox(Draw& w, const Rect& r, dword flags);

}
