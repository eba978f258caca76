// The Velmor window as a person meets it: its children as the layout makes them, its size, title,
// frame and place on the screen, the focus and access keys, and real input (SendInput) that types a
// name, presses Enter, Tab, Space and the access keys, and clicks the close box.
#include "app/Soundex.h"

#include "widgetcore/Input.h"
#include "widgetcore/TopWindows.h"

#include "support/StdString.h"

using namespace Jov;
using namespace JovTest;

namespace {

int HZ(int v) { return Ctrl::HorzLayoutZoom(v); }
int VZ(int v) { return Ctrl::VertLayoutZoom(v); }

using Pos = Ctrl::AxisPos;

struct Child {
    const char* id;
    const char* text;     // the label's text or the button's label; null for the name field
    bool        bold;
    bool        fieldFrame;
    int         halign, ha, hb;
    int         va, vb;   // every child is placed from the top
};

const Child children[] = {
    {"soundexcode", "", true, true, Pos::LEADING, 164, 52, 28, 19},
    {"sndxlabel", "Soundex", false, false, Pos::STRETCH, 168, 8, 8, 19},
    {"name", nullptr, true, true, Pos::LEADING, 4, 144, 28, 19},
    {"computebutton", "Calculate", false, false, Pos::LEADING, 156, 60, 56, 20},
    {"equals", " = ", true, false, Pos::STRETCH, 148, 56, 28, 19},
    {"dv___5", "Name", false, false, Pos::STRETCH, 8, 168, 12, 16},
};

// The rectangle a placement gives inside a client area of the layout's zoomed size.
Rect Expected(const Child& c)
{
    Size client = Ctrl::LayoutZoom(220, 84);
    int left = HZ(c.ha);
    int right = c.halign == Pos::STRETCH ? client.cx - HZ(c.hb) : left + HZ(c.hb);
    return Rect(left, VZ(c.va), right, VZ(c.va) + VZ(c.vb));
}

std::string TextOf(Soundex& w, Ctrl* c)
{
    if (c == &w.computebutton)
        return w.computebutton.GetLabel().Begin();
    return static_cast<Label*>(c)->GetText().Begin();
}

Font FontOf(Soundex& w, Ctrl* c)
{
    if (c == &w.name)
        return w.name.GetFont();
    if (c == &w.computebutton)
        return DefaultFont();
    return static_cast<Label*>(c)->GetFont();
}

TEST(SoundexWindow, ChildrenFollowTheLayoutInOrder)
{
    Soundex w;
    EXPECT_EQ(w.GetLayoutId(), "DaysLayout");
    Ctrl* c = w.GetFirstChild();
    for (const Child& e : children) {
        ASSERT_TRUE(c) << e.id;
        EXPECT_EQ(c->GetLayoutId(), e.id);
        if (e.text) {
            EXPECT_EQ(TextOf(w, c), e.text) << e.id;
        }
        EXPECT_EQ((FontOf(w, c).flags & Font::BOLD) != 0, e.bold) << e.id;
        EXPECT_EQ(c->GetFrameCount() > 0 && &c->GetFrame(0) == &DefaultFieldFrame(), e.fieldFrame) << e.id;
        EXPECT_EQ(c->GetHorzPos(), Pos(e.halign, HZ(e.ha), HZ(e.hb))) << e.id;
        EXPECT_EQ(c->GetVertPos(), Pos(Pos::LEADING, VZ(e.va), VZ(e.vb))) << e.id;
        EXPECT_EQ(c->GetRect(), Expected(e)) << e.id;
        c = c->GetNext();
    }
    EXPECT_EQ(c, nullptr) << "six children";
    EXPECT_TRUE(w.name.GetText().IsEmpty());
}

TEST_F(TopWindowTest, SoundexIsACentredDialogOfTheLayoutsSize)
{
    Soundex w;
    Size size = w.AddFrameSize(Ctrl::LayoutZoom(220, 84));
    EXPECT_EQ(WithDaysLayout<TopWindow>::GetLayoutSize(), Ctrl::LayoutZoom(220, 84));
    EXPECT_EQ(w.GetMinSize(), size);
    EXPECT_EQ(w.GetTitle(), WString("Velmor"));
    bool checked = false;
    After(50, [&] {
        Rect work = w.GetWorkArea();
        Rect r = w.GetRect();
        EXPECT_EQ(r.GetSize(), size);
        EXPECT_LE(abs(r.left - work.CenterPos(size).x), 1);
        EXPECT_LE(abs(r.top - work.CenterPos(size).y), 1);
        LONG style = GetWindowLongW(w.GetHWND(), GWL_STYLE);
        EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        EXPECT_TRUE(style & WS_SYSMENU);
        EXPECT_TRUE(GetWindowLongW(w.GetHWND(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
        wchar_t caption[32] = {};
        GetWindowTextW(w.GetHWND(), caption, 32);
        EXPECT_EQ(std::wstring(caption), L"Velmor");
        checked = true;
        PostClose(w);
    });
    LoopGuard guard;
    EXPECT_EQ(w.Run(), 1);
    EXPECT_TRUE(checked);
}

// Types text as keys: capitals with Shift held.
void TypeKeys(const char* text)
{
    for (const char* p = text; *p; p++) {
        bool upper = *p >= 'A' && *p <= 'Z';
        if (upper)
            KeyInput(VK_SHIFT, true);
        Tap(WORD(upper ? *p : toupper(*p)));
        if (upper)
            KeyInput(VK_SHIFT, false);
    }
}

void AltKey(WORD vk)
{
    KeyInput(VK_MENU, true);
    Tap(vk);
    KeyInput(VK_MENU, false);
}

class SoundexInput : public TopWindowTest {
protected:
    Soundex w;

    void SetUp() override
    {
        TopWindowTest::SetUp();
        w.OpenMain();
        ASSERT_TRUE(PumpUntil([&] { return w.name.HasFocus(); })) << "the name field has the focus at start";
    }

    std::string Code() { return w.soundexcode.GetText().Begin(); }
    std::string Name() { return w.name.GetText().ToNarrow().Begin(); }
};

TEST_F(SoundexInput, TypingClearsTheCodeAndEnterShowsIt)
{
    TypeKeys("Lloyd");
    EXPECT_TRUE(PumpUntil([&] { return Name() == "Lloyd"; })) << Name();
    EXPECT_EQ(Code(), "");
    Tap(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return Code() == "L430"; })) << Code();
    TypeKeys("s");
    EXPECT_TRUE(PumpUntil([&] { return Code().empty(); })) << "an edit clears the code at once: " << Code();
    EXPECT_EQ(Name(), "Lloyds");
    Tap(VK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return Code() == "L432"; })) << Code();
}

TEST_F(SoundexInput, TabCyclesBetweenNameAndButtonAndSpacePushesIt)
{
    TypeKeys("Tymczak");
    ASSERT_TRUE(PumpUntil([&] { return Name() == "Tymczak"; })) << Name();
    Tap(VK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return w.computebutton.HasFocus(); }));
    EXPECT_EQ(Code(), "");
    Tap(VK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return Code() == "T522"; })) << Code();
    Tap(VK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return w.name.HasFocus(); })) << "Tab wraps to the name";
    KeyInput(VK_SHIFT, true);
    Tap(VK_TAB);
    KeyInput(VK_SHIFT, false);
    EXPECT_TRUE(PumpUntil([&] { return w.computebutton.HasFocus(); })) << "Shift+Tab wraps to the button";
    KeyInput(VK_SHIFT, true);
    Tap(VK_TAB);
    KeyInput(VK_SHIFT, false);
    EXPECT_TRUE(PumpUntil([&] { return w.name.HasFocus(); }));
}

// The caption "Soundex" lends its S to the field that follows it; the button picks the C of
// "Calculate"; " = " has no letter and "Name", the last child, no control after it.
TEST_F(SoundexInput, AccessKeysFocusTheNameAndPushTheButton)
{
    EXPECT_EQ(w.sndxlabel.GetAccessKeys(), Ctrl::AccessKeyMask('S'));
    EXPECT_EQ(w.computebutton.GetAccessKey(), 0x10000 | 'C') << "the C at position 1";
    EXPECT_EQ(w.soundexcode.GetAccessKeys(), 0u);
    EXPECT_EQ(w.equals.GetAccessKeys(), 0u);
    EXPECT_EQ(w.dv___5.GetAccessKeys(), 0u);
    EXPECT_EQ(w.name.GetAccessKeys(), 0u);
    TypeKeys("Ashcraft");
    ASSERT_TRUE(PumpUntil([&] { return Name() == "Ashcraft"; })) << Name();
    AltKey('C');
    EXPECT_TRUE(PumpUntil([&] { return Code() == "A226"; })) << Code();
    Tap(VK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return w.computebutton.HasFocus(); }));
    AltKey('S');
    EXPECT_TRUE(PumpUntil([&] { return w.name.HasFocus(); }));
}

TEST_F(SoundexInput, ClickOnCalculateShowsTheCodeAndTheCloseBoxEndsRun)
{
    TypeKeys("Pfister");
    ASSERT_TRUE(PumpUntil([&] { return Name() == "Pfister"; })) << Name();
    Rect b = w.computebutton.GetScreenRect();
    MouseTo(b.CenterPos(0, 0));
    MouseButton(1, true);
    MouseButton(1, false);
    EXPECT_TRUE(PumpUntil([&] { return Code() == "P123"; })) << Code();
    After(50, [&] {
        MouseTo(CloseBoxPoint(w));
        MouseButton(1, true);
        MouseButton(1, false);
    });
    LoopGuard guard;
    EXPECT_EQ(w.Run(), 1);
    EXPECT_FALSE(guard.fired);
}

// ComputeCode reads the field's value: a blank name leaves the label as it is, a UTF-8 name keeps
// the first byte of its first character.
TEST(SoundexWindow, ComputeCodeCodesTheFieldsValue)
{
    Soundex w;
    w.soundexcode.SetText("keep");
    w.name.SetText(WString("   "));
    w.ComputeCode();
    EXPECT_EQ(std::string(w.soundexcode.GetText().Begin()), "keep");
    w.name.SetText(String("\xC3\x89lan").ToWide());
    w.ComputeCode();
    EXPECT_EQ(std::string(w.soundexcode.GetText().Begin()), "\xC3" "450");
    w.ClearCode();
    EXPECT_EQ(std::string(w.soundexcode.GetText().Begin()), "");
}

}
