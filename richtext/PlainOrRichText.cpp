/*
 * Draws and measures text that is plain or, when its first byte is 1, QTF that starts at the
 * second byte. QTF passes through ParseScreenQtf, which already scales its formats for the screen,
 * so painting and measuring then run at ratio ONE to avoid scaling twice.
 */
#include "PlainOrRichText.h"
#include "QtfParser.h"

#include "draw/DrawInterface.h"
#include "draw/TextHelpers.h"
#include "draw/TextMeasure.h"
#include "foundation/Charset.h"

#include <algorithm>
#include <cstring>

namespace Jov {

namespace {

bool IsQtf(const char* text)
{
    return *text == 1;
}

WString PlainText(const char* text)
{
    return ToUnicode(text, int(strlen(text)), 0);
}

const ZoomRatio ONE(1, 1);

}

RichText ParseScreenQtf(const char* qtf, int accesskey)
{
    RichText text = ParseQtf(qtf, accesskey);
    ZoomRatio z = GetRichTextScreenZoom();
    text.ScaleFormats(z.m, z.d);
    return text;
}

void DrawPlainOrRichText(Draw& w, int x, int y, int cx, const char* text, Font font, Color ink, int accesskey)
{
    if (IsQtf(text)) {
        ParseScreenQtf(text + 1, accesskey).Paint(ONE, w, x, y, cx);
        return;
    }
    DrawMultiLineText(w, x, y, cx, PlainText(text).Begin(), font, ink, accesskey);
}

Size MeasurePlainOrRichText(const char* text, Font font, int cx)
{
    if (!IsQtf(text))
        return MeasureMultilineText(PlainText(text).Begin(), font);
    RichText qtf = ParseScreenQtf(text + 1);
    // The height is taken at the narrowed width, so both values describe the same line breaks.
    int width = std::min(cx, qtf.GetWidth());
    return Size(width, qtf.GetHeight(ONE, width));
}

int PlainOrRichTextHeight(const char* text, int cx, Font font)
{
    if (IsQtf(text))
        return ParseScreenQtf(text + 1).GetHeight(ONE, cx);
    // Plain text is not wrapped to cx: "a\nb" counts 2 lines, an empty string 1.
    int lines = 1 + int(std::count(text, text + strlen(text), '\n'));
    return font.CellHeight() * lines;
}

}
