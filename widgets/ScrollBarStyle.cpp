// The default scroll-bar record: images of the widget image list until a skin replaces them. The
// arrow styles are copies of the normal button record whose looks carry the arrow image, inked in
// the copied record's mono colour of each state.
#include "widgets/Button.h"
#include "widgets/ScrollBar.h"

#include "draw/CtrlsImg.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

namespace {

typedef Image (*ImageGetter)();

// The getters must be given in the order normal, hot, pressed, disabled, since their position
// becomes the look's index. They are called on each run, so running Init again takes whatever
// images the list returns then.
void SetLooks(Value (&looks)[4], ImageGetter n, ImageGetter h, ImageGetter p, ImageGetter d)
{
    const ImageGetter getters[4] = { n, h, p, d };
    for (int i = 0; i < 4; i++)
        looks[i] = getters[i]();
}

void SetThumbLooks(Value (&looks)[4], ImageGetter n, ImageGetter h, ImageGetter p, ImageGetter d,
                   const Image& grip)
{
    const ImageGetter getters[4] = { n, h, p, d };
    for (int i = 0; i < 4; i++)
        looks[i] = LookWithImage(getters[i](), grip, Point(0, 0));
}

// Starts from the whole normal button record and replaces only the four looks, so the other
// settings of an arrow button are those of a normal button.
ButtonStyle ArrowStyle(const Image& arrow)
{
    static const ImageGetter faces[4] = { CtrlsImg::SB, CtrlsImg::SBh, CtrlsImg::SBp, CtrlsImg::SBd };
    ButtonStyle s;
    // The copy has to come first: the loop reads its ink from s.monoColor, and a later copy would
    // overwrite the looks set there.
    CopyLookStyle(s, Button::NormalStyle());
    for (int i = 0; i < 4; i++)
        s.look[i] = LookWithImage(faces[i](), arrow, s.monoColor[i], Point(0, 0));
    return s;
}

}

// Also sets the fields that have initialisers in the struct, so a second run puts them back after
// a skin has changed them.
void ScrollBarStyle::Init()
{
    barSize = LookEdgeButtonWidth();
    arrowSize = LookScrollArrowLength();
    thumbMin = 16;
    thumbOverlap = 0;
    looksAcross = false;
    SetLooks(vPageBefore, CtrlsImg::SBVU, CtrlsImg::SBVUh, CtrlsImg::SBVUp, CtrlsImg::SBVUd);
    // The grip is passed without an ink, unlike the arrows, so one image serves all four thumb
    // states.
    SetThumbLooks(vThumb, CtrlsImg::SBVT, CtrlsImg::SBVTh, CtrlsImg::SBVTp, CtrlsImg::SBVTd,
                  CtrlsImg::SBVI());
    SetLooks(vPageAfter, CtrlsImg::SBVL, CtrlsImg::SBVLh, CtrlsImg::SBVLp, CtrlsImg::SBVLd);
    SetLooks(hPageBefore, CtrlsImg::SBHU, CtrlsImg::SBHUh, CtrlsImg::SBHUp, CtrlsImg::SBHUd);
    SetThumbLooks(hThumb, CtrlsImg::SBHT, CtrlsImg::SBHTh, CtrlsImg::SBHTp, CtrlsImg::SBHTd,
                  CtrlsImg::SBHI());
    SetLooks(hPageAfter, CtrlsImg::SBHL, CtrlsImg::SBHLh, CtrlsImg::SBHLp, CtrlsImg::SBHLd);
    // The second arrow of each direction gets the same style as the first although its flag below
    // is false; a skin that sets the flag finds the style already filled.
    up = up2 = ArrowStyle(CtrlsImg::UA());
    down = down2 = ArrowStyle(CtrlsImg::DA());
    left = left2 = ArrowStyle(CtrlsImg::LA());
    right = right2 = ArrowStyle(CtrlsImg::RA());
    up2Shown = down2Shown = left2Shown = right2Shown = false;
}

const ScrollBarStyle& ScrollBar::DefaultStyle()
{
    // The lambda captures nothing and reaches these same two statics by calling the function
    // again.
    static ScrollBarStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

int ScrollBarThickness()
{
    // Read from the record on each call, so a layout that follows a skin change uses the new size.
    return ScrollBar::DefaultStyle().barSize;
}

}
