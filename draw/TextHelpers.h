// Text pieces of widget painting composed from Draw::PutText: a line with its access key underlined,
// multi-line text with tab stops, and a line cut with an ellipsis. Unlike DrawTextW they keep no
// device state and measure through the font's own glyph widths, so they draw the same on every target.
#pragma once

#include "draw/DrawInterface.h"

namespace Jov {

// The text at (x, y); the access-key character gets a one-pixel underline one pixel below the ascent,
// in LookMenuMark() for menus, else LookMark(). The character is the one at position p - 1 when the
// key's high 16 bits hold 1 <= p <= the text length, else the first occurrence of the upper-case, then
// of the lower-case form of the key's low 16 bits; none found, no underline.
void DrawTextWithAccessKey(Draw& w, int x, int y, const String& text, Font font, Color ink, dword accesskey,
                           bool menu);

// Lines split at '\n', each a cell height below the one before. Control characters are not drawn; a
// tab moves the pen to the next multiple of twice the cell height from x. The first character whose
// plain upper-case letter is the key's low 16 bits (and, when the key's high 16 bits p are not 0, which
// is the p-th of its run of printable characters) is drawn alone, underlined. cx is not used.
void DrawMultiLineText(Draw& w, int x, int y, int cx, const wchar* text, Font font, Color ink, dword accesskey);

// The first n characters (n < 0: up to the terminating 0) at (x, y); when they are wider than cx,
// characters are taken off the end until the rest and the ellipsis fit (at least one stays), and the
// ellipsis follows them. The 8-bit forms convert through the default charset first.
void PutTextWithEllipsis(Draw& w, int x, int y, int cx, const wchar* text, const char* ellipsis, Font font,
                         Color ink, int n = -1);
void PutTextWithEllipsis(Draw& w, int x, int y, int cx, const char* text, const char* ellipsis, Font font,
                         Color ink, int n = -1);

}
