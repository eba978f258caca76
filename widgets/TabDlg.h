// TabDlg: a dialog around one TabCtrl, with the buttons "OK", "Cancel", "Apply" and "Close" along
// the bottom right, sized to hold its largest page. Only "Close" is there until the first button is
// added by the caller.
#pragma once

#include "widgets/TabCtrl.h"

#include "widgetcore/TopWindow.h"

namespace Jov {

class TabDlg : public TopWindow {
public:
    TabDlg();

    // The page fills the page area; the dialog grows when the page is larger than every page so far.
    TabCtrl::Tab& AddPage(Ctrl& page, const char* text);
    // The first call takes "Close" away.
    void          AddButton(Ctrl& button);
    // The buttons that are children, right to left: Apply, Cancel, Close, OK; then the window size.
    void          Rearrange();

    Size GetPageSize() const                 { return pageSize; }

    TabCtrl tabCtrl;
    Button  okButton;
    Button  cancelButton;
    Button  closeButton;
    Button  applyButton;

private:
    bool firstAdd;
    Size pageSize;
};

}
