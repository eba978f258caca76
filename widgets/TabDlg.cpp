// The tabbed dialog: its buttons bound to the loop's end codes, and its size taken from the largest
// page.
#include "widgets/TabDlg.h"

#include "foundation/NumericHelpers.h"
#include "services/Translate.h"

namespace Jov {

// Builds a dialog around a tab control and sizes it to the largest page. It starts with only the
// Close button; OK, Cancel and Apply are labelled and bound but stay out until AddButton adds
// them. AddPage and AddButton both end in Rearrange when the layout has to change.
TabDlg::TabDlg() : firstAdd(true), pageSize(0, 0)
{
    tabCtrl.StretchHorzZoomed(4, 4).StretchVertZoomed(4, 36);
    okButton.SetLabel(Translate("OK"));
    okButton.MarkOk();
    cancelButton.SetLabel(Translate("Cancel"));
    cancelButton.MarkCancel();
    closeButton.SetLabel(Translate("Close"));
    applyButton.SetLabel(Translate("Apply"));
    BindAccept(okButton, ACTION_OK);
    BindReject(cancelButton, ACTION_CANCEL);
    BindAccept(closeButton, ACTION_CLOSE);
    BindAccept(applyButton, ACTION_APPLY);
    AddChild(&tabCtrl);
    AddChild(&closeButton);
    Rearrange();
}

TabCtrl::Tab& TabDlg::AddPage(Ctrl& page, const char* text)
{
    // Read before FillParent replaces the page's own size. Pages of 300 by 200 and 250 by 260 give
    // 300 by 260.
    Size s = ComponentMax(page.GetRect().GetSize(), pageSize);
    page.FillParent();
    TabCtrl::Tab& t = tabCtrl.AddTab(page, text);
    if (s != pageSize) {
        pageSize = s;
        Rearrange();
    }
    return t;
}

void TabDlg::AddButton(Ctrl& button)
{
    // The first button added replaces the default Close, which can be added back explicitly.
    if (firstAdd) {
        closeButton.Detach();
        firstAdd = false;
    }
    AddChild(&button);
    Rearrange();
}

void TabDlg::Rearrange()
{
    Button* order[] = {&applyButton, &cancelButton, &closeButton, &okButton};
    int x = 4;
    for (Button* b : order) {
        if (b->GetParent() != this)
            continue;
        b->Detach();
        // Placed from the right at 4, 76, 148 and so on. Each goes directly after the tab control,
        // ahead of those placed before it, so the child order runs left to right.
        InsertChildAfter(b, &tabCtrl);
        b->PlaceRightZoomed(x, 64).PlaceBottomZoomed(4, 24);
        x += 72;
    }
    Rect r = GetRect();
    Size sz = tabCtrl.SizeForPane(pageSize) + LayoutZoom(8, 40);
    SetRect(r.left, r.top, sz.cx, sz.cy);
}

}
