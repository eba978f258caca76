// Text size in a font: the sum of the characters' advances (Font::CharWidth, replacements included)
// by the font's cell height. The 8-bit forms convert through a charset first; the symbol face takes
// its bytes unconverted.
#pragma once

#include "Font.h"

#include "foundation/Point.h"
#include "foundation/String.h"
#include "foundation/WString.h"

namespace Jov {

// n < 0: up to the terminating 0.
Size MeasureText(const wchar* text, Font font, int n = -1);
Size MeasureText(const WString& text, Font font);
Size MeasureText(const char* text, byte charset, Font font, int n = -1);
Size MeasureText(const char* text, Font font, int n = -1);
Size MeasureText(const String& text, Font font);

// Lines end at '\n'; control characters take no width, except TAB, which moves to the next multiple
// of twice the cell height. The widest line by the number of lines times the cell height; the empty
// text is one line.
Size MeasureMultilineText(const wchar* text, Font font);
// The cell height times one more than the number of '\n'.
int  MultilineTextHeight(const wchar* text, Font font);

}
