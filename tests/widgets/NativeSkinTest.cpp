// The native skin on Wine's own theme: the style records hold the theme's elements, the widget images
// are replaced only where the theme draws, and without uxtheme the classic skin runs instead.
#include "SkinSupport.h"

#include "widgets/Button.h"
#include "widgets/EditField.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/MenuBar.h"
#include "widgets/MultiButton.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/ScrollBar.h"
#include "widgets/SeparatorCtrl.h"
#include "widgets/SpinButtons.h"
#include "widgets/StatusBar.h"
#include "widgets/TabCtrl.h"
#include "widgets/ToolBar.h"
#include "widgets/ToolButton.h"

#include "draw/ClassicCtrlsImg.h"
#include "draw/ColorMix.h"
#include "draw/CtrlImg.h"
#include "draw/CtrlsImg.h"
#include "draw/Premultiply.h"
#include "draw/SkinImages.h"
#include "draw/Theme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

using namespace Jov;
using namespace JovTest;

namespace {

// The position of each name is its value, from BUTTON at 0 to TRACKBAR at 14. These numbers go to
// the theme calls and are compared with the widget field of the stored elements, so a name
// inserted in the middle shifts all the later ones.
enum { BUTTON, SPIN, COMBOBOX, SCROLLBAR, WINDOW, EDIT, LISTVIEW, STATUS, HEADER, PROGRESS, TAB, TOOLBAR,
       MENU, REBAR, TRACKBAR };

// An element look of these numbers and flags (raw Values compare by identity, not content).
struct X {
    // The clip flag comes last and defaults to 0, so only the clipped progress faces have to spell
    // it out.
    int widget, part, state, clip;
    X(int widget, int part, int state, int clip = 0) : widget(widget), part(part), state(state), clip(clip) {}
};

// The type check must come before the cast, since a Value may hold an image, a colour or nothing,
// and the cast itself tests nothing. An element with content margins never matches, because X has
// no field to expect them with.
bool operator==(const Value& v, const X& x)
{
    if (!IsValueOfType<XpElement>(v))
        return false;
    const XpElement& e = static_cast<const RawValueRep<XpElement>*>(v.GetRep())->Get();
    return e.widget == x.widget && e.part == x.part && e.state == x.state && e.clip == x.clip &&
           e.contentMargins == 0;
}

std::ostream& operator<<(std::ostream& s, const X& x)
{
    return s << "element " << x.widget << "/" << x.part << "/" << x.state << "/" << x.clip;
}

// The looks of one array: first + i of the class and part for i < count.
struct Looks {
    // The label is printed with the index of a failing look, so one row of a table can be told
    // from the next.
    const char*  what;
    const Value* looks;
    int          count;
    int          widget;
    int          part;
    // The state expected at index 0. The down arrow row has 5 here and a count of 4, so its looks
    // must hold states 5, 6, 7 and 8 in that order.
    int          state0;
};

void ExpectLooks(const Looks& l)
{
    for (int i = 0; i < l.count; i++)
        EXPECT_TRUE(l.looks[i] == X(l.widget, l.part, l.state0 + i)) << l.what << " " << i;
}

// The record a look holds, which must be of type T.
template <class T>
const T& Raw(const Value& v)
{
    EXPECT_TRUE(IsValueOfType<T>(v));
    // The reference points into the record held by the Value, so the Value must stay alive and
    // unchanged while the result is in use.
    return static_cast<const RawValueRep<T>*>(v.GetRep())->Get();
}

Image Natural(int widget, int part, int state)
{
    // A Null size asks for no particular size, so the image comes back as the theme draws it by
    // itself.
    Size sz(Null, Null);
    return RenderThemeElement(widget, part, state, Null, sz);
}

}

// What the classic skin leaves, however it came to run.
static void ExpectClassicSkin()
{
    // The classic skin reports style 1, where the native skin on a running theme reports 2.
    EXPECT_EQ(LookGuiStyle(), 1);
    ImageList& classic = ClassicCtrlsImg::GetList();
    // The two lists are matched by name, not by index. An image with no classic counterpart is
    // passed over, and the others must equal the classic image recoloured to the current look.
    for (int i = 0; i < CtrlsImg::GetCount(); i++) {
        String name = CtrlsImg::GetList().GetName(i);
        int c = classic.Find(name);
        if (c >= 0) {
            EXPECT_EQ(CtrlsImg::Get(i), RecolorToLook(classic.Get(c))) << name.Begin();
        }
    }
    // Images 81 to 84 are derived from the current images 23 to 26, so the expected value is built
    // from the live list and not from the classic one.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(CtrlsImg::Get(81 + i), RecolorToLook(CtrlsImg::Get(23 + i))) << i;

    const ButtonStyle& normal = Button::NormalStyle();
    // State 2 marks a record that a skin has filled in, while 1 marks one that holds its defaults.
    // The classic skin writes the button record but leaves the tab and edit records alone, as the
    // last checks here show.
    EXPECT_EQ(normal.state, 2);
    EXPECT_EQ(normal.pressOffset, Point(1, 1));
    EXPECT_FALSE(normal.transparent);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(normal.monoColor[i], LookText());
    const ScrollBarStyle& scroll = ScrollBar::DefaultStyle();
    // Three of the four track looks are this blend of face and paper. The one at index 2 is the
    // plain text colour.
    Color track = BlendColors(LookFace(), LookPaper(), 170);
    const Value expected[4] = { track, track, LookText(), track };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(scroll.hPageBefore[i], expected[i]) << i;
        EXPECT_EQ(scroll.vPageAfter[i], expected[i]) << i;
        // Both thumbs share the looks of the normal button, state by state.
        EXPECT_EQ(scroll.hThumb[i], normal.look[i]) << i;
        EXPECT_EQ(scroll.vThumb[i], normal.look[i]) << i;
    }
    EXPECT_EQ(MultiButton::DefaultStyle().border, 2);
    EXPECT_EQ(MultiButton::DefaultStyle().trivialBorder, 2);
    EXPECT_EQ(SeparatorCtrl::DefaultStyle().l1, Value(LookShadow()));
    EXPECT_EQ(SeparatorCtrl::DefaultStyle().l2, Value(LookLight()));
    EXPECT_EQ(MenuBar::DefaultStyle().popup_look, Value(LookFace()));
    EXPECT_EQ(LookLabelBoxText(), LookText());
    // Records the classic skin leaves hold their defaults.
    EXPECT_EQ(TabCtrl::DefaultStyle().state, 1);
    EXPECT_EQ(EditField::DefaultStyle().state, 1);
}

TEST(NativeSkin, RecordsTakeTheThemesElements)
{
    SkinRun run(ApplyNativeSkin);
    // A fatal check, because without a running theme the classic skin would be in place and every
    // element expected below would be missing.
    ASSERT_TRUE(ThemeClassAvailable(BUTTON)) << "the test prefix runs a theme";
    EXPECT_EQ(LookGuiStyle(), 2);
    EXPECT_EQ(LookMinHeightExtra(), 1);

    const ButtonStyle& normal = Button::NormalStyle();
    const ButtonStyle& ok = Button::OkStyle();
    const ToolBarStyle& bar = ToolBar::DefaultStyle();
    const ScrollBarStyle& scroll = ScrollBar::DefaultStyle();
    const TabCtrlStyle& tab = TabCtrl::DefaultStyle();
    const SpinButtonsStyle& spin = SpinButtons::DefaultStyle();
    const HeaderCtrlStyle& header = HeaderCtrl::DefaultStyle();
    const MultiButtonStyle& multi = MultiButton::DefaultStyle();
    // Each row covers a run of consecutive states. The four scroll arrows share part 1 and split
    // its states into blocks of four starting at 1, 5, 9 and 13. The OK button starts at its
    // second look, because its first is state 5, outside the run, and is checked in the next
    // table.
    const Looks looks[] = {
        { "push button", normal.look, 4, BUTTON, 1, 1 },
        { "ok button hot and on", ok.look + 1, 3, BUTTON, 1, 2 },
        { "tool bar buttons", bar.button.look, 6, TOOLBAR, 1, 1 },
        { "tool buttons", ToolButton::DefaultStyle().look, 6, TOOLBAR, 1, 1 },
        { "horizontal page before", scroll.hPageBefore, 4, SCROLLBAR, 4, 1 },
        { "horizontal page after", scroll.hPageAfter, 4, SCROLLBAR, 5, 1 },
        { "vertical page before", scroll.vPageBefore, 4, SCROLLBAR, 6, 1 },
        { "vertical page after", scroll.vPageAfter, 4, SCROLLBAR, 7, 1 },
        { "up arrow", scroll.up.look, 4, SCROLLBAR, 1, 1 },
        { "down arrow", scroll.down.look, 4, SCROLLBAR, 1, 5 },
        { "left arrow", scroll.left.look, 4, SCROLLBAR, 1, 9 },
        { "right arrow", scroll.right.look, 4, SCROLLBAR, 1, 13 },
        { "tabs", tab.tabFaces, 4, TAB, 1, 1 },
        { "first tab", tab.firstFaces, 4, TAB, 2, 1 },
        { "last tab", tab.lastFaces, 4, TAB, 1, 1 },
        { "single tab", tab.singleFaces, 4, TAB, 4, 1 },
        { "spin up", spin.inc.look, 4, SPIN, 1, 1 },
        { "spin down", spin.dec.look, 4, SPIN, 2, 1 },
        { "header faces", header.faces, 4, HEADER, 1, 1 },
        { "combo box", multi.trivial, 4, COMBOBOX, 1, 1 },
    };
    for (const Looks& l : looks)
        ExpectLooks(l);

    // Looks that stand alone or do not follow a run of states. The comparison is made with X,
    // since two separately built element Values would differ even with equal numbers.
    struct One { const char* what; Value look; X expected; };
    const ProgressIndicatorStyle& progress = ProgressIndicator::DefaultStyle();
    const One ones[] = {
        { "ok button normal: the default button", ok.look[0], X(BUTTON, 1, 5) },
        { "tool bar area", bar.area_look, X(REBAR, 0, 1) },
        { "status bar", StatusBar::DefaultStyle().look, X(STATUS, 0, 1) },
        { "tab body", tab.body, X(TAB, 9, 1) },
        { "progress face, clipped", progress.horzFace, X(PROGRESS, 1, 0, 1) },
        { "progress vertical face, clipped", progress.vertFace, X(PROGRESS, 2, 0, 1) },
        { "progress chunk", progress.horzChunk, X(PROGRESS, 3, 1) },
        { "progress vertical chunk", progress.vertChunk, X(PROGRESS, 4, 1) },
        { "menu bar area", MenuBar::DefaultStyle().area_look, X(REBAR, 0, 1) },
        { "combo box edge", multi.edge[0], X(COMBOBOX, 0, 0) },
    };
    for (const One& o : ones)
        EXPECT_TRUE(o.look == o.expected) << o.what << ": " << o.expected;
    EXPECT_EQ(bar.row_separator.l2, Value(LookLight()));
    EXPECT_EQ(spin.width, LookEdgeButtonWidth());
    EXPECT_TRUE(multi.useTrivialLook);
    // The theme may have no answer for this property. The record then has to hold 0 and not the
    // Null value.
    int border = ThemeInt(COMBOBOX, 1, 1, 2403);
    EXPECT_EQ(multi.border, IsNull(border) ? 0 : border);

    // Only the states for which the theme names a colour take a slot, and the slots are filled
    // without gaps. If states 1, 3 and 4 have colours and state 2 has none, they land in
    // textColor[0], [1] and [2], so n can lag behind s.
    int n = 0;
    for (int s = 1; s <= 4; s++) {
        Color c = ThemeColor(BUTTON, 1, s, 3803);
        if (!IsNull(c)) {
            EXPECT_EQ(normal.textColor[n++], c) << "text colour " << s;
        }
    }
    // The records have different types, so the pointers go to their state fields and are read back
    // as single bytes.
    const void* records[] = { &normal.state, &ok.state, &bar.state, &scroll.state, &tab.state, &spin.state,
                              &header.state, &multi.state, &progress.state, &StatusBar::DefaultStyle().state,
                              &EditField::DefaultStyle().state, &MenuBar::DefaultStyle().state,
                              &Button::EdgeStyle().state, &Button::ScrollStyle().state,
                              &MultiButton::FrameStyle().state };
    for (const void* state : records)
        EXPECT_EQ(*static_cast<const byte*>(state), 2);

    // Without "Aero": one edge look, not following the state.
    const EditFieldStyle& edit = EditField::DefaultStyle();
    EXPECT_FALSE(edit.activeEdge);
    Image edge = edit.edge[0];
    if (!edge.IsEmpty()) {
        int b = ThemeInt(EDIT, 1, 1, 2403);
        // The edge image is ten times x on each side, with x at least 2. A border of 3 gives a 30
        // by 30 image with its hot spot at (3, 3). A border of 1 gives 20 by 20 with the hot spot
        // at (2, 1), and so does a border of 0.
        int x = b > 1 ? b : 2;
        EXPECT_EQ(edge.GetSize(), Size(10 * x, 10 * x));
        EXPECT_EQ(edge.GetHotSpot(), Point(x, b > 0 ? b : 1));
    }
}

TEST(NativeSkin, WidgetImagesAreReplacedOnlyWhereTheThemeDraws)
{
    SkinRun run(ApplyNativeSkin);
    struct Case { const char* what; int index; int widget, part, state; };
    // Check boxes start at image 0 and options at image 8, and both follow the theme's states in
    // order: image 2 is check box state 3, and image 19 is option state 12. The size grip stands
    // outside this pattern.
    const Case cases[] = {
        { "size grip", 46, STATUS, 3, 0 },
        { "check box", 0, BUTTON, 2, 1 },
        { "check box pressed", 2, BUTTON, 2, 3 },
        { "checked disabled", 7, BUTTON, 2, 8 },
        { "option", 8, BUTTON, 3, 1 },
        { "option on", 12, BUTTON, 3, 5 },
        { "option third state", 19, BUTTON, 3, 12 },
    };
    // Counts the cases where the theme drew something. Without the check on it after the loop, a
    // theme that draws nothing would pass by way of the other branch alone.
    int replaced = 0;
    for (const Case& c : cases) {
        Image theme = Natural(c.widget, c.part, c.state);
        // Fetched before the reset below, so that it still shows what the skin left in the list.
        Image current = CtrlsImg::Get(c.index);
        if (theme.IsEmpty()) {
            // Where the theme draws nothing, the image must be the one the list starts with. The
            // reset brings those images back for the comparison, and the look is then applied
            // again so that the next case sees the skin's images.
            CtrlsImg::Reset();
            EXPECT_EQ(current, CtrlsImg::Get(c.index)) << c.what;
            Ctrl::ReapplyLook();
        }
        else {
            replaced++;
            EXPECT_EQ(current, theme) << c.what;
        }
    }
    EXPECT_GT(replaced, 0) << "Wine's theme draws check boxes";

    struct Thumb { const char* name; int part, state; Size size; };
    const Thumb thumbs[] = {
        { "hthumb", 3, 1, Size(10, 20) },
        { "hthumb1", 3, 3, Size(10, 20) },
        { "vthumb", 6, 1, Size(20, 10) },
        { "vthumb1", 6, 3, Size(20, 10) },
    };
    for (const Thumb& t : thumbs) {
        // The table entry is const, so the size is copied into a local for the call. Each thumb is
        // rendered at a fixed size, not at the theme's own.
        Size sz = t.size;
        Image theme = RenderThemeElement(TRACKBAR, t.part, t.state, Null, sz);
        if (!theme.IsEmpty()) {
            EXPECT_EQ(CtrlImg::Get(t.name), theme) << t.name;
        }
    }
}

TEST(NativeSkin, HeaderOverlapFollowsTheFacesDarkestBorderColumn)
{
    SkinRun run(ApplyNativeSkin);
    Size sz(20, 10);
    // The face is drawn over the paper colour, then unpremultiplied so that its pixels can be
    // compared as plain colours.
    Image face = Unpremultiplied(RenderThemeElement(HEADER, 1, 1, LookPaper(), sz));
    // Fatal, because the loop below reads row 4 and columns up to 19 directly.
    ASSERT_EQ(face.GetSize(), Size(20, 10));
    // The columns nearest the text colour, counting from either end of row 4.
    int best = INT_MAX, expected = 0;
    struct Candidate { int x; int overlap; };
    // A column x on the left stands for an overlap of x + 1, and one on the right for x - 19, so
    // column 2 gives 3 and column 17 gives -2. The order matters for ties. The second entry for
    // column 19 can never win, since its distance equals the first.
    const Candidate order[] = { { 19, 0 }, { 0, 1 }, { 19, 0 }, { 1, 2 }, { 18, -1 }, { 2, 3 }, { 17, -2 },
                                { 3, 4 }, { 16, -3 } };
    for (const Candidate& c : order) {
        int d = ColorChannelDistance(Color(face[4][c.x]), LookText());
        // Strictly less, so the earlier candidate keeps a tie. If columns 19 and 0 are equally
        // near the text colour, the overlap stays 0, and column 0 must be nearer to make it 1.
        if (d < best) {
            best = d;
            expected = c.overlap;
        }
    }
    EXPECT_EQ(HeaderCtrl::DefaultStyle().overlap, expected);
}

TEST(NativeSkin, EdgeLooksAndMonoColoursComeFromTheRenderedComboBox)
{
    SkinRun run(ApplyNativeSkin);
    const ScrollBarStyle& scroll = ScrollBar::DefaultStyle();
    for (int j = 0; j < 4; j++) {
        // A thumb look is not a bare element but a record that wraps one, so it is unpacked before
        // the element is compared.
        const sChLookWith& h = Raw<sChLookWith>(scroll.hThumb[j]);
        EXPECT_TRUE(h.look == X(SCROLLBAR, 2, j + 1));
        const sChLookWith& v = Raw<sChLookWith>(scroll.vThumb[j]);
        EXPECT_TRUE(v.look == X(SCROLLBAR, 3, j + 1));

        // One colour per state is shared by all the button and multi button styles, so the normal
        // button serves as the reference for the rest.
        Color mono = Button::NormalStyle().monoColor[j];
        EXPECT_FALSE(IsNull(mono)) << j;
        const ButtonStyle* buttons[] = { &Button::OkStyle(), &Button::EdgeStyle(), &Button::LeftEdgeStyle(),
                                         &Button::ScrollStyle() };
        for (const ButtonStyle* b : buttons)
            EXPECT_EQ(b->monoColor[j], mono) << j;
        EXPECT_EQ(MultiButton::DefaultStyle().mono[j], mono);
        EXPECT_EQ(MultiButton::FrameStyle().mono[j], mono);
        Image edge = Button::EdgeStyle().look[j];
        EXPECT_FALSE(edge.IsEmpty()) << j;
        // The framed looks must equal the edge button's looks in both multi button styles, so a
        // change to one has to reach the others.
        EXPECT_EQ(MultiButton::DefaultStyle().framed[j], Button::EdgeStyle().look[j]);
        EXPECT_EQ(MultiButton::FrameStyle().framed[j], Button::EdgeStyle().look[j]);
        Image right = MultiButton::DefaultStyle().right[j];
        EXPECT_EQ(right.GetSize(), Size(40, 40)) << j;
        EXPECT_FALSE(Image(Button::ScrollStyle().look[j]).IsEmpty()) << j;
    }
}

TEST(NativeSkin, AeroBranchUnderItsSwitch)
{
    // Set before the skin is applied, since the skin picks its branch while it fills the records.
    SetSkinAeroForced(true);
    SkinRun run(ApplyNativeSkin);
    const EditFieldStyle& edit = EditField::DefaultStyle();
    EXPECT_TRUE(edit.activeEdge);
    const MultiButtonStyle& multi = MultiButton::DefaultStyle();
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(multi.whole[i] == X(COMBOBOX, 5, 1 + i)) << i;
    // In this branch the whole faces carry the look and the edge stays Null. Without the switch,
    // the same field holds a combo box element.
    EXPECT_TRUE(multi.edge[0].IsNull());
    EXPECT_EQ(multi.border, 0);
    EXPECT_EQ(multi.separatorInset, 2);
    const MultiButtonStyle& frame = MultiButton::FrameStyle();
    EXPECT_TRUE(frame.activeEdge);
    for (int i = 0; i < 4; i++)
        EXPECT_TRUE(frame.whole[i] == X(COMBOBOX, 4, 1 + i)) << i;
    const MenuBarStyle& menu = MenuBar::DefaultStyle();
    EXPECT_TRUE(menu.hot_item_look == X(MENU, 14, 2));
    // The index is one less than the theme state, so entry 1 holds state 2 and entry 2 holds state
    // 3.
    EXPECT_TRUE(menu.strip_item_look[1] == X(MENU, 8, 2));
    EXPECT_TRUE(menu.strip_item_look[2] == X(MENU, 8, 3));
    EXPECT_TRUE(menu.popup_gutter_look == X(MENU, 13, 1));
    EXPECT_EQ(menu.gutter_width, 32);
    EXPECT_EQ(menu.text_gap, 6);
    EXPECT_EQ(menu.separator_margin_left, 32);
    EXPECT_EQ(menu.separator.l1, Value(BlendColors(LookMenu(), LookShadow(), 128)));
    // Under "Aero" the drop-down arrow is the classic one.
    EXPECT_EQ(CtrlsImg::DA(), ClassicCtrlsImg::DA());
}

TEST(ClassicSkin, WithoutUxthemeTheNativeSkinFallsBackToTheClassicLook)
{
    // The functions must be gone before the skin runs, because that is when it chooses between the
    // theme and the classic look.
    SetThemeFunctionsMissing(true);
    SkinRun run(ApplyNativeSkin);
    ExpectClassicSkin();
}

// Run by scripts/themes-off.sh in the prefix whose visual styles are off; elsewhere it has nothing
// to check.
TEST(ThemesOff, TheProgramsOwnLookIsTheClassicSkin)
{
    if (!getenv("JOV_THEMES_OFF"))
        GTEST_SKIP() << "runs in the prefix without visual styles";
    EXPECT_FALSE(ThemeClassAvailable(BUTTON));
    // No SkinRun here: the look is reapplied through whatever skin the program itself has set,
    // which is what this test is about.
    Ctrl::ReapplyLook();
    ExpectClassicSkin();
}

TEST(Skins, ALookChangeLeavesNothingOfAnEarlierSkin)
{
    SkinRun run(ApplyNativeSkin);
    // Shows that the native skin really wrote this record. Otherwise the later check for state 1
    // would prove nothing about the reset.
    ASSERT_EQ(TabCtrl::DefaultStyle().state, 2);
    SetLookRefreshHooks(ApplyStandardSkin, nullptr);
    Ctrl top;
    top.SetRect(0, 0, 50, 50);
    // A hidden popup is enough, as it only has to give the messages a window to arrive at.
    top.Create(nullptr, WS_POPUP, 0, false, SW_HIDE, false);
    const UINT messages[] = { WM_THEMECHANGED, WM_SETTINGCHANGE };
    for (UINT m : messages) {
        PostMessageA(top.GetHWND(), m, 0, 0);
        MSG msg;
        // The message was posted, so it has no effect until it is dispatched here. Peeking ends
        // the loop once the queue is empty, where waiting for a message would block the test.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // These pointers go to the records themselves, so the check reads the first byte of each
        // and relies on state being the first member.
        const void* records[] = { &Button::NormalStyle(), &TabCtrl::DefaultStyle(), &ScrollBar::DefaultStyle(),
                                  &EditField::DefaultStyle(), &HeaderCtrl::DefaultStyle(),
                                  &MultiButton::DefaultStyle(), &MenuBar::DefaultStyle() };
        for (const void* r : records)
            EXPECT_EQ(*static_cast<const byte*>(r), 1) << m;
        EXPECT_EQ(TabCtrl::DefaultStyle().tabFaces[0], TabCtrl::DefaultStyle().Standard().tabFaces[0]);
        // The type is checked as well as the value: a standard face is an image, while the native
        // skin leaves a theme element there.
        EXPECT_EQ(TabCtrl::DefaultStyle().tabFaces[0].TypeNumber(), dword(IMAGE_VALUE)) << m;
        EXPECT_EQ(LookMinHeightExtra(), 0) << m;
        // The standard skin also reports style 2, so this value alone does not tell it from the
        // native one. The extra height of 0 does.
        EXPECT_EQ(LookGuiStyle(), 2) << m;
    }
    top.Close();
}

TEST(Skins, LooksFromTheWidgetImages)
{
    SkinRun run(ApplyNativeSkin);
    Value looks[4];
    // The result is the index after the last image used, 20 + 4 = 24, so that calls can be
    // chained.
    EXPECT_EQ(SetLooksFromCtrlsImg(looks, 20, 4), 24);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(looks[i], Value(CtrlsImg::Get(20 + i))) << i;

    Image overlay = CtrlImg::smallcheck();
    // The same array is filled again, but only its first three entries, and those are the ones
    // checked.
    EXPECT_EQ(SetLooksFromCtrlsImgWithImage(looks, 40, overlay, 3), 43);
    for (int i = 0; i < 3; i++) {
        const sChLookWith& l = Raw<sChLookWith>(looks[i]);
        EXPECT_EQ(l.look, Value(CtrlsImg::Get(40 + i)));
        EXPECT_EQ(l.image, overlay);
        // Without a tint the ink must be Null, not some default colour.
        EXPECT_TRUE(IsNull(l.ink));
        EXPECT_EQ(l.offset, Point(0, 0));
    }
    const Color inks[2] = { Red(), Blue() };
    // Here the inks run parallel to the looks, so the array needs as many entries as the count
    // that is passed.
    EXPECT_EQ(SetLooksFromCtrlsImgTinted(looks, 0, overlay, inks, 2), 2);
    for (int i = 0; i < 2; i++) {
        const sChLookWith& l = Raw<sChLookWith>(looks[i]);
        EXPECT_EQ(l.look, Value(CtrlsImg::Get(i)));
        EXPECT_EQ(l.ink, inks[i]);
    }
}
