// Printing a document page by page on a printer Draw that measures in dots (1/600 inch). Each page
// is painted through a PrintPageDraw, so that only that page's content reaches the printer and
// everything on other pages is skipped early; the page rectangle is centred on the paper, and a
// document of more than one page gets a footer line with the page number and the page count.
#pragma once

#include "richtext/Document.h"

namespace Jov {

// Every page of the text, in order.
void PrintRichText(Draw& w, const RichText& text, const Rect& page);
// The listed pages in the order of the list; a page listed twice is printed twice, one past the
// text's end prints empty (with the footer).
void PrintRichTextPages(Draw& w, const RichText& text, const Rect& page, const Vector<int>& pages);

}
