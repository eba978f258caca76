// Editing: filtered insertion under the maximum length, removal, the one-level undo, the selection
// deletions and the clipboard operations.
#include "widgets/EditField.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "widgetcore/Clip.h"
#include "widgetcore/PlatformHelpers.h"

#include <algorithm>

namespace Jov {

// The rules in order: a tab becomes four spaces unfiltered; any other control character ends the
// text; the character filter, the convert's filter and the charset may drop or replace the rest.
WString EditField::FilterInsertion(const WString& text) const
{
    WString filtered;
    for (const wchar* s = text.Begin(), *e = text.End(); s < e; s++) {
        int c = *s;
        if (c == '\t') {
            filtered.Append(' ', 4);
            continue;
        }
        if (c < 32)
            break;
        c = filter_(c);
        if (!c)
            continue;
        c = convert_->FilterChar(c);
        if (!c)
            continue;
        if (charset_ != 255 && FromUnicode(c, charset_, 0) == 0)
            continue;
        filtered.AppendChar(c);
    }
    return filtered;
}

int EditField::InsertText(int pos, const WString& text)
{
    if (!IsEditable())
        return 0;
    WString filtered = FilterInsertion(text);
    // A too-long insertion is refused whole, never cut to what fits.
    if (int64(text_.GetLength()) + filtered.GetLength() > maxlen_) {
        BeepExclamation();
        return 0;
    }
    ReplaceText(pos, 0, filtered);
    Update();
    return filtered.GetLength();
}

void EditField::TypeChar(int ch)
{
    if (!IsEditable())
        return;
    if ((options_ & CAPITALIZE_FIRST) && cursor_ == 0 && text_.IsEmpty())
        ch = ToUpper(ch);
    cursor_ += InsertText(cursor_, WString(ch, 1));
    AdjustView(true);
}

void EditField::RemoveText(int pos, int count)
{
    if (!IsEditable())
        return;
    ReplaceText(pos, count, WString());
    if (cursor_ >= text_.GetLength()) {
        cursor_ = text_.GetLength();
        SyncCaret();
    }
    Update();
}

// The range of the last edit starts empty: the text before it is the current one.
void EditField::RememberUndo()
{
    undopos_ = cursor_;
    undoinserted_ = 0;
    undoremoved_.Clear();
    undocursor_ = cursor_;
}

void EditField::ReplaceText(int pos, int count, const WString& with)
{
    // A range reaching outside the text keeps only its part inside.
    int len = text_.GetLength();
    int last = int(std::clamp<int64>(int64(pos) + std::max(count, 0), 0, len));
    pos = Clamp(pos, 0, last);
    count = last - pos;
    ForgetWidthsFrom(pos);
    // While the last edit's range is empty the text before it is the current one, and the range
    // may start anywhere.
    if (undoinserted_ == 0 && undoremoved_.IsEmpty())
        undopos_ = pos;
    if (pos < undopos_) {
        undoremoved_.Insert(0, text_.Begin() + pos, undopos_ - pos);
        undoinserted_ += undopos_ - pos;
        undopos_ = pos;
    }
    int rangeEnd = undopos_ + undoinserted_;
    if (last > rangeEnd) {
        undoremoved_.Append(text_.Begin() + rangeEnd, last - rangeEnd);
        undoinserted_ = last - undopos_;
    }
    undoinserted_ += with.GetLength() - count;
    if (count == len)
        text_ = with;
    else {
        text_.Remove(pos, count);
        text_.Insert(pos, with);
    }
}

WString EditField::GetUndoText() const
{
    WString undo = text_.Left(undopos_);
    undo.Append(undoremoved_);
    undo.Append(text_.Begin() + undopos_ + undoinserted_, text_.GetLength() - undopos_ - undoinserted_);
    return undo;
}

bool EditField::DeleteSelection()
{
    int start, end;
    if (!GetSelection(start, end)) {
        anchor_ = -1;
        return false;
    }
    RememberUndo();
    ReplaceText(start, end - start, WString());
    Update();
    cursor_ = start;
    anchor_ = -1;
    scroll_ = 0;
    return true;
}

void EditField::CollapseSelection()
{
    int start, end;
    if (!GetSelection(start, end))
        return;
    cursor_ = start;
    anchor_ = -1;
    scroll_ = 0;
    AdjustView(true);
}

void EditField::PasteText(const WString& text)
{
    if (!DeleteSelection())
        RememberUndo();
    cursor_ += InsertText(cursor_, text);
    AdjustView(true);
}

void EditField::Undo()
{
    if (!IsEditable())
        return;
    ForgetWidthsFrom(undopos_);
    WString inserted = text_.Mid(undopos_, undoinserted_);
    text_.Remove(undopos_, undoinserted_);
    text_.Insert(undopos_, undoremoved_);
    undoinserted_ = undoremoved_.GetLength();
    undoremoved_ = std::move(inserted);
    std::swap(cursor_, undocursor_);
    anchor_ = -1;
    UpdateAction();
    AdjustView(true);
}

void EditField::Cut()
{
    if (!IsEditable())
        return;
    Copy();
    DeleteSelection();
    FireAction();
    AdjustView(true);
}

// A password is never copied, so Cut there deletes the selection without copying it.
void EditField::Copy()
{
    if (IsPassword())
        return;
    int start, end;
    if (GetSelection(start, end))
        WriteClipboardWText(text_.Mid(start, end - start));
    else
        WriteClipboardWText(text_);
}

void EditField::Paste()
{
    if (!IsEditable())
        return;
    PasteText(ReadClipboardWText());
    FireAction();
    AdjustView(true);
}

void EditField::Erase()
{
    if (!IsEditable())
        return;
    if (!HasSelection())
        SelectAll();
    DeleteSelection();
    AdjustView(true);
}

}
