// The invalid-data prompt: installed as the program's display-error hook, shown by Ctrl::Accept for
// a control holding an error value, with the error's text shown literally, dismissed by a real Enter.
#include "PromptSupport.h"

#include "richtext/QtfParser.h"
#include "services/DisplayError.h"
#include "services/ErrorValue.h"

using namespace Jov;
using namespace JovTest;

namespace {

class ValueCtrl : public Ctrl {
public:
    Value value;

    ValueCtrl() { WantFocus(); }
    Value GetData() const override { return value; }
};

TEST(DisplayErrorPromptTest, IsTheInstalledHook)
{
    EXPECT_EQ(DisplayErrorHookSlot(), &DisplayErrorPrompt);
}

TEST(DisplayErrorPromptTest, AcceptShowsTheErrorInThePromptAndFocusesTheControl)
{
    struct AcceptCase {
        const char* what;
        Value       value;
        const char* shown;   // null: no prompt
    };
    const AcceptCase cases[] = {
        {"an error with a message", MakeErrorValue("Number must be between 1 and 10."),
         "Number must be between 1 and 10."},
        {"an error without a message", MakeErrorValue(), "Invalid data."},
        {"QTF characters", MakeErrorValue("[* not bold] `x` & \\y ^z^ {}"), "[* not bold] `x` & \\y ^z^ {}"},
        {"no error", Value(5), nullptr},
        {"Null", Value(), nullptr},
    };
    for (const AcceptCase& c : cases) {
        TopWindow w;
        ValueCtrl other, field;
        other.SetRect(10, 10, 50, 20);
        field.SetRect(10, 40, 50, 20);
        w.AddChild(&other);
        w.AddChild(&field);
        field.value = c.value;
        w.SetRect(200, 200, 200, 100);
        OpenActive(w);
        other.SetFocus();
        Settle();

        bool prompted = false;
        WString shown;
        bool exclamation = false;
        PromptScript script({"Enter"});
        script.onOpen = [&](PromptDlgWnd__& p) {
            prompted = true;
            shown = ChildrenOf<RichTextCtrl>(p).at(0)->GetDocument().GetPlainText(false);
            exclamation = ChildrenOf<Button>(p).size() == 1;
        };
        LoopGuard guard;
        bool accepted = w.Accept();
        EXPECT_EQ(accepted, c.shown == nullptr) << c.what;
        EXPECT_EQ(prompted, c.shown != nullptr) << c.what;
        if (c.shown) {
            EXPECT_EQ(shown, WString(c.shown)) << c.what;
            EXPECT_TRUE(exclamation) << c.what;
            EXPECT_TRUE(PumpUntil([&] { return Ctrl::FocusCtrl() == &field; })) << c.what;
        }
        EXPECT_FALSE(guard.fired) << c.what;
        w.Close();
    }
}

// The escaped text parses back to the message whatever bytes it holds, less the control characters,
// which QTF text leaves out (the byte 1 started a verbatim block that showed the escapes as text).
TEST(DisplayErrorPromptTest, EscapedTextParsesBackToTheMessage)
{
    struct TextCase {
        const char* text;
        const char* shown;
    };
    const TextCase cases[] = {
        {"", "Invalid data."}, {"plain", "plain"}, {"[", "["}, {"]", "]"}, {"`", "`"}, {"&&", "&&"},
        {"\\", "\\"}, {"^a^", "^a^"}, {"{x}", "{x}"}, {"@$", "@$"}, {"1 < 2 > 0 :: ;", "1 < 2 > 0 :: ;"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, {"Ann\x01" "e [x]", "Anne [x]"},
        {"\x01[* a]\x01\tb\n", "[* a]b"},
    };
    for (const TextCase& c : cases) {
        String qtf = DisplayErrorQtf(MakeErrorValue(c.text));
        EXPECT_EQ(ParseQtf(qtf).GetPlainText(false), String(c.shown).ToWide()) << c.text;
    }
    EXPECT_FALSE(DisplayErrorPrompt(Value(1)));
    EXPECT_FALSE(DisplayErrorPrompt(Value()));
}

}
