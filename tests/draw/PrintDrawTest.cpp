// The printer target through the test seam: a memory context with a DIB section stands for the
// printer, the device's page and resolution are imposed, and the document calls are recorded. Dots
// of 1/600 inch map onto the device's pixels, native units switch to them and back, large images go
// out in bands, and a failing document or page call aborts the document.
#include "GdiTestSupport.h"

#include "draw/PrintDraw.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

std::string docLog;
int startDocResult, startPageResult, endPageResult;
std::string docName;
UINT docInfoSize;

void Log(const char* what)
{
    docLog += (docLog.empty() ? "" : "; ") + std::string(what);
}

int WINAPI FakeStartDoc(HDC, const DOCINFOA* info)
{
    Log("StartDoc");
    docName = info->lpszDocName;
    docInfoSize = info->cbSize;
    return startDocResult;
}
int WINAPI FakeStartPage(HDC)  { Log("StartPage"); return startPageResult; }
int WINAPI FakeEndPage(HDC)    { Log("EndPage"); return endPageResult; }
int WINAPI FakeEndDoc(HDC)     { Log("EndDoc"); return 1; }
int WINAPI FakeAbortDoc(HDC)   { Log("AbortDoc"); return 1; }

// A printer of the resolution whose page is the DIB's size in pixels; the document calls recorded.
class FakePrinter {
public:
    FakePrinter(int dpi, int cx, int cy)
        : dib(cx, cy), caps_(Size(cx, cy), Size(dpi, dpi), 0)
    {
        dib.Fill(White());
        gdi_->startDoc = FakeStartDoc;
        gdi_->startPage = FakeStartPage;
        gdi_->endPage = FakeEndPage;
        gdi_->endDoc = FakeEndDoc;
        gdi_->abortDoc = FakeAbortDoc;
        docLog.clear();
        startDocResult = startPageResult = endPageResult = 1;
    }
    HDC Take() { HDC dc = dib.dc; dib.ContextTaken(); return dc; }

    DibContext dib;

private:
    ScopedDeviceCaps caps_;
    ScopedGdiCalls   gdi_;
};

const int PAGE_FLAGS = TargetDots | TargetPrinter | TargetBandedData;

}

TEST(PrintDraw, APageOf300DpiIsMeasuredInDotsAndDrawnInPixels)
{
    FakePrinter printer(300, 400, 400);
    PrintDraw w(printer.Take(), "doc");
    EXPECT_EQ(w.GetPageExtent(), Size(800, 800));
    EXPECT_EQ(w.GetTargetFlags(), PAGE_FLAGS);
    EXPECT_EQ(w.GetNativeResolution(), Size(300, 300));
    EXPECT_EQ(w.GetVisibleRect(), Rect(0, 0, 800, 800));
    w.BeginPage();
    w.FillRect(0, 0, 600, 600, Red());
    w.MoveOrigin(700, 100);
    w.FillRect(0, 0, 20, 20, Blue());
    EXPECT_EQ(printer.dib.At(299, 299), Opaque(Red()));
    EXPECT_EQ(printer.dib.At(300, 300), Opaque(White()));
    EXPECT_EQ(printer.dib.At(350, 50), Opaque(Blue()));
    EXPECT_EQ(printer.dib.At(359, 59), Opaque(Blue()));
    EXPECT_EQ(printer.dib.At(360, 60), Opaque(White()));
    w.FinishPage();
}

TEST(PrintDraw, NativeUnitsAre300DpiPixelsUntilTheyEnd)
{
    FakePrinter printer(300, 2400, 3300);
    PrintDraw w(printer.Take(), "doc");
    EXPECT_EQ(w.GetPageExtent(), Size(4800, 6600));
    w.MoveOrigin(600, 200);
    w.BeginNativeUnits();
    EXPECT_EQ(w.GetPageExtent(), Size(2400, 3300));
    EXPECT_EQ(w.GetTargetFlags(), PAGE_FLAGS | TargetNativeUnits);
    EXPECT_EQ(w.GetOffset(), Point(300, 100));
    // A second begin while native units are in force does nothing; one end ends them.
    w.BeginNativeUnits();
    w.FillRect(0, 0, 10, 10, Green());
    EXPECT_EQ(printer.dib.At(300, 100), Opaque(Green()));
    EXPECT_EQ(printer.dib.At(309, 109), Opaque(Green()));
    EXPECT_EQ(printer.dib.At(310, 110), Opaque(White()));
    w.EndNativeUnits();
    EXPECT_EQ(w.GetPageExtent(), Size(4800, 6600));
    EXPECT_EQ(w.GetTargetFlags(), PAGE_FLAGS);
    EXPECT_EQ(w.GetOffset(), Point(600, 200));
    w.FillRect(40, 0, 20, 20, Blue());
    EXPECT_EQ(printer.dib.At(320, 100), Opaque(Blue()));
    EXPECT_EQ(printer.dib.At(329, 109), Opaque(Blue()));
}

// A 600-dpi printer is in native units already: Begin counts nothing, and End must not count below 0.
TEST(PrintDraw, On600DpiNativeUnitsChangeNothingAndTheirEndKeepsTheLevel)
{
    FakePrinter printer(600, 100, 100);
    PrintDraw w(printer.Take(), "doc");
    EXPECT_EQ(w.GetPageExtent(), Size(100, 100));
    w.BeginNativeUnits();
    EXPECT_EQ(w.GetTargetFlags(), PAGE_FLAGS);
    w.EndNativeUnits();
    w.EndNativeUnits();
    EXPECT_EQ(w.GetTargetFlags(), PAGE_FLAGS);
    EXPECT_FALSE(w.HasNativeUnits());
    w.FillRect(10, 10, 5, 5, Red());
    EXPECT_EQ(printer.dib.At(10, 10), Opaque(Red()));
    EXPECT_EQ(printer.dib.At(15, 15), Opaque(White()));
}

TEST(PrintDraw, ImagesAreRescaledToDevicePixels)
{
    FakePrinter printer(300, 200, 200);
    PixelBuffer b(2, 2);
    b[0][0] = Opaque(Red());
    b[0][1] = Opaque(Green());
    b[1][0] = Opaque(Blue());
    b[1][1] = Opaque(Black());
    Image img(b);
    PrintDraw w(printer.Take(), "doc");
    w.PutImage(0, 0, 200, 200, img);
    EXPECT_EQ(printer.dib.At(2, 2), Opaque(Red()));
    EXPECT_EQ(printer.dib.At(97, 2), Opaque(Green()));
    EXPECT_EQ(printer.dib.At(2, 97), Opaque(Blue()));
    EXPECT_EQ(printer.dib.At(97, 97), Opaque(Black()));
    EXPECT_EQ(printer.dib.At(101, 101), Opaque(White()));
}

// 2200 device pixels wide: rescaled in bands of 16 rows and sent in strips of at most 2000 columns.
TEST(PrintDraw, ImagesWiderThan2000PixelsGoOutInBands)
{
    FakePrinter printer(300, 2300, 60);
    PixelBuffer b(2, 1);
    b[0][0] = Opaque(Red());
    b[0][1] = Opaque(Blue());
    PrintDraw w(printer.Take(), "doc");
    w.PutImage(0, 0, 4400, 100, Image(b));
    const int columns[] = { 0, 500, 1999, 2000, 2199 };
    const int rows[] = { 0, 15, 16, 49 };
    for (int x : columns)
        for (int y : rows)
            EXPECT_EQ(printer.dib.At(x, y), Opaque(x < 1100 ? Red() : Blue())) << x << ", " << y;
    EXPECT_EQ(printer.dib.At(2200, 10), Opaque(White()));
    EXPECT_EQ(printer.dib.At(10, 50), Opaque(White()));
}

namespace {

struct DocumentCase {
    const char* name;
    int         startDoc, startPage, endPage;
    const char* log;     // two pages begun and finished, then the target destroyed
};

const DocumentCase documentCases[] = {
    { "a document of two pages", 1, 1, 1, "StartDoc; StartPage; EndPage; StartPage; EndPage; EndDoc" },
    { "StartDoc fails", 0, 1, 1, "StartDoc; AbortDoc" },
    { "StartDoc errs", -1, 1, 1, "StartDoc; AbortDoc" },
    { "StartPage fails", 1, 0, 1, "StartDoc; StartPage; AbortDoc" },
    { "EndPage fails", 1, 1, 0, "StartDoc; StartPage; EndPage; AbortDoc" },
};

}

TEST(PrintDraw, AFailingDocumentOrPageCallAbortsTheDocument)
{
    for (const DocumentCase& c : documentCases) {
        FakePrinter printer(300, 10, 10);
        startDocResult = c.startDoc;
        startPageResult = c.startPage;
        endPageResult = c.endPage;
        {
            PrintDraw w(printer.Take(), "doc");
            for (int page = 0; page < 2; page++) {
                w.BeginPage();
                w.FillRect(0, 0, 5, 5, Red());
                w.FinishPage();
            }
            EXPECT_EQ(w.IsAborted(), c.startDoc <= 0 || c.startPage <= 0 || c.endPage <= 0) << c.name;
        }
        EXPECT_EQ(docLog, c.log) << c.name;
    }
}

TEST(PrintDraw, TheDocumentIsNamedInTheSystemCodePage)
{
    FakePrinter printer(300, 10, 10);
    {
        PrintDraw w(printer.Take(), "R\xC3\xA9sum\xC3\xA9");
    }
    EXPECT_EQ(docName, "R\xE9sum\xE9");
    EXPECT_EQ(docInfoSize, sizeof(DOCINFOA));
}

TEST(PrintDraw, APageStartsWithNoStateLeft)
{
    FakePrinter printer(300, 100, 100);
    PrintDraw w(printer.Take(), "doc");
    w.BeginPage();
    w.ClipTo(0, 0, 10, 10);
    w.MoveOrigin(50, 50);
    w.FinishPage();
    EXPECT_EQ(w.GetStateDepth(), 0);
    w.BeginPage();
    EXPECT_EQ(w.GetOffset(), Point(0, 0));
    w.FillRect(100, 100, 20, 20, Red());
    EXPECT_EQ(printer.dib.At(55, 55), Opaque(Red()));
    w.FinishPage();
}
