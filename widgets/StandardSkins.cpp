// The standard skin (the widget images recoloured to the look colours) and the classic skin (the
// bevelled images of the classic look, for Windows without a theme).
#include "widgets/Skins.h"

#include "widgets/Button.h"
#include "widgets/MenuBar.h"
#include "widgets/MultiButton.h"
#include "widgets/ScrollBar.h"
#include "widgets/SeparatorCtrl.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlsImg.h"
#include "draw/SkinImages.h"

namespace Jov {

void ApplyStandardSkin()
{
    ApplySystemLook();
    SetLookGuiStyle(2);
    OverrideImagesRecolored(CtrlsImg::GetList(), CtrlsImg::GetList());
}

void ApplyClassicSkin()
{
    ApplySystemLook();
    SetLookGuiStyle(1);
    OverrideImagesRecolored(CtrlsImg::GetList(), ClassicCtrlsImg::GetList());
    // The header faces are four of the classic button images, from the disabled button's on.
    for (int i = 0; i < 4; i++)
        CtrlsImg::Set(81 + i, RecolorToLook(CtrlsImg::Get(23 + i)));

    ButtonStyle& button = Button::NormalStyle().Write();
    for (Color& c : button.monoColor)
        c = LookText();
    button.pressOffset = Point(1, 1);
    button.transparent = false;

    ScrollBarStyle& scroll = ScrollBar::DefaultStyle().Write();
    FillStateLooks(scroll.hPageBefore);
    FillStateLooks(scroll.hPageAfter);
    FillStateLooks(scroll.vPageBefore);
    FillStateLooks(scroll.vPageAfter);
    for (int i = 0; i < 4; i++)
        scroll.hThumb[i] = scroll.vThumb[i] = button.look[i];

    MultiButtonStyle& multi = MultiButton::DefaultStyle().Write();
    multi.border = 2;
    multi.trivialBorder = 2;

    SeparatorCtrlStyle& separator = SeparatorCtrl::DefaultStyle().Write();
    separator.l1 = LookShadow();
    separator.l2 = LookLight();

    MenuBar::DefaultStyle().Write().popup_look = LookFace();

    SetLookLabelBoxText(LookText());
}

}
