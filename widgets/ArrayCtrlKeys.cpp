/*
 * Turns key presses into cursor moves, selection changes and edit commands. While the list is not
 * editing, Key first tries accelerator characters, select all and the paging moves; the arrows,
 * Enter and Escape follow, and what is left goes to the menu's shortcuts. A result of true means
 * the key is used up. Moves save anchor_ beforehand and hand it to ExtendSelection, so a Shift
 * move extends from the old anchor.
 */
#include "widgets/ArrayCtrl.h"
#include "widgets/Bar.h"

namespace Jov {

namespace {

const dword CTRL = 0x20000, SHIFT = 0x40000;
const dword PGUP = 0x10021, PGDN = 0x10022, END = 0x10023, HOME = 0x10024, UP = 0x10026, DOWN = 0x10028;
const dword ENTER = 13, ESCAPE = 0x1001B, CTRL_A = 0x30041;

enum KeyMove { NO_MOVE, PAGE_UP, PAGE_DOWN, TO_BEGIN, TO_END };

// The moves of a list that is not editing, by key code; Shift only extends the selection.
KeyMove IdleMove(dword key)
{
    // Modifier bits are part of the match, so Ctrl+PgUp can jump to the start while plain PgUp
    // moves a page.
    static const struct { dword key; KeyMove move; } table[] = {
        { PGUP, PAGE_UP },               { PGUP | SHIFT, PAGE_UP },
        { PGDN, PAGE_DOWN },             { PGDN | SHIFT, PAGE_DOWN },
        { HOME, TO_BEGIN },              { HOME | SHIFT, TO_BEGIN },
        { HOME | CTRL, TO_BEGIN },       { HOME | CTRL | SHIFT, TO_BEGIN },
        { PGUP | CTRL, TO_BEGIN },       { PGUP | CTRL | SHIFT, TO_BEGIN },
        { END, TO_END },                 { END | SHIFT, TO_END },
        { END | CTRL, TO_END },          { END | CTRL | SHIFT, TO_END },
        { PGDN | CTRL, TO_END },         { PGDN | CTRL | SHIFT, TO_END },
    };
    for (const auto& e : table)
        if (e.key == key)
            return e.move;
    return NO_MOVE;
}

int FirstByte(const String& s)
{
    // The byte cast keeps characters above 127 from turning negative; empty text gives 0.
    return s.IsEmpty() ? 0 : byte(s[0]);
}

}

// Both the key and the first character of the cell text pass through the accel function, and equal
// results match. With a function that makes capitals, 's' finds "Smith". A result of 0 for the key
// rules that function out. Columns are tried before indexes.
bool ArrayCtrl::MatchAccelKey(int row, int key)
{
    for (int col = 0; col < columns_.GetCount(); col++) {
        int (*f)(int) = columns_[col].accel;
        if (f && f(key) && f(FirstByte(FormatValue(GetColumnValue(row, col)))) == f(key)) {
            SetCursor(row);
            return true;
        }
    }
    for (int ii = 0; ii < indexes_.GetCount(); ii++) {
        int (*f)(int) = indexes_[ii].accel;
        if (f && f(key) && f(FirstByte(FormatValue(Get(row, ii)))) == f(key)) {
            SetCursor(row);
            return true;
        }
    }
    return false;
}

bool ArrayCtrl::Key(dword key, int)
{
    if (!IsEditable())
        return false;
    int  saved = anchor_;
    // True if the list offers an empty line after its last row; having no cursor then stands for
    // being on that line.
    bool toAppendLine = (inserting_ || IsAppending()) && appendLine_;
    bool last = cursor_ >= 0 && cursor_ == GetCount() - 1;
    if (!editing_) {
        // Takes plain character codes: Enter and the space lie below the range, and the special
        // keys and modifier bits above it.
        if (key >= 33 && key <= 255) {
            bool accel = false;
            for (const Column& c : columns_)
                accel = accel || c.accel;
            if (accel) {
                // The search starts below the cursor and wraps round: from row 4 of 10 it tries 5
                // to 9, then 0 to 4. Without a cursor the first loop covers the whole list.
                int start = cursor_ + 1;
                int n = rows_.GetCount();
                for (int r = start; r < n; r++)
                    if (MatchAccelKey(r, key))
                        return true;
                for (int r = 0; r < start && r < n; r++)
                    if (MatchAccelKey(r, key))
                        return true;
                // The character is used up even if no row matches, so it does not reach the menu.
                return true;
            }
        }
        if (key == CTRL_A) {
            if (multiSelect_) {
                GoEnd();
                // The cursor is already on the last row, so extending from row 0 takes in the
                // whole list.
                ExtendSelection(0, SHIFT);
            }
            return true;
        }
        switch (IdleMove(key)) {
        case PAGE_UP:
            PageMove(-1);
            ExtendSelection(saved, key);
            return true;
        case PAGE_DOWN:
            // Paging down from the last row steps onto the append line.
            if (toAppendLine && last)
                RemoveCursor();
            else {
                PageMove(1);
                ExtendSelection(saved, key);
            }
            return true;
        case TO_BEGIN:
            GoBegin();
            ExtendSelection(saved, key);
            return true;
        case TO_END:
            GoEnd();
            ExtendSelection(saved, key);
            return true;
        case NO_MOVE:
            break;
        }
    }
    if (key == UP || key == (UP | SHIFT)) {
        if (cursor_ < 0) {
            if (toAppendLine)
                SetCursor(GetCount() - 1);
            else
                scrollBar_.PrevLine();
            return true;
        }
        // Read before the cursor moves, so editing can go on in the same column of the new row.
        int e = GetEditingColumn();
        int t = FindEnabledLine(cursor_ - 1, -1);
        if (t < 0 || !PlaceCursor(t, true))
            return true;
        if (e >= 0)
            BeginEdit(e);
        else
            ExtendSelection(saved, key);
        return true;
    }
    if (key == DOWN || key == (DOWN | SHIFT)) {
        if (toAppendLine && last && !editing_)
            RemoveCursor();
        else if (cursor_ < 0)
            scrollBar_.NextLine();
        else {
            int e = GetEditingColumn();
            int t = FindEnabledLine(cursor_ + 1, 1);
            if (t >= 0 && PlaceCursor(t, true) && e >= 0)
                BeginEdit(e);
            else
                ExtendSelection(saved, key);
        }
        return true;
    }
    if (key == ENTER) {
        if (cursor_ < 0 && toAppendLine) {
            AppendByUser();
            return true;
        }
        if (editing_) {
            // CommitEdit clears insertedRow_, and automatic appending should follow new rows only,
            // not an edit of an old one.
            bool inserted = insertedRow_;
            if (CommitEdit() && inserted && autoAppending_)
                AppendByUser();
            return true;
        }
        if (OnEnterPressed && cursor_ >= 0) {
            OnEnterPressed();
            return true;
        }
    }
    if (key == ESCAPE && editing_) {
        // CancelCursor gives up the cursor, so its row is kept to return to.
        int c = cursor_;
        CancelCursor();
        SetCursor(c);
        return true;
    }
    // Runs the menu procedure against the key, so the shortcuts set there work without the menu
    // being opened.
    return Bar::Scan(OnMenu, key);
}

}
