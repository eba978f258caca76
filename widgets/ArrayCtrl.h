// ArrayCtrl: the list control with columns. Rows are vectors of Values addressed by index slots
// (optionally named by ids); columns turn slot values into shown values through converters, caches
// and displays, under a HeaderCtrl that owns the column geometry. Unlike a native report list the
// data lives in the control as Values, ids may be referenced before they are declared, rows past
// the stored ones can be virtual, and the cursor row is edited in place by ordinary controls.
#pragma once
#include "widgets/DisplayPopup.h"
#include "widgets/FrameCtrls.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/ScrollBar.h"
#include "widgets/StaticRect.h"
#include "widgetcore/ParentCtrl.h"
#include "foundation/CompactVector.h"
#include "foundation/Holders.h"
#include "foundation/InternedId.h"
#include "foundation/Maps.h"
#include "foundation/Sort.h"
#include "services/Convert.h"
#include "services/Gate.h"
#include "services/ValueOrder.h"
#include "draw/Display.h"
#include <climits>

namespace Jov {

class ArrayCtrl : public Ctrl {
public:
    // The row record: bit 0 selected, bit 1 enabled; the values by index position.
    struct Line : Moveable<Line> {
        byte          flags = 2;
        Vector<Value> values;

        bool IsSelected() const { return flags & 1; }
        bool IsEnabled() const  { return flags & 2; }
    };

    class Order {
    public:
        virtual bool operator()(const Vector<Value>& a, const Vector<Value>& b) const = 0;
        virtual ~Order() {}
    };

    typedef int (*RowCompare)(const Vector<Value>& a, const Vector<Value>& b);
    typedef int (*ValueCompare)(const Value& a, const Value& b);

    class RowOrder : public Order {
    public:
        explicit RowOrder(RowCompare fn) : fn(fn) {}
        bool operator()(const Vector<Value>& a, const Vector<Value>& b) const override
        {
            return fn(a, b) < 0;
        }
        RowCompare fn;
    };

    // A missing value (a row shorter than the index) reads as Null.
    class ItemOrder : public Order {
    public:
        ItemOrder(int ii, ValueCompare fn) : ii(ii), fn(fn) {}
        bool operator()(const Vector<Value>& a, const Vector<Value>& b) const override;
        int          ii;
        ValueCompare fn;
    };

    struct IndexInfo {
        Value     insertValue;
        ValueGen* insertGen = nullptr;
        int     (*accel)(int) = nullptr;

        IndexInfo& InsertValue(const Value& v) { insertValue = v; insertGen = nullptr; return *this; }
        IndexInfo& InsertValue(ValueGen& g)    { insertGen = &g; return *this; }
        IndexInfo& Accel(int (*filter)(int))  { accel = filter; return *this; }
        Value      NewValue() const            { return insertGen ? insertGen->Generate() : insertValue; }
    };

    // Null reference: the cursor row number.
    struct BoundCtrl : Moveable<BoundCtrl> {
        int   reference = 0;
        Ctrl* ctrl = nullptr;
    };

    // A Null height is the default height.
    struct LineHeight : Moveable<LineHeight> {
        int top = 0;
        int height = INT_MIN;
    };

    class CellCtrl;

    // One word per cell: 0, a cell display (bit 0 clear) or a CellCtrl* with bit 0 set; both
    // pointees are at least 2-aligned. The slot owns a cell control and frees it with itself.
    class CellSlot : Moveable<CellSlot> {
    public:
        CellSlot() {}
        CellSlot(CellSlot&& other) : word_(other.word_) { other.word_ = 0; }
        CellSlot& operator=(CellSlot&& other)      { Move(other); return *this; }
        CellSlot(const CellSlot&) = delete;
        CellSlot& operator=(const CellSlot&) = delete;
        ~CellSlot()                                 { Free(); }

        void SetCtrl(Ctrl* c, bool owned, bool value);
        void SetDisplay(const Display& d);
        void Free();
        void Move(CellSlot& other);

        bool           IsCtrl() const               { return word_ & 1; }
        CellCtrl*      GetCtrl() const;
        const Display* GetDisplay() const;

    private:
        uintptr_t word_ = 0;
    };

    // The child of the list that holds one cell's control. A program's control is held weakly: when
    // it is destroyed first, the cell acts as a cell without one.
    class CellCtrl : public ParentCtrl {
    public:
        void  LeftDown(Point p, dword keyflags) override;
        Ctrl* GetHeld() const                       { return held; }
        bool  KeepsValue() const                    { return value && held; }

        bool          owned = false;
        bool          value = false;
        WeakPtr<Ctrl> held;
    };

    class Column : public FormatConvert {
    public:
        Column& Add(InternedId id);
        Column& SetConvert(const Convert& c);
        Column& SetFormat(const char* pattern);
        Column& SetDisplay(const Display& d);
        Column& Cache();
        Column& InsertValue(const Value& v);
        Column& InsertValue(ValueGen& g);
        Column& SetEditCtrl(Ctrl& c);
        Column& RemoveEditCtrl();
        Column& SetMargin(int m);
        Column& SetClickEdit(bool b = true)    { clickEdit = b; return *this; }
        Column& SetCtrlFactory(Callback2<int, One<Ctrl>&> f);
        Column& SetCtrlFactory(Callback1<One<Ctrl>&> f);
        Column& Accel(int (*filter)(int))      { accel = filter; return *this; }
        Column& SortWith(ValueCompare fn);
        Column& SortBy(const ValueOrder& o);
        Column& SortDefault();
        Column& MakeSortColumn();
        Column& EnableHeaderSort();
        HeaderCtrl::Column& HeaderTab();

        void ClearCache();
        void InsertCache(int i, int n);
        void RemoveCache(int i);
        void InvalidateCache(int i);

        const Display& GetDisplay() const      { return *display; }
        Ctrl*          GetEditCtrl() const     { return edit; }

        ArrayCtrl*          owner = nullptr;
        int                 index = -1;
        CompactVector<int>  references;
        const Convert*      convert = nullptr;
        WeakPtr<Ctrl>       edit;
        const Display*      display = nullptr;
        int               (*accel)(int) = nullptr;
        int                 margin = -1;
        bool                cached = false;
        bool                clickEdit = true;
        Any                 cache;
        const ValueOrder*   order = nullptr;
        ValueCompare        compare = nullptr;
        Callback2<int, One<Ctrl>&> factory;
        Callback1<One<Ctrl>&>      factoryWithoutRow;

        void MakeWithoutRow(int, One<Ctrl>& c) { factoryWithoutRow(c); }
    };

    ArrayCtrl();
    ~ArrayCtrl() override;

    // --- Indexes and columns ---
    IndexInfo& AddIndex(InternedId id);
    IndexInfo& AddIndex();
    IndexInfo& SetIndexId(int ii, InternedId id);
    IndexInfo& GetIndexInfo(int ii)                 { return indexes_[ii]; }
    IndexInfo& GetIndexInfo(InternedId id);
    int        GetIndexCount() const                { return indexes_.GetCount(); }
    InternedId GetId(int ii) const                  { return indexes_.GetKey(ii); }
    int        GetPos(InternedId id) const          { return indexes_.Find(id); }
    Column&    AddColumn(InternedId id, const char* text = nullptr, int width = 0);
    Column&    AddColumn(const char* text = nullptr, int width = 0);
    Column&    AddColumnAt(int ii, const char* text, int width = 0);
    Column&    AddColumnForId(InternedId id, const char* text, int width = 0);
    Column&    AddRowNumberColumn(const char* text = nullptr, int width = 0);
    int        GetColumnCount() const               { return columns_.GetCount(); }
    Column&    ColumnAt(int col)                    { return columns_[col]; }
    const Column& ColumnAt(int col) const           { return columns_[col]; }
    int        FindColumnWithPos(int ii) const;
    int        FindColumnWithId(InternedId id) const;
    HeaderCtrl& HeaderObject()                      { return header_; }
    ScrollBar&  GetScrollBar()                      { return scrollBar_; }

    // --- Controls bound to the cursor row ---
    void AddCtrlAt(int ii, Ctrl& c);
    void AddCtrl(InternedId id, Ctrl& c);
    void AddIdCtrl(InternedId id, Ctrl& c);
    void AddIdCtrl(Ctrl& c);
    void AddRowNumberCtrl(Ctrl& c);

    // --- Cell controls ---
    void      SetCtrl(int i, int col, Ctrl& c, bool value = true);
    Ctrl*     GetCellCtrl(int i, int col);
    bool      IsCellCtrl(int i, int col) const;
    CellCtrl& GetCellCtrlHolder(int i, int col) const;
    Ctrl*     SyncLineCtrls(int i, Ctrl* previous = nullptr);
    void      SyncCtrls();
    void      SyncAllCtrls();
    Point     FindCellCtrl(Ctrl* c) const;
    void      SetCellCtrlValue(int i, int ii, const Value& v);
    void      ChildGotFocus() override;
    void      ChildLostFocus() override;

    // --- Rows ---
    int  GetCount() const;
    void SetVirtualCount(int n);
    int  GetVirtualCount() const                    { return virtualCount_; }
    void SetCount(int n);
    void Clear();
    void Reset();
    void Shrink();

    void Add();
    void Add(const Vector<Value>& values);
    template <class... V>
    void Add(const Value& v0, const V&... rest)
    {
        static_assert(sizeof...(V) < 40, "up to 40 values; longer rows go through Add(Vector<Value>)");
        int row = rows_.GetCount();
        int ii = 0;
        SetStored(row, ii++, v0);
        (SetStored(row, ii++, Value(rest)), ...);
        AfterSet(row);
    }
    void Insert(int i, int n);
    void Insert(int i)                              { Insert(i, 1); }
    void Insert(int i, const Vector<Value>& values);
    void Insert(int i, const Vector<Vector<Value>>& rows);
    void Remove(int i);
    void RemoveLineData(int i);
    void EnableLine(int i, bool enable = true);
    void DisableLine(int i)                         { EnableLine(i, false); }
    bool IsLineEnabled(int i) const;

    // --- Values ---
    void  Set(int i, int ii, const Value& v);
    void  Set(int i, InternedId id, const Value& v) { Set(i, ResolveId(id), v); }
    void  Set(int i, const Vector<Value>& v);
    void  Set(int ii, const Value& v)               { SetCursorValue(ii, v); }
    void  Set(InternedId id, const Value& v)        { SetCursorValue(ResolveId(id), v); }
    void  SetStored(int i, int ii, const Value& v);
    void  AfterSet(int i);
    void  SetCursorValue(int ii, const Value& v);
    // Get and GetLine of the cursor row read the controls that edit it (a column's edit control, a
    // bound control) wherever an index has one, not the stored row: they give what is typed there,
    // the text of an open edit included. A text the control's convert refuses reads as its error
    // Value, which is Null (stored by Serialize, it loads as a void Value), so rows saved while an
    // edit is open hold a Null in its place. CommitEdit first, or read GetStored and GetOriginal,
    // which give what the row holds.
    Value Get(int i, int ii) const;
    Value Get(int i, InternedId id) const           { return Get(i, ResolveId(id)); }
    Value Get(int ii) const;
    Value Get(InternedId id) const                  { return Get(ResolveId(id)); }
    Value GetStored(int i, int ii) const;
    Value GetOriginal(int ii) const;
    Value GetOriginal(InternedId id) const          { return GetOriginal(ResolveId(id)); }
    Value GetKey() const;
    Value GetOriginalKey() const;
    Vector<Value> GetLine(int i) const;
    Value GetColumnValue(int i, int col) const;
    Value GetConvertedColumn(int i, int col) const;
    int   Find(const Value& v, int ii = 0, int from = 0) const;
    int   Find(const Value& v, InternedId id, int from = 0) const { return Find(v, ResolveId(id), from); }
    bool  FindSetCursor(const Value& v, int ii = 0, int from = 0);
    bool  FindSetCursor(const Value& v, InternedId id, int from = 0)
    {
        return FindSetCursor(v, ResolveId(id), from);
    }
    bool  IsModified(int ii) const;
    bool  IsModified(InternedId id) const           { return IsModified(ResolveId(id)); }
    void  ClearModified() override;
    bool  IsModified() const override               { return Ctrl::IsModified(); }

    void  UpdateBoundCtrl(int k);
    void  UpdateEditCtrl(int col);
    void  UpdateEditors();
    void  ClearBoundCtrls();
    void  ClearCaches();
    void  InvalidateRowCache(int i);

    // --- Cursor ---
    bool PlaceCursor(int i, bool select);
    bool SetCursor(int i)                           { return PlaceCursor(i, true); }
    bool ReleaseCursor();
    bool RemoveCursor();
    void CancelCursor();
    int  GetCursor() const                          { return cursor_; }
    bool IsCursor() const                           { return cursor_ >= 0; }
    void ScrollIntoCursor();
    void CenterCursor();
    void ScrollCursorToY(int y);
    int  GetCursorViewY() const;
    int  FindEnabledLine(int i, int step) const;
    void GoBegin();
    void GoEnd();
    void PageMove(int direction);

    // --- Selection ---
    bool IsSelected(int i) const;
    bool IsInSelection(int i) const;
    void Select(int i, bool sel = true);
    void SelectRange(int i, int count, bool sel = true);
    void ClearSelection();
    int  GetSelectionCount() const;
    void SelectAll();
    void RemoveSelection();
    void ExtendSelection(int savedAnchor, dword keyflags);
    void SelectByClick(dword keyflags);
    int  GetAnchor() const                          { return anchor_; }

    // --- Sorting ---
    void Sort(const Order& order);
    void Sort(int ii, ValueCompare fn);
    void Sort(InternedId id, ValueCompare fn)       { Sort(ResolveId(id), fn); }
    void Sort(int from, int count, const Order& order);
    void Sort(int from, int count, RowCompare fn);
    void Sort(RowCompare fn);
    void ColumnSort(int col, const ValueOrder& order);
    void EnableSortingAll();
    void HeaderSortClick(int col);
    void SetSortColumn(int col, bool descending = false);
    int  GetSortColumn() const                      { return sortColumn_; }
    bool IsSortDescending() const                   { return descending_; }
    void ApplyColumnSort();
    void SetColumnSortBaseOrder(const Order* o)     { columnSortOrder_ = o; }
    void SerializeSettings(Stream& s);
    void SyncCellCtrlValues();
    void ReorderLines(const Vector<int>& permutation);

    // --- Editing ---
    bool HasEditCtrls() const;
    int  GetEditingColumn() const;
    bool IsEditing() const                          { return editing_; }
    void PlaceEditCtrls();
    bool BeginEdit(int col);
    void EditCursorRow();
    void FinishEdit();
    bool CommitRow();
    // Commits an open edit as Accept does and returns true when the row was stored; with no edit
    // open it returns true at once (Accept also commits bound controls then). When a control refuses
    // its value (an edit field shows the error in a prompt and takes the focus) or RowAcceptGate
    // refuses the row, it stores nothing, returns false and the edit stays open with what was typed.
    bool CommitEdit();
    void FocusCursorCellCtrl();
    bool Accept() override;
    void Reject() override;
    void Serialize(Stream& s) override;

    // The two operations this list adds to those of Ctrl.
    virtual bool StoreEditors();
    virtual void CancelEdit();

    // --- User operations ---
    void InsertByUser(int i);
    void InsertBeforeByUser();
    void InsertAfterByUser();
    void AppendByUser();
    bool IsAppending() const                        { return appending_ || autoAppending_; }
    void DuplicateByUser();
    bool RemoveByUser();
    void MoveCursorRow(int d);

    // --- Geometry ---
    int  GetLineY(int i) const;
    int  GetLineCy(int i) const;
    int  GetTotalCy() const;
    int  GetLineAt(int y) const;
    Rect GetCellRect(int i, int col) const;
    Rect GetCellContentRect(int i, int col) const;
    Rect GetScreenCellRect(int i, int col) const;
    Rect GetScreenCellContentRect(int i, int col) const;
    int  GetScrollTop() const                       { return scrollBar_.GetPos(); }
    void ScrollToY(int y)                           { scrollBar_.Set(y); }
    int  GetColumnMargin(int col) const;
    int  GetLineCy() const                          { return lineCy_; }
    int  GetVisibleFirst() const                    { return visibleFirst_; }
    int  GetVisibleLast() const                     { return visibleLast_; }

    // --- Sizes and colours ---
    ArrayCtrl& SetLineCy(int cy);
    void       SetLineCy(int i, int cy);
    void       RecomputeLineTops(int i, int top);
    ArrayCtrl& SetOddRowColor(Color paper, Color ink);
    ArrayCtrl& SetEvenRowColor(Color paper, Color ink);
    ArrayCtrl& SetGridColor(Color c)                { gridColor_ = c; Refresh(); return *this; }
    ArrayCtrl& SetColumnWidths(const char* text);
    void       SetCellDisplay(int i, int col, const Display& d);
    const Display& GetCellDisplay(int i, int col) const;
    ArrayCtrl& SetRowName(const char* name)         { rowName_ = name; return *this; }
    String     FormatRowText(const char* format) const;

    // --- Scrolling and repainting ---
    void SyncScrollBar();
    void SyncVisibleRange();
    void ScrollInto(int i);
    void ScrollToEnd();
    void RefreshRow(int i);
    void RefreshSelection();
    void OnScroll();
    void OnHeaderLayout();
    void Layout() override;
    void SyncCorner();

    // --- Painting ---
    void  Paint(Draw& w) override;
    Size  PaintRows(Draw& w, bool sample);
    const Display& GetCellPaintInfo(int i, int col, bool focus, Value& v, Color& ink, Color& paper,
                                    dword& style) const;
    Image GetDragSample();
    void  SyncInfoPopup();
    void  SetDropMark(int row, int col);

    // --- Input ---
    void  CancelInteraction() override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftDouble(Point p, dword keyflags) override;
    void  LeftDrag(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  RightDown(Point p, dword keyflags) override;
    void  MouseWheel(Point p, int zdelta, dword keyflags) override;
    void  MouseLeave() override;
    Image CursorImage(Point p, dword keyflags) override;
    bool  Key(dword key, int count) override;
    void  GotFocus() override;
    void  LostFocus() override;
    void  ClickRow(Point p, bool select);
    void  ClickColumn(Point p);
    int   ColumnAtPoint(int i, Point p) const;
    void  HandleClick(Point p, dword keyflags);
    bool  MatchAccelKey(int row, int key);
    int   GetClickColumn() const                    { return clickColumn_; }
    int   GetClickRow() const                       { return clickRow_; }
    void  StandardMenu(Bar& bar);

    // --- Drops ---
    void  DragAndDrop(Point p, ClipOffer& d) override;
    void  DragRepeat(Point p) override;
    void  DragLeave() override;
    bool  TryDropBetween(int row, int y, ClipOffer& d, int parts);
    void  InsertDropped(int row, const Vector<Vector<Value>>& rows, ClipOffer& d, bool self);
    void  InsertDropped(int row, const Vector<Value>& line, ClipOffer& d, bool self = false);
    void  InsertDropped(int row, const Value& v, ClipOffer& d, bool self = false);
    void  InsertDropped(int row, const ArrayCtrl& source, ClipOffer& d);
    void  InsertDropped(int row, ClipOffer& d);
    int   GetDropRow() const                        { return dropRow_; }
    int   GetDropColumn() const                     { return dropColumn_; }

    // --- Separator rows ---
    void AddSeparator();
    static const Display& SeparatorDisplay();

    // --- Options: Set<Name> with the new value, Is<Name> to read ---
    ArrayCtrl& SetHorzGrid(bool b = true);
    ArrayCtrl& SetVertGrid(bool b = true);
    ArrayCtrl& SetNoCursor(bool b = true)           { noCursor_ = b; Refresh(); return *this; }
    ArrayCtrl& SetMouseMoveCursor(bool b = true)    { mouseMoveCursor_ = b; return *this; }
    ArrayCtrl& SetInserting(bool b = true)          { inserting_ = b; SyncScrollBar(); return *this; }
    ArrayCtrl& SetAppending(bool b = true)          { appending_ = b; return *this; }
    ArrayCtrl& SetDuplicating(bool b = true)        { duplicating_ = b; return *this; }
    ArrayCtrl& SetRemoving(bool b = true)           { removing_ = b; return *this; }
    ArrayCtrl& SetRowMoving(bool b = true)          { rowMoving_ = b; return *this; }
    ArrayCtrl& SetAppendLine(bool b = true)         { appendLine_ = b; Refresh(); return *this; }
    ArrayCtrl& SetKeepCursorAfterInsert(bool b = true) { keepCursorAfterInsert_ = b; return *this; }
    ArrayCtrl& SetAutoAppending(bool b = true)      { autoAppending_ = b; return *this; }
    ArrayCtrl& SetAskRemove(bool b = true)          { askRemove_ = b; return *this; }
    ArrayCtrl& SetMultiSelect(bool b = true)        { multiSelect_ = b; return *this; }
    ArrayCtrl& SetPopupInfo(bool b = true)          { popupInfo_ = b; SyncInfoPopup(); return *this; }
    ArrayCtrl& SetNoBackground(bool b = true)       { noBackground_ = b; Transparent(b); Refresh(); return *this; }
    ArrayCtrl& SetCursorOnFocus(bool b = true)      { cursorOnFocus_ = b; return *this; }
    ArrayCtrl& SetKeepCursorAfterSort(bool b = true) { keepCursorAfterSort_ = b; return *this; }
    ArrayCtrl& SetInsertMenuMode(int mode)          { insertMenuMode_ = mode; return *this; }
    bool IsHorzGrid() const                         { return horzGrid_; }
    bool IsVertGrid() const                         { return vertGrid_; }
    bool IsNoCursor() const                         { return noCursor_; }
    bool IsMouseMoveCursor() const                  { return mouseMoveCursor_; }
    bool IsInserting() const                        { return inserting_; }
    bool IsDuplicating() const                      { return duplicating_; }
    bool IsRemoving() const                         { return removing_; }
    bool IsRowMoving() const                        { return rowMoving_; }
    bool IsAppendLine() const                       { return appendLine_; }
    bool IsKeepCursorAfterInsert() const            { return keepCursorAfterInsert_; }
    bool IsAutoAppending() const                    { return autoAppending_; }
    bool IsAskRemove() const                        { return askRemove_; }
    bool IsMultiSelect() const                      { return multiSelect_; }
    bool IsPopupInfo() const                        { return popupInfo_; }
    bool IsNoBackground() const                     { return noBackground_; }
    bool IsCursorOnFocus() const                    { return cursorOnFocus_; }
    bool IsSortingAll() const                       { return sortingAll_; }
    bool IsKeepCursorAfterSort() const              { return keepCursorAfterSort_; }
    int  GetInsertMenuMode() const                  { return insertMenuMode_; }

    // --- Callbacks, each with when it fires ---
    // A left double click on an editable list, on a row or not; not when Ctrl or Shift extends a
    // multiple selection. An option column chains its toggle into this and OnClick.
    Callback                OnDoubleClick;
    // Every mouse move: (column, row) under the pointer (column Null between columns); the Null point
    // below the rows and when the mouse leaves.
    Callback1<Point>        OnHover;
    // Enter with a cursor while no row is edited; the list then takes the key.
    Callback                OnEnterPressed;
    // At the end of every left click on an editable list, on a row or not (a press on a selected row
    // is handled at its release, after which a drag may have started).
    Callback                OnClick;
    // Fills the right-click menu (StandardMenu by default); the list also scans it for the keys of
    // its entries.
    Callback1<Bar&>         OnMenu;
    // Asked at every commit of the cursor row, after the edit, cell and bound controls accepted their
    // values: false keeps the row's stored values, the cursor and the editing.
    Gate                    RowAcceptGate;
    // After every store of the edit and bound controls into the cursor row, that is after every
    // commit the gate let through, even when no value changed.
    Callback                OnRowStored;
    // After a store that changed a value, after an insert, duplicate, remove or move by the user, an
    // option column's toggle, and every CancelEdit even when nothing changed: a cancelled edit
    // (Escape, Reject), CancelCursor, and a Remove or SetCount that drops the cursor row.
    Callback                OnUserChange;
    // When editing of the cursor row begins (BeginEdit).
    Callback                OnEditStarted;
    // When a commit ends an open edit, after the values were stored.
    Callback                OnEditAccepted;
    // After the action of every cell control the list made with a column's factory.
    Callback                OnCellCtrlAction;
    // After every change of the cursor (each of the cursor callbacks below) and of the selection.
    Callback                OnSelectChange;
    // After the rows or the columns scrolled.
    Callback                OnScrolled;
    // When a left drag starts on a row that is in the selection.
    Callback                OnDragStart;
    // At every move of a drag over an editable list and at its drop, asked in this order until one
    // accepts the offer: the cell under the pointer, the gap before or after the row (its outer
    // quarters), the row, the end of the list, then anywhere else.
    Callback3<int, int, ClipOffer&> OnDropOnCell;
    Callback2<int, ClipOffer&>      OnDropBetween;
    Callback2<int, ClipOffer&>      OnDropOnRow;
    Callback1<ClipOffer&>           OnDropElsewhere;
    // When the cursor has moved onto another row, after the list's own action (OnAction).
    Callback                OnRowEntered;
    // When the cursor leaves its row, which was committed (ReleaseCursor), or is dropped by Clear;
    // GetCursor still names the row.
    Callback                OnRowLeft;
    // After every change of the cursor: onto another row, removed (RemoveCursor, CancelCursor,
    // Clear), or gone with a cancelled inserted row.
    Callback                OnCursorMoved;
    // After a row's selected bit changed (Select, SelectRange, ClearSelection of a selection).
    Callback                OnSelectionChanged;

    // Resolves a reference: a position as is, a negated id number through the index map; -1 for
    // an id that names no index.
    int  Resolve(int reference) const;
    int  ResolveId(InternedId id) const             { return indexes_.Find(id); }
    // The header column that shows list column col, or -1.
    int  HeaderPos(int col) const;

private:
    Vector<Line>                          rows_;
    HeaderCtrl                            header_;
    VScrollBar                            scrollBar_;
    Point                                 lastPainted_ = Point(INT_MIN, INT_MIN);
    OwningVector<Column>                  columns_;
    Vector<BoundCtrl>                     bound_;
    OwningHashMap<InternedId, IndexInfo>  indexes_;
    // Tops are filled in lazily from the first stale record on (topsValid_), and the records' total
    // pitch is kept as a sum: a run of own heights costs no pass over every later row each time.
    mutable Vector<LineHeight>            heights_;
    mutable int                           topsValid_ = 0;
    int                                   recordsCy_ = 0;
    Vector<Vector<CellSlot>>              slots_;
    Vector<bool>                          modified_;
    FrameBottom<StaticRect>               corner_;
    DisplayPopup                          info_;
    const Order*                          columnSortOrder_ = nullptr;
    int                                   visibleFirst_ = 0, visibleLast_ = INT_MAX;
    int                                   cellCtrlFirst_ = 0, cellCtrlLast_ = 0;
    int                                   cursor_ = -1;
    int                                   anchor_ = -1;
    int                                   lineCy_;
    int                                   virtualCount_ = -1;
    int                                   clickColumn_ = Null;
    int                                   clickRow_ = -1;
    int                                   dropRow_ = -1, dropColumn_ = -1;
    int                                   sortColumn_ = -1;
    bool                                  descending_ = false;
    bool                                  keepCursorAfterSort_ = false;
    int                                   focusGuard_ = 0;
    mutable int                           selectionCount_ = 0;
    String                                rowName_;
    Color                                 gridColor_;
    Color                                 oddPaper_, oddInk_, evenPaper_, evenInk_;

    bool horzGrid_ = true, vertGrid_ = true, noCursor_ = false, mouseMoveCursor_ = false;
    bool inserting_ = false, appending_ = false, duplicating_ = false, removing_ = false;
    bool rowMoving_ = false, appendLine_ = false, keepCursorAfterInsert_ = false;
    bool autoAppending_ = false, askRemove_ = true, multiSelect_ = false, popupInfo_ = true;
    bool noBackground_ = false, cursorOnFocus_ = true, sortingAll_ = false;
    int  insertMenuMode_ = 0;

    bool editing_ = false, insertedRow_ = false, hasCellCtrls_ = false;
    mutable bool selectionDirty_ = false;
    bool dragHover_ = false, pendingClick_ = false;

    Column& NewColumn(int reference, const char* text, int width);
    void    PlaceNewCellCtrl(int i, int col, Ctrl* c, bool owned, bool value);
    CellCtrl* CellCtrlAt(int i, int col) const;
    Ctrl*   PreviousCellCtrl(int i, int col) const;
    Ctrl*   SyncLineCtrlsAfter(int i, Ctrl* previous);
    Line&   GrowTo(int i);
    Value   StoredAt(int i, int ii) const;
    void    StoreValue(int i, int ii, const Value& v);
    int     Pitch() const                           { return lineCy_ + horzGrid_; }
    void    SortStored(int from, int count, const Order& order);
    bool    StoreInto(int ii, const Value& v);
    int     HeaderX(int col) const;
    int     RecordCy(int k) const;
    void    EnsureTops(int k) const;
    void    InvalidateTops(int from)                { topsValid_ = std::min(topsValid_, std::max(from, 0)); }
    void    RecountRecords();
    friend class Column;
};

// The list an in-program drag started from, under a fresh process-unique id that internal clip
// format names carry; the application remembers it when a drag starts (typically from OnDragStart).
void       RememberDragSource(ArrayCtrl* list);
ArrayCtrl* GetDragSource();
// "Jov Internal clip:" + the current drag source's id + '-' + type + '-' + name.
String     InternalClipFormatName(const char* type, const char* name);

// The element swap of the sorts over list lines: the two flag bits and the value vectors trade.
void SwapArrayLines(ArrayCtrl::Line& a, ArrayCtrl::Line& b);
inline void SwapElements(ArrayCtrl::Line& a, ArrayCtrl::Line& b) { SwapArrayLines(a, b); }

#if !defined(_WIN64)
static_assert(sizeof(ArrayCtrl::Line) == 16, "a list line is a flag byte and a value vector");
#endif

// The standard comparison of column sorts.
inline int StandardValueCompare(const Value& a, const Value& b) { return CompareValues(a, b); }

// A column sort's order: descending exchanges the operands, so equal keys keep their order.
struct sAC_ColumnSort : ValueOrder {
    bool                    descending = false;
    const ValueOrder*       order = nullptr;
    ArrayCtrl::ValueCompare compare = nullptr;

    bool Less(const Value& x, const Value& y) const override
    {
        const Value& p = descending ? y : x;
        const Value& q = descending ? x : y;
        return compare ? compare(p, q) < 0 : order->Less(p, q);
    }
};

struct CtrlBinding : Moveable<CtrlBinding> {
    InternedId id;
    Ctrl*      ctrl;
};
typedef Vector<CtrlBinding> CtrlBindingList;

void LoadCtrls(ArrayCtrl& list, int row, CtrlBindingList& bindings);
void StoreCtrls(ArrayCtrl& list, int row, CtrlBindingList& bindings);

}
