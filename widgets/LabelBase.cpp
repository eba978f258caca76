/*
 * Keeps a caption in painter_ and passes changes on to the widget that owns it. A setter writes
 * its fields, calls the virtual LabelChanged and returns *this for chaining. Painting and
 * measuring go to LabelPainter, so this code does no layout of its own.
 */
#include "widgets/LabelBase.h"

namespace Jov {

void LabelBase::LabelChanged() {}

LabelBase::~LabelBase() {}

LabelBase& LabelBase::SetText(const char* text)
{
    painter_.text = text;
    // Called after the store, so an override that measures the caption sees the new text.
    LabelChanged();
    return *this;
}

// Arguments left out reset spacing to 0 and keep to false; the image's mask colour is not touched.
LabelBase& LabelBase::SetLeftImage(const Image& m, int spacing, bool keep)
{
    painter_.left_image = m;
    painter_.left_spacing = spacing;
    painter_.keep_left_image = keep;
    LabelChanged();
    return *this;
}

LabelBase& LabelBase::SetRightImage(const Image& m, int spacing, bool keep)
{
    painter_.right_image = m;
    painter_.right_spacing = spacing;
    painter_.keep_right_image = keep;
    LabelChanged();
    return *this;
}

LabelBase& LabelBase::SetPaintItem(const PaintItem& item)
{
    painter_.paint_item = item;
    LabelChanged();
    return *this;
}

LabelBase& LabelBase::SetFont(Font font)
{
    if (font != painter_.font) {
        painter_.font = font;
        LabelChanged();
    }
    return *this;
}

LabelBase& LabelBase::SetAlign(int align)
{
    if (align != painter_.align) {
        painter_.align = align;
        LabelChanged();
    }
    return *this;
}

LabelBase& LabelBase::SetVAlign(int align)
{
    if (align != painter_.valign) {
        painter_.valign = align;
        LabelChanged();
    }
    return *this;
}

// SetInk with one argument also sets the disabled ink to Null, dropping one set before.
LabelBase& LabelBase::SetInk(Color ink, Color disabled_ink)
{
    if (ink != painter_.ink || disabled_ink != painter_.disabled_ink) {
        painter_.ink = ink;
        painter_.disabled_ink = disabled_ink;
        LabelChanged();
    }
    return *this;
}

Size LabelBase::PaintLabel(Draw& w, const Rect& r, bool disabled, bool pushed, bool focus_mark,
                           bool show_access_keys) const
{
    // The stored flags have no effect here, so the caller passes its current state at each
    // painting.
    LabelPainter p = painter_;
    p.disabled = disabled;
    p.pushed = pushed;
    p.focus_mark = focus_mark;
    return p.Paint(w, r, show_access_keys);
}

Size LabelBase::PaintLabel(Draw& w, int x, int y, int cx, int cy, bool disabled, bool pushed, bool focus_mark,
                           bool show_access_keys) const
{
    // Turns position and size into edges: x = 10 and cx = 50 give a right edge of 60.
    return PaintLabel(w, Rect(x, y, x + cx, y + cy), disabled, pushed, focus_mark, show_access_keys);
}

Size LabelBase::GetLabelSize() const
{
    return painter_.GetSize(INT_MAX);
}

}
