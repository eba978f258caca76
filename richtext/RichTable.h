// RichTable: a table part of a rich-text body, a grid of cells each holding a body of its own, with
// cells spanning further rows and columns, a table format (spacing, frame, grid, relative column
// widths, header rows) and a format per cell. Normalize keeps grid, spans and widths consistent and
// rebuilds the cell-info grid that says which master cell covers each entry; only master cells hold
// text and count in text positions. Like the core's containers, assignment transfers the cells (the
// source is left moved-from); RichTable(table, 0) is the deep copy.
//
// Rows and columns: (row, col) arguments; a Point is (column, row); a block is a Rect of columns
// (left, right) and rows (top, bottom), all inclusive.
#pragma once

#include "richtext/RichTxt.h"
#include "richtext/TableLayout.h"
#include "richtext/Zoom.h"

namespace Jov {

struct RichTableFormat {
    int         before;        // space above the table
    int         left_margin;
    int         right_margin;
    int         after;         // space below it
    int         frame;         // width of the frame around the table
    Color       frame_color;
    int         grid;          // width of the lines between cells
    Color       grid_color;
    Vector<int> column;        // relative widths; 10000 in all once normalised
    int         header;        // leading rows repeated on every page
    byte        keep;          // the whole table on one page

    RichTableFormat();
    // Copies the widths too.
    RichTableFormat(const RichTableFormat& f);
    RichTableFormat& operator=(const RichTableFormat& f);
};

// Used as a set of changes (RichTable::SetCellFormat over a block), a Null side, alignment or
// minimum height and a Null colour leave the cell's own.
struct RichCellFormat {
    enum { ALIGN_TOP = 1, ALIGN_BOTTOM = 2, ALIGN_CENTER = 3 };   // any value but 2 and 3 is top

    Rect  border;         // widths: left, top, right, bottom
    Rect  margin;
    int   align;
    int   min_height;
    Color color;          // background
    Color border_color;
    byte  keep;           // the row may not be split across pages

    RichCellFormat();
};

// A new cell holds one empty paragraph in the default format; copying copies the body deeply.
struct RichTableCell {
    RichCellFormat format;
    int            vspan;   // further rows covered
    int            hspan;   // further columns covered
    RichTxt        text;

    RichTableCell();
    RichTableCell(const RichTableCell& c);
    RichTableCell& operator=(const RichTableCell& c);

    // Default format, no spans, one empty paragraph.
    void Reset();

    // Layout and paint inside the cell's column rectangle (TableCellLayout.cpp, TablePaint.cpp). rc
    // has the column rectangle as its page and the row's content top as py; end is where the
    // cell's span ends. The text runs inside the rectangle less borders and margins.

    // Shrinks rc.page by borders and margins; false, and rc unchanged, when nothing would be left
    // between the sides. Top and bottom stay when nothing would be left between them.
    bool    ReduceRect(RichLayoutContext& rc) const;
    // Where the text starts: below the top border and margin, moved down by the alignment when the
    // span ends on the page it starts on.
    RichPlace AlignTop(const RichLayoutContext& rc, PagePos end) const;
    PagePos GetTop(RichLayoutContext rc) const;
    // Where the cell ends: its text, borders and margins, at least its minimum height.
    RichPlace GetHeight(RichLayoutContext rc) const;
    // Whether what the cell paints may stand outside its pieces from its row's top to the end of its
    // span: a negative border or margin, or text with a part that may paint above its own place
    // (RichTxt::LastPartReachingBack).
    bool    ReachesOut(const RichStyles& styles) const;
    // Borders, background and text on every page the cell covers, between the zoomed x left and
    // right; a selected cell is inverted.
    void    Paint(PageDraw& pw, RichLayoutContext rc, PagePos end, const RichPaintParams& pi, int left,
                  int right, bool selected) const;
    // The borders and the background of one page's piece r of the cell, zoomed.
    void    PaintBorder(Draw& w, const Rect& r, ZoomRatio zoom) const;
    int           GetPos(int x, PagePos p, RichLayoutContext rc, PagePos end) const;
    RichCaretRect GetCaret(int pos, RichLayoutContext rc, PagePos end) const;
    RichHotPos    GetHotPos(int x, PagePos p, int tolerance, RichLayoutContext rc, PagePos end) const;
    void          GatherValuePositions(Vector<RichValPos>& out, RichLayoutContext rc, PagePos end, int pos,
                                       int kind) const;
    // The context the text runs in: the reduced rectangle from the aligned start, or the column
    // rectangle from the row's top when borders and margins leave no room.
    RichLayoutContext TextContext(RichLayoutContext rc, PagePos end) const;
};

class RichTable : public DeepCopyOption<RichTable> {
public:
    // Per grid entry: a cell begins here, or which master cell covers it.
    struct CellInfo : Moveable<CellInfo> {
        byte master;
        int  master_col;
        int  master_row;

        CellInfo() : master(1), master_col(0), master_row(0) {}
    };

    // Default format, no cells, no layout, counts unknown.
    RichTable();
    // Format and cells copied deeply, then normalised.
    RichTable(const RichTable& src, int);
    RichTable(RichTable&& src);
    // Both copy the format, take over cells, layout and cell-info grid (the source is left
    // moved-from) and copy the cached values.
    RichTable& operator=(RichTable&& src);
    RichTable& operator=(const RichTable& src);

    // Building: the grid grows as needed; nothing here normalises. A negative span counts as 0; the
    // spans are cut to the table when it is normalised, as rows may still be added.
    void    AddColumn(int width);
    void    SetSpan(int row, int col, int vspan, int hspan);
    void    SetCellFormat(int row, int col, const RichCellFormat& format);
    // The cell's body takes over the text's parts.
    void    SetCellText(int row, int col, RichTxt& text);
    // The cell's body from QTF text (ParseQtf); the styles the text defines are dropped.
    void    SetCellQtf(int row, int col, const char* qtf);
    // Moves the body out; the cell is left with an empty body.
    RichTxt PickCellText(int row, int col);

    int                  GetColumns() const                      { return format.column.GetCount(); }
    int                  GetRows() const                         { return cell.IsMovedFrom() ? 0 : cell.GetCount(); }
    const RichTableCell& GetCell(int row, int col) const         { return cell[row][col]; }
    RichTableCell&       GetCell(int row, int col)               { return cell[row][col]; }
    const RichTableCell& GetCell(Point p) const                  { return cell[p.y][p.x]; }
    RichTableCell&       GetCell(Point p)                        { return cell[p.y][p.x]; }
    // (hspan, vspan).
    Size                 GetSpan(int row, int col) const;
    // False for entries outside the cell-info grid.
    bool                 IsMaster(int row, int col) const;
    // The master cell covering the entry, row and column first clamped to the table.
    Point                GetMaster(int row, int col) const;
    const RichTableCell& GetMasterCell(int row, int col) const   { return GetCell(GetMaster(row, col)); }
    RichTableCell&       GetMasterCell(int row, int col)         { return GetCell(GetMaster(row, col)); }

    // The master cells' lengths plus one between cells; 0 without cells.
    int   GetLength() const;
    int   GetTableCount() const;
    // Text position of the cell's start within the table.
    int   GetCellPos(Point cell) const;
    // Tables in the master cells before the cell.
    int   GetCellTableBase(Point cell) const;
    // The master cell holding pos (row-major), pos made relative to its body; past the end the last
    // master cell with pos at its end.
    Point FindCell(int& pos) const;
    // The block's first master cell's format, every attribute on which a later master cell differs
    // made Null (colours -1).
    RichCellFormat GetCellFormat(const Rect& block) const;
    // Grows the block until every cell that overlaps it lies in it whole.
    void      NormalizeSelection(Rect& block) const;
    // The block as a table of its own: the same format with the block's columns and the header rows
    // that remain in it, copies of its cells.
    RichTable CopyBlock(const Rect& block) const;

    // Editing; each ends normalised. New cells hold one empty paragraph in the first format of the
    // cell they copy.
    void InsertRow(int row, const RichStyles& styles);
    void RemoveRow(int row);
    void InsertColumn(int col, const RichStyles& styles);
    void RemoveColumn(int col);
    // The non-Null parts of changes on every master cell of the block; keep only with set_keep.
    void SetCellFormat(const Rect& block, const RichCellFormat& changes, bool set_keep);
    // Copies src's cells to the block starting at at; columns beyond this table are dropped, rows
    // are added as copies of the last row.
    void PasteCells(Point at, const RichTable& src);
    // Divides the cell into parts.cx columns by parts.cy rows; the cell's text stays in the first.
    void SplitCell(Point cell, Size parts, const RichStyles& styles);
    void ScaleFormats(int m, int d, const RichStyles& old, const RichStyles& now);

    // A change of the cell for the next repaint; counts and layout become unknown.
    void InvalidateCell(int row, int col);
    void InvalidateCell(Point p)                                 { InvalidateCell(p.y, p.x); }
    void InvalidateLayoutCaches();
    // Laid out and nothing changed since.
    void ResetUpdateState()                                      { changed_row = -2; }

    // Rows sized to the columns, spans cut to the table (header spans to the header), rows and
    // columns that hold no cell of their own merged into their neighbours, widths summed to 10000.
    void Normalize();

    // Layout on pages and paint (TableLayout.cpp, TablePaint.cpp, TableQuery.cpp). rc is a copy of
    // the body's context where the table begins. The layout is made once per page rectangle and
    // start and kept until the table changes.

    // The layout of all rows for rc: the cached one when it was made for rc's page and start.
    const RichTableLayout& Realize(const RichLayoutContext& rc) const;
    // Where the part after the table begins: below its last row, frame and space after.
    RichPlace     GetHeight(const RichLayoutContext& rc) const;
    // Where the first row's content begins, less the frame; rc.py for a table without rows.
    PagePos       GetTop(const RichLayoutContext& rc) const;
    // Grid, frame, cells and texts of the cells whose extent meets the band from pi.top to pi.bottom
    // (PaintBand.h); a header row is painted again at the top of every later page.
    void          Paint(PageDraw& pw, const RichLayoutContext& rc, const RichPaintParams& pi) const;
    // How far above the place where the body begins it the table's paint may stand, in document
    // units: a frame is at least a pixel wide on the target, wider than its own width where that is
    // less than a pixel.
    int           FrameReach(const RichPaintParams& pi) const;
    // Positions are relative to the table's start.
    int           GetPos(int x, PagePos p, const RichLayoutContext& rc) const;
    RichCaretRect GetCaret(int pos, const RichLayoutContext& rc) const;
    int           GetVertMove(int pos, int gx, const RichLayoutContext& rc, int dir) const;
    // table is 1 for this table and counts nested tables after it.
    RichHotPos    GetHotPos(int x, PagePos p, int tolerance, const RichLayoutContext& rc) const;
    void          GatherValuePositions(Vector<RichValPos>& out, const RichLayoutContext& rc, int pos,
                                       int kind) const;
    // What a viewer repaints after the change of one cell: -1 nothing, 0 the band from top to
    // bottom (the changed row's content to where its span ends), 1 everything from the table on.
    int           GetInvalid(PagePos& top, PagePos& bottom, const RichLayoutContext& rc) const;
    // The last row with a cell that may paint outside its pieces (RichTableCell::ReachesOut), every
    // row with a negative grid; -1 none. Kept until the table changes.
    int           LastRowReachingBack(const RichStyles& styles) const;

    // The record that layout, painting and the QTF writer read. Change it through the members above:
    // they keep the grid, the caches and the change record right.
    RichTableFormat                            format;
    OwningVector<OwningVector<RichTableCell>>  cell;
    mutable RichTableLayout                    layout;          // all rows
    mutable RichTableLayout                    header_layout;
    mutable bool                               repeat_header;
    mutable int                                start_page;
    mutable int                                layout_columns;  // the counts the layout was made for
    mutable int                                layout_rows;
    mutable Rect                               layout_page;     // the page it was made for
    mutable RichPlace                          layout_py;       // where it began; page -1 no layout
    mutable Rect                               reduced_page;    // the page less margins and frame
    Vector<Vector<CellInfo>>                   ci;
    int                                        changed_row;     // -1 no usable record; -2 no change
    int                                        changed_col;
    Rect                                       saved_page;      // the changed cell's layout as it was
    RichPlace                                  saved_py;
    RichPlace                                  saved_end;
    mutable int                                length;          // -1 unknown
    mutable int                                table_count;     // -1 unknown
    mutable int                                reaching_first;  // rows reaching out; -2 unknown
    mutable int                                reaching_last;

private:
    template <class F> void ForEachMaster(F fn) const;
    void TakeFrom(RichTable& src);
    void InvalidateLayout();
    // The cell-info grid from the spans, every row sized to the columns, covered cells emptied.
    void RebuildGrid();
    // RebuildGrid unless the grid fits the rows and columns.
    void EnsureGrid();
    bool MergeRow(int row);
    bool MergeColumn(int col);
    void NormalizeWidths();
    Rect ClampBlock(const Rect& block) const;
    // Spans of masters before row (column) that reach it grow by n.
    void GrowSpansAcrossRow(int row, int n);
    void GrowSpansAcrossColumn(int col, int n);
    // n new rows (columns) at row (col), cells like those of row (column) like; -1 default cells.
    void InsertRowsLike(int row, int n, int like, const RichStyles& styles);
    void InsertColumnsLike(int col, int n, int like, const RichStyles& styles);
    static void           SetEmptyText(RichTxt& text, const RichParaFormat& format, const RichStyles& styles);
    static RichTableCell* NewCellLike(const RichTableCell* like, const RichStyles& styles);

    // Layout and paint.
    struct PaintState;
    // page less the margins and the frame; page itself when nothing would be left.
    Rect ReducePage(const Rect& page) const;
    // The first n rows laid out from rc.py on rc.page (the reduced page); with moveRows a row moves
    // whole to the next page when a cell would not begin (a kept row: not end) on its page.
    void LayoutRows(RichTableLayout& l, RichLayoutContext rc, int n, bool moveRows) const;
    // What the paint reads of a finished layout besides its rows: each row's text position, table
    // count and furthest end, and what the cells cover on each page.
    void IndexRows(RichTableLayout& l) const;
    // The context of a master cell: its column rectangle from its row's content top; end is where
    // its span ends. Pages are moved by o (a repeated header).
    RichLayoutContext CellContext(const RichTableLayout& l, const RichLayoutContext& rc, int row, int col,
                                  PagePos& end, int o = 0) const;
    // The zoomed widths of the frame and the grid lines the paint draws.
    void LineWidths(const RichPaintParams& pi, int& f, int& g) const;
    // Row `row` of l with its pages moved by o: the cells whose extent meets the band are painted;
    // pi's positions move past its cells.
    void PaintRow(PaintState& ps, RichPaintParams& pi, const RichTableLayout& l, int row, int o) const;
    // The row the paint begins at: every cell of the rows before it ends above the band, and none
    // of them may paint outside its pieces.
    int  FirstRowToPaint(const PaintState& ps, const RichTableLayout& l) const;
    // The first row with a cell that may paint outside its pieces, as LastRowReachingBack.
    int  FirstRowReachingOut(const RichStyles& styles) const;
    void FindRowsReachingOut(const RichStyles& styles) const;
};

}
