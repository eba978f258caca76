// A line of text with its access-key character underlined.
#include "TextHelpers.h"

#include "LookVars.h"
#include "TextMeasure.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"

namespace Jov {

namespace {

// The index of the character to underline in the text as drawn, or -1.
int AccessKeyIndex(const WString& text, dword accesskey)
{
    int pos = int(accesskey >> 16);
    if (pos >= 1 && pos <= text.GetLength())
        return pos - 1;
    int key = int(accesskey & 0xFFFF);
    if (key == 0)
        return -1;
    int i = text.Find(ToUpper(key));
    return i >= 0 ? i : text.Find(ToLower(key));
}

}

void DrawTextWithAccessKey(Draw& w, int x, int y, const String& text, Font font, Color ink, dword accesskey,
                           bool menu)
{
    w.PutText(x, y, text, font, ink);
    // Positions count the characters drawn, not the bytes of the 8-bit text.
    WString wide = ToUnicodeForFont(text.Begin(), text.GetLength(), 0, font.face);
    int i = AccessKeyIndex(wide, accesskey);
    if (i < 0)
        return;
    int left = MeasureText(wide.Begin(), font, i).cx;
    w.FillRect(x + left, y + font.Ascent() + 1, font.CharWidth(wide[i]), 1, menu ? LookMenuMark() : LookMark());
}

}
