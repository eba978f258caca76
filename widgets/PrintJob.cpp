// The print job's steps: the default printer first (which also gives the dialog its printer), then
// the dialog or a context made from the default's names, then the document and the page list. The
// page list is sized before the document starts, so a job refused for its size leaves no document.
#include "widgets/PrintJob.h"

#include "draw/PrintDraw.h"
#include "richtext/Document.h"
#include "richtext/PrintRichText.h"
#include "widgetcore/Ctrl.h"
#include "widgetcore/TopWindow.h"

#include <algorithm>

namespace Jov {

#if !defined(_WIN64)
static_assert(sizeof(PRINTDLGA) == 66, "the printer-dialog record is 66 bytes");
#endif

enum : DWORD {
    DEFAULT_PRINTER_FLAGS = PD_NOSELECTION | PD_RETURNDEFAULT | PD_DISABLEPRINTTOFILE | PD_HIDEPRINTTOFILE,
    DIALOG_FLAGS = PD_NOSELECTION | PD_RETURNDC | PD_DISABLEPRINTTOFILE | PD_HIDEPRINTTOFILE,
};

// The record's page fields are 16-bit, and the dialog takes 0 for "no page".
static WORD PageField(int page)
{
    // A page of 0 or less becomes 1, and 70000 becomes 65535 instead of wrapping to 4464 as the
    // bare cast would make it.
    return WORD(std::min(std::max(page, 1), 65535));
}

PrintJob::PrintJob(const char* documentName) : name(documentName ? documentName : "")
{
    ClearPrintDialogRecord(dialogRecord_);
}

PrintJob::~PrintJob()
{
    // Left to itself the member would be destroyed after this body, when the record's handles are
    // already freed.
    draw_.reset();
    FreePrintDialogHandles(dialogRecord_);
}

void PrintJob::SetPageRange(int first, int last)
{
    firstPage = first + 1;
    lastPage = last + 1;
}

void PrintJob::SetPageCount(int n)
{
    SetPageRange(0, n - 1);
}

void PrintJob::SetCurrentPage(int page)
{
    currentPage = page + 1;
}

bool PrintJob::Execute()
{
    return Start(true);
}

Draw& PrintJob::GetDraw()
{
    // Start(false) shows no dialog. When it fails draw_ stays empty, so each later call tries the
    // default printer again before falling back to nil_.
    if (!draw_)
        Start(false);
    if (!draw_)
        return nil_;
    return *draw_;
}

bool ListPrintPages(Vector<int>& pages, int from, int to, int copies, bool collate)
{
    pages.Clear();
    int64 count = std::max(to - from + 1, 0);
    // 65535 pages times 65535 copies is about 4.29 billion, too much for 32 bits, so the product
    // is compared in 64 bits before it is narrowed for Reserve. A reversed range counts as no
    // entries.
    int64 entries = count * std::max(copies, 0);
    if (entries > MAX_PRINT_PAGE_ENTRIES)
        return false;
    pages.Reserve(int(entries));
    // Pages 2 to 3 in two copies give 1, 2, 1, 2 when collated and 1, 1, 2, 2 when not.
    if (collate) {
        for (int c = 0; c < copies; c++)
            for (int i = from; i <= to; i++)
                pages.Add(i - 1);
    }
    else
        for (int i = from; i <= to; i++)
            for (int c = 0; c < copies; c++)
                pages.Add(i - 1);
    return true;
}

bool PrintJob::Start(bool withDialog)
{
    // Must come before the clearing, which zeroes the handles and would leak their memory.
    // PD_RETURNDEFAULT also requires both handles to be null.
    FreePrintDialogHandles(dialogRecord_);
    PRINTDLGA& pd = dialogRecord_;
    ClearPrintDialogRecord(pd);
    pd.Flags = DEFAULT_PRINTER_FLAGS;
    pd.nFromPage = pd.nToPage = PageField(currentPage);
    pd.nMinPage = PageField(firstPage);
    pd.nMaxPage = PageField(lastPage);
    pd.hwndOwner = PrintDialogOwner();
    pd.nCopies = 1;
    if (!RunPrintDialog(pd))
        return false;
    // The first call has filled hDevMode by now, so the orientation reaches the dialog as well as
    // a context made without it.
    SetPrintOrientation(pd, landscape);
    HDC hdc;
    if (withDialog) {
        pd.Flags = DIALOG_FLAGS;
        pd.hDC = nullptr;
        Vector<WeakPtr<Ctrl>> disabled = DisableOtherWindows(Ctrl::GetTopWindows(), nullptr);
        bool chosen = RunPrintDialog(pd);
        // Done before the result is tested, so that a cancelled dialog does not leave the
        // program's windows disabled.
        EnableCtrls(disabled);
        if (!chosen)
            return false;
        hdc = pd.hDC;
    }
    else
        hdc = CreatePrinterContext(pd);
    if (!hdc)
        return false;
    // Without PD_PAGENUMS no range was chosen, so the current page set above gives way to the
    // program's whole range.
    if (!(pd.Flags & PD_PAGENUMS)) {
        pd.nFromPage = pd.nMinPage;
        pd.nToPage = pd.nMaxPage;
    }
    // Filled apart from the member, so a refused job leaves the earlier pages and draw_ untouched.
    Vector<int> list;
    if (!ListPrintPages(list, pd.nFromPage, pd.nToPage, pd.nCopies, pd.Flags & PD_COLLATE)) {
        DeletePrinterContext(hdc);
        return false;
    }
    String document = name.IsEmpty() ? Ctrl::AppTitle() : name;
    draw_.reset(new PrintDraw(hdc, document.Begin()));
    pages = std::move(list);
    return true;
}

bool PrintRichText(const RichText& text, const Rect& page, int currentPage, const char* name)
{
    PrintJob job(name);
    job.SetCurrentPage(currentPage);
    job.SetPageCount(text.GetHeight(page).page + 1);
    // Has to be set before Execute, because Start writes it into the device mode.
    job.landscape = page.GetWidth() > page.GetHeight();
    if (!job.Execute())
        return false;
    PrintRichTextPages(job.GetDraw(), text, page, job.pages);
    return true;
}

}
