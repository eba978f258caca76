// A line of text cut to a width, with an ellipsis where it was cut.
#include "TextHelpers.h"

#include "foundation/Charset8.h"

namespace Jov {

void PutTextWithEllipsis(Draw& w, int x, int y, int cx, const wchar* text, const char* ellipsis, Font font,
                         Color ink, int n)
{
    if (!text)
        return;
    if (n < 0)
        n = SafeStrLen(text);
    if (n == 0)
        return;
    WString dots = ToUnicodeForFont(ellipsis ? ellipsis : "", -1, 0, font.face);
    int64 dotsWidth = 0;
    for (int i = 0; i < dots.GetLength(); i++)
        dotsWidth += font.CharWidth(dots[i]);
    // 64 bits: the widths of a long text may pass the int range.
    int64 width = 0;
    int kept = n;
    for (int i = 0; i < n; i++) {
        width += font.CharWidth(text[i]);
        if (width > cx) {
            kept = i + 1;
            while (kept > 1 && width + dotsWidth > cx)
                width -= font.CharWidth(text[--kept]);
            break;
        }
    }
    w.PutText(x, y, text, font, ink, kept);
    if (kept < n)
        w.PutText(int(x + width), y, dots, font, ink);
}

void PutTextWithEllipsis(Draw& w, int x, int y, int cx, const char* text, const char* ellipsis, Font font,
                         Color ink, int n)
{
    if (!text)
        return;
    WString wide = ToUnicodeForFont(text, n, 0, font.face);
    PutTextWithEllipsis(w, x, y, cx, wide.Begin(), ellipsis, font, ink, wide.GetLength());
}

}
