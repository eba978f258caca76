// BarCtrl: the layout half of every concrete bar (menu strips, pop-up menus, tool bars). Entries are
// plain child controls of a BarPane that fills the bar; the pane wraps them into rows (or, for a
// vertical bar, columns) and the bar can sit in a control's frame area along any of its four edges,
// being a control and a frame at once. Unlike a flow layout of a toolkit, the pane keeps an ordered
// list of controls, gaps, fill gaps and row breaks, and its measure and its arrangement walk that
// list by the same rules, so a frame's room and the placement of its entries always agree.
#pragma once

#include "widgetcore/CtrlFrame.h"
#include "widgetcore/ParentCtrl.h"
#include "widgets/Bar.h"
#include "widgets/SeparatorCtrl.h"

namespace Jov {

// The control that holds a bar's entries and lays them out.
class BarPane : public ParentCtrl {
public:
    BarPane();

    // A null ctrl is a gap of gap pixels: Null is a row break, INT_MAX fills the rest of the row.
    // A control becomes the pane's last child (re-adding moves it to the end).
    void AddEntry(Ctrl* ctrl, int gap);
    // Puts now where old stands, in the list and among the children; old leaves the pane.
    void ReplaceEntry(Ctrl* old, Ctrl* now);
    void ClearEntries();
    // Removes every child, then every entry.
    void RemoveAll();
    int  GetEntryCount() const              { return entries_.GetCount(); }
    bool IsEmpty() const                    { return entries_.IsEmpty(); }

    // Places the entries in rows of at most max_length pixels (INT_MAX: never wraps) and answers the
    // size they take; Measure answers the same size without placing anything.
    Size Arrange(bool horizontal, int max_length);
    Size Measure(bool horizontal, int max_length) const;

    // Paints look over the rows, gutter_look over a gutter_width strip at the left of each column of
    // a vertical pane, and the separator style's two lines at every row break.
    void PaintBar(Draw& w, const SeparatorCtrlStyle& separator, const Value& look,
                  const Value& gutter_look, int gutter_width);

    // The margins: vertical at the top and bottom, horizontal at the left and right.
    BarPane& SetMargins(int vertical, int horizontal);
    int      GetVertMargin() const          { return margin_vertical_; }
    int      GetHorzMargin() const          { return margin_horizontal_; }

    // The cross-axis positions of the separator lines of the last arrangement.
    const Vector<int>& GetBreaks() const    { return breaks_; }
    bool               IsHorizontal() const { return horizontal_; }

    void LeftDown(Point p, dword keyflags) override;
    void MouseMove(Point p, dword keyflags) override;

    Callback OnLeftClick;

private:
    struct Entry : Moveable<Entry> {
        Ctrl* ctrl;
        int   gap;
    };

    Vector<Entry> entries_;
    Vector<int>   breaks_;
    bool          horizontal_ = true;
    Ctrl*         mouse_ctrl_ = nullptr;
    int           margin_vertical_ = 0;
    int           margin_horizontal_ = 0;

    Size Walk(bool horizontal, int max_length, Vector<int>* breaks, bool place) const;
};

class BarCtrl : public Bar, public CtrlFrame {
public:
    // The wrapper of a control added with a size: its minimum size is that size, an axis below 1
    // taking the child's standard size (8 without a child).
    class SizeCtrl : public ParentCtrl {
    public:
        Size GetMinSize() const override;

        void SetSize(Size sz)           { size_ = sz; }
        Size GetSizeAsked() const       { return size_; }
        // The child's standard size on one axis, 8 without a child.
        int  ChildStdSize(bool horizontal) const;

    private:
        Size size_;
    };

    enum { LEFT = 0, RIGHT = 1, TOP = 2, BOTTOM = 3 };

    BarCtrl();

    void  Layout() override;
    void  AddCtrlGap(Ctrl* ctrl, int gap) override;
    void  AddCtrlSized(Ctrl& ctrl, Size size) override;
    bool  HasNoItems() const override;
    void  AddSeparator() override;

    void  FrameLayout(Rect& r) override;
    void  FrameAddSize(Size& sz) override;
    void  FrameAdd(Ctrl& parent) override;
    void  FrameRemove() override;
    // The look behind the bar that tool buttons on it blend with; Null for a plain bar.
    virtual Value GetBackdrop() const;

    // Deletes every separator and sizer and empties the pane.
    void  Clear();
    // A rebuild that keeps the pooled separators and sizers: BeginReuse forgets the entries but
    // keeps the children; the adders take the pooled controls again in order, re-adding each at the
    // pane's end; EndReuse deletes what was not taken.
    void  BeginReuse();
    void  EndReuse();

    // A bar in a frame relays out its parent, any other bar itself.
    void  SyncBarLayout();
    BarCtrl& SetAlign(int align);
    int   GetAlign() const                  { return align_; }
    // Negative never wraps, 0 wraps while the bar sits in a frame, positive always wraps.
    BarCtrl& SetWrap(int wrap)              { wrap_ = wrap; return *this; }
    BarCtrl& SetSeparatorSize(int size)     { separator_size_ = size; return *this; }
    BarCtrl& SetSeparatorMargins(int left, int right);
    BarCtrl& SetSeparatorStyle(const SeparatorCtrlStyle& s);

    void  PaintBar(Draw& w, const SeparatorCtrlStyle& separator, const Value& look,
                   const Value& gutter_look = Null, int gutter_width = 0);

    BarPane&       GetPane()                { return pane_; }
    const BarPane& GetPane() const          { return pane_; }
    int   GetSeparatorsUsed() const         { return separators_used_; }
    int   GetSizersUsed() const             { return sizers_used_; }
    int   GetSeparatorCount() const         { return separators_.GetCount(); }
    int   GetSizerCount() const             { return sizers_.GetCount(); }

    // The control itself or its nearest ancestor that is a bar.
    static BarCtrl* FindBarCtrl(Ctrl* ctrl);
    // Sends the control's help line (when it has one) to the help receiver of its bar.
    static void SendHelpLine(Ctrl* ctrl);
    // Sends an empty help line to the control's bar.
    static void ClearHelpLine(Ctrl* ctrl);

    // Receives the help lines of the bar's entries, each once per change.
    Callback1<const String&> OnHelp;
    Callback                 OnLeftClick;

private:
    int                       separators_used_ = 0;
    OwningVector<SeparatorCtrl> separators_;
    int                       sizers_used_ = 0;
    OwningVector<SizeCtrl>    sizers_;
    int                       align_ = TOP;
    BarPane                   pane_;
    int                       separator_size_ = 8;
    int                       wrap_ = 0;
    int                       separator_margin_left_ = 2;
    int                       separator_margin_right_ = 2;
    const SeparatorCtrlStyle* separator_style_;

    String                    last_help_;

    bool IsVertical() const                 { return align_ == LEFT || align_ == RIGHT; }
    void ShowHelp(const String& text);
};

}
