// The edit field's text model: construction and reset, the text, the cursor and the selection, the
// data through the convert, and the reformatting on focus changes.
#include "widgets/EditField.h"

#include "draw/StandardFont.h"

#include <algorithm>

namespace Jov {

EditField::EditField()
    : scroll_(0), undopos_(0), undoinserted_(0), undocursor_(0), filter_(TextCharFilter),
      convert_(&NoConvertInstance()), inactiveconvert_(nullptr), maxlen_(2147483647),
      autowidth_(0), charset_(255), clickselection_(false), options_(REFORMAT_ON_FOCUS),
      style_(nullptr), cursor_(0), anchor_(-1)
{
    // Typed characters arrive as 16-bit characters, not converted to the default charset.
    Unicode();
    // The style, the edge frame and the font come from Reset; style_ is null until then.
    Reset();
    OnBar = MakeCallback(this, &EditField::BuildMenu);
}

EditField::~EditField() {}

void EditField::Reset()
{
    Clear();
    // This must follow Clear, whose SetText calls Update.
    ClearModified();
    scroll_ = 0;
    cursor_ = 0;
    anchor_ = -1;
    options_ = REFORMAT_ON_FOCUS;
    filter_ = TextCharFilter;
    convert_ = &NoConvertInstance();
    inactiveconvert_ = nullptr;
    maxlen_ = 2147483647;
    autowidth_ = 0;
    charset_ = 255;
    SetStyle(DefaultStyle());
    SetFrame(0, edge_);
    font_ = DefaultFont();
    measuredpos_ = measuredwidth_ = 0;
}

void EditField::Clear()
{
    SetText(WString());
    cursor_ = 0;
    scroll_ = 0;
}

EditField& EditField::SetOption(int bit, bool on)
{
    options_ = byte(on ? options_ | bit : options_ & ~bit);
    return *this;
}

void EditField::SetText(const WString& text)
{
    // An equal text leaves the cursor, the selection and the scroll where they are, but Update is
    // still called.
    if (text == text_) {
        Update();
        return;
    }
    ReplaceText(0, text_.GetLength(), text);
    scroll_ = 0;
    // A focused field gets the new text selected whole with the cursor at its end; otherwise the
    // cursor goes to the start and nothing is selected.
    if (HasFocus()) {
        cursor_ = text_.GetLength();
        anchor_ = 0;
    }
    else {
        cursor_ = 0;
        anchor_ = -1;
    }
    Update();
    AdjustView(true);
}

String EditField::GetNarrowText() const
{
    return text_.ToNarrow();
}

void EditField::SetSelection(int start, int end)
{
    // An empty or reversed range only places the cursor at start. Positions past the end are cut
    // here or in AdjustView: in a text of 5 characters, (2, 9) selects 2 to 5, while (8, 9) ends
    // with anchor and cursor both at 5, which is no selection.
    if (start < end) {
        anchor_ = std::max(start, 0);
        cursor_ = std::min(end, text_.GetLength());
    }
    else {
        cursor_ = start;
        anchor_ = -1;
    }
    AdjustView(true);
}

void EditField::SelectAll()
{
    SetSelection(0, 2147483647);
}

bool EditField::GetSelection(int& start, int& end) const
{
    if (anchor_ < 0 || anchor_ == cursor_) {
        start = end = cursor_;
        return false;
    }
    // The cursor may stand on either side of the anchor, so the two are put in order for the
    // caller.
    start = std::min(anchor_, cursor_);
    end = std::max(anchor_, cursor_);
    return true;
}

bool EditField::HasSelection() const
{
    return anchor_ >= 0 && anchor_ != cursor_;
}

void EditField::PlaceCursor(int pos, bool extend)
{
    // Noted before the anchor is dropped, so that a move that ends a selection still repaints and
    // removes its highlight.
    bool hadanchor = anchor_ >= 0;
    if (extend) {
        if (anchor_ < 0)
            anchor_ = cursor_;
    }
    else
        anchor_ = -1;
    cursor_ = pos;
    AdjustView(extend || hadanchor);
}

void EditField::SetFont(Font font)
{
    font_ = font;
    // The kept width was measured in the old font and must go before AdjustView asks for offsets.
    measuredpos_ = measuredwidth_ = 0;
    AdjustView(true);
}

void EditField::AdjustView(bool refresh)
{
    int len = text_.GetLength();
    // Taking only the minimum lets an anchor of -1, meaning no selection, pass unchanged.
    anchor_ = std::min(anchor_, len);
    cursor_ = Clamp(cursor_, 0, len);
    if (autowidth_) {
        Rect r = GetRect();
        int smallest = std::min(r.GetWidth(), GetStandardFontSize().cx);
        // The wanted width is the text plus 4 pixels and the frame, cut at the parent's right edge
        // and then held between smallest and autowidth_.
        int wanted = AddFrameSize(OffsetOf(len) + 4, r.GetHeight()).cx;
        if (Ctrl* parent = GetParent())
            wanted = std::min(wanted, parent->GetSize().cx - r.left);
        wanted = Clamp(wanted, smallest, autowidth_);
        if (wanted != r.GetWidth())
            PlaceLeft(r.left, wanted);
    }
    int w = GetSize().cx - 2;
    if (w <= 0)
        return;
    int x = OffsetOf(cursor_);
    int b = font_.RightBearing('o');
    // Scrolls just far enough to show the cursor. With w 100, scroll_ 0, x 120 and b 1, scroll_
    // becomes 22 and the cursor stands at 98 in the view.
    if (x + b >= scroll_ + w) {
        scroll_ = x + b - w + 1;
        Refresh();
    }
    // Tested last, so in a view too narrow for both conditions the cursor's left side wins.
    if (x < scroll_) {
        scroll_ = x;
        Refresh();
    }
    if (refresh)
        Refresh();
    SyncCaret();
}

int EditField::GetCharCount() const
{
    return text_.GetLength();
}

int EditField::GetCharAt(int i) const
{
    return text_[i];
}

void EditField::SetData(const Value& data)
{
    const Convert& c = !HasFocus() && inactiveconvert_ ? *inactiveconvert_ : *convert_;
    SetText(c.Format(data).ToWString());
}

Value EditField::GetData() const
{
    return convert_->Parse(Value(text_));
}

// A plain assignment: the reformatted text is no edit, so neither undo, the modified flag nor the
// action sees it; a text that does not parse stays as it is.
void EditField::ReformatText(const Convert& format)
{
    // Parsing goes through convert_ even when the text was written by the inactive convert, here
    // as in GetData. An inactive convert must therefore print text that convert_ can parse.
    Value v = convert_->Parse(Value(text_));
    if (v.IsError())
        return;
    WString s = format.Format(v).ToWString();
    if (s != text_)
        ReplaceText(0, text_.GetLength(), s);
}

void EditField::GotFocus()
{
    // Reformatting comes before the selection is set, because it can change the text's length.
    if ((options_ & REFORMAT_ON_FOCUS) && IsEditable() && !text_.IsEmpty() && inactiveconvert_)
        ReformatText(*convert_);
    anchor_ = 0;
    cursor_ = text_.GetLength();
    AdjustView(true);
    RefreshEdge();
}

void EditField::LostFocus()
{
    if ((options_ & REFORMAT_ON_FOCUS) && IsEditable() && !text_.IsEmpty())
        ReformatText(inactiveconvert_ ? *inactiveconvert_ : *convert_);
    if (!(options_ & KEEP_SELECTION)) {
        anchor_ = -1;
        scroll_ = 0;
        cursor_ = 0;
    }
    Refresh();
    RefreshEdge();
}

void EditField::CancelInteraction()
{
    options_ &= ~KEEP_SELECTION;
    dropcaret_ = Rect();
    clickselection_ = false;
}

void EditField::Layout()
{
    Ctrl::Layout();
    // Starting again from 0 lets AdjustView find the smallest scroll that shows the cursor, so a
    // widened field does not keep its text shifted needlessly.
    scroll_ = 0;
    AdjustView(true);
}

}
