// The raw baseline of the list rows: a list painted by hand with GDI in one window: a header strip of
// captions, rows of cells with grid lines, the cursor's row highlighted, and a vertical scroll bar
// painted as a track, two arrow boxes and a thumb. A cell's text is written when the cell is painted,
// as a list control formats its values. A scroll by less than a page moves the pixels
// (ScrollWindowEx, after what was waiting to be painted is) and leaves the band it opens to be
// painted; a longer one repaints the rows.
#pragma once

#include "RawPainted.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

class RawList : public RawPainted {
public:
    // Writes the text of a cell into out (size characters at most) and gives its length.
    typedef int (*CellText)(const void* data, int row, int column, wchar_t* out, int size);

    struct Column {
        const wchar_t* caption;
        int            width;
    };

    int top = 0;
    int cursor = 0;

    RawList(const std::vector<Column>& columns, int count, int rowCy, CellText text, const void* data)
        : columns_(columns), count_(count), rowCy_(rowCy), headerCy_(rowCy + 4), text_(text), data_(data)
    {
    }

    void Open(int cx, int cy)
    {
        cx_ = cx;
        cy_ = cy;
        barCx_ = GetSystemMetrics(SM_CXVSCROLL);
        RawPainted::Open(cx, cy);
    }

    int PageRows() const { return (cy_ - headerCy_) / rowCy_; }

    void ScrollTo(int row)
    {
        row = std::max(0, std::min(row, count_ - PageRows()));
        int delta = row - top;
        if (!delta)
            return;
        RECT rows = { 0, headerCy_, cx_ - barCx_, cy_ };
        if (std::abs(delta) < PageRows()) {
            Update();
            top = row;
            ScrollWindowEx(hwnd, 0, -delta * rowCy_, &rows, &rows, nullptr, nullptr, SW_INVALIDATE);
        }
        else {
            top = row;
            Invalidate(&rows);
        }
        RECT bar = { cx_ - barCx_, headerCy_, cx_, cy_ };
        Invalidate(&bar);
    }

    // Scrolls the row into view and moves the cursor there, repainting its old and new rows.
    void SetCursor(int row)
    {
        row = std::max(0, std::min(row, count_ - 1));
        if (row < top)
            ScrollTo(row);
        else if (row >= top + PageRows())
            ScrollTo(row - PageRows() + 1);
        InvalidateRow(cursor);
        cursor = row;
        InvalidateRow(cursor);
    }

protected:
    void Paint(HDC dc, const RECT& update) override
    {
        if (update.top < headerCy_)
            PaintHeader(dc);
        int y = headerCy_ + std::max(0, int(update.top) - headerCy_) / rowCy_ * rowCy_;
        for (int i = top + (y - headerCy_) / rowCy_; i < count_ && y < update.bottom && y < cy_; i++, y += rowCy_)
            PaintRow(dc, i, y);
        if (y < update.bottom)
            RawGdi::Fill(dc, 0, y, cx_ - barCx_, update.bottom - y, COLOR_WINDOW);
        if (update.right > cx_ - barCx_)
            PaintBar(dc);
    }

    bool Key(WPARAM key) override
    {
        if (key != VK_DOWN)
            return false;
        SetCursor(cursor + 1);
        return true;
    }

private:
    std::vector<Column> columns_;
    int                 count_, rowCy_, headerCy_;
    CellText            text_;
    const void*         data_;
    int                 cx_ = 0, cy_ = 0, barCx_ = 0;

    void InvalidateRow(int row)
    {
        if (row < top || row >= top + PageRows())
            return;
        RECT r = { 0, headerCy_ + (row - top) * rowCy_, cx_ - barCx_, headerCy_ + (row - top + 1) * rowCy_ };
        Invalidate(&r);
    }

    void PaintHeader(HDC dc)
    {
        int x = 0;
        for (const Column& c : columns_) {
            RECT r = { x, 0, x + c.width - 1, headerCy_ - 1 };
            RawGdi::Text(dc, r, c.caption, int(wcslen(c.caption)), COLOR_BTNTEXT, COLOR_BTNFACE, textCy, 4);
            RawGdi::Fill(dc, r.right, 0, 1, headerCy_ - 1, COLOR_BTNSHADOW);
            x += c.width;
        }
        RawGdi::Fill(dc, x, 0, cx_ - x, headerCy_ - 1, COLOR_BTNFACE);
        RawGdi::Fill(dc, 0, headerCy_ - 1, cx_, 1, COLOR_BTNSHADOW);
    }

    void PaintRow(HDC dc, int row, int y)
    {
        bool current = row == cursor;
        int x = 0;
        for (size_t j = 0; j < columns_.size(); j++) {
            wchar_t text[64];
            int n = text_(data_, row, int(j), text, 64);
            RECT r = { x, y, x + columns_[j].width - 1, y + rowCy_ - 1 };
            RawGdi::Text(dc, r, text, n, current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT,
                         current ? COLOR_HIGHLIGHT : COLOR_WINDOW, textCy);
            RawGdi::Fill(dc, r.right, y, 1, rowCy_, COLOR_BTNFACE);
            x += columns_[j].width;
        }
        RawGdi::Fill(dc, x, y, cx_ - barCx_ - x, rowCy_ - 1, COLOR_WINDOW);
        RawGdi::Fill(dc, 0, y + rowCy_ - 1, cx_ - barCx_, 1, COLOR_BTNFACE);
    }

    // A box of the face colour with a raised edge.
    static void RaisedBox(HDC dc, int x, int y, int cx, int cy)
    {
        RawGdi::Fill(dc, x, y, cx, cy, COLOR_BTNFACE);
        RawGdi::Fill(dc, x, y, cx, 1, COLOR_BTNHIGHLIGHT);
        RawGdi::Fill(dc, x, y, 1, cy, COLOR_BTNHIGHLIGHT);
        RawGdi::Fill(dc, x, y + cy - 1, cx, 1, COLOR_BTNSHADOW);
        RawGdi::Fill(dc, x + cx - 1, y, 1, cy, COLOR_BTNSHADOW);
    }

    void PaintBar(HDC dc)
    {
        int x = cx_ - barCx_;
        RawGdi::Fill(dc, x, 0, barCx_, headerCy_, COLOR_BTNFACE);
        int track = cy_ - headerCy_ - 2 * barCx_;
        RaisedBox(dc, x, headerCy_, barCx_, barCx_);
        RaisedBox(dc, x, cy_ - barCx_, barCx_, barCx_);
        RawGdi::Fill(dc, x, headerCy_ + barCx_, barCx_, track, COLOR_SCROLLBAR);
        int thumb = std::max(barCx_ / 2, int(int64_t(track) * PageRows() / std::max(count_, 1)));
        int range = std::max(count_ - PageRows(), 1);
        RaisedBox(dc, x, headerCy_ + barCx_ + int(int64_t(track - thumb) * top / range), barCx_, thumb);
    }
};
