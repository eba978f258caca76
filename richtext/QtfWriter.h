// The QTF writer: a RichText as QTF text that ParseQtf reads back. Writing is difference-based: a
// paragraph and each of its runs are written against the format of the paragraph's style, and each
// table cell against the cell before it, so that plain text comes out as itself. Every writer
// appends to a String; only the document writers, the colour operand and the escapes (QtfText.h)
// return a new one.
//
// The written text is not always valid UTF-8. The characters U+0000, U+0001 and the line feed are
// written as the two-byte forms C0 80, C0 81 and C0 8A (in a group that sets UTF-8 when the text is
// in another charset), which a strict UTF-8 reader (a validator, another tool) refuses. The QTF
// reader decodes them back to the character, and no valid form would: a byte 0 ends the text, a
// byte 1 starts or ends a verbatim block, a line feed is ignored as text and ends the paragraph in a
// verbatim block, and "@$" adds nothing below 32. Left out, they would change the text.
#pragma once

#include "richtext/Document.h"
#include "richtext/QtfText.h"

namespace Jov {

// The option flags of WriteQtfWithOptions; other bits have no effect.
enum : dword {
    QTF_BODY        = 0x01,   // the header and the parts; without it only the style definitions
    QTF_NO_STYLES   = 0x04,   // no style definitions and references: paragraphs against the default format
    QTF_LINE_BREAKS = 0x08,   // "\r\n" between definitions, parts and cells, around fields and objects,
                              // and in long lines of text
    QTF_NO_CHARSET  = 0x10,   // no charset code in the header
    QTF_NO_LANGUAGE = 0x20,   // no language code in the header
};

// The whole document in UTF-8, with styles and line breaks.
String WriteQtf(const RichText& text);
// charset 255 is UTF-8, 0 the default charset; characters the charset lacks are written as "@$".
String WriteQtfWithOptions(const RichText& text, byte charset, dword flags);

// A body: "[" parts joined by "&][" "]"; tables recursively. index numbers the styles.
void WriteQtfBody(String& out, const RichTxt& body, const RichStyles& styles, const HashIndex<Uuid>& index,
                  const RichParaFormat& defaultFormat, dword flags, byte charset, int language);
// One paragraph's codes and content against base; language is the language in force. Every character
// is written so that the reader takes it back, the control characters too.
void WriteQtfParagraph(String& out, const RichParagraph& paragraph, const RichParaFormat& base, byte charset,
                       int language, bool wrap);
// The paragraph codes of what format changes against base.
void WriteQtfParaFormat(String& out, const RichParaFormat& format, const RichParaFormat& base);
// The character codes of what format changes against base.
void WriteQtfCharFormat(String& out, const RichCharFormat& base, const RichCharFormat& format);
// "N" for Null, a digit for the ten named colours, "(level)" for a grey, else "(r.g.b)".
String WriteQtfColor(Color c);
// "%-" for 0, "%%" for English-US, else "%" and the language's name; nothing when they are equal.
void WriteQtfLanguage(String& out, int newLanguage, int oldLanguage);
// The code, the new value and ";" when the values differ.
void WriteQtfNumberChange(String& out, int code, int oldValue, int newValue);
// ";" when out ends in a digit, so that a digit code that follows is not read as part of it.
void AppendSemicolonAfterDigit(String& out);

}
