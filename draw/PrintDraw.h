// PrintDraw: a printer document of pages, drawn in dots of 1/600 inch. The document starts with the
// target; each page is BeginPage ... FinishPage; the destructor ends the document, or aborts it when
// any document or page call failed, after which page calls do nothing.
#pragma once

#include "draw/SystemDraw.h"

namespace Jov {

class PrintDraw : public SystemDraw {
public:
    // Takes the printer context over (it is deleted with the target) and starts the document.
    PrintDraw(HDC hdc, const char* document_name);
    ~PrintDraw() override;

    void BeginPage() override;
    void FinishPage() override;

    // The dots mapping and a clean state for a new page; the page is the device page in dots.
    void ResetPage();
    bool IsAborted() const              { return aborted_; }

private:
    bool aborted_;
};

}
