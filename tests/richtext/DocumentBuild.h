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
// Part i's update serial.
Jov::uint64 SerialOf(const Jov::RichTxt& body, int i);

}
