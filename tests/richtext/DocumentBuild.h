// Test helpers for documents: documents made of short paragraphs, style ids by number, and a look at
// a part's stored paragraph.
#pragma once

#include "richtext/Document.h"

#include "BodyBuild.h"

namespace RichTest {

Jov::Uuid Id(int n);
// A style of that name whose text has the height.
Jov::RichParaStyle Style(const char* name, int height);
// The default style, plus the paragraphs, each a paragraph of the default style.
Jov::RichText Doc(std::initializer_list<const wchar_t*> paragraphs);
// Part i unpacked against the document's styles.
Jov::RichParagraph ParaOf(const Jov::RichText& text, int i);
// A paragraph of the text in the style with the alignment, its text following the style's format.
Jov::RichParagraph Para(const Jov::RichText& text, const wchar_t* s, int style, int alignment);
// Per part, separated by spaces: a paragraph's alignment (L, R, C, J) and style number, "t" for a
// table; "R1 t C0".
std::string Shape(const Jov::RichTxt& body, const Jov::RichStyles& styles);
// Part i's update serial.
Jov::uint64 SerialOf(const Jov::RichTxt& body, int i);

}
