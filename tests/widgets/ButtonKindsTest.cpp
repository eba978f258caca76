// Buttons in a dialog: Enter and Escape typed anywhere push the ok, cancel and exit buttons unless
// the focus control uses the key; the ok look follows the focus (PickStyle); ok, cancel and exit
// buttons keep out of the access-key assignment.
#include "PushDialog.h"

#include "widgetcore/AccessKeys.h"
#include "widgetcore/ParentCtrl.h"

#include "widgets/Label.h"

#include "draw/ColorMix.h"
#include "draw/CtrlsImg.h"
#include "draw/LookVars.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// A focusable control that uses the keys it is told to.
class KeyField : public Ctrl {
public:
    dword taken = 0;
    // Bit 0x100000 is masked out of the incoming key before the comparison, so 0x10000D matches a
    // taken of 13. With taken at 0 the field uses no key at all.
    bool  Key(dword key, int) override { return taken && (key & ~dword(0x100000)) == taken; }
};

class KindDialog : public PushDialogTest {
protected:
    KeyField   field;
    Button     normal;

    void SetUp() override
    {
        field.SetRect(10, 10, 100, 20);
        normal.SetLabel("Normal");
        normal.SetRect(10, 50, 80, 26);
        w.AddChild(&field);
        w.AddChild(&normal);
        MouseTo(Outside());
        OpenDialog();
    }
};

// Calls the marking method for a kind through a table of member pointers. The index is the enum
// value, so the entries must stay in the order normal, ok, cancel, exit; the null entry leaves a
// normal button as it is.
Button& Mark(Button& b, Button::Kind kind)
{
    static Button& (Button::*const marks[])() = {
        nullptr, &Button::MarkOk, &Button::MarkCancel, &Button::MarkExit,
    };
    return marks[kind] ? (b.*marks[kind])() : b;
}

struct KindCase {
    Button::Kind kind;
    const char*  focus;   // "field", "field taking the key" or "normal"
    WORD         vk;
    int          kindedActions;
    int          normalActions;
};

// Return pushes ok and exit, Escape pushes cancel and exit. With the focus on the normal button
// Return is that button's own push, hence 0 and 1; a field that takes the key leaves both counts
// at 0.
const KindCase kindCases[] = {
    {Button::OK, "field", VK_RETURN, 1, 0},
    {Button::OK, "field", VK_ESCAPE, 0, 0},
    {Button::CANCEL, "field", VK_ESCAPE, 1, 0},
    {Button::CANCEL, "field", VK_RETURN, 0, 0},
    {Button::EXIT, "field", VK_RETURN, 1, 0},
    {Button::EXIT, "field", VK_ESCAPE, 1, 0},
    {Button::NORMAL, "field", VK_RETURN, 0, 0},
    {Button::OK, "normal", VK_RETURN, 0, 1},
    {Button::OK, "field taking the key", VK_RETURN, 0, 0},
    {Button::CANCEL, "field taking the key", VK_ESCAPE, 0, 0},
};

}

TEST_F(KindDialog, EnterAndEscapePushTheButtonsOfTheirKindWhereverTheFocusIs)
{
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.focus + " " + std::to_string(c.vk));
        Button kinded;
        kinded.SetLabel("Kinded");
        kinded.SetRect(100, 50, 80, 26);
        Mark(kinded, c.kind);
        w.AddChild(&kinded);
        PushCounts kindedCount, normalCount;
        kindedCount.Attach(kinded);
        normalCount.Attach(normal);
        // A std::string makes the comparisons below compare the text; == on two const char
        // pointers would compare addresses.
        std::string focus = c.focus;
        // The field sees Return as plain 13 but Escape as 0x1001B, which is VK_ESCAPE (0x1B) plus
        // 0x10000. The other cases set taken back to 0, since the whole loop shares one field.
        field.taken = focus == "field taking the key" ? (c.vk == VK_RETURN ? 13 : 0x1001B) : 0;
        if (focus == "normal")
            normal.SetFocus();
        else
            field.SetFocus();
        Settle();
        Tap(c.vk);
        Settle();
        EXPECT_EQ(kindedCount.actions, c.kindedActions);
        EXPECT_EQ(normalCount.actions, c.normalActions);
        EXPECT_FALSE(kinded.IsPushed());
    }
}

namespace {

struct StyleCase {
    const char*        name;
    const char*        focus;      // "field", "self" or "other"
    Button::Kind       kind;
    bool               scrollStyle;
    int                frameX;     // in the holder's frame area at this x; -1 not in a frame
    // A function and not a reference, so the record is fetched when the test runs and not while
    // the static table is built.
    const ButtonStyle& (*expected)();
};

// The holder is 200 wide and a button in it 30, so x 10 covers 10 to 40 in the left half and x 150
// covers 150 to 180 in the right half. The focus rows show that a focused normal button gets the
// ok look, and that an ok button loses it while another button has the focus.
const StyleCase styleCases[] = {
    {"explicit style wins over the focus", "self", Button::NORMAL, true, -1, Button::ScrollStyle},
    {"frame, left half", "field", Button::NORMAL, false, 10, Button::LeftEdgeStyle},
    {"frame, right half", "field", Button::NORMAL, false, 150, Button::EdgeStyle},
    {"ok, focus elsewhere", "field", Button::OK, false, -1, Button::OkStyle},
    {"ok, another button focused", "other", Button::OK, false, -1, Button::NormalStyle},
    {"ok, focused", "self", Button::OK, false, -1, Button::OkStyle},
    {"normal, focused", "self", Button::NORMAL, false, -1, Button::OkStyle},
    {"normal", "field", Button::NORMAL, false, -1, Button::NormalStyle},
};

}

TEST_F(KindDialog, PickStyleFollowsThePlaceTheKindAndTheFocus)
{
    ParentCtrl holder;
    holder.SetRect(10, 90, 200, 30);
    w.AddChild(&holder);
    for (const StyleCase& c : styleCases) {
        SCOPED_TRACE(c.name);
        Button b;
        Mark(b, c.kind);
        if (c.scrollStyle)
            b.SetScrollStyle();
        if (c.frameX >= 0) {
            holder.AddChild(&b);
            b.SetFrameRect(c.frameX, 0, 30, 20);
        }
        else {
            w.AddChild(&b);
            b.SetRect(200, 50, 60, 26);
        }
        std::string focus = c.focus;
        if (focus == "self")
            b.SetFocus();
        else if (focus == "other")
            normal.SetFocus();
        else
            field.SetFocus();
        // Addresses are compared, not values: the two edge records hold equal defaults, so a
        // comparison of contents could not tell them apart.
        EXPECT_EQ(&b.PickStyle(), &c.expected());
    }
}

// The defaults are those of reset look variables, whatever skin the process or an earlier test applied.
TEST(ButtonStyles, DefaultRecordsShareTheirValuesAndDifferInLooks)
{
    ResetLookVars();
    const ButtonStyle* records[] = {&Button::NormalStyle(), &Button::OkStyle(), &Button::EdgeStyle(),
                                    &Button::LeftEdgeStyle(), &Button::ScrollStyle()};
    // Runs parallel to records. The two edge records share the prefix EB; with the suffix of the
    // state, r = 1 and i = 2 give "OkBp".
    const char* looks[] = {"B", "OkB", "EB", "EB", "SB"};
    const char* suffixes[] = {"", "h", "p", "d"};
    for (int r = 0; r < 5; r++) {
        const ButtonStyle& s = *records[r];
        SCOPED_TRACE(looks[r]);
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(Image(s.look[i]), CtrlsImg::Get((std::string(looks[r]) + suffixes[i]).c_str()));
            EXPECT_EQ(s.monoColor[i], NormalStyleMonoColor(i));
            EXPECT_EQ(s.textColor[i], i == 3 ? LookDisabledText() : LookLabelText());
        }
        EXPECT_EQ(s.pressOffset, Point(0, 0));
        EXPECT_EQ(s.focusMargin, 3);
        EXPECT_EQ(s.overpaint, 0);
        EXPECT_EQ(s.font, DefaultFont());
        EXPECT_TRUE(s.okImage.IsEmpty() && s.cancelImage.IsEmpty() && s.exitImage.IsEmpty());
        EXPECT_TRUE(s.transparent);
    }
    EXPECT_NE(&Button::LeftEdgeStyle(), &Button::EdgeStyle());
    // The loop compares the records with NormalStyleMonoColor alone. Here the colour is worked out
    // from the look colours, so an error shared by the records and that function shows up for
    // state 0.
    Color mono = BlendColors(BlendColors(LookHighlight(), LookShadow(), 128), LookLabelText(), 80);
    EXPECT_EQ(NormalStyleMonoColor(0), mono);
}

TEST(ButtonStyles, MarkingTakesTheStyleImageOnlyWhenTheButtonHasNone)
{
    ButtonStyle custom;
    CopyLookStyle(custom, Button::NormalStyle());
    custom.okImage = CtrlsImg::O1();
    custom.cancelImage = CtrlsImg::O2();
    Button plain, pictured;
    plain.SetStyle(custom).MarkOk();
    EXPECT_EQ(plain.GetImage(), CtrlsImg::O1());
    Button cancel;
    cancel.SetStyle(custom).MarkCancel();
    EXPECT_EQ(cancel.GetImage(), CtrlsImg::O2());
    // The button already has an image, so marking changes its kind but leaves S0 in place.
    pictured.SetImage(CtrlsImg::S0()).SetStyle(custom);
    pictured.MarkOk();
    EXPECT_EQ(pictured.GetImage(), CtrlsImg::S0());
    EXPECT_EQ(pictured.GetKind(), Button::OK);
}

namespace {

// The key holds the letter in the low word and its place in the label, counted from 1, in the high
// word: in "Sa&ve" the V is the third letter, which gives 0x30000 | 'V'.
struct AccessCase {
    Button::Kind kind;
    const char*  label;
    int          key;    // the access key after the assignment
    dword        mask;   // what GetAccessKeys reports
};

// Without a marker ok and exit get no key yet report mask 1, and cancel reports 0. A marked letter
// is kept even by a cancel button.
const AccessCase accessCases[] = {
    {Button::NORMAL, "Save", 0x10000 | 'S', Ctrl::AccessKeyMask('S')},
    {Button::NORMAL, "Sa&ve", 0x30000 | 'V', Ctrl::AccessKeyMask('V')},
    {Button::OK, "Save", 0, 1},
    {Button::EXIT, "Save", 0, 1},
    {Button::CANCEL, "Save", 0, 0},
    {Button::CANCEL, "&Save", 0x10000 | 'S', Ctrl::AccessKeyMask('S')},
};

}

TEST(ButtonAccessKeys, OkCancelAndExitButtonsTakeNoKeyAndOkAndExitClaimMaskOne)
{
    for (const AccessCase& c : accessCases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.kind));
        Button b;
        b.SetLabel(c.label);
        Mark(b, c.kind);
        b.AssignAccessKeys(0);
        EXPECT_EQ(b.GetAccessKey(), c.key);
        EXPECT_EQ(b.GetAccessKeys(), c.mask);
    }
}

TEST(ButtonAccessKeys, SetLabelTakesTheMarkerOutAndPushersAreNoFirstFocus)
{
    Button b;
    // No assignment runs here, so the key comes from SetLabel reading the marker.
    b.SetLabel("&Go");
    EXPECT_EQ(b.GetLabel(), "Go");
    EXPECT_EQ(b.GetLabelText(), "Go");
    EXPECT_EQ(b.GetAccessKey(), 0x10000 | 'G');
    Option o;
    EXPECT_FALSE(b.IsInitFocus());
    EXPECT_FALSE(o.IsInitFocus());
}

TEST(ButtonAccessKeys, ACaptionInFrontOfAPusherLendsItNoKey)
{
    // A label lends a key to a following control that can be a first focus and has none of its own;
    // a button whose label has no letter stays without one.
    ParentCtrl dialog;
    Label caption;
    Button button;
    caption.SetText("Name");
    button.SetLabel("...");
    dialog.AddChild(&caption);
    dialog.AddChild(&button);
    dialog.AssignAccessKeys(0);
    EXPECT_EQ(caption.GetLabelPainter().accesskey, 0);
    EXPECT_EQ(button.GetAccessKey(), 0);
    EXPECT_EQ(dialog.GetAccessKeysDeep(), 0u);
}

namespace {

// Records the record each of its paints used.
class StyleRecordingButton : public Button {
public:
    const ButtonStyle* painted = nullptr;

    void Paint(Draw& w) override
    {
        // PickStyle is asked just before the base paints, under the same focus and state, so the
        // record noted is the one for this paint.
        painted = &PickStyle();
        Button::Paint(w);
    }
};

}

// The test never calls Paint. Each Settle has to deliver a repaint caused by the focus change;
// without one, painted would keep the record of the step before and the next comparison would
// fail.
TEST_F(KindDialog, TheOkLookFollowsTheFocusFromButtonToButton)
{
    StyleRecordingButton ok;
    ok.SetLabel("OK");
    ok.SetRect(200, 50, 80, 26);
    ok.MarkOk();
    w.AddChild(&ok);
    field.SetFocus();
    Settle();
    EXPECT_EQ(ok.painted, &Button::OkStyle());
    normal.SetFocus();
    Settle();
    EXPECT_EQ(ok.painted, &Button::NormalStyle());
    field.SetFocus();
    Settle();
    EXPECT_EQ(ok.painted, &Button::OkStyle());
}
