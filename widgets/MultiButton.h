// MultiButton: a control showing a Value (formatted by a Convert, painted by a Display) between any
// number of small side buttons at its left and right edges, each with its own image or label, tip,
// and push and click callbacks; the value area may act as a button too. A control with one plain
// button and no value-area callbacks is "trivial" and acts as one big button. MultiButtonFrame is the
// same control used as a frame around another control, whose view takes the value area's place.
#pragma once

#include "widgets/MultiButtonStyle.h"

#include "draw/Display.h"
#include "draw/Image.h"
#include "foundation/OwningVector.h"
#include "services/Convert.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/CtrlFrame.h"

namespace Jov {

// Frame 0 of a MultiButton until its owner gives it a frame of its own; a NullFrameClass of its own,
// so that the two can be told apart.
CtrlFrame& MultiButtonNullFrame();

class MultiButton : public Ctrl {
public:
    class SideButton {
    public:
        // Each setter but SetMain refreshes the owner (and relayouts the owner's parent when the
        // owner is a frame).
        SideButton& SetLabel(const char* text);
        SideButton& SetImage(const Image& image);
        SideButton& SetMonoImage(const Image& image);
        // The default arrow, in the style's mono colour.
        SideButton& SetMonoImage();
        SideButton& SetLeft(bool b = true);
        SideButton& SetWidth(int cx);
        SideButton& Enable(bool b = true);
        // At most one button of a control is main: setting one clears the others.
        SideButton& SetMain(bool b = true);
        SideButton& SetTip(const char* text)   { tip_ = text; return *this; }

        String       GetTip() const            { return tip_; }
        MultiButton* GetOwner() const          { return owner_; }
        Image        GetImage() const          { return image_; }
        int          GetWidth() const          { return width_; }
        bool         IsMain() const            { return main_; }
        bool         IsLeft() const            { return left_; }
        bool         IsMonoImage() const       { return monoimage_; }
        bool         IsEnabled() const         { return enabled_; }
        String       GetLabel() const          { return label_; }

    private:
        friend class MultiButton;
        void Changed();

        String       tip_;
        MultiButton* owner_ = nullptr;
        Image        image_;
        int          width_ = INT_MIN;
        bool         main_ = false;
        bool         left_ = false;
        bool         monoimage_ = false;
        bool         enabled_ = true;
        String       label_;

    public:
        Callback OnPush;
        Callback OnClick;
    };

    MultiButton();
    ~MultiButton() override;

    void  SetData(const Value& data) override;
    Value GetData() const override;
    void  Paint(Draw& w) override;
    int   PaintOverflow() const override;
    void  CancelInteraction() override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  MouseLeave() override;
    void  GotFocus() override;
    void  LostFocus() override;
    Size  GetMinSize() const override;

    // --- The operation a MultiButton adds after those of Ctrl ---
    virtual bool IsFrame() const;

    // --- Buttons ---
    SideButton& AddButton();
    SideButton& InsertButton(int i);
    void        RemoveButton(int i);
    void        ClearButtons();
    // The first main button, else the first button; the control must have one.
    SideButton&       MainButton();
    SideButton&       GetButton(int i)         { return buttons_[i]; }
    const SideButton& GetButton(int i) const   { return buttons_[i]; }
    int               GetButtonCount() const   { return buttons_.GetCount(); }

    // --- Value and look ---
    MultiButton& SetDisplay(const Display& d);
    MultiButton& SetConvert(const Convert& c);
    // No value is painted, and the value area no longer forwards clicks to the main button.
    MultiButton& RemoveDisplay();
    // Not Null: the value is painted in a band of this height centred vertically.
    MultiButton& SetValueHeight(int cy);
    // As SetData, but the modified flag stays as it is.
    void         StoreValue(const Value& v);
    MultiButton& SetStyle(const MultiButtonStyle& s);
    // The control's own tip, shown while the mouse is not over a side button with a tip.
    MultiButton& SetOwnTip(const char* text);

    const Display*          GetDisplay() const      { return display_; }
    const Convert*          GetConvert() const      { return convert_; }
    int                     GetValueHeight() const  { return valueheight_; }
    const MultiButtonStyle* GetStyle() const        { return style_; }
    String                  GetOwnTip() const       { return tip_; }
    // The screen rectangle of the part pressed last; all Null when the press hit no part.
    Rect                    GetPushRect() const     { return pushrect_; }
    // A button index, -1 for the value area, Null for none.
    int                     GetHot() const          { return hot_; }
    bool                    IsPushed() const        { return pushed_; }

    // --- Pressing by program: the pressed look for about 50 ms between push and click ---
    void PressButton(int i);
    void PressMain();

    // --- Geometry and state ---
    bool IsTrivial() const;
    // Frame 0 (of the control a frame is attached to) is not MultiButtonNullFrame.
    bool HasForeignFrame() const;
    // The border and the room left between the edges; true when the control paints its own edge.
    bool EdgeMetrics(int& border, int& left, int& right) const;
    // Places b from the free span [left, right), giving its x and width; true when px (0 or more)
    // falls on it.
    bool PlaceButton(const SideButton& b, int& left, int& right, int& x, int& cx, int px = -1) const;
    void ButtonSpan(int i, int& x, int& cx) const;
    // The part under x: a button index, -1 for the value area, Null for none.
    int  HitButton(int px) const;
    // 0 normal, 1 hot, 2 pressed, 3 disabled of button i, or of the value area for -1.
    int  PartState(int i) const;
    // Shrinks r, the whole control's rectangle, to the value rectangle.
    void ValueRect(Rect& r) const;
    Rect ValueMargins() const;

    static const MultiButtonStyle& DefaultStyle();
    static const MultiButtonStyle& FrameStyle();

private:
    bool EdgeMetricsFor(int cx, int& border, int& left, int& right) const;
    Rect ValueMarginsFor(int cy) const;
    void RefreshOwner();
    void PaintContent(Draw& w, const SideButton& b, int x, int cx, int cy, int state, bool outer,
                      bool ownedge) const;
    void RunPush(int i);
    void RunClick(int i);
    bool IsButtonIndex(int i) const { return i >= 0 && i < buttons_.GetCount(); }

    const Display*          display_;
    const Convert*          convert_;
    Value                   value_;
    int                     valueheight_;
    bool                    pushed_;
    String                  tip_;
    Rect                    pushrect_;
    OwningVector<SideButton> buttons_;
    int                     hot_;
    const MultiButtonStyle* style_;

public:
    Callback OnPush;
    Callback OnClick;
};

class MultiButtonFrame : public MultiButton, public CtrlFrame {
public:
    bool IsFrame() const override;

    void FrameLayout(Rect& r) override;
    void FrameAddSize(Size& sz) override;
    void FrameAdd(Ctrl& parent) override;
    void FrameRemove() override;

    // Gives control MultiButtonNullFrame as frame 0 and this frame after it.
    void AddTo(Ctrl& control);
};

}
