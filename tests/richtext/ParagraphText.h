// Test helpers: byte strings from lists, hex text of packed forms, and a full text of a paragraph
// (format, runs, objects, fields) so that two paragraphs compare field by field with a readable diff.
#pragma once

#include "richtext/Paragraph.h"

#include <initializer_list>
#include <string>

namespace RichTest {

std::string Std(const Jov::String& s);
std::string Hex(const Jov::String& s);
Jov::String Bytes(std::initializer_list<int> bytes);
std::string Dump(const Jov::RichCharFormat& f);
std::string Dump(const Jov::RichParaFormat& f);
// The runs and the format; serials of objects only when withSerials.
std::string Dump(const Jov::RichParagraph& p, bool withSerials = false);

}
