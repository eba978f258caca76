// Geometry: characters to pixels and back, the text line, the caret, the minimum and standard sizes.
// In password mode every character measures as an asterisk.
#include "widgets/EditField.h"

#include "widgetcore/CtrlFrame.h"

#include <algorithm>

namespace Jov {

int EditField::MeasureChars(const wchar* text, int n, bool password, Font font) const
{
    if (password)
        return n * font.CharWidth('*');
    int width = 0;
    for (int i = 0; i < n; i++)
        width += font.CharWidth(text[i]);
    return width;
}

// Subtracting the forgotten characters costs their count, measuring the kept prefix anew its length:
// whichever is shorter.
void EditField::ForgetWidthsFrom(int pos) const
{
    if (pos >= measuredpos_)
        return;
    if (pos <= 0)
        measuredwidth_ = 0;
    else if (measuredpos_ - pos < pos)
        measuredwidth_ -= MeasureChars(text_.Begin() + pos, measuredpos_ - pos, measuredpassword_, font_);
    else
        measuredwidth_ = MeasureChars(text_.Begin(), pos, measuredpassword_, font_);
    measuredpos_ = std::max(pos, 0);
}

int EditField::OffsetOf(int pos) const
{
    pos = Clamp(pos, 0, text_.GetLength());
    if (measuredpassword_ != IsPassword()) {
        measuredpassword_ = IsPassword();
        measuredpos_ = measuredwidth_ = 0;
    }
    if (pos < measuredpos_)
        return measuredpos_ - pos < pos
               ? measuredwidth_ - MeasureChars(text_.Begin() + pos, measuredpos_ - pos, IsPassword(), font_)
               : MeasureChars(text_.Begin(), pos, IsPassword(), font_);
    measuredwidth_ += MeasureChars(text_.Begin() + measuredpos_, pos - measuredpos_, IsPassword(), font_);
    measuredpos_ = pos;
    return measuredwidth_;
}

// Walks from the measured prefix, which usually ends at the cursor inside the view, so that finding
// the first character a paint shows costs the characters between, not the text before them.
int EditField::CharAtOffset(int x, int& offset) const
{
    int len = text_.GetLength();
    bool password = IsPassword();
    int pos = Clamp(measuredpos_, 0, len);
    int at = OffsetOf(pos);
    while (pos > 0 && at > x) {
        pos--;
        at -= password ? font_.CharWidth('*') : font_.CharWidth(text_[pos]);
    }
    while (pos < len) {
        int w = password ? font_.CharWidth('*') : font_.CharWidth(text_[pos]);
        if (at + w > x)
            break;
        at += w;
        pos++;
    }
    offset = at;
    return pos;
}

int EditField::PositionAt(int x) const
{
    x -= 2;
    if (x <= 0)
        return 0;
    int len = text_.GetLength();
    if (IsPassword()) {
        int w = font_.CharWidth('*');
        return w > 0 ? std::min((x + w / 2) / w, len) : len;
    }
    int sum = 0;
    for (int i = 0; i < len; i++) {
        int cw = font_.CharWidth(text_[i]);
        if (x < sum + cw / 2)
            return i;
        sum += cw;
    }
    return len;
}

int EditField::TextTop() const
{
    return (GetSize().cy - font_.CellHeight() + 1) / 2;
}

Rect EditField::CaretRect(int pos) const
{
    int left = OffsetOf(pos) - scroll_ + 2 + font_.LeftBearing('o') - font_.RightBearing('o');
    int top = TextTop();
    int height = std::min(font_.CellHeight(), GetSize().cy - 2 * top);
    return Rect(left, top, left + 1, top + height);
}

void EditField::SyncCaret()
{
    SetCaret(CaretRect(cursor_));
}

Size EditField::GetMinSize() const
{
    return AddFrameSize(10, font_.CellHeight() + 4);
}

namespace {

// The vertical room the shared edit-field frame adds.
int FieldFrameRoom()
{
    Size sz(0, 0);
    EditFieldFrame().FrameAddSize(sz);
    return sz.cy;
}

} // namespace

int EditField::StandardHeight(Font font)
{
    int room = FieldFrameRoom();
    int extra = room <= 2 ? 4 : room <= 4 ? 2 : 0;
    return font.CellHeight() + extra;
}

int EditField::StandardHeight()
{
    return StandardHeight(DefaultFont()) + FieldFrameRoom();
}

}
