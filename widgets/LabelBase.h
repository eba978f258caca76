// LabelBase: the caption of a widget, a LabelPainter with setters that tell the owner (through
// LabelChanged) when the caption changed, so the owner repaints or relayouts. Mixed into static
// texts and header columns as their second base; painting never changes the stored flags.
#pragma once

#include "widgets/LabelPainter.h"

namespace Jov {

class LabelBase {
public:
    // Called after every change; the owner repaints.
    virtual void LabelChanged();
    virtual ~LabelBase();

    // Always stores and notifies.
    LabelBase& SetText(const char* text);
    LabelBase& SetLeftImage(const Image& m, int spacing = 0, bool keep = false);
    LabelBase& SetRightImage(const Image& m, int spacing = 0, bool keep = false);
    LabelBase& SetPaintItem(const PaintItem& item);
    // Notify only when the value changes (for the inks, when either changes).
    LabelBase& SetFont(Font font);
    LabelBase& SetAlign(int align);
    LabelBase& SetVAlign(int align);
    LabelBase& SetInk(Color ink, Color disabled_ink = Null);

    String GetText() const                      { return painter_.text; }
    Font   GetFont() const                      { return painter_.font; }
    int    GetAlign() const                     { return painter_.align; }
    int    GetVAlign() const                    { return painter_.valign; }
    Color  GetInk() const                       { return painter_.ink; }
    Color  GetDisabledInk() const               { return painter_.disabled_ink; }
    const LabelPainter& GetLabelPainter() const { return painter_; }

    // Paints a copy of the painter with these flags in place of the stored ones.
    Size PaintLabel(Draw& w, const Rect& r, bool disabled = false, bool pushed = false, bool focus_mark = false,
                    bool show_access_keys = true) const;
    Size PaintLabel(Draw& w, int x, int y, int cx, int cy, bool disabled = false, bool pushed = false,
                    bool focus_mark = false, bool show_access_keys = true) const;
    // The size with the text unwrapped.
    Size GetLabelSize() const;

protected:
    LabelPainter painter_;
};

}
