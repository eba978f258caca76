// Captions, prompts and tool tips that may be plain text or QTF: a text whose first byte is 1 is QTF
// (parsed from the second byte, its dots scaled to screen pixels by the rich-text screen zoom and
// laid out at 1/1); any other text is plain multi-line text in the caller's font. Nothing is cached:
// each call parses the text again. The text is a C string; a null pointer is not accepted.
#pragma once

#include "draw/Font.h"
#include "richtext/Document.h"

namespace Jov {

class Draw;

// QTF text is painted in its own formats (font and ink are not used), with the access key's letter
// underlined by the reader; plain text goes line by line with font, ink and the access key
// ((1-based position << 16) | upper-case letter).
void DrawPlainOrRichText(Draw& w, int x, int y, int cx, const char* text, Font font, Color ink, int accesskey);
// QTF: the natural width when it is at most cx, else cx, by the laid-out height at that width. Plain:
// the size of its lines in font (cx is not used).
Size MeasurePlainOrRichText(const char* text, Font font, int cx);
// QTF: the laid-out height at width cx. Plain: the font's cell height times one more than the number
// of newline bytes (cx is not used).
int  PlainOrRichTextHeight(const char* text, int cx, Font font);

// The QTF text parsed and scaled from document dots to screen pixels.
RichText ParseScreenQtf(const char* qtf, int accesskey = 0);

}
