// Editing: filtered insertion under the maximum length, removal, the one-level undo, the selection
// deletions and the clipboard operations.
#include "widgets/EditField.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "widgetcore/Clip.h"
#include "widgetcore/PlatformHelpers.h"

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
    pos = Clamp(pos, 0, text_.GetLength());
    ForgetWidthsFrom(pos);
    text_.Insert(pos, filtered);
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
    ForgetWidthsFrom(pos);
    text_.Remove(pos, count);
    if (cursor_ >= text_.GetLength()) {
        cursor_ = text_.GetLength();
        SyncCaret();
    }
    Update();
}

// Copied into the undo text's own block rather than shared: a shared text would be copied into a
// new block by the edit that follows, on every key.
void EditField::RememberUndo()
{
    undotext_.Truncate(0);
    undotext_.Append(text_);
    undocursor_ = cursor_;
}

bool EditField::DeleteSelection()
{
    int start, end;
    if (!GetSelection(start, end)) {
        anchor_ = -1;
        return false;
    }
    RememberUndo();
    ForgetWidthsFrom(start);
    text_.Remove(start, end - start);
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
    ForgetWidthsFrom(0);
    text_.Swap(undotext_);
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
