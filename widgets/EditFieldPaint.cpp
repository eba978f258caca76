// Painting: the paper by state (the invalid paper overriding the rest), the margins, the text in runs
// of equal colours with the selection and a derived field's colouring, the placeholder of an empty
// field, right alignment while unfocused, and the drop caret of a drag over the field.
#include "widgets/EditField.h"

#include "draw/CtrlImg.h"
#include "draw/DrawInterface.h"
#include "draw/ImageTextHelpers.h"

#include <algorithm>

namespace Jov {

void EditField::ColorizeChars(Vector<CharColor>&) {}

bool EditField::ShowsInvalid() const
{
    return (IsShownEnabled() && convert_->Parse(Value(text_)).IsError()) || (options_ & SHOW_INVALID);
}

void EditField::PaintRun(Draw& w, int& x, int height, const wchar*& text, Color ink, Color paper,
                         int n, bool password, Font font)
{
    if (n < 0)
        return;
    int width = MeasureChars(text, n, password, font_);
    w.FillRect(x, 0, width, height, paper);
    // Each glyph goes where the font's advance widths put it, the measure the caret and the mouse
    // use, even where the system's own advances differ from them.
    WString shown = password ? WString('*', n) : WString(text, n);
    Vector<int> dx;
    dx.Resize(n);
    for (int i = 0; i < n; i++)
        dx[i] = font.CharWidth(shown[i]);
    w.PutText(x, 0, shown.Begin(), font, ink, n, dx.Begin());
    text += n;
    x += width;
}

void EditField::Paint(Draw& w)
{
    const EditFieldStyle& st = *style_;
    Size sz = GetSize();
    int fcy = font_.CellHeight();
    int ty = TextTop();
    bool enabled = IsShownEnabled();
    Color paper = enabled && IsEditable() ? (HasFocus() ? st.focusPaper : st.paper) : st.disabledPaper;
    if (options_ & NO_BACKGROUND)
        paper = Null;
    Color ink = enabled ? st.text : st.disabledText;
    if (ShowsInvalid())
        paper = st.invalidPaper;

    w.FillRect(0, 0, 2, sz.cy, paper);
    w.FillRect(sz.cx - 2, 0, 2, sz.cy, paper);
    w.FillRect(0, 0, sz.cx, ty, paper);
    w.FillRect(0, ty + fcy, sz.cx, sz.cy - ty - fcy, paper);

    w.ClipAndMove(2, ty, sz.cx - 4, fcy);
    int x = -scroll_;
    bool rightalign = (options_ & RIGHT_ALIGN_UNFOCUSED) && !HasFocus();
    int len = text_.GetLength();
    if (len == 0 && (!placeholder_.IsEmpty() || !placeholdericon_.IsEmpty())) {
        if (!placeholdericon_.IsEmpty()) {
            Size isz = placeholdericon_.GetSize();
            w.FillRect(x, 0, isz.cx + 4, fcy, paper);
            w.PutImage(x, (fcy - isz.cy) / 2, placeholdericon_);
            x += isz.cx + 4;
        }
        const wchar* s = placeholder_.Begin();
        PaintRun(w, x, fcy, s, placeholderink_, paper, placeholder_.GetLength(), false,
                 placeholderfont_);
    }
    else {
        if (rightalign) {
            x = sz.cx - 4 - OffsetOf(len);
            w.FillRect(0, 0, x, fcy, paper);
        }
        // The records are kept between paints: a long text then costs no new block per paint.
        Vector<CharColor>& colors = colors_;
        CharColor normal;
        normal.ink = ink;
        normal.paper = paper;
        colors.Truncate(0);
        colors.Resize(len, normal);
        ColorizeChars(colors);
        int count = colors.GetCount();
        int start, end;
        if (GetSelection(start, end))
            for (int i = start; i < std::min(end, count); i++) {
                CharColor& c = colors[i];
                if (enabled) {
                    c.ink = st.selectionText;
                    c.paper = st.selectionPaper;
                }
                else
                    std::swap(c.ink, c.paper);
            }
        // Only what the line shows is measured and drawn: the characters wholly left of it are
        // skipped, and drawing stops past its right end.
        int n = std::min(count, len);
        int first = 0;
        if (x < 0) {
            int offset;
            first = std::min(CharAtOffset(-x, offset), n);
            // A glyph may reach beyond its cell: the neighbour on either side of the line is drawn.
            if (first > 0) {
                first--;
                offset -= IsPassword() ? font_.CharWidth('*') : font_.CharWidth(text_[first]);
            }
            x += offset;
        }
        int last = first;
        for (int ex = x; last < n && ex < sz.cx; last++)
            ex += IsPassword() ? font_.CharWidth('*') : font_.CharWidth(text_[last]);
        n = std::min(last + 1, n);
        const wchar* s = text_.Begin() + first;
        for (int i = first; i < n;) {
            int j = i + 1;
            while (j < n && colors[j].ink == colors[i].ink && colors[j].paper == colors[i].paper)
                j++;
            PaintRun(w, x, fcy, s, colors[i].ink, colors[i].paper, j - i, IsPassword(), font_);
            i = j;
        }
    }
    if (!rightalign)
        w.FillRect(x, 0, 9999, fcy, paper);
    w.Restore();
    if (!dropcaret_.IsEmpty())
        FillRectWithImage(w, dropcaret_, CtrlImg::checkers());
}

}
