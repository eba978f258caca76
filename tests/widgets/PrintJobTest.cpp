// The print job as a program meets it: without a printer (Wine has none) every way in fails and
// drawing goes nowhere; through the printer-dialog seam a fake printer fills the dialog record and
// hands out a memory DC, and the document calls are recorded through the drawing library's seam.
// Checked: what the dialog was given, the pages listed, the orientation, the windows disabled while
// the dialog runs, the document name, the bound on the page list, and rich text printed by pages.
#include "PromptSupport.h"

#include "widgets/MemoryProfile.h"
#include "widgets/PrintJob.h"

#include "draw/GdiInternal.h"
#include "draw/PrintDraw.h"
#include "foundation/Charset.h"
#include "richtext/QtfParser.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

// What a dialog call was given, and whether the test's window was enabled meanwhile.
struct DialogCall {
    // These are copied on entry, before the fake writes its answers into the same record.
    DWORD size, flags;
    WORD  from, to, minPage, maxPage, copies;
    HWND  owner;
    // Also false when the test gave the fake no window.
    bool  windowEnabled;
    short orientation;   // of the device mode given, 0 without one
};

// Gives 0 for no handle and for a block that can't be locked, so a missing device mode shows up as
// an orientation that is neither portrait (1) nor landscape (2).
short OrientationOf(HGLOBAL mode)
{
    if (!mode)
        return 0;
    DEVMODEA* m = static_cast<DEVMODEA*>(GlobalLock(mode));
    short o = m ? m->dmOrientation : 0;
    GlobalUnlock(mode);
    return o;
}

// Lays out the block as Windows does: the header, then the driver, device and output names, with
// offsets in bytes from the start. For \"winspool\" and \"Fake printer\" the header takes 8 bytes,
// a is 9 and b is 13, so the names start at 8, 17 and 30 and the block needs 31 bytes. The caller
// owns the handle.
HGLOBAL DeviceNamesBlock(const char* driver, const char* device)
{
    size_t a = strlen(driver) + 1, b = strlen(device) + 1;
    // The extra byte is the end of an empty output name; it is never written, so it relies on the
    // zeroed memory.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + a + b + 1);
    char* p = static_cast<char*>(GlobalLock(h));
    DEVNAMES* n = reinterpret_cast<DEVNAMES*>(p);
    n->wDriverOffset = sizeof(DEVNAMES);
    n->wDeviceOffset = WORD(sizeof(DEVNAMES) + a);
    n->wOutputOffset = WORD(sizeof(DEVNAMES) + a + b);
    memcpy(p + n->wDriverOffset, driver, a);
    memcpy(p + n->wDeviceOffset, device, b);
    GlobalUnlock(h);
    return h;
}

HGLOBAL DeviceModeBlock()
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEA));
    DEVMODEA* m = static_cast<DEVMODEA*>(GlobalLock(h));
    m->dmSize = sizeof(DEVMODEA);
    // The fake printer starts in portrait, so a 2 seen later can only come from the job asking for
    // landscape.
    m->dmOrientation = DMORIENT_PORTRAIT;
    GlobalUnlock(h);
    return h;
}

// A memory context with a bitmap of 85 by 110 pixels, the same size as the page in the fixture's
// device caps. Deleting the context is left to whoever receives it.
HDC MemoryPrinter()
{
    HDC dc = CreateCompatibleDC(nullptr);
    Pixel* bits;
    SelectObject(dc, CreateDib32(dc, 85, 110, bits));
    return dc;
}

// The printer the seams stand for: its answers are set by a test, the calls it saw recorded.
struct FakePrinter {
    // The defaults describe a printer that works and a user who accepts. Assigning a fresh
    // FakePrinter() brings them back and clears the calls recorded, which is how the tests below
    // start a new round.
    bool  hasDefault = true;
    bool  withNames = true;
    bool  withMode = true;
    bool  cancel = false;
    bool  dialogGivesDC = true;
    DWORD chosenFlags = 0;
    WORD  chosenFrom = 0, chosenTo = 0, chosenCopies = 1;

    std::vector<DialogCall> dialogCalls;
    std::string createdFor;        // "driver/device"
    short       createdOrientation = 0;
    // The last context handed out, by the dialog or by FakeCreateDC; kept so that a test can ask
    // whether the job deleted it.
    HDC         lastDC = nullptr;
    std::string docName;
    int         startPages = 0, endDocs = 0;
    TopWindow*  window = nullptr;
};

// The seams are plain function pointers and carry no data of their own, so the fakes reach the
// current printer through this pointer. It is valid from SetUp to TearDown.
FakePrinter* fake;

// Stands for both uses of the call: with PD_RETURNDEFAULT it hands over the default printer's
// blocks and shows nothing, otherwise it plays the user's answer in the dialog.
BOOL WINAPI FakePrintDlg(PRINTDLGA* pd)
{
    DialogCall c = {pd->lStructSize, pd->Flags, pd->nFromPage, pd->nToPage, pd->nMinPage, pd->nMaxPage,
                    pd->nCopies, pd->hwndOwner, fake->window && fake->window->IsEnabled(),
                    OrientationOf(pd->hDevMode)};
    fake->dialogCalls.push_back(c);
    if (pd->Flags & PD_RETURNDEFAULT) {
        if (!fake->hasDefault)
            return FALSE;
        pd->hDevNames = fake->withNames ? DeviceNamesBlock("winspool", "Fake printer") : nullptr;
        pd->hDevMode = fake->withMode ? DeviceModeBlock() : nullptr;
        return TRUE;
    }
    // A cancelled dialog leaves the record as it was given.
    if (fake->cancel)
        return FALSE;
    pd->Flags |= fake->chosenFlags;
    if (fake->chosenFlags & PD_PAGENUMS) {
        pd->nFromPage = fake->chosenFrom;
        pd->nToPage = fake->chosenTo;
    }
    else {
        // The dialog's fields hold something else; without a chosen range they do not count.
        pd->nFromPage = 7;
        pd->nToPage = 9;
    }
    pd->nCopies = fake->chosenCopies;
    // Without a context lastDC stays null, which tells a test that there is nothing to have been
    // deleted.
    pd->hDC = fake->dialogGivesDC ? fake->lastDC = MemoryPrinter() : nullptr;
    return TRUE;
}

// Records which printer was asked for and with what orientation, 0 when no device mode came with
// the call. The unnamed argument is the output name, which the fake ignores.
HDC WINAPI FakeCreateDC(LPCSTR driver, LPCSTR device, LPCSTR, const DEVMODEA* mode)
{
    fake->createdFor = std::string(driver) + "/" + device;
    fake->createdOrientation = mode ? mode->dmOrientation : 0;
    return fake->lastDC = MemoryPrinter();
}

// A result above zero means success to the caller, here and in the fakes below.
int WINAPI FakeStartDoc(HDC, const DOCINFOA* info)
{
    fake->docName = info->lpszDocName;
    return 1;
}
int WINAPI FakeStartPage(HDC) { fake->startPages++; return 1; }
int WINAPI FakePageEnd(HDC)   { return 1; }
int WINAPI FakeEndDoc(HDC)    { fake->endDocs++; return 1; }

// Puts the fake printer behind the print dialog and the drawing library for the length of one
// test.
class PrintJobTest : public testing::Test {
protected:
    FakePrinter printer;

    void SetUp() override
    {
        fake = &printer;
        // Both call tables belong to the process and are changed in place, so copies are kept to
        // put back in TearDown.
        savedDialog_ = GetPrintDialogCalls();
        savedGdi_ = GetGdiCalls();
        GetPrintDialogCalls().printDlg = FakePrintDlg;
        GetPrintDialogCalls().createDC = FakeCreateDC;
        GetGdiCalls().startDoc = FakeStartDoc;
        GetGdiCalls().startPage = FakeStartPage;
        GetGdiCalls().endPage = FakePageEnd;
        GetGdiCalls().endDoc = FakeEndDoc;
        // abortDoc takes the same single argument, so it can share the function that does nothing.
        GetGdiCalls().abortDoc = FakePageEnd;
        DeviceCaps caps = {Size(85, 110), Size(10, 10), 0};
        caps_ = caps;
        // The override is given as a pointer, so the caps live in the fixture and not on the stack
        // of SetUp; TearDown takes it away before the fixture is destroyed.
        SetDeviceCapsOverride(&caps_);
    }
    void TearDown() override
    {
        SetDeviceCapsOverride(nullptr);
        GetPrintDialogCalls() = savedDialog_;
        GetGdiCalls() = savedGdi_;
        fake = nullptr;
    }

private:
    PrintDialogCalls savedDialog_;
    GdiCalls         savedGdi_;
    DeviceCaps       caps_;
};

// Writes the page list as text, \"0 1 2\" for three pages and nothing for an empty list, so a row
// can state it in one string.
std::string PageText(const Vector<int>& pages)
{
    std::string s;
    for (int p : pages)
        s += (s.empty() ? "" : " ") + std::to_string(p);
    return s;
}

// The range chosen in the dialog counts from 1, while the program's range and the listed pages
// count from 0. Where pages is null, the length of the list is checked instead of its text.
struct StartCase {
    const char* what;
    bool        dialog;
    bool        cancel;
    DWORD       chosenFlags;
    WORD        chosenFrom, chosenTo, copies;
    int         first, last, current;   // the program's 0-based range and current page
    bool        landscape;
    bool        result;
    const char* pages;
    short       orientation;            // of the device mode the printer context was made with
};

// Collated copies repeat the whole range, others repeat each page. Choosing 2 to 3 lists 1 2, and
// a choice outside the program's range is still taken as it is. The limit is a million entries:
// 62500 pages by 16 copies make exactly that and pass, 65535 by 16 make 1,048,560 and are refused.
// No copies or a backward range give an empty list, yet the start succeeds.
const StartCase startCases[] = {
    {"default printer: the program's range", false, false, 0, 0, 0, 1, 0, 2, 1, false, true, "0 1 2", 1},
    {"default printer in landscape", false, false, 0, 0, 0, 1, 0, 0, 0, true, true, "0", 2},
    {"dialog, collated copies", true, false, PD_COLLATE, 0, 0, 3, 0, 1, 0, false, true, "0 1 0 1 0 1", 1},
    {"dialog, copies not collated", true, false, 0, 0, 0, 3, 0, 1, 0, false, true, "0 0 0 1 1 1", 1},
    {"dialog, a chosen range", true, false, PD_PAGENUMS, 2, 3, 1, 0, 4, 0, false, true, "1 2", 1},
    {"dialog, chosen range collated", true, false, PD_PAGENUMS | PD_COLLATE, 2, 3, 2, 0, 4, 0, true, true,
     "1 2 1 2", 2},
    {"dialog, range beyond the program's", true, false, PD_PAGENUMS, 9, 10, 1, 0, 2, 0, false, true, "8 9", 1},
    {"dialog, a backward range prints nothing", true, false, PD_PAGENUMS, 3, 2, 1, 0, 4, 0, false, true, "", 1},
    {"dialog, zero copies", true, false, 0, 0, 0, 0, 0, 1, 0, false, true, "", 1},
    {"dialog cancelled", true, true, 0, 0, 0, 1, 0, 1, 0, false, false, "", 1},
    {"too many entries", true, false, PD_PAGENUMS, 1, 65535, 16, 0, 1, 0, false, false, "", 1},
    {"a million entries exactly", true, false, PD_PAGENUMS, 1, 62500, 16, 0, 1, 0, false, true, nullptr, 1},
};

TEST_F(PrintJobTest, StartGivesTheDialogTheProgramsPagesAndListsThePagesToPrint)
{
    for (const StartCase& c : startCases) {
        SCOPED_TRACE(c.what);
        // The global pointer still points at this object, so assigning to it resets the fake
        // without installing it again.
        printer = FakePrinter();
        printer.cancel = c.cancel;
        printer.chosenFlags = c.chosenFlags;
        printer.chosenFrom = c.chosenFrom;
        printer.chosenTo = c.chosenTo;
        printer.chosenCopies = c.copies;
        PrintJob job("Report");
        job.SetPageRange(c.first, c.last);
        job.SetCurrentPage(c.current);
        job.landscape = c.landscape;
        EXPECT_EQ(job.Start(c.dialog), c.result);
        if (c.pages)
            EXPECT_EQ(PageText(job.pages), c.pages);
        else
            EXPECT_EQ(job.pages.GetCount(), 1000000);

        // The default printer is asked for first even when a dialog follows; that first call
        // supplies the device mode whose orientation the dialog is then given.
        ASSERT_EQ(printer.dialogCalls.size(), c.dialog ? 2u : 1u);
        const DialogCall& d = printer.dialogCalls[0];
        EXPECT_EQ(d.size, sizeof(PRINTDLGA));
        EXPECT_EQ(d.flags, 0x180404u);
        // Both ends of the range offered are the current page, so the dialog starts out proposing
        // that page alone; the program's full range goes into the limits.
        EXPECT_EQ(d.from, c.current + 1);
        EXPECT_EQ(d.to, c.current + 1);
        EXPECT_EQ(d.minPage, c.first + 1);
        EXPECT_EQ(d.maxPage, c.last + 1);
        EXPECT_EQ(d.copies, 1);
        EXPECT_EQ(d.owner, GetActiveWindow());
        if (c.dialog) {
            EXPECT_EQ(printer.dialogCalls[1].flags, 0x180104u);
            EXPECT_EQ(printer.dialogCalls[1].orientation, c.orientation);
            // When the dialog runs, the context comes from its record, so the job has no need to
            // create one.
            EXPECT_EQ(printer.createdFor, "");
        }
        else {
            EXPECT_EQ(printer.createdFor, "winspool/Fake printer");
            EXPECT_EQ(printer.createdOrientation, c.orientation);
        }
        // A job refused for its size started no document and deleted its context.
        EXPECT_EQ(printer.docName, c.result ? "Report" : "");
        // GetObjectType gives 0 for a handle that is no longer valid. The check applies to the row
        // with too many entries; a cancelled dialog never made a context.
        if (!c.result && printer.lastDC) {
            EXPECT_EQ(GetObjectType(printer.lastDC), 0u);
        }
    }
}

TEST(PrintJobPages, TheProgramsPagesAreStoredOneBased)
{
    PrintJob job;
    EXPECT_EQ(job.firstPage, 1);
    EXPECT_EQ(job.lastPage, 1);
    EXPECT_EQ(job.currentPage, 1);
    EXPECT_FALSE(job.landscape);
    job.SetPageCount(4);
    EXPECT_EQ(job.firstPage, 1);
    EXPECT_EQ(job.lastPage, 4);
    job.SetPageRange(2, 5);
    job.SetCurrentPage(3);
    EXPECT_EQ(job.firstPage, 3);
    EXPECT_EQ(job.lastPage, 6);
    EXPECT_EQ(job.currentPage, 4);
}

TEST_F(PrintJobTest, PageNumbersAreClampedIntoTheDialogsWordFields)
{
    // The job keeps its numbers as plain ints, and the clamp to 1 to 65535 happens when the record
    // is filled. The range 0 to 70000 is kept as 1 to 70001 and reaches the dialog as 1 to 65535,
    // while 65534 becomes 65535 and just fits. In the last row, adding one gives the largest int
    // without overflowing.
    const struct {
        int  first, last, current;
        WORD minPage, maxPage, from;
    } cases[] = {
        {-5, -3, -10, 1, 1, 1},
        {0, 70000, 99999, 1, 65535, 65535},
        {65534, 65534, 65534, 65535, 65535, 65535},
        {-2147483647, 2147483646, 0, 1, 65535, 1},
    };
    for (const auto& c : cases) {
        printer = FakePrinter();
        // Without a default printer the job stops after the first call, whose record already holds
        // all the clamped numbers.
        printer.hasDefault = false;
        PrintJob job;
        job.SetPageRange(c.first, c.last);
        job.SetCurrentPage(c.current);
        EXPECT_EQ(job.firstPage, c.first + 1);
        EXPECT_EQ(job.lastPage, c.last + 1);
        EXPECT_EQ(job.currentPage, c.current + 1);
        EXPECT_FALSE(job.Execute());
        ASSERT_EQ(printer.dialogCalls.size(), 1u);
        EXPECT_EQ(printer.dialogCalls[0].minPage, c.minPage) << c.first;
        EXPECT_EQ(printer.dialogCalls[0].maxPage, c.maxPage) << c.last;
        EXPECT_EQ(printer.dialogCalls[0].from, c.from) << c.current;
    }
}

TEST_F(PrintJobTest, AFailedStartLeavesTheDrawAsItWas)
{
    PrintJob job("Doc");
    job.SetPageCount(2);
    ASSERT_TRUE(job.Execute());
    // The address is kept to prove later that the job still has this very draw, not another one
    // like it.
    Draw* first = &job.GetDraw();
    EXPECT_NE(dynamic_cast<PrintDraw*>(first), nullptr);

    // Each entry makes Start fail at a different point. The lambdas capture nothing, so they
    // convert to plain function pointers.
    const struct {
        const char* what;
        void (*set)(FakePrinter&);
    } failures[] = {
        {"cancelled", [](FakePrinter& p) { p.cancel = true; }},
        {"no default printer", [](FakePrinter& p) { p.hasDefault = false; }},
        {"no context from the dialog", [](FakePrinter& p) { p.dialogGivesDC = false; }},
        {"too many pages", [](FakePrinter& p) {
             p.chosenFlags = PD_PAGENUMS;
             p.chosenFrom = 1;
             // 60000 pages by 60000 copies are 3,600,000,000 entries, more than a 32-bit signed
             // int can hold, so the limit has to catch the number without the product overflowing.
             p.chosenTo = 60000;
             p.chosenCopies = 60000;
         }},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        printer = FakePrinter();
        f.set(printer);
        EXPECT_FALSE(job.Execute());
        EXPECT_EQ(&job.GetDraw(), first);
        // The first document is still open; a count of 0 shows that the failed start did not end
        // it.
        EXPECT_EQ(printer.endDocs, 0);
    }
}

TEST_F(PrintJobTest, WithoutUsableDeviceNamesTheDefaultPrinterGivesNoContext)
{
    // Each function builds one damaged form of the names block, or none at all, and hands over the
    // handle.
    const struct {
        const char* what;
        HGLOBAL (*names)();
    } blocks[] = {
        {"missing", [] { return HGLOBAL(nullptr); }},
        {"discarded", [] {
             // Discarding frees the memory but keeps the handle, so the handle isn't null and yet
             // there is nothing to lock.
             HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 64);
             return GlobalDiscard(h);
         }},
        {"shorter than its header", [] { return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 3); }},
        {"offsets past its end", [] {
             HGLOBAL h = DeviceNamesBlock("a", "b");
             DEVNAMES* n = static_cast<DEVNAMES*>(GlobalLock(h));
             // The driver's offset stays good, so this row fails only if the device's offset is
             // checked as well.
             n->wDeviceOffset = 60000;
             GlobalUnlock(h);
             return h;
         }},
        {"names without an end", [] {
             HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVNAMES) + 4);
             char* p = static_cast<char*>(GlobalLock(h));
             DEVNAMES* n = reinterpret_cast<DEVNAMES*>(p);
             n->wDriverOffset = n->wDeviceOffset = sizeof(DEVNAMES);
             // Fills up to GlobalSize and not just the size asked for, since the block may have
             // been rounded up and a zero byte in the rest would end the names after all.
             memset(p + sizeof(DEVNAMES), 'x', GlobalSize(h) - sizeof(DEVNAMES));
             GlobalUnlock(h);
             return h;
         }},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.what);
        printer = FakePrinter();
        PRINTDLGA record;
        ClearPrintDialogRecord(record);
        record.hDevNames = b.names();
        EXPECT_EQ(CreatePrinterContext(record), nullptr);
        // An empty record means that createDC was never reached: the names were refused before any
        // call was made with them.
        EXPECT_EQ(printer.createdFor, "");
        FreePrintDialogHandles(record);
    }
    printer = FakePrinter();
    printer.withNames = false;
    PrintJob job;
    EXPECT_FALSE(job.Start(false));
    // The same failure seen from the job: with no names there is no context, and drawing goes to a
    // NilDraw.
    EXPECT_NE(dynamic_cast<NilDraw*>(&job.GetDraw()), nullptr);
}

TEST_F(PrintJobTest, ADefaultPrinterWithoutDeviceModeGetsAContextAllTheSame)
{
    printer.withMode = false;
    PrintJob job;
    job.landscape = true;
    // There is no Start before this: asking for the draw is enough to start the job on the default
    // printer, without a dialog.
    EXPECT_NE(dynamic_cast<PrintDraw*>(&job.GetDraw()), nullptr);
    EXPECT_EQ(printer.createdFor, "winspool/Fake printer");
    // Landscape was asked for, but there is no device mode to carry it, so the printer keeps its
    // own orientation.
    EXPECT_EQ(printer.createdOrientation, 0);
}

TEST_F(PrintJobTest, OtherWindowsAreDisabledOnlyWhileTheDialogRuns)
{
    TopWindow w;
    w.SetRect(100, 100, 200, 120);
    w.OpenMain();
    printer.window = &w;
    PrintJob job;
    ASSERT_TRUE(job.Execute());
    ASSERT_EQ(printer.dialogCalls.size(), 2u);
    // Fetching the default settings shows nothing to the user, so the window stays enabled for
    // that call and is disabled for the dialog that follows.
    EXPECT_TRUE(printer.dialogCalls[0].windowEnabled);
    EXPECT_FALSE(printer.dialogCalls[1].windowEnabled);
    EXPECT_TRUE(w.IsEnabled());

    printer = FakePrinter();
    // The reset above cleared the window too, so it has to be given to the fake again.
    printer.window = &w;
    printer.cancel = true;
    EXPECT_FALSE(job.Execute());
    EXPECT_FALSE(printer.dialogCalls[1].windowEnabled);
    // Cancelling must bring the window back just as accepting does, or the program would be left
    // unable to take input.
    EXPECT_TRUE(w.IsEnabled());
    w.Close();
}

TEST_F(PrintJobTest, TheDocumentIsNamedOrTakesTheApplicationTitle)
{
    String saved = Ctrl::AppTitle();
    Ctrl::SetAppTitle("Ledger");
    // The cast gives the null the same type as the two strings; a bare nullptr in the list would
    // keep its type from being deduced.
    for (const char* name : {"Invoice 12", "", static_cast<const char*>(nullptr)}) {
        printer = FakePrinter();
        {
            // The inner block ends the job's life before the checks after it: the document stays
            // open while the job exists, and its destructor ends it, so the count goes from 0 to
            // 1.
            PrintJob job(name);
            ASSERT_TRUE(job.Execute());
            EXPECT_EQ(printer.endDocs, 0);
        }
        // An empty name and a null one are treated alike, and both fall back to the application
        // title.
        EXPECT_EQ(printer.docName, name && *name ? name : "Ledger");
        EXPECT_EQ(printer.endDocs, 1);
    }
    Ctrl::SetAppTitle(saved);
}

TEST_F(PrintJobTest, PrintRichTextPrintsEveryLaidOutPageAndEndsTheJob)
{
    String qtf;
    for (int i = 0; i < 60; i++)
        qtf = qtf + "Line " + String(std::to_string(i).c_str()) + "&";
    RichText text = ParseQtf(qtf.Begin());
    // Three shapes of page to vary the number of pages; the last is wider than high, so it must be
    // printed in landscape.
    const Rect pages[] = {Rect(0, 0, 400, 600), Rect(0, 0, 3000, 5000), Rect(0, 0, 900, 300)};
    for (const Rect& page : pages) {
        printer = FakePrinter();
        // GetHeight gives the place where the text ends, with a page counted from 0, so one more
        // is the number of pages.
        int n = text.GetHeight(page).page + 1;
        EXPECT_TRUE(PrintRichText(text, page, 0, "Text"));
        EXPECT_EQ(printer.startPages, n);
        EXPECT_EQ(printer.endDocs, 1);
        ASSERT_EQ(printer.dialogCalls.size(), 2u);
        EXPECT_EQ(printer.dialogCalls[0].maxPage, n);
        EXPECT_EQ(printer.dialogCalls[1].orientation, page.GetWidth() > page.GetHeight() ? 2 : 1);
    }
    // The count is from the last shape, 300 high, and makes sure that the loop covered text longer
    // than one page.
    EXPECT_GT(printer.startPages, 1);

    printer = FakePrinter();
    printer.cancel = true;
    EXPECT_FALSE(PrintRichText(text, pages[0], 0, "Text"));
    EXPECT_EQ(printer.startPages, 0);
}

}

// Wine has no printer: the default printer is not found, so every way in fails and nothing prints.
TEST(PrintJobWithoutPrinter, EveryWayInFailsAndDrawingGoesNowhere)
{
    // This test doesn't use the fixture, so no fake is installed and the calls reach the real
    // system.
    PrintJob job("Nothing");
    job.SetPageCount(3);
    EXPECT_FALSE(job.Execute());
    EXPECT_FALSE(job.Start(false));
    Draw& w = job.GetDraw();
    EXPECT_NE(dynamic_cast<NilDraw*>(&w), nullptr);
    // Asking again must return the same object, so a reference a program already holds stays good.
    EXPECT_EQ(&job.GetDraw(), &w);
    EXPECT_TRUE(job.pages.IsEmpty());
    EXPECT_FALSE(PrintRichText(ParseQtf("Some text"), Rect(0, 0, 4000, 6000), 0, "Nothing"));
}

// The first report starts peak tracking, so only the second has a peak section; each prompt is
// closed by a real Enter. In a child: the peak record, once made, stays for the process.
TEST_CHILD(MemoryProfilePrompts)
{
    // The child sets up the window layer for itself and takes it down at the end, because it is a
    // process of its own.
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    for (int i = 0; i < 2; i++) {
        std::string shown;
        PromptScript script({"Enter"});
        // The text is taken while the prompt is open, since ShowMemoryProfile comes back with the
        // prompt already closed.
        script.onOpen = [&shown](PromptDlgWnd__& p) {
            for (RichTextView* v : ChildrenOf<RichTextView>(p))
                shown = FromUnicode(v->GetDocument().GetPlainText(false), CHARSET_UTF8).Begin();
        };
        ShowMemoryProfile();
        // Prints one line for each round, with the conditions as 0 or 1, which the parent test
        // compares as a whole. The last field lists what the script missed and is empty when the
        // Enter was used.
        printf("prompt %d: closed %d, report %d, peak %d, missed '%s'\n", i, RunningPrompt() == nullptr,
               shown.find("TOTAL") != std::string::npos,
               shown.find("=== Peak memory profile") != std::string::npos, script.Missed().c_str());
    }
    Ctrl::ExitWin32();
}

TEST(MemoryProfile, ThePeakSectionFollowsTheFirstReport)
{
    // The child's exit code is checked apart from its text, so a crash after the last line is
    // noticed as well.
    ChildResult r = RunChild("MemoryProfilePrompts", 60000);
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(ChildText(r), "prompt 0: closed 1, report 1, peak 0, missed ''\n"
                            "prompt 1: closed 1, report 1, peak 1, missed ''\n");
}
