// The tab control's default record: the widget image list's tab faces and the standard font.
#include "widgets/TabCtrl.h"

#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"

namespace Jov {

// Fills the record a tab control paints from, taking faces from the image list and the font and
// text colour from the look. DefaultStyle hands out the shared record.
void TabCtrlStyle::Init()
{
    typedef Image (*ImageGetter)();
    // Rows are middle, first, last and single tab; columns follow the state numbers of PaintTabs.
    // Getters are stored, not images, so a later Init fetches the current ones.
    static const ImageGetter faces[4][4] = {
        {CtrlsImg::TAB, CtrlsImg::TABh, CtrlsImg::TABs, CtrlsImg::TABd},
        {CtrlsImg::FTAB, CtrlsImg::FTABh, CtrlsImg::FTABs, CtrlsImg::FTABd},
        {CtrlsImg::LTAB, CtrlsImg::LTABh, CtrlsImg::LTABs, CtrlsImg::LTABd},
        {CtrlsImg::BTAB, CtrlsImg::BTABh, CtrlsImg::BTABs, CtrlsImg::BTABd},
    };
    font = DefaultFont();
    tabHeight = font.CellHeight() + 8;
    margin = 2;
    extendLeft = 0;
    selExtension = Rect(2, 2, 2, 2);
    paneEdge = Rect(6, 6, 6, 6);
    for (int i = 0; i < 4; i++) {
        tabFaces[i] = faces[0][i]();
        firstFaces[i] = faces[1][i]();
        lastFaces[i] = faces[2][i]();
        singleFaces[i] = faces[3][i]();
        textColor[i] = LookText();
    }
    body = CtrlsImg::TABB();
}

const TabCtrlStyle& TabCtrl::DefaultStyle()
{
    // Static because controls keep a pointer to the record.
    static TabCtrlStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

}
