// PrintJob: a printer to draw on, from the default printer or the printer dialog, with the pages to
// print listed in printing order (copies and collation included), so a program prints by walking
// `pages` on GetDraw() instead of handling the dialog's ranges and copies itself. Without a printer
// it draws on a NilDraw. PrintRichText prints a rich-text document through one.
#pragma once

#include "widgets/PrintDialog.h"

#include "draw/NilDraw.h"
#include "foundation/Rect.h"
#include "foundation/String.h"
#include "foundation/Vector.h"

#include <memory>

namespace Jov {

class RichText;

class PrintJob : NoCopy {
public:
    // Page numbers of the program: 0-based; the dialog shows them 1-based.
    explicit PrintJob(const char* name = nullptr);
    // Ends the printer document, then releases the dialog record.
    ~PrintJob();

    void SetPageRange(int first, int last);
    void SetPageCount(int n);
    void SetCurrentPage(int page);

    // With the printer dialog; false when there is no printer, the user cancelled or the printer
    // gave no device context, leaving the Draw as it was.
    bool  Execute();
    // On the default printer unless a Draw exists already; a NilDraw without a printer.
    Draw& GetDraw();
    bool  Start(bool withDialog);

    // 0-based page numbers to print, in order.
    Vector<int> pages;
    // The program's range and current page as the dialog shows them, 1-based.
    int         firstPage = 1;
    int         lastPage = 1;
    int         currentPage = 1;
    bool        landscape = false;
    // Empty for the application title.
    String      name;

private:
    PRINTDLGA             dialogRecord_;
    std::unique_ptr<Draw> draw_;
    NilDraw               nil_;
};

// The most entries a page list may have: copies and pages come from the driver or the user as
// 16-bit numbers, and their product could take gigabytes.
enum { MAX_PRINT_PAGE_ENTRIES = 1000000 };

// The 0-based pages for the dialog's 1-based range from..to and copies: with collate, copies passes
// over the range, else each page copies times in a row. False (pages empty) above the bound.
bool ListPrintPages(Vector<int>& pages, int from, int to, int copies, bool collate);

// Prints the laid-out pages of the text through the printer dialog; false when nothing was printed.
bool PrintRichText(const RichText& text, const Rect& page, int currentPage, const char* name);

}
