// Prompts as a person meets them: each message function answered by clicks, Enter, Escape, access
// letters and the close box, with the look's ok-cancel order off and on; the layout's rectangles
// from the font; the prompt's place among other windows; links; the invalid-data prompt that
// Ctrl::Accept shows; and the shell's link filter.
#include "PromptSupport.h"
#include "Pixels.h"

#include "widgets/ImageCtrl.h"
#include "widgets/PromptLayout.h"

#include "draw/CtrlImg.h"
#include "draw/LookVars.h"
#include "draw/TextMeasure.h"
#include "draw/plugin/png/Png.h"
#include "richtext/QtfParser.h"
#include "services/DisplayError.h"
#include "services/ErrorValue.h"
#include "services/Null.h"

#include <cstdlib>

using namespace Jov;
using namespace JovTest;

namespace {

// One row of the answer table: a message function by name, the PromptScript steps that answer it,
// and the value expected back.
struct AnswerCase {
    const char*              function;
    std::vector<std::string> steps;
    int                      result;   // for the functions without a result: 1 when button 1 ran
};

// Opens the prompt named f and blocks until it is answered. Functions that return a value share
// one signature and go through the table; the others are called one by one below.
int RunMessage(const std::string& f)
{
    struct Entry {
        const char* name;
        int (*run)(const char*);
    };
    static const Entry entries[] = {
        {"MessageOkCancel", MessageOkCancel},
        {"MessageYesNo", MessageYesNo},
        {"MessageYesNoCancel", MessageYesNoCancel},
        {"MessageRetryCancel", MessageRetryCancel},
        {"MessageAbortRetry", MessageAbortRetry},
        {"MessageAbortRetryIgnore", MessageAbortRetryIgnore},
    };
    for (const Entry& e : entries)
        if (f == e.name)
            return e.run("Question?");
    // The last branch does not compare the name, so a misspelt function in the table would run as
    // MessageException.
    if (f == "MessageOk")
        MessageOk("Information.");
    else if (f == "MessageExclamation")
        MessageExclamation("Warning!");
    else
        MessageException(Exc("Failed."));
    // Tells the caller there was no result to read, so it must look at whether button 1 ran.
    return Null;
}

// The first button answers 1, the second 0 and the third -1, so Retry is 1 beside Cancel but 0
// beside Abort. With one button, Escape runs it and the close box does not. Rows of Enter or
// Escape and then "Close" expect the key to leave the prompt open; had it closed the prompt,
// "Close" would be reported as not run.
const AnswerCase answerCases[] = {
    {"MessageOk", {"OK"}, 1},
    {"MessageOk", {"Enter"}, 1},
    {"MessageOk", {"Escape"}, 1},
    {"MessageOk", {"Close"}, 0},
    {"MessageExclamation", {"OK"}, 1},
    {"MessageExclamation", {"Escape"}, 1},
    {"MessageExclamation", {"Close"}, 0},
    {"MessageException", {"Enter"}, 1},
    {"MessageException", {"Close"}, 0},
    {"MessageOkCancel", {"OK"}, 1},
    {"MessageOkCancel", {"Cancel"}, 0},
    {"MessageOkCancel", {"Enter"}, 1},
    {"MessageOkCancel", {"Escape"}, 0},
    {"MessageOkCancel", {"Close"}, 0},
    {"MessageYesNo", {"Yes"}, 1},
    {"MessageYesNo", {"No"}, 0},
    {"MessageYesNo", {"y"}, 1},
    {"MessageYesNo", {"n"}, 0},
    {"MessageYesNo", {"Enter", "Close"}, 0},
    {"MessageYesNo", {"Escape", "Close"}, 0},
    {"MessageYesNo", {"Close"}, 0},
    {"MessageYesNoCancel", {"Yes"}, 1},
    {"MessageYesNoCancel", {"No"}, 0},
    {"MessageYesNoCancel", {"Cancel"}, -1},
    {"MessageYesNoCancel", {"y"}, 1},
    {"MessageYesNoCancel", {"n"}, 0},
    {"MessageYesNoCancel", {"Enter"}, 1},
    {"MessageYesNoCancel", {"Escape"}, -1},
    {"MessageYesNoCancel", {"Close"}, -1},
    {"MessageRetryCancel", {"Retry"}, 1},
    {"MessageRetryCancel", {"Cancel"}, 0},
    {"MessageRetryCancel", {"r"}, 1},
    {"MessageRetryCancel", {"Enter"}, 1},
    {"MessageRetryCancel", {"Escape"}, 0},
    {"MessageRetryCancel", {"Close"}, 0},
    {"MessageAbortRetry", {"Abort"}, 1},
    {"MessageAbortRetry", {"Retry"}, 0},
    {"MessageAbortRetry", {"a"}, 1},
    {"MessageAbortRetry", {"r"}, 0},
    {"MessageAbortRetry", {"Enter", "Close"}, 0},
    {"MessageAbortRetry", {"Escape", "Close"}, 0},
    {"MessageAbortRetry", {"Close"}, 0},
    {"MessageAbortRetryIgnore", {"Abort"}, 1},
    {"MessageAbortRetryIgnore", {"Retry"}, 0},
    {"MessageAbortRetryIgnore", {"Ignore"}, -1},
    {"MessageAbortRetryIgnore", {"a"}, 1},
    {"MessageAbortRetryIgnore", {"r"}, 0},
    {"MessageAbortRetryIgnore", {"i"}, -1},
    {"MessageAbortRetryIgnore", {"Enter", "Close"}, -1},
    {"MessageAbortRetryIgnore", {"Escape", "Close"}, -1},
    {"MessageAbortRetryIgnore", {"Close"}, -1},
};

// Names function, order and steps in a failure, since all rows share the same few checks.
std::string Describe(const AnswerCase& c, int swap)
{
    std::string s = std::string(c.function) + " swap " + std::to_string(swap) + ":";
    for (const std::string& step : c.steps)
        s += " " + step;
    return s;
}

class PromptTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The button order is a setting of the whole process, so it is saved here and put back in
        // TearDown, which runs after a failed test too.
        savedSwap_ = LookSwapOkCancel();
        // Every test starts with the pointer at the same place near the screen's corner, wherever
        // the previous click left it.
        MouseTo(5, 5);
    }
    void TearDown() override { SetLookSwapOkCancel(savedSwap_); }

private:
    int savedSwap_ = 0;
};

TEST_F(PromptTest, EveryMessageFunctionAnswersClicksKeysLettersAndTheCloseBox)
{
    // Steps find buttons by label, so the same answers must come out in both orders.
    for (int swap : {0, 1}) {
        SetLookSwapOkCancel(swap);
        for (const AnswerCase& c : answerCases) {
            // Made before the call, because RunMessage does not return until the prompt ends; the
            // steps run from the prompt's own loop meanwhile.
            PromptScript script(c.steps);
            bool firstRan = false;
            script.onOpen = [&](PromptDlgWnd__& p) {
                // Chained, not assigned, so that the button keeps the action that ends the prompt.
                p.firstButton->OnAction.Chain(Fn([&] { firstRan = true; }));
            };
            LoopGuard guard(4000);
            int result = RunMessage(c.function);
            // Only the functions without a result get here with Null; firstRan then becomes the 1
            // or 0 that the table holds for them.
            if (IsNull(result))
                result = firstRan;
            EXPECT_EQ(result, c.result) << Describe(c, swap);
            // Besides buttons not found, this catches a prompt that ended before all its steps had
            // run.
            EXPECT_EQ(script.Missed(), "") << Describe(c, swap);
            EXPECT_FALSE(guard.fired) << Describe(c, swap);
        }
    }
}

// Buttons stand 1, 2, 3 from the left, or 2, 3, 1 when the look swaps ok and cancel.
TEST_F(PromptTest, ButtonOrderFollowsTheLook)
{
    struct OrderCase {
        int                      swap;
        std::vector<const char*> leftToRight;
    };
    const OrderCase cases[] = {
        {0, {"Yes", "No", "Cancel"}},
        {1, {"No", "Cancel", "Yes"}},
    };
    for (const OrderCase& c : cases) {
        SetLookSwapOkCancel(c.swap);
        std::vector<std::string> seen;
        PromptScript script({"Cancel"});
        script.onOpen = [&](PromptDlgWnd__& p) {
            std::vector<Button*> b = ChildrenOf<Button>(p);
            // Sorted by the left edge, since the order of the children need not be their order on
            // screen.
            std::sort(b.begin(), b.end(),
                      [](Button* x, Button* y) { return x->GetRect().left < y->GetRect().left; });
            for (Button* x : b)
                seen.push_back(x->GetLabel().Begin());
        };
        LoopGuard guard;
        // The answer belongs to the button, not to its place: Cancel is -1 in either order.
        EXPECT_EQ(MessageYesNoCancel("Order?"), -1);
        // Turned into strings so that the comparison is by text and not by pointer.
        std::vector<std::string> want(c.leftToRight.begin(), c.leftToRight.end());
        EXPECT_EQ(seen, want) << c.swap;
    }
}

PromptMetrics Metrics()
{
    return StandardPromptMetrics();
}

RichText Message(const char* qtf)
{
    // Prepares the text as the prompt does, prefix and screen zoom included; otherwise its
    // measured size would not match the running prompt. The bracket opened here stays open, so the
    // group covers the whole message.
    RichText doc = ParseQtf((String("[G1 ") + qtf).Begin());
    ZoomRatio z = GetRichTextScreenZoom();
    doc.ScaleFormats(z.m, z.d);
    return doc;
}

String ManyLines(int n)
{
    // Each & ends a line, so n repeats make a text n lines high.
    String qtf;
    for (int i = 0; i < n; i++)
        qtf += "line&";
    return qtf;
}

// The window's size and the places of its parts for short, wide, tall and empty messages, with and
// without an icon and with one to three buttons, checked against the layout's own rules.
TEST(PromptLayoutTest, SizesAndPlacesFollowTheFont)
{
    // All distances below are multiples or fractions of e, so the checks hold for whatever font
    // the machine has.
    PromptMetrics m = Metrics();
    const int e = m.e;
    const int room = e + m.scrollBar;
    // A cx of 0 means that the width follows from the text, and an unused text entry is null.
    struct LayoutCase {
        const char* what;
        String      qtf;
        Size        icon;
        const char* text[3];
        int         cx;
    };
    // Sixty words make one line far wider than the cap of 550, so this case has to wrap.
    String wide;
    for (int i = 0; i < 60; i++)
        wide += "wide ";
    const LayoutCase cases[] = {
        {"short", "Hi", Size(48, 45), {"OK"}, 0},
        {"short, three buttons", "Hi", Size(0, 0), {"&Yes", "&No", "Cancel"}, 0},
        {"wide", wide, Size(48, 45), {"OK", "Cancel"}, 0},
        {"tall", ManyLines(80), Size(48, 45), {"OK"}, 0},
        {"empty", "", Size(48, 45), {"OK"}, 0},
        {"empty, no icon", "", Size(0, 0), {"OK"}, 0},
        {"given width", "Hi", Size(0, 0), {"OK"}, 300},
        {"given width past the cap", "Hi", Size(0, 0), {"OK"}, 900},
        {"a long label", "Hi", Size(0, 0), {"A very much longer button label than usual", "OK"}, 0},
    };
    for (const LayoutCase& c : cases) {
        RichText doc = Message(c.qtf);
        PromptLayout l = LayoutPrompt(m, doc, c.icon, c.text, c.cx, false);
        int n = 0, widest = 0;
        for (const char* t : c.text)
            if (t) {
                n++;
                // All buttons get one width, that of the longest label with e on either side, but
                // not less than the minimum.
                widest = std::max(widest, MeasureText(t, DefaultFont()).cx + 2 * e);
            }
        EXPECT_EQ(l.bw, std::max(m.minButton, widest)) << c.what;
        EXPECT_EQ(l.bh, m.buttonHeight) << c.what;

        int iconRoom = c.icon.cx ? c.icon.cx + e : 0;
        // An empty text has no width and counts as 350. With e at 10 and the 48-wide icon that
        // gives 350 + 20 + 58 = 428.
        int content = c.cx ? c.cx : (doc.GetWidth() ? doc.GetWidth() : 350) + 2 * e + iconRoom;
        // First widened to hold the buttons, then capped, so the cap wins: a given 900 becomes
        // 550, while 300 stays unless the button row needs more.
        content = std::min(std::max(content, n * l.bw + (n + 1) * e), 550);
        EXPECT_EQ(l.cx, content + room) << c.what;
        EXPECT_LE(l.cx, 550 + room) << c.what;
        EXPECT_EQ(l.tw, content - 2 * e - iconRoom + room) << c.what;
        // Wrapped at the width without the extra room, though the control is wider by it, so a
        // scroll bar does not change the line breaks.
        EXPECT_EQ(l.th, doc.GetHeight(content - 2 * e - iconRoom)) << c.what;
        EXPECT_EQ(l.ch, std::min(l.th, 400)) << c.what;
        // The taller of text and icon sets the height of the upper part; the icon stays at its top
        // and a lower text is centred beside it.
        int rh = std::max(l.ch, c.icon.cy);
        // Whole-number arithmetic: with e at 10 the margins and buttons take 48, so an icon 45
        // high and a short text give 93.
        EXPECT_EQ(l.cy, rh + 48 * e / 10) << c.what;

        EXPECT_EQ(l.icon, Rect(e, e, e + c.icon.cx, e + c.icon.cy)) << c.what;
        EXPECT_EQ(l.message.right, l.cx - e) << c.what;
        EXPECT_EQ(l.message.GetWidth(), l.tw) << c.what;
        // A text 15 high beside an icon 45 high starts 15 below the icon's top.
        EXPECT_EQ(l.message.top, e + (rh - l.ch) / 2) << c.what;
        EXPECT_EQ(l.message.GetHeight(), l.ch) << c.what;

        int left = INT_MAX, right = 0;
        for (int i = 0; i < 3; i++) {
            // A null label leaves its rectangle empty. The labels fill the array from the front,
            // so the gap check below always has a button before it.
            if (!c.text[i]) {
                EXPECT_TRUE(l.button[i].IsEmpty()) << c.what;
                continue;
            }
            EXPECT_EQ(l.button[i].bottom, l.cy - 8 * e / 10) << c.what;
            EXPECT_EQ(l.button[i].GetSize(), Size(l.bw, l.bh)) << c.what;
            if (i) {
                // Gaps are e / 2 here, while the width rule above allows a whole e for each.
                EXPECT_EQ(l.button[i].left, l.button[i - 1].right + e / 2) << c.what;
            }
            left = std::min(left, int(l.button[i].left));
            right = std::max(right, int(l.button[i].right));
        }
        // One pixel of difference is allowed, since an odd remainder cannot be split evenly
        // between the two sides.
        EXPECT_LE(std::abs(left - (l.cx - right)), 1) << c.what << ": the row is centred";
    }
    RichText tall = Message(ManyLines(80));
    const char* ok[3] = {"OK"};
    // Makes sure that the tall case really goes over 400; with a shorter text the height cap would
    // not be tested at all.
    EXPECT_GT(LayoutPrompt(m, tall, Size(0, 0), ok, 0, false).th, 400) << "the tall text is taller than the cap";
}

// The running prompt is laid out as LayoutPrompt says, and shows its message in a RichTextCtrl.
TEST_F(PromptTest, RunningPromptMatchesItsLayout)
{
    // Filled in while the prompt is open and compared after it has ended, because its controls can
    // be read only from onOpen.
    PromptLayout want;
    Rect view, icon, message, yes, no, cancel;
    WString shown;
    PromptScript script({"Cancel"});
    script.onOpen = [&](PromptDlgWnd__& p) {
        const char* text[3] = {"&Yes", "&No", "Cancel"};
        // The same text, icon and labels that MessageYesNoCancel uses; a difference in any of them
        // would give other rectangles.
        want = LayoutPrompt(StandardPromptMetrics(), Message("Save the [* changes]?"),
                            CtrlImg::question().GetSize(), text, 0, false);
        view = p.GetView();
        icon = ChildrenOf<ImageCtrl>(p).at(0)->GetRect();
        RichTextCtrl* m = ChildrenOf<RichTextCtrl>(p).at(0);
        message = m->GetRect();
        shown = m->GetDocument().GetPlainText(false);
        // Found without the ampersand: it marks the access letter and is not part of the label
        // that GetLabel gives.
        yes = ButtonLabelled(p, "Yes")->GetRect();
        no = ButtonLabelled(p, "No")->GetRect();
        cancel = ButtonLabelled(p, "Cancel")->GetRect();
        // Only with this variable set is a picture of the prompt written to the directory it
        // names; the checks do not depend on it.
        if (const char* dir = getenv("JOV_SCREENS")) {
            RECT r;
            GetWindowRect(p.GetHWND(), &r);
            ImageDraw shot(r.right - r.left, r.bottom - r.top);
            // The window DC covers the caption and frame too, matching the size taken from
            // GetWindowRect, and has to be released after the copy.
            HDC dc = GetWindowDC(p.GetHWND());
            BitBlt(shot.GetHandle(), 0, 0, r.right - r.left, r.bottom - r.top, dc, 0, 0, SRCCOPY);
            ReleaseDC(p.GetHWND(), dc);
            PNGEncoder().EncodeToFile(String(dir) + "/widgets7-prompt.png", Image(shot));
        }
    };
    LoopGuard guard;
    EXPECT_EQ(MessageYesNoCancel("Save the [* changes]?"), -1);
    EXPECT_EQ(view.GetSize(), Size(want.cx, want.cy));
    EXPECT_EQ(icon, want.icon);
    EXPECT_EQ(message, want.message);
    EXPECT_EQ(yes, want.button[0]);
    EXPECT_EQ(no, want.button[1]);
    EXPECT_EQ(cancel, want.button[2]);
    // The plain text has lost the bold markup, which shows that the message was parsed and not
    // shown as typed.
    EXPECT_EQ(shown, WString("Save the changes?"));
}

TEST_F(PromptTest, PromptIsTopMostBesideATopMostWindow)
{
    for (bool topmost : {false, true}) {
        TopWindow other;
        other.SetRect(20, 20, 200, 100);
        OpenActive(other);
        other.SetTopMost(topmost);
        Settle();
        // Starts as the opposite of what is expected, so the check also fails when onOpen never
        // ran.
        bool promptTopMost = !topmost;
        PromptScript script({"Enter"});
        script.onOpen = [&](PromptDlgWnd__& p) {
            // Both must agree: the flag kept by the window class and the style that Windows itself
            // holds.
            promptTopMost = p.IsTopMost() && (GetWindowLongW(p.GetHWND(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        };
        LoopGuard guard;
        MessageOk("On top?");
        EXPECT_EQ(promptTopMost, topmost);
        other.Close();
    }
}

TEST_F(PromptTest, OtherWindowsRefuseInputMeanwhile)
{
    TopWindow other;
    Button button;
    int pushed = 0;
    button.SetLabel("Push");
    button.OnAction = Fn([&] { pushed++; });
    button.SetRect(10, 10, 100, 30);
    other.AddChild(&button);
    other.SetRect(20, 20, 200, 100);
    OpenActive(other);
    // The click on the other window is queued before the Enter that closes the prompt.
    PromptScript script({"Enter"});
    script.onOpen = [&](PromptDlgWnd__&) { ClickAt(button.GetScreenRect().CenterPos(0, 0)); };
    LoopGuard guard;
    MessageOk("Modal?");
    EXPECT_EQ(script.Missed(), "");
    // The click was sent while the prompt was open, so it must have been dropped, not kept for
    // later.
    EXPECT_EQ(pushed, 0);
    Settle();
    // The same point as before: that it works now proves that the first click was aimed right and
    // was refused.
    ClickAt(button.GetScreenRect().CenterPos(0, 0));
    Settle();
    EXPECT_EQ(pushed, 1) << "the window takes input again once the prompt is gone";
    other.Close();
}

TEST_F(PromptTest, ClickedLinkRunsTheGivenCallback)
{
    String clicked;
    // The click on the link is queued before the Enter that closes the prompt.
    PromptScript script({"Enter"});
    script.onOpen = [&](PromptDlgWnd__& p) {
        RichTextCtrl* m = ChildrenOf<RichTextCtrl>(p).at(0);
        // Three pixels into the text and half its height down. At a width of 1000 the short
        // message is a single line, so this point lies on the link at its start.
        ClickAt(m->GetScreenView().TopLeft() + Point(3, m->GetDocument().GetHeight(1000) / 2));
    };
    LoopGuard guard;
    ShowPrompt(Fn1([&](const String& s) { clicked = s; }), "Links", Image(),
               "[^https://example.invalid/a^ linked text] and more", true, "OK");
    EXPECT_EQ(script.Missed(), "");
    // The callback gets the address from between the ^ signs, not the visible text.
    EXPECT_EQ(clicked, "https://example.invalid/a");
}

TEST_F(PromptTest, ExceptionTextIsShownLiterally)
{
    // Control bytes aside: a byte 1 started a verbatim block that showed the escapes as text.
    const char* text = "a [b] `c` & d \\ e {f} ^g^ Ann\x01" "e [x]";
    // The text is full of characters with a meaning in QTF, so any that were not escaped would
    // vanish or change the format.
    WString shown;
    PromptScript script({"Enter"});
    script.onOpen = [&](PromptDlgWnd__& p) {
        shown = ChildrenOf<RichTextCtrl>(p).at(0)->GetDocument().GetPlainText(false);
    };
    LoopGuard guard;
    MessageException(Exc(text));
    // Only the byte 1 is dropped, which joins "Ann" and "e". The literal above is split there
    // because e is a hex digit and would otherwise belong to the \x escape.
    EXPECT_EQ(shown, WString("a [b] `c` & d \\ e {f} ^g^ Anne [x]"));
}

TEST(OpenInBrowserTest, OnlyWebAndMailSchemesPass)
{
    struct LinkCase {
        const char* link;
        bool        opens;
    };
    // The scheme must stand at the very start, in any case of letters, and end in a colon: "http"
    // alone and a leading space fail, and "httpx:" is another scheme. What follows the colon is
    // not looked at, so "https:" passes.
    const LinkCase cases[] = {
        {"http://example.invalid/", true},
        {"HTTPS://example.invalid/", true},
        {"hTtP:x", true},
        {"MailTo:someone@example.invalid", true},
        {"https:", true},
        {"file:///c:/windows/system32/calc.exe", false},
        {"javascript:alert(1)", false},
        {"c:\\windows\\system32\\calc.exe", false},
        {"calc.exe", false},
        {"\\\\server\\share\\run.exe", false},
        {"//server/share", false},
        {"", false},
        {"http", false},
        {" http://lead.invalid/", false},
        {"httpx://example.invalid/", false},
        {"ftp://example.invalid/", false},
    };
    // Only the decision is asked for, so no browser or mail program is started by the test.
    for (const LinkCase& c : cases)
        EXPECT_EQ(IsBrowserLink(c.link), c.opens) << c.link;
}

}
