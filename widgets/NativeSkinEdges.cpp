// The looks the native skin cuts out of rendered combo boxes and scroll-bar buttons: the edge of edge
// buttons and MultiButtons, their glyph colour as the mono colour of every button record, the combo
// box's side buttons, and the scroll bar's thumbs and arrow buttons.
#include "widgets/NativeSkinParts.h"

#include "widgets/Button.h"
#include "widgets/MultiButton.h"
#include "widgets/ScrollBar.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageColorOps.h"
#include "draw/ImageCompose.h"
#include "draw/ImageGeometry.h"
#include "draw/Look.h"
#include "draw/SkinImages.h"

namespace Jov {

namespace Skin {

namespace {

// An unanswered query is not false.
bool IsFalse(int flag)
{
    return flag == 0;
}

// The combo box of state s with the glyph of its button removed; the edge look of left-edge buttons
// goes to left_edge when the box is drawn without a border.
Image ComboBoxEdge(int s, Color bg, Value& left_edge, int& border)
{
    Image m = ElementImage(COMBOBOX, 1, s, bg, Size(32, 32));
    int w = m.GetWidth();
    int h = m.GetHeight();
    int b = Theme().themeInt(COMBOBOX, 1, s, BORDER_SIZE);
    border = IsNull(b) ? 0 : b;
    if (b == 0) {
        // A box without a border is drawn as its left half mirrored; the crops take the outer row
        // and column off.
        if (w >= 2 && h >= 3) {
            Image half = MirrorLeftHalf(m);
            left_edge = Unglyph(CropIfLarger(half, 1, 1, w - 1, h - 2));
            m = CropIfLarger(half, 0, 1, w - 1, h - 2);
        }
    }
    else if (b == 1 && IsFalse(Theme().themeBool(COMBOBOX, 1, s, FLAG)) &&
             Theme().themeInt(COMBOBOX, 0, 0, BORDER_SIZE) == 1 &&
             IsFalse(Theme().themeBool(COMBOBOX, 0, 0, FLAG)))
        m = CropIfLarger(m, 0, 1, w - 1, h - 2);
    return m;
}

} // namespace

void ApplyThemedEdges(bool aero)
{
    ScrollBarStyle& scroll = ScrollBar::DefaultStyle().Write();
    ButtonStyle& edge = Button::EdgeStyle().Write();
    ButtonStyle& left_edge = Button::LeftEdgeStyle().Write();
    ButtonStyle& scroll_button = Button::ScrollStyle().Write();
    ButtonStyle* buttons[] = {
        &Button::NormalStyle().Write(), &Button::OkStyle().Write(), &edge, &left_edge, &scroll_button,
    };
    MultiButtonStyle* multis[] = { &MultiButton::DefaultStyle().Write(), &MultiButton::FrameStyle().Write() };
    int multi_border = multis[0]->border;

    Image hgrip = NaturalElementImage(SCROLLBAR, 8, 1);
    Image vgrip = NaturalElementImage(SCROLLBAR, 9, 1);
    for (int s = 1; s <= 4; s++) {
        int j = s - 1;
        scroll.hThumb[j] = LookWithImage(Element(SCROLLBAR, 2, s), hgrip, Point(0, 0));
        scroll.vThumb[j] = LookWithImage(Element(SCROLLBAR, 3, s), vgrip, Point(0, 0));

        Color bg = s == 4 ? LookFace() : LookPaper();
        int b;
        Image m = ComboBoxEdge(s, bg, left_edge.look[j], b);
        Color ink;
        double factor;
        m = Unglyph(m, ink, factor);
        // Where the theme's glyph stands out strongly, and under Aero, the classic drop-down arrow.
        if (s == 1 && (factor > 150 || aero))
            CtrlsImg::Set(53, ClassicCtrlsImg::DA());
        edge.look[j] = m;
        if (b != 0)
            left_edge.look[j] = m;
        for (MultiButtonStyle* mb : multis)
            mb->framed[j] = m;
        for (ButtonStyle* bs : buttons)
            bs->monoColor[j] = ink;
        for (MultiButtonStyle* mb : multis)
            mb->mono[j] = ink;

        if (!aero) {
            Image r = Unglyph(ElementImage(COMBOBOX, 1, s, Null, Size(40, 40)));
            Image k = m;
            if (multi_border == 0) {
                Image cut = CropIfLarger(Unglyph(r), 0, 0, 12, 20);
                k = cut.IsEmpty() ? cut : CopyWithHotSpots(cut, r.GetHotSpot(), r.GetSecondSpot());
            }
            for (MultiButtonStyle* mb : multis) {
                mb->right[j] = r;
                mb->left[j] = MirrorHorz(r);
                mb->rightInner[j] = k;
                mb->leftInner[j] = MirrorHorz(k);
            }
        }

        scroll_button.look[j] = CrossFadeVert(Unglyph(ElementImage(SCROLLBAR, 1, s, bg, Size(40, 40))),
                                              Unglyph(ElementImage(SCROLLBAR, 1, s + 4, bg, Size(40, 40))),
                                              14, 26);
    }
}

}

}
