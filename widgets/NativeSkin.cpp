// The native skin: every style record takes the running Windows theme's elements, and the widget
// images are replaced by what the theme draws where it draws them; without a theme, the classic skin.
#include "widgets/NativeSkinParts.h"
#include "widgets/Skins.h"

#include "widgets/Button.h"
#include "widgets/EditField.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/MenuBar.h"
#include "widgets/MultiButton.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/ScrollBar.h"
#include "widgets/SpinButtons.h"
#include "widgets/StatusBar.h"
#include "widgets/TabCtrl.h"
#include "widgets/ToolBar.h"
#include "widgets/ToolButton.h"

#include "draw/ColorMix.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/ImageColorOps.h"
#include "draw/ImageCompose.h"
#include "draw/Premultiply.h"
#include "draw/Theme.h"
#include "services/SystemInfo.h"

#include <algorithm>

namespace Jov {

namespace Skin {

Image ElementImage(int widget, int part, int state, Color paper, Size size)
{
    return Theme().elementImage(widget, part, state, paper, size);
}

Image NaturalElementImage(int widget, int part, int state)
{
    return ElementImage(widget, part, state, Null, Size(Null, Null));
}

int BorderSize(int widget, int part, int state)
{
    int b = Theme().themeInt(widget, part, state, BORDER_SIZE);
    // The cap bounds the images EdgeImage asks for: a theme answering 40 gets 16 and thus a side
    // of 160 pixels, and a negative answer becomes 0.
    return IsNull(b) ? 0 : std::min(std::max(b, 0), int(MAX_BORDER));
}

Image CropIfLarger(const Image& img, int x, int y, int cx, int cy)
{
    Size sz = img.GetSize();
    // A crop without area or reaching past the image returns the image uncropped, so callers may
    // pass sizes such as w - 1 without checking them first. An empty image comes back empty.
    if (cx <= 0 || cy <= 0 || x + cx > sz.cx || y + cy > sz.cy)
        return img;
    return Crop(img, x, y, cx, cy);
}

} // namespace Skin

using namespace Skin;

namespace {

// An edge image ten border sizes square with its hot spot at the border (x, y); a border below the
// minimum is raised to it.
Image EdgeImage(int widget, int part, int state, bool square_spot)
{
    int b = BorderSize(widget, part, state);
    // The horizontal spot is at least 2, the vertical one at least 1 unless square_spot makes them
    // equal. A border of 1 gives a 20 x 20 image with its spot at (2, 1), or (2, 2) when square; a
    // border of 3 gives 30 x 30 and (3, 3).
    int x = b > 1 ? b : 2;
    int y = square_spot ? x : (b > 0 ? b : 1);
    Image m = ElementImage(widget, part, state, LookFace(), Size(10 * x, 10 * x));
    return m.IsEmpty() ? m : CopyWithHotSpot(m, x, y);
}

void ApplyEditFieldLooks(bool aero)
{
    EditFieldStyle& s = EditField::DefaultStyle().Write();
    if (aero)
        for (int state = 1; state <= 4; state++)
            s.edge[state - 1] = EdgeImage(EDIT, 6, state, false);
    else
        s.edge[0] = EdgeImage(EDIT, 1, 1, false);
    s.activeEdge = aero;
    SetLookViewEdge(EdgeImage(LISTVIEW, 0, 1, true));
}

// CtrlsImg images of the check boxes, options and size grip, where the theme draws them.
struct ThemedImages {
    // Image number and theme state advance together: the row 4, 4, BUTTON, 2, 5 fills images 4 to
    // 7 from states 5 to 8. The rows starting at 0, 4, 8, 12 and 16 are the groups
    // Option::GetImageGroup returns, so the two must stay in step.
    int index;
    int count;
    int widget;
    int part;
    int state;
};

const ThemedImages themedImages[] = {
    { 46, 1, STATUS, 3, 0 },
    {  0, 4, BUTTON, 2, 1 },
    {  4, 4, BUTTON, 2, 5 },
    {  8, 4, BUTTON, 3, 1 },
    { 12, 4, BUTTON, 3, 5 },
    { 16, 4, BUTTON, 3, 9 },
};

void ReplaceImagesFromTheme()
{
    for (const ThemedImages& t : themedImages)
        for (int i = 0; i < t.count; i++) {
            Image img = NaturalElementImage(t.widget, t.part, t.state + i);
            // An element the theme does not draw leaves the image that CtrlsImg::Reset put back.
            if (!img.IsEmpty())
                CtrlsImg::Set(t.index + i, img);
        }
}

void ApplyButtonLooks()
{
    ButtonStyle& normal = Button::NormalStyle().Write();
    SetThemeLooks(normal.look, 4, BUTTON, 1, 1);
    int n = 0;
    for (int state = 1; state <= 4; state++) {
        Color c = Theme().themeColor(BUTTON, 1, state, TEXT_COLOR);
        if (!IsNull(c))
            normal.textColor[n++] = c;
    }
    ButtonStyle& ok = Button::OkStyle().Write();
    // All four looks are filled first; the assignment after it then replaces only look 0, so the
    // order matters.
    SetThemeLooks(ok.look, 4, BUTTON, 1, 1);
    // The default push button's own element.
    ok.look[0] = Element(BUTTON, 1, 5);
}

void ApplyBarLooks()
{
    ToolBarStyle& bar = ToolBar::DefaultStyle().Write();
    SetThemeLooks(bar.button.look, 6, TOOLBAR, 1, 1);
    bar.area_look = Element(REBAR, 0, 1);
    bar.row_separator.l2 = LookLight();
    // Tool buttons outside a bar take the same elements as the bar's own button style, so both
    // look alike.
    SetThemeLooks(ToolButton::DefaultStyle().Write().look, 6, TOOLBAR, 1, 1);
    StatusBar::DefaultStyle().Write().look = Element(STATUS, 0, 1);
}

void ApplyScrollBarLooks()
{
    ScrollBarStyle& s = ScrollBar::DefaultStyle().Write();
    // Only the page areas and arrows are set here; ApplyThemedEdges fills the thumbs, which need a
    // grip image on top.
    SetThemeLooks(s.hPageBefore, 4, SCROLLBAR, 4, 1);
    SetThemeLooks(s.hPageAfter, 4, SCROLLBAR, 5, 1);
    SetThemeLooks(s.vPageBefore, 4, SCROLLBAR, 6, 1);
    SetThemeLooks(s.vPageAfter, 4, SCROLLBAR, 7, 1);
    // The four arrows share part 1 and differ by blocks of four states: up 1 to 4, down 5 to 8,
    // left 9 to 12, right 13 to 16.
    SetThemeLooks(s.up.look, 4, SCROLLBAR, 1, 1);
    SetThemeLooks(s.down.look, 4, SCROLLBAR, 1, 5);
    SetThemeLooks(s.left.look, 4, SCROLLBAR, 1, 9);
    SetThemeLooks(s.right.look, 4, SCROLLBAR, 1, 13);
}

void ApplyTabLooks()
{
    TabCtrlStyle& s = TabCtrl::DefaultStyle().Write();
    SetThemeLooks(s.tabFaces, 4, TAB, 1, 1);
    SetThemeLooks(s.firstFaces, 4, TAB, 2, 1);
    SetThemeLooks(s.lastFaces, 4, TAB, 1, 1);
    SetThemeLooks(s.singleFaces, 4, TAB, 4, 1);
    s.body = Element(TAB, 9, 1);
}

void ApplySpinLooks()
{
    SpinButtonsStyle& s = SpinButtons::DefaultStyle().Write();
    SetThemeLooks(s.inc.look, 4, SPIN, 1, 1);
    SetThemeLooks(s.dec.look, 4, SPIN, 2, 1);
    s.width = LookEdgeButtonWidth();
}

// How far header cells overlap: where, near either end of a face's middle row, the face's border is
// darkest (closest to the text colour). Cells overlap by the columns left of a border at the left, or
// move apart by those right of it at the right.
int HeaderOverlap()
{
    Image img = Unpremultiplied(ElementImage(HEADER, 1, 1, LookPaper(), Size(20, 10)));
    // The code below reads row 4 and columns up to 19, so a missing or smaller image has to end
    // here, with no overlap.
    if (img.GetWidth() < 20 || img.GetHeight() < 5)
        return 0;
    const Pixel* row = img[4];
    Color text = LookText();
    auto d = [&](int x) { return ColorChannelDistance(Color(row[x]), text); };
    // The search starts from the last column and needs a strictly smaller distance, so a row of
    // one colour gives 0. A border darkest at column 0 gives 1, at column 2 gives 3, and at column
    // 17, where i is 2, gives -2.
    int best = d(19);
    int overlap = 0;
    for (int i = 0; i < 4; i++) {
        if (d(i) < best) {
            overlap = 1 + i;
            best = d(i);
        }
        if (d(19 - i) < best) {
            overlap = -i;
            best = d(19 - i);
        }
    }
    return overlap;
}

void ApplyHeaderLooks()
{
    HeaderCtrlStyle& s = HeaderCtrl::DefaultStyle().Write();
    SetThemeLooks(s.faces, 4, HEADER, 1, 1);
    s.overlap = HeaderOverlap();
}

void ApplyProgressLooks()
{
    ProgressIndicatorStyle& s = ProgressIndicator::DefaultStyle().Write();
    // The faces are clipped: the theme paints them a pixel larger.
    s.horzFace = Element(PROGRESS, 1, 0, 1);
    s.vertFace = Element(PROGRESS, 2, 0, 1);
    s.horzChunk = Element(PROGRESS, 3, 1);
    s.vertChunk = Element(PROGRESS, 4, 1);
}

void ApplyMenuLooks(bool aero)
{
    MenuBarStyle& s = MenuBar::DefaultStyle().Write();
    s.area_look = Element(REBAR, 0, 1);
    // Without Aero only the bar's background comes from the theme; the other menu settings stay as
    // they were.
    if (!aero)
        return;
    Color ink = Theme().themeColor(MENU, 8, 2, TEXT_COLOR);
    if (!IsNull(ink)) {
        s.hot_item_ink = ink;
        for (Color& c : s.strip_item_ink)
            c = ink;
    }
    s.hot_item_look = Element(MENU, 14, 2);
    // Entry 0 is not touched; entries 1 and 2 take theme states 2 and 3.
    s.strip_item_look[1] = Element(MENU, 8, 2);
    s.strip_item_look[2] = Element(MENU, 8, 3);
    s.popup_gutter_look = Element(MENU, 13, 1);
    s.gutter_width = 32;
    s.text_gap = 6;
    s.separator_margin_left = 32;
    s.separator.l1 = BlendColors(LookMenu(), LookShadow(), 128);
    s.separator.l2 = LookLight();
}

void ApplyMultiButtonLooks(bool aero)
{
    MultiButtonStyle& s = MultiButton::DefaultStyle().Write();
    if (aero) {
        // A null edge makes MultiButton::Paint take its branch without an own edge, where each
        // part is cut from whole[], so the border goes to 0 as well.
        s.edge[0] = Value();
        SetThemeLooks(s.whole, 4, COMBOBOX, 5, 1);
        s.border = s.trivialBorder = 0;
        s.firstSeparator = Theme().themeColor(COMBOBOX, 5, 1, LINE_COLOR);
        s.secondSeparator = Value();
        s.separatorInset = 2;
    }
    else {
        SetThemeLooks(s.trivial, 4, COMBOBOX, 1, 1);
        s.edge[0] = Element(COMBOBOX, 0, 0);
        // ApplyThemedEdges reads this border later: when it is 0, it cuts the inner buttons' looks
        // out of a smaller piece of the combo box.
        s.border = s.trivialBorder = BorderSize(COMBOBOX, 1, 1);
    }
    s.useTrivialLook = true;
    if (!aero)
        return;
    MultiButtonStyle& f = MultiButton::FrameStyle().Write();
    for (int state = 1; state <= 4; state++) {
        int j = state - 1;
        f.left[j] = Unglyph(ElementImage(COMBOBOX, 7, state, Null, Size(40, 40)));
        f.right[j] = Unglyph(ElementImage(COMBOBOX, 6, state, Null, Size(40, 40)));
        // Inner buttons look the same at both sides, a fade between the right and left faces, so
        // those two must be assigned first.
        f.leftInner[j] = f.rightInner[j] = CrossFadeHorz(f.right[j], f.left[j], 6, 14);
        f.whole[j] = Element(COMBOBOX, 4, state);
    }
    // With this set, the edge look follows the value area's state instead of staying at look 0.
    f.activeEdge = true;
    f.firstSeparator = Value();
}

void ApplySliderThumbs()
{
    struct Thumb {
        const char* name;
        int         part;
        int         state;
        Size        size;
    };
    static const Thumb thumbs[] = {
        { "hthumb", 3, 1, Size(10, 20) },
        { "hthumb1", 3, 3, Size(10, 20) },
        { "vthumb", 6, 1, Size(20, 10) },
        { "vthumb1", 6, 3, Size(20, 10) },
    };
    for (const Thumb& t : thumbs) {
        // The names without a digit take theme state 1, those ending in 1 take state 3. An empty
        // answer keeps the present image.
        Image img = ElementImage(TRACKBAR, t.part, t.state, Null, t.size);
        if (!img.IsEmpty())
            CtrlImg::Set(t.name, img);
    }
}

void SetColorIfAnswered(void (*set)(Color), Color c)
{
    // An unanswered query arrives as Null and must not overwrite the colour already in place.
    if (!IsNull(c))
        set(c);
}

} // namespace

void ApplyNativeSkin()
{
    // The system look comes first because later steps read its colours: EdgeImage renders on
    // LookFace, and HeaderOverlap compares with LookText.
    ApplySystemLook();
    // The button class stands for the whole theme: if it is not available, the classic skin is
    // applied and no theme element is used.
    if (!Theme().classAvailable(BUTTON)) {
        ApplyClassicSkin();
        return;
    }
    SetLookGuiStyle(2);
    // This has to precede ReplaceImagesFromTheme and ApplyThemedEdges, both of which set single
    // images that a later reset would discard.
    CtrlsImg::Reset();
    SetLookMinHeightExtra(1);
    // A forced Aero skips both the Windows version and the theme name check.
    bool aero = IsSkinAeroForced() || (IsWindowsVistaOrLater() && Theme().themeName() == "Aero");

    ApplyEditFieldLooks(aero);
    ReplaceImagesFromTheme();
    ApplyButtonLooks();
    ApplyBarLooks();
    ApplyScrollBarLooks();
    ApplyTabLooks();
    ApplySpinLooks();
    ApplyHeaderLooks();
    ApplyProgressLooks();
    ApplyMenuLooks(aero);
    ApplyMultiButtonLooks(aero);
    ApplySliderThumbs();
    // This runs after ApplyMultiButtonLooks, whose border it reads, and without Aero it sets the
    // side looks of both MultiButton records.
    ApplyThemedEdges(aero);

    SetColorIfAnswered(SetLookLabelBoxText, Theme().themeColor(BUTTON, 4, 1, TEXT_COLOR));
    SetColorIfAnswered(SetLookLabelBoxLine, Theme().themeColor(BUTTON, 4, 1, LINE_COLOR));
    RegisterLookFunction(ThemeLookFunction);
}

}
