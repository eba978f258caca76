// ToolButton: the entry of a tool bar, a control and a bar item at once: an image with an optional
// label right of or below it, a check state and auto-repeat. A tool bar reuses its buttons from
// rebuild to rebuild, so a button repaints only for what really changed, the check state above all.
#pragma once

#include "widgets/Bar.h"
#include "widgets/ToolButtonStyle.h"

namespace Jov {

class ToolButton : public Ctrl, public Bar::Item {
public:
    ToolButton();

    void   Paint(Draw& w) override;
    void   MouseEnter(Point p, dword keyflags) override;
    void   MouseLeave() override;
    void   LeftDown(Point p, dword keyflags) override;
    void   LeftRepeat(Point p, dword keyflags) override;
    void   LeftUp(Point p, dword keyflags) override;
    bool   HotKey(dword key) override;
    Size   GetMinSize() const override;
    String GetDescription() const override;

    Item& SetText(const char* text) override;
    Item& SetKey(dword key) override;
    Item& SetRepeat(bool repeat) override;
    Item& SetImage(const Image& img) override;
    Item& SetEnabled(bool enabled) override;
    Item& SetTip(const char* tip) override;
    Item& SetHelpLine(const char* text) override;
    Item& SetHelpTopic(const char* topic) override;
    Item& SetDescription(const char* text) override;
    Item& SetRadio(bool radio) override;
    Item& SetCheck(bool check) override;
    void  FinishSetup() override;

    // Back to a fresh entry for a rebuild; the label, its placement and the image stay.
    void  Reset();
    // The control's tip: the tip, or the label when there is no tip and the label is not shown,
    // then the key's description in parentheses.
    void  UpdateTip();
    // placement: 0 the label is not shown, 1 right of the image, 2 below it.
    ToolButton& SetLabel(const char* text, int placement);
    // SetLabel with the current placement, or right of the image when the label was not shown.
    ToolButton& SetLabelText(const char* text);
    ToolButton& SetLabelPlacement(int placement);
    ToolButton& SetMinSize(Size sz)                  { min_size_ = sz; return *this; }
    ToolButton& SetMaxIconSize(Size sz)              { max_icon_size_ = sz; return *this; }
    ToolButton& SetStyle(const ToolButtonStyle& s);

    // The image cut down to the icon limit.
    Image  GetImage() const;
    // 0 normal, 1 hot, 2 pressed, 3 disabled, 4 checked, 5 checked and hot.
    int    GetVisualState() const;

    String GetLabel() const                          { return label_; }
    String GetTipText() const                        { return tip_; }
    dword  GetKey() const                            { return key_; }
    bool   IsChecked() const                         { return checked_; }
    bool   IsRepeat() const                          { return repeat_; }
    int    GetLabelPlacement() const                 { return label_placement_; }
    Size   GetMinSizeLimit() const                   { return min_size_; }
    Size   GetMaxIconSize() const                    { return max_icon_size_; }
    const ToolButtonStyle& GetStyle() const          { return *style_; }

    static const ToolButtonStyle& DefaultStyle();
    static const ToolButtonStyle& SolidStyle();

private:
    String                 label_;
    String                 tip_;
    dword                  key_;
    bool                   checked_;
    bool                   painted_checked_;
    bool                   repeat_;
    byte                   label_placement_;
    Size                   min_size_;
    Size                   max_icon_size_;
    const ToolButtonStyle* style_;
    Image                  image_;
    // The record of the last paint: a rebuild resets the style to the default and sets the bar's
    // again, which must not repaint.
    const ToolButtonStyle* painted_style_ = nullptr;
};

}
