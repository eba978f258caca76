// Displays of particular values: colours (with a text for Null), recorded drawings, text in a font as
// high as the rectangle, text or images centred vertically, and a display that puts an icon before
// what another display paints. Unlike the standard display, the drawing, size-text and vertically
// centring displays paint no paper.
#pragma once

#include "draw/Display.h"

namespace Jov {

class ColorDisplayNull : public Display {
public:
    explicit ColorDisplayNull(const String& nulltext = String()) : nulltext_(nulltext) {}

    // A non-Null value fills the rectangle as a Color, ink and paper unused; Null paints the null
    // text through DefaultDisplay().
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;

private:
    String nulltext_;
};

class DrawingDisplayCls : public Display {
public:
    // The Drawing the value holds, played into the rectangle.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    // The drawing's own size.
    Size PreferredSize(const Value& v) const override;
    // Drawing::RatioSize(cx, cy).
    Size ScaledSize(const Value& v, int cx, int cy) const override;
};

class SizeTextDisplayCls : public Display {
public:
    // The value's 8-bit text at the top left in face 2 with the rectangle's height as the character
    // height, horizontally.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
};

class VCenterDisplay : public Display {
public:
    // An Image at the left, centred vertically; anything else as one line of text in DefaultFont(),
    // its cell centred vertically.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
};

class DisplayWithIcon : public Display {
public:
    DisplayWithIcon();

    // The inner display paints the paper.
    void PaintPaper(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    // The icon at the left, centred vertically, then the inner display in the rest, spacing pixels on.
    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    // The inner size widened by the icon and the spacing, at least as high as the icon.
    Size PreferredSize(const Value& v) const override;

    DisplayWithIcon& SetDisplay(const Display& d)   { display_ = &d; return *this; }
    DisplayWithIcon& SetIcon(const Image& icon)     { icon_ = icon; return *this; }
    DisplayWithIcon& SetSpacing(int spacing)        { spacing_ = spacing; return *this; }

private:
    const Display* display_;
    Image          icon_;
    int            spacing_;
};

// The shared instances; the colour display's null text is empty.
const Display& GetColorDisplayNull();
const Display& GetDrawingDisplay();
const Display& GetSizeTextDisplay();
const Display& GetVCenterDisplay();

}
