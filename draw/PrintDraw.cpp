// The printer target: a document of pages on a printer context, drawn in dots of 1/600 inch.
#include "PrintDraw.h"

#include "GdiInternal.h"

#include "foundation/CodePage.h"

namespace Jov {

PrintDraw::PrintDraw(HDC hdc, const char* document_name) : SystemDraw(hdc), aborted_(false)
{
    String name = ToSystemCodePage(String(document_name));
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = name;
    if (GetGdiCalls().startDoc(hdc_, &info) > 0)
        ResetPage();
    else
        aborted_ = true;
}

// Our pen and brush are released before the context goes, so that no object outlives it.
PrintDraw::~PrintDraw()
{
    ReleaseStates();
    if (aborted_)
        GetGdiCalls().abortDoc(hdc_);
    else
        GetGdiCalls().endDoc(hdc_);
    DeleteDC(hdc_);
    hdc_ = nullptr;
}

void PrintDraw::ResetPage()
{
    InitDevice();
    base_flags_ = TargetDots | TargetPrinter;
    SetDotsMapping();
    native_level_ = 0;
    origin_ = Point64(0, 0);
    aborted_ = false;
    page_ = Size(native_dpi_.cx ? native_page_.cx * 600 / native_dpi_.cx : 0,
                 native_dpi_.cy ? native_page_.cy * 600 / native_dpi_.cy : 0);
    SetVisibleRect(Rect(Point(0, 0), page_));
}

void PrintDraw::BeginPage()
{
    if (aborted_)
        return;
    ReleaseStates();
    if (GetGdiCalls().startPage(hdc_) > 0)
        ResetPage();
    else
        aborted_ = true;
}

void PrintDraw::FinishPage()
{
    if (aborted_)
        return;
    ReleaseStates();
    if (GetGdiCalls().endPage(hdc_) <= 0)
        aborted_ = true;
}

}
