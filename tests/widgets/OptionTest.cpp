// Options and button options as values: the cycle a push walks, SetData of the texts and numbers a
// dialog's stored values bring, the modified flag, a real click on each, and the stored block of a
// button option with its damaged forms.
#include "PushDialog.h"

#include "widgets/ButtonOption.h"

#include "services/Framed.h"
#include "services/MemStream.h"

#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Pushes the option the way Space does: a key push and its finish.
void Push(Option& o)
{
    o.KeyPush();
    o.FinishPush();
}

// Gives Null a name, so that a cycle can be written as text and a failure doesn't print the raw
// number that stands for Null.
std::string ValueText(int v)
{
    return IsNull(v) ? "Null" : std::to_string(v);
}

struct CycleCase {
    const char* name;
    bool        threeState;
    bool        switchLook;
    const char* values;   // the value after each push, from 0
};

// From 0, a three-state option goes to Null, then 1, then back to 0. Four pushes therefore run one
// step past its full cycle and show that it starts over; a two-state option or a switch goes round
// twice.
const CycleCase cycleCases[] = {
    {"two-state", false, false, "1 0 1 0"},
    {"three-state", true, false, "Null 1 0 Null"},
    {"switch", false, true, "1 0 1 0"},
};

}

TEST(Option, PushesCycleTheValueAndRunTheActionEachTime)
{
    for (const CycleCase& c : cycleCases) {
        SCOPED_TRACE(c.name);
        Option o;
        o.SetThreeState(c.threeState).SetSwitchLook(c.switchLook);
        PushCounts count;
        count.Attach(o);
        std::string seen;
        for (int i = 0; i < 4; i++) {
            // Cleared before each push, so the check below proves that this push set the flag and
            // not an earlier one.
            o.ClearModified();
            Push(o);
            // Builds the same space-separated form as the table, with no space before the first
            // value.
            seen += (i ? " " : "") + ValueText(o.Get());
            EXPECT_TRUE(o.IsModified());
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(count.actions, 4);
    }
}

namespace {

// A stored value, the not-Null setting it meets, and the int the option must hold afterwards.
struct SetDataCase {
    const char* name;
    Value       data;
    bool        notNull;
    int         expected;
};

// Text and numbers follow different rules: of the texts, \"1\" gives 1, an empty one counts as
// Null and others give 0, while a number is kept as it is, so 2 stays 2. Null and void become 0
// under not-Null and stay Null otherwise.
const SetDataCase setDataCases[] = {
    {"text 1", "1", true, 1},
    {"text 0", "0", true, 0},
    {"other text", "yes", true, 0},
    {"wide text 1", WString("1"), true, 1},
    {"empty text, not-Null", "", true, 0},
    {"empty text, Null allowed", "", false, int(Null)},
    {"text 1 with Null allowed", "1", false, 1},
    {"number 1", 1, true, 1},
    {"number 0", 0, true, 0},
    {"number 2 is kept", 2, true, 2},
    {"double", 1.0, true, 1},
    {"bool", true, true, 1},
    {"int Null, not-Null", Value(Null), true, 0},
    {"int Null, Null allowed", Value(Null), false, int(Null)},
    {"void, not-Null", Value(), true, 0},
    {"void, Null allowed", Value(), false, int(Null)},
};

}

TEST(Option, SetDataMapsTextsNumbersAndNull)
{
    for (const SetDataCase& c : setDataCases) {
        SCOPED_TRACE(c.name);
        Option o;
        // The rule is set before the data arrives, so that the data is taken under it.
        o.SetNotNull(c.notNull);
        o.SetData(c.data);
        EXPECT_EQ(ValueText(o.Get()), ValueText(c.expected));
        Value v = o.GetData();
        // Whatever type went in, an int comes out, and this holds for Null as well: a row with a
        // void value still reads back as INT_VALUE.
        EXPECT_EQ(v.TypeNumber(), dword(INT_VALUE));
        EXPECT_EQ(ValueText(v.ToInt()), ValueText(c.expected));
    }
}

TEST(Option, SettingTheSameValueLeavesItUnmodified)
{
    Option o;
    o.Set(1);
    o.ClearModified();
    // The text is turned into 1 before it is compared with the value held, so a dialog that loads
    // its stored text again doesn't count as an edit.
    o.SetData("1");
    EXPECT_FALSE(o.IsModified());
    o.SetData(0);
    EXPECT_TRUE(o.IsModified());
}

TEST(Option, ReadOnlyOptionsIgnorePushes)
{
    Option o;
    o.SetEditable(false);
    Push(o);
    EXPECT_EQ(o.Get(), 0);
    // The false result says the option did not take the Space key, so a read-only option doesn't
    // swallow it.
    EXPECT_FALSE(o.Key(Pusher::KEY_SPACE, 1));
}

namespace {

struct ButtonOptionDataCase {
    const char* name;
    Value       data;
    bool        on;
};

// Unlike Option, any non-zero whole number is on, so 5 counts, while the text \"2\" is off because
// text must be exactly 1. The double 0.5 is off, as it becomes 0 when cut to an int. Null and void
// are off, since a button option has no third value.
const ButtonOptionDataCase buttonOptionDataCases[] = {
    {"Null", Value(Null), false},
    {"void", Value(), false},
    {"text 1", "1", true},
    {"wide text 1", WString("1"), true},
    {"text 2", "2", false},
    {"text yes", "yes", false},
    {"number 1", 1, true},
    {"number 5", 5, true},
    {"number 0", 0, false},
    {"bool", true, true},
    {"double below 1", 0.5, false},
};

}

TEST(ButtonOption, SetDataTakesOnlyTheText1AndNonZeroNumbersAsOn)
{
    for (const ButtonOptionDataCase& c : buttonOptionDataCases) {
        SCOPED_TRACE(c.name);
        ButtonOption o;
        // Starting from the opposite value makes each row a real change, so the modified flag must
        // be set at the end. It is cleared after Set, so that only SetData can account for it.
        o.Set(!c.on);
        o.ClearModified();
        o.SetData(c.data);
        EXPECT_EQ(o.Get(), c.on);
        // The value comes back as 0 or 1, not as the number given: after 5 it reads 1.
        EXPECT_EQ(o.GetData(), Value(int(c.on)));
        EXPECT_TRUE(o.IsModified());
    }
}

TEST(ButtonOption, StoresAPackedVersionAndTheValueByte)
{
    ButtonOption o;
    o.Set(true);
    StringStream out;
    o.Serialize(out);
    // The packed int stores the version plus one.
    EXPECT_EQ(out.GetText(), String("\x01\x01", 2));

    ButtonOption copy;
    // The same copy is loaded twice, first on and then off, so the second load has to overwrite a
    // value that is on.
    ASSERT_TRUE(LoadFromString(copy, StoreToString(o)));
    EXPECT_TRUE(copy.Get());
    o.Set(false);
    ASSERT_TRUE(LoadFromString(copy, StoreToString(o)));
    EXPECT_FALSE(copy.Get());
}

TEST(ButtonOption, ADamagedBlockLeavesTheValueAndAnyNonZeroByteIsOn)
{
    struct Raw {
        const char* name;
        String      bytes;
        bool        ok;
        bool        on;   // the value after the load, starting from on
    };
    // The lengths are given because a C string would end at the first zero byte and lose the value
    // of \"\\x01\\x00\". The first byte is the version plus one: 1 is version 0, the one accepted,
    // 2 is version 1 and 0 is version -1. Starting from on, a refused \"\\x02\\x00\" must leave
    // the option on although its value byte says off.
    const Raw raws[] = {
        {"on", String("\x01\x01", 2), true, true},
        {"off", String("\x01\x00", 2), true, false},
        {"byte 0x80", String("\x01\x80", 2), true, true},
        {"version 1", String("\x02\x00", 2), false, true},
        {"version -1", String("\x00\x00", 2), false, true},
        {"no value byte", String("\x01", 1), false, true},
        {"empty", String(), false, true},
    };
    for (const Raw& r : raws) {
        SCOPED_TRACE(r.name);
        ButtonOption o;
        o.Set(true);
        StringStream in(r.bytes);
        // Serialize both stores and loads, and the stream's mode decides which, so it must be set
        // to loading before the call.
        in.SetLoading();
        o.Serialize(in);
        EXPECT_EQ(!in.IsError(), r.ok);
        EXPECT_EQ(o.Get(), r.on);
    }

    ButtonOption o;
    o.Set(true);
    String block = StoreToString(o);
    // Tries each shorter beginning of the block, from nothing to one byte missing. The same option
    // is used throughout, so a single cut that changed the value would show in the rounds after it
    // too.
    for (int n = 0; n < block.GetCount(); n++) {
        EXPECT_FALSE(LoadFromString(o, block.Left(n))) << n;
        EXPECT_TRUE(o.Get()) << n;
    }
}

namespace {

// A dialog holding one option and one button option, each with its own action count, for tests
// that use real mouse input. The controls are set up and added before the dialog opens.
class OptionDialog : public PushDialogTest {
protected:
    Painted<Option> option;
    ButtonOption    toggle;
    PushCounts      optionCount;
    int             toggleActions = 0;

    void SetUp() override
    {
        option.SetLabel("&Check");
        option.SetRect(20, 20, 120, 20);
        toggle.SetLabel("Toggle");
        toggle.SetRect(20, 60, 90, 26);
        w.AddChild(&option);
        w.AddChild(&toggle);
        optionCount.Attach(option);
        toggle.OnAction = Fn([this] { toggleActions++; });
        // The pointer is moved away before the dialog opens, so neither control starts out under
        // it.
        MouseTo(Outside());
        OpenDialog();
    }

    // Move, press and release are separate steps with a Settle after each, so that each is dealt
    // with before the next one is sent.
    void Click(const Ctrl& c)
    {
        MouseTo(CenterOf(c));
        Settle();
        MouseButton(1, true);
        Settle();
        MouseButton(1, false);
        Settle();
    }
};

}

TEST_F(OptionDialog, ClicksTickAndClearTheOption)
{
    Click(option);
    EXPECT_EQ(option.Get(), 1);
    Click(option);
    EXPECT_EQ(option.Get(), 0);
    EXPECT_EQ(optionCount.actions, 2);
    // Pressed, then away and released elsewhere: nothing changes.
    MouseTo(CenterOf(option));
    Settle();
    MouseButton(1, true);
    Settle();
    MouseTo(Outside());
    Settle();
    MouseButton(1, false);
    Settle();
    EXPECT_EQ(option.Get(), 0);
    EXPECT_EQ(optionCount.actions, 2);
}

TEST_F(OptionDialog, ClicksToggleTheButtonOptionWhichLooksPressedWhileHeld)
{
    MouseTo(CenterOf(toggle));
    Settle();
    MouseButton(1, true);
    Settle();
    // Between press and release the button must look held down; the value and the action count are
    // looked at after the release.
    EXPECT_TRUE(toggle.IsPushed());
    EXPECT_EQ(toggle.GetVisualState(), 2);
    MouseButton(1, false);
    Settle();
    EXPECT_FALSE(toggle.IsPushed());
    EXPECT_TRUE(toggle.Get());
    EXPECT_EQ(toggleActions, 1);
    Click(toggle);
    EXPECT_FALSE(toggle.Get());
    EXPECT_EQ(toggleActions, 2);
    // A read-only button option ignores the click altogether: the value stays off and the count
    // stays at 2.
    toggle.SetEditable(false);
    Click(toggle);
    EXPECT_FALSE(toggle.Get());
    EXPECT_EQ(toggleActions, 2);
}
