/*
 * Adds up glyph advances for a single line, and for multi-line text walks printable runs and
 * measures each with that same sum. The 8-bit forms convert to wide characters first, so one loop
 * decides the width whatever the input. Kerning and line wrapping play no part.
 */
#include "TextMeasure.h"

#include "foundation/Charset8.h"
#include "foundation/Utf8.h"

namespace Jov {

Size MeasureText(const wchar* text, Font font, int n)
{
    if (n < 0)
        n = WideLength(text);
    int cx = 0;
    for (int i = 0; i < n; i++)
        cx += font.CharWidth(text[i]);
    return Size(cx, font.CellHeight());
}

Size MeasureText(const WString& text, Font font)
{
    return MeasureText(text.Begin(), font, text.GetLength());
}

Size MeasureText(const char* text, byte charset, Font font, int n)
{
    return MeasureText(ToUnicodeForFont(text, n, charset, font.face), font);
}

Size MeasureText(const char* text, Font font, int n)
{
    return MeasureText(text, 0, font, n);
}

Size MeasureText(const String& text, Font font)
{
    return MeasureText(text.Begin(), 0, font, text.GetLength());
}

Size MeasureMultilineText(const wchar* text, Font font)
{
    int cy = font.CellHeight();
    // A font without metrics has no cell height, and then no tab width either.
    int tab = 2 * cy;
    int lines = 1;
    int widest = 0;
    int x = 0;
    for (const wchar* s = text;; ) {
        const wchar* run = s;
        while (*s > 31)
            s++;
        if (s > run)
            x += MeasureText(run, font, int(s - run)).cx;
        // Adding a whole tab before dividing moves a pen already on a stop to the next one: with a
        // cell height of 10, tab is 20, and x = 15 gives 20 but x = 20 gives 40. The test keeps 0
        // from becoming the divisor.
        if (*s == '\t' && tab > 0)
            x = (x + tab) / tab * tab;
        if (*s == '\n' || *s == 0) {
            if (x > widest)
                widest = x;
            if (*s == 0)
                break;
            lines++;
            x = 0;
        }
        s++;
    }
    return Size(widest, lines * cy);
}

int MultilineTextHeight(const wchar* text, Font font)
{
    int lines = 1;
    for (const wchar* s = text; *s; s++)
        lines += *s == '\n';
    return lines * font.CellHeight();
}

}
