// HeaderCtrl: the row of column captions above a list. It is a control and a frame at once: added to
// an owner's frames it takes the top of the owner's frame area (and its horizontal scroll bar the
// bottom). Columns keep relative widths (ratios) that one of five modes turns into pixel rectangles
// for the current width; unlike a native header, the ratios survive resizing of the owner, and the
// arrangement (order, ratios, visibility) is stored and restored through a Stream.
#pragma once

#include "widgets/Bar.h"
#include "widgets/LabelBase.h"
#include "widgets/LookStyle.h"
#include "widgets/ScrollBar.h"

#include "widgetcore/CtrlFrame.h"

#include "foundation/OwningVector.h"

#include <algorithm>
#include <climits>

namespace Jov {

class HeaderCtrl;

// The faces of a cell per visual state (0 normal, 1 hot, 2 pressed, 3 disabled) as look values.
struct HeaderCtrlStyle : LookStyle<HeaderCtrlStyle> {
    Value faces[4];
    // Every cell after the first moves left by this much and the first is that much narrower, so
    // that the borders the faces paint at both ends of a cell coincide.
    int   overlap = 0;
    // The label moves with the pressed face.
    bool  pressShift = false;

    void Init();
};

// The mark between two cells where a moved column will land.
void DrawVertDropMark(Draw& w, int x, int y, int cy);

class HeaderCtrl : public Ctrl, public CtrlFrame {
public:
    class Column : public LabelBase {
    public:
        Column();
        void LabelChanged() override;
        ~Column() override;

        // 0 becomes 1: a column never starts without width.
        Column& SetRatio(double r);
        Column& SetMargin(int m);
        Column& SetMinWidth(int cx)           { minWidth = cx; return *this; }
        Column& SetMaxWidth(int cx)           { maxWidth = cx; return *this; }
        Column& SetPaper(Color c)             { paper = c; LabelChanged(); return *this; }
        Column& SetTip(const char* text)      { tip = text; return *this; }

        double GetRatio() const               { return ratio; }
        bool   IsVisible() const              { return visible; }
        int    GetMargin() const              { return margin; }
        int    GetIndex() const               { return index; }

        // Paints the cell at (x, y, cx, cy); first is set for the first cell of a row and cleared
        // once that cell is painted (it alone is narrowed by the style's overlap).
        void Paint(bool& first, Draw& w, int x, int y, int cx, int cy, bool disabled, bool push,
                   bool hot);

        HeaderCtrl* header;
        // A share of the width in the relative modes, pixels in the absolute mode.
        double      ratio;
        bool        visible;
        int         minWidth;
        int         maxWidth;
        int         margin;
        Color       paper;
        // The position at which the column was created: its identity across moves.
        int         index;
        String      tip;

        Callback        OnClick;
        Callback1<Bar&> OnMenu;
    };

    enum Mode : byte { PROPORTIONAL_MODE, SHRINK_LAST_MODE, SHRINK_NEXT_MODE, ABSOLUTE_MODE, FIXED_MODE };

    HeaderCtrl();
    ~HeaderCtrl() override;

    void  Serialize(Stream& s) override;
    void  Paint(Draw& w) override;
    void  CancelInteraction() override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftDrag(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  RightDown(Point p, dword keyflags) override;
    void  MouseLeave() override;
    Image CursorImage(Point p, dword keyflags) override;
    void  Layout() override;

    void  FrameAdd(Ctrl& parent) override;
    void  FrameRemove() override;
    void  FrameLayout(Rect& r) override;
    void  FrameAddSize(Size& sz) override;

    // --- Building ---
    Column& AddColumn(const char* text, double ratio = 0);
    Column& AddColumn();
    Column& ColumnAt(int i);
    void    Clear();

    // --- Modes ---
    HeaderCtrl& SetProportionalMode();
    HeaderCtrl& SetShrinkLastMode();
    HeaderCtrl& SetShrinkNextMode();
    HeaderCtrl& SetAbsoluteMode();
    HeaderCtrl& SetFixedMode();
    Mode        GetMode() const                   { return mode_; }

    // --- Options ---
    HeaderCtrl& SetTrackResize(bool b = true)     { trackResize_ = b; return *this; }
    HeaderCtrl& SetAllowMove(bool b = true)       { allowMove_ = b; return *this; }
    HeaderCtrl& SetAutoHideScrollBar(bool b = true);
    HeaderCtrl& SetStyle(const HeaderCtrlStyle& s);
    HeaderCtrl& SetHidden(bool b = true);
    HeaderCtrl& SetBarHeight(int cy);
    bool        IsTrackResize() const             { return trackResize_; }
    bool        IsAllowMove() const               { return allowMove_; }
    bool        IsHidden() const                  { return hidden_; }
    const HeaderCtrlStyle& GetStyle() const       { return *style_; }

    // --- Geometry ---
    int    GetCount() const                       { return columns_.GetCount(); }
    const Column& GetColumn(int i) const          { return columns_[i]; }
    Rect   ColumnRect(int i);
    int    ColumnWidth(int i)                     { return ColumnRect(i).GetWidth(); }
    // The visible columns' ratios.
    double TotalRatio() const;
    int    BarHeight() const;
    static int StandardHeight();
    int    FindColumn(int index) const;
    // i: on the right border of column i; ~i: inside column i; Null: neither.
    int    HitBorder(int x);
    int    LastVisibleColumn() const;
    int    NextVisibleWidth(int i);
    int    VisibleColumnsFrom(int i) const;
    int64  MinWidthSum(int i) const;
    // INT_MAX once the sum reaches it: a column at the default maximum sets no limit.
    int64  MaxWidthSum(int i) const;
    // The horizontal scroll offset of the header.
    int    GetScroll() const                      { return scrollBar_.GetPos(); }
    HScrollBar& GetScrollBar()                    { return scrollBar_; }

    // --- Changes ---
    void SetColumnRatio(int i, double r);
    void SetColumnWidth(int i, int cx);
    void ShowColumn(int i, bool show = true);
    void HideColumn(int i)                        { ShowColumn(i, false); }
    void MoveColumn(int from, int to);
    void ExchangeColumns(int a, int b);
    void BeginBorderDrag(int i);

    // --- The width arithmetic, public for owners that lay out against the header ---
    void BuildColumnRects();
    void SyncRatios();
    // delta in ratio units, spread over the columns at the positions in set.
    void SpreadDelta(const Vector<int>& set, double delta);
    void ResizeColumn(int i, int cx);
    void ShrinkColumn(int j, double& d);
    void SyncScrollBar();

    static const HeaderCtrlStyle& DefaultStyle();

    Callback OnLayout;
    Callback OnScroll;
    Callback OnScrollVisibility;

private:
    OwningVector<Column>   columns_;
    // Its position is the scroll offset; shown only in the absolute mode, where the columns may be
    // wider than the header.
    HScrollBar             scrollBar_;
    int                    ratioWidth_;
    Vector<Rect>           columnRects_;
    int                    borderColumn_;
    int                    pushedColumn_;
    int                    moveSource_;
    int                    moveTarget_;
    bool                   moving_;
    Image                  dragImage_;
    int                    dragOffset_;
    int                    dragX_;
    Rect                   borderStartRect_;
    bool                   pushed_ : 1;
    bool                   trackResize_ : 1;
    bool                   hidden_ : 1;
    bool                   allowMove_ : 1;
    Mode                   mode_;
    int                    hotColumn_;
    int                    fixedHeight_;
    const HeaderCtrlStyle* style_;
    bool                   autoHideScrollBar_;

    void   SetMode(Mode m);
    void   AfterChange();
    void   ScrollBarMoved();
    void   ScrollBarShown();
    void   ScrollToLayout();
    void   Swap(int a, int b);
    void   ShrinkColumn(int j, double& d, double total, bool fits);
    Vector<int> VisibleAfter(int i) const;
    // The right edges that painting and hit tests use (without the rounding term of the
    // rectangles), in header coordinates without the scroll offset; Null for hidden columns.
    Vector<int> BorderEdges() const;
    int    HotColumnAt(Point p);
    void   StartMove(Point p);
    void   ResizeBy(Point p);
    void   EndInteraction();
    bool   LoadLayout(Stream& s);
    void   StoreLayout(Stream& s);
    Image  MakeDragImage(int i, Size sz);
    int    ScrollBarHeight() const;

    friend class Column;
};

}
