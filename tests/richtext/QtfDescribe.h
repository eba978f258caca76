// Test helpers for the QTF reader and writer: a document as one line of text that names every
// part, run, object, field, table cell and every format attribute that differs from its default,
// so that a case table can give the expected document in a few words and a round trip can compare
// two documents in one string.
//
//   paragraph   P(para attributes) runs, the "P(...)" left out when nothing differs
//   run         <char attributes>"text", or @type:cx&cy/yDelta"data", or {:field:param}
//   table       {{widths <table attributes> cell ; cell // next row}}, a covered cell "~",
//               a cell "<cell attributes>span(h,v) body"
//   parts       joined by " | "
#pragma once

#include "richtext/Document.h"

#include <string>

namespace RichTest {

std::string DescribeChar(const Jov::RichCharFormat& f);
std::string DescribePara(const Jov::RichParaFormat& f, const Jov::RichStyles& styles);
std::string DescribeBody(const Jov::RichTxt& body, const Jov::RichStyles& styles);
std::string Describe(const Jov::RichText& text);
// Every style in map order: name, id, next and format.
std::string DescribeStyles(const Jov::RichText& text);

}
