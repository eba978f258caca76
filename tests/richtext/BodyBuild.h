// Test helpers: paragraphs, bodies and tables built from short texts, and the plain text of a body
// as a narrow string with "|" between parts and cells.
#pragma once

#include "richtext/RichTable.h"

#include <initializer_list>
#include <string>

namespace RichTest {

const Jov::RichStyles& NoStyles();
Jov::RichParagraph Para(const wchar_t* text, const Jov::RichCharFormat& f = Jov::RichCharFormat());
// A body with one paragraph of the text.
Jov::RichTxt Body(const wchar_t* text);
// A table of rows x columns of equal widths; texts fill the cells row by row (missing ones stay
// empty). Not normalised.
Jov::RichTable Table(int rows, int columns, std::initializer_list<const wchar_t*> texts = {});
// The plain text with "|" for every line end.
std::string Plain(const Jov::RichTxt& body);
// The cell's plain text.
std::string CellText(const Jov::RichTable& t, int row, int col);

}
