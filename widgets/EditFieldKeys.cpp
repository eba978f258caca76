// The key table and the context menu, whose items are also the clipboard and undo keys: they reach
// their actions through Bar::Scan, which runs only enabled items.
#include "widgets/EditField.h"

#include "draw/CtrlImg.h"
#include "foundation/CharClass.h"
#include "services/Translate.h"
#include "widgetcore/Clip.h"
#include "widgetcore/PlatformHelpers.h"

#include <algorithm>

namespace Jov {

namespace {

enum : dword {
    SHIFT = 0x40000,
    K_ENTER = 13,
    K_LEFT = 0x10025, K_RIGHT = 0x10027, K_HOME = 0x10024, K_END = 0x10023,
    K_CTRL_LEFT = 0x30025, K_CTRL_RIGHT = 0x30027,
    K_BACKSPACE = 0x10008, K_SHIFT_BACKSPACE = 0x50008, K_DELETE = 0x1002E,
    K_CTRL_BACKSPACE = 0x30008, K_CTRL_DELETE = 0x3002E, K_SHIFT_SPACE = 0x40020,
};

// The cursor keys: where each puts the cursor. They work in a read-only field too.
struct CursorKey {
    dword key;
    int (*target)(const EditField& f);
};

const CursorKey cursorKeys[] = {
    { K_LEFT,       [](const EditField& f) { return f.GetCursor() - 1; } },
    { K_RIGHT,      [](const EditField& f) { return f.GetCursor() + 1; } },
    { K_HOME,       [](const EditField&) { return 0; } },
    { K_END,        [](const EditField& f) { return f.GetLength(); } },
    { K_CTRL_LEFT,  [](const EditField& f) { return f.PrevWordStart(f.GetCursor()); } },
    { K_CTRL_RIGHT, [](const EditField& f) { return f.NextWordEnd(f.GetCursor()); } },
};

} // namespace

bool EditField::Key(dword key, int count)
{
    bool extend = key & SHIFT;
    for (const CursorKey& k : cursorKeys)
        if ((key & ~SHIFT) == k.key) {
            PlaceCursor(k.target(*this), extend);
            return true;
        }
    if (!IsEditable())
        return Bar::Scan(OnBar, key);
    if (key == K_ENTER) {
        if (!OnEnter)
            return false;
        OnEnter();
        return true;
    }
    if (DeletionKey(key))
        return true;
    if ((key >= 32 && key <= 0xFFFF) || key == K_SHIFT_SPACE) {
        TypeKey(key == K_SHIFT_SPACE ? ' ' : int(key), count);
        return true;
    }
    return Bar::Scan(OnBar, key);
}

// The four deletions: a selection goes first; without one, a character or a run of one class on
// the key's side of the cursor. Handled (true) even when there is nothing to delete.
bool EditField::DeletionKey(dword key)
{
    int before = text_.GetLength();
    switch (key) {
    case K_BACKSPACE:
    case K_SHIFT_BACKSPACE:
        if (!DeleteSelection() && cursor_ > 0) {
            RememberUndo();
            cursor_--;
            RemoveText(cursor_, 1);
        }
        break;
    case K_DELETE:
        if (!DeleteSelection() && cursor_ < text_.GetLength()) {
            RememberUndo();
            RemoveText(cursor_, 1);
        }
        break;
    case K_CTRL_BACKSPACE:
        if (!DeleteSelection() && cursor_ > 0)
            DeleteWordBackward();
        break;
    case K_CTRL_DELETE:
        if (!DeleteSelection() && cursor_ < text_.GetLength())
            DeleteWordForward();
        break;
    default:
        return false;
    }
    if (text_.GetLength() != before) {
        FireAction();
        AdjustView(true);
    }
    return true;
}

void EditField::DeleteWordBackward()
{
    RememberUndo();
    bool word = IsWordChar(text_[cursor_ - 1]);
    int p = cursor_ - 1;
    while (p > 0 && IsWordChar(text_[p - 1]) == word)
        p--;
    int old = cursor_;
    cursor_ = p;
    RemoveText(p, old - p);
}

void EditField::DeleteWordForward()
{
    bool word = IsWordChar(text_[cursor_]);
    int end = cursor_;
    while (end < text_.GetLength() && IsWordChar(text_[end]) == word)
        end++;
    RememberUndo();
    RemoveText(cursor_, end - cursor_);
}

// One undo step per key event. The repeats after the first type the same character into a text
// that is no longer empty, so they are filtered once and inserted together, as far as the maximum
// length lets them: a long repeat neither re-filters nor re-measures the text per character.
void EditField::TypeKey(int ch, int count)
{
    if (!DeleteSelection())
        RememberUndo();
    if (count > 0) {
        int first = (options_ & CAPITALIZE_FIRST) && cursor_ == 0 && text_.IsEmpty() ? ToUpper(ch) : ch;
        int inserted = InsertText(cursor_, WString(first, 1));
        cursor_ += inserted;
        WString one = FilterInsertion(WString(ch, 1));
        if (count > 1 && inserted > 0 && !one.IsEmpty()) {
            int64 room = int64(maxlen_) - text_.GetLength();
            int n = int(std::max<int64>(0, std::min<int64>(count - 1, room / one.GetLength())));
            if (n > 0) {
                WString run;
                for (int i = 0; i < n; i++)
                    run.Append(one);
                ReplaceText(cursor_, 0, run);
                cursor_ += run.GetLength();
                Update();
            }
            if (n < count - 1)
                BeepExclamation();
        }
    }
    FireAction();
    AdjustView(true);
}

void EditField::BuildMenu(Bar& bar)
{
    bool editable = IsEditable();
    bool selection = HasSelection();
    bar.AddMenu(Translate("Undo"), MakeCallback(this, &EditField::Undo))
        .SetKey(0x90008)
        .SetKey(0x3005A);
    bar.MenuSeparator();
    bar.Add(editable && selection, Translate("Cut"), CtrlImg::cut(),
            MakeCallback(this, &EditField::Cut))
        .SetKey(0x5002E)
        .SetKey(0x30058);
    bar.Add(selection, Translate("Copy"), CtrlImg::copy(), MakeCallback(this, &EditField::Copy))
        .SetKey(0x3002D)
        .SetKey(0x30043);
    bar.Add(editable && IsClipboardTextAvailable(), Translate("Paste"), CtrlImg::paste(),
            MakeCallback(this, &EditField::Paste))
        .SetKey(0x5002D)
        .SetKey(0x30056);
    bar.Add(editable, Translate("Erase"), CtrlImg::remove(), MakeCallback(this, &EditField::Erase))
        .SetKey(0x1002E);
    bar.MenuSeparator();
    bar.AddMenu(!text_.IsEmpty(), Translate("Select all"), MakeCallback(this, &EditField::SelectAll))
        .SetKey(0x30041);
}

}
