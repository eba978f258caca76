// AttrText: a text with the attributes a display paints it with (font, inks, paper, alignment and an
// image left of it), carried through a Value to any display. Every attribute left Null (the image
// empty) means "what the display would use": the display's font and alignment, the painter's ink and
// paper. It lives in a Value as a raw value: equal only to its own copies, with no stream form.
#pragma once

#include "draw/Color.h"
#include "draw/Font.h"
#include "draw/Image.h"

namespace Jov {

struct AttrText : Moveable<AttrText> {
    WString text;
    Font    font;
    Color   ink;
    // Used instead of the ink when the style has none of Display::CURSOR, SELECT and READONLY.
    Color   normalInk;
    Color   paper;
    // 1 left, 2 right, 3 centre; the int Null leaves the display's.
    int     align;
    // Drawn left of the text, centred vertically, imageSpacing pixels before it.
    Image   image;
    int     imageSpacing;

    AttrText(const char* text);
    AttrText(const wchar* text);
    AttrText(const String& text);
    AttrText(const WString& text);
    // A copy of the AttrText the Value holds; another Value gives its text as the standard display
    // shows it, with no attributes.
    AttrText(const Value& v);

    operator Value() const;

private:
    void Reset();
};

// The AttrText a Value holds, or null.
const AttrText* FindAttrText(const Value& v);

// Texts, as the standard display shows values: a String or WString as it is, anything else in its
// default format.
WString DisplayText(const Value& v);

}
