// The snippets of GUIDE.md, each where the guide places it, compiled by the test run for both targets
// (scripts/compile-guide-snippets.sh, which writes each snippet to NAME.inc). The guide's snippets
// are parts of a program: the members and functions around each include are the ones it uses, and
// they stand in for the rest of that program. The worker's window, which the guide quotes from
// PrimesWindow.h, is compiled here too, by the same line. Compiled only, never linked or run (the
// widget tests run the worker's window).
#include "Widgets.h"

using namespace Jov;

// Section 3: saving and loading, at namespace scope as the guide shows it.
#include "budget-serialize.inc"

// Section 3's tabbed dialog: the page with its layout, at namespace scope as the guide shows it.
#include "settings-page.inc"

// Section 3's page of rich text as an image, at namespace scope as the guide shows it.
#include "report-page.inc"

// Section 3's other snippets are statements of a budget program's window, which holds these members.
struct Budgets : TopWindow {
    ArrayCtrl list;
    LRUList   recent;
    Budget    budget;
    RichText  report;
    double    limit = 0;
    int       firstDay = 1;
    bool      warn = false;

    void OpenFile(const String& path);
    void OpenBudget();
    void ExportMenu(Bar& bar);
    void Save();

    void EditInPlace()
    {
#include "list-edit.inc"
    }

    int Unpaid()
    {
#include "list-option.inc"
        return unpaid;
    }

    double Total()
    {
#include "list-total.inc"
        return total;
    }

    void LoanFields()
    {
#include "typed-range.inc"
    }

    void ShowDates()
    {
#include "date-format.inc"
    }

    String Summary(const String& name)
    {
        double total = Total();
        int    count = list.GetCount();
#include "string-append.inc"
        return title;
    }

    String CountWhat()
    {
#include "word-count.inc"
        return report;
    }

    void FileMenu(Bar& bar)
    {
#include "recent-files.inc"
#include "menu-key.inc"
    }

    void MainBar(Bar& bar)
    {
#include "bar-adders.inc"
    }

    void Settings()
    {
#include "settings-dialog.inc"
    }

    void Print()
    {
#include "report-print.inc"
    }

    void ExportReport()
    {
#include "report-export.inc"
    }

    void SaveAs()
    {
#include "file-name.inc"
    }
};

// Section 3, a control that draws: the control, then the functions that take its picture, at
// namespace scope as the guide shows them.
#include "sketch.inc"
#include "sketch-picture.inc"

// Section 3's worker thread: the window, quoted whole from the file the tests run, and the program's
// GuiAppMain, at namespace scope as the guide shows them.
#include "PrimesWindow.h"
#include "primes-main.inc"

// Section 3's clock is a method of a window with a status bar.
struct Scanner : TopWindow {
    StatusBar status;

#include "status-clock.inc"
};
