// The default header record: the header button images of the widget image list until a skin
// writes themed faces, and the press shift of the buttons beside it.
#include "widgets/Button.h"
#include "widgets/HeaderCtrl.h"

#include "draw/CtrlsImg.h"

namespace Jov {

void HeaderCtrlStyle::Init()
{
    faces[0] = CtrlsImg::HTB();
    faces[1] = CtrlsImg::HTBh();
    faces[2] = CtrlsImg::HTBp();
    faces[3] = CtrlsImg::HTBd();
    overlap = 0;
    pressShift = Button::NormalStyle().pressOffset != Point(0, 0);
}

const HeaderCtrlStyle& HeaderCtrl::DefaultStyle()
{
    static HeaderCtrlStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

}
