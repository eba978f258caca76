// The edit-text dialog: the "EditStringLayout" geometry unzoomed and zoomed, ok and cancel ordered by
// the look, and PromptEditText in its modal loop driven by real keys (SendInput): Enter confirms,
// Escape and the close box leave the text alone, the maximum length and the filter reach the field,
// and the 8-bit form goes through the default charset.
#include "Waits.h"

#include "widgets/DialogLayout.h"
#include "widgets/EditStringLayout.h"
#include "widgets/PromptEditText.h"

#include "widgetcore/TopWindows.h"

#include "draw/LookVars.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"

using namespace Jov;
using namespace JovTest;

namespace {

typedef WithEditStringLayout<TopWindow> EditStringDialog;

int HZ(int v) { return Ctrl::HorzLayoutZoom(v); }
int VZ(int v) { return Ctrl::VertLayoutZoom(v); }

class EditStringDialogTest : public TopWindowTest {
protected:
    void TearDown() override
    {
        Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0));
        SetLookSwapOkCancel(0);
        TopWindowTest::TearDown();
    }

    // Opens the dialog and checks its children against the layout's values under the current zoom.
    void CheckGeometry(const char* zoom)
    {
        EditStringDialog d;
        LayoutWithOkCancel(d, "Edit");
        Size view = Ctrl::LayoutZoom(310, 62);
        EXPECT_EQ(EditStringDialog::GetLayoutSize(), view) << zoom;
        EXPECT_EQ(d.GetMinSize(), d.AddFrameSize(view)) << zoom;
        EXPECT_EQ(d.GetRect().GetSize(), d.GetMinSize()) << "the minimum size is the initial size, " << zoom;
        EXPECT_EQ(d.GetTitle(), WString("Edit"));
        EXPECT_EQ(d.GetLayoutId(), "EditStringLayout");
        const char* ids[] = {"lbl", "text", "ok", "cancel"};
        Ctrl* c = d.GetFirstChild();
        for (const char* id : ids) {
            ASSERT_TRUE(c) << id;
            EXPECT_EQ(c->GetLayoutId(), id);
            c = c->GetNext();
        }
        d.OpenMain();
        int buttonTop = view.cy - VZ(4) - VZ(22);
        EXPECT_EQ(d.lbl.GetRect(), Rect(HZ(4), VZ(4), HZ(4) + HZ(91), VZ(4) + VZ(19))) << zoom;
        EXPECT_EQ(d.text.GetRect(), Rect(HZ(98), VZ(4), view.cx - HZ(8), VZ(4) + VZ(19))) << zoom;
        int okLeft = (view.cx - HZ(80)) / 2 + HZ(26);
        EXPECT_EQ(d.ok.GetRect(), Rect(okLeft, buttonTop, okLeft + HZ(80), buttonTop + VZ(22))) << zoom;
        EXPECT_EQ(d.cancel.GetRect(),
                  Rect(view.cx - HZ(5) - HZ(80), buttonTop, view.cx - HZ(5), buttonTop + VZ(22))) << zoom;
        EXPECT_EQ(d.ok.GetLabel(), "OK");
        EXPECT_EQ(d.cancel.GetLabel(), "Cancel");
        EXPECT_EQ(d.lbl.GetText(), "Test");
    }
};

TEST_F(EditStringDialogTest, GeometryUnzoomed)
{
    Ctrl::NoLayoutZoom();
    CheckGeometry("unzoomed");
    EditStringDialog d;
    LayoutWithOkCancel(d, "Edit");
    d.OpenMain();
    EXPECT_EQ(d.ok.GetRect().left, 141);
    EXPECT_EQ(d.ok.GetRect().right, 221);
    EXPECT_EQ(d.cancel.GetRect().left, 225);
    EXPECT_EQ(d.cancel.GetRect().right, 305);
}

TEST_F(EditStringDialogTest, GeometryZoomed)
{
    Ctrl::SetLayoutZoom(Size(120, 16), Size(99, 13));
    CheckGeometry("set zoom");
    Ctrl::SetLayoutZoom(Size(0, 0), Size(0, 0));
    CheckGeometry("measured zoom");
}

TEST_F(EditStringDialogTest, OkAndCancelAreWiredAndTheLookSwapsThem)
{
    for (int swap : {0, 1}) {
        SetLookSwapOkCancel(swap);
        EditStringDialog d;
        LayoutWithOkCancel(d, "Edit");
        EXPECT_EQ(d.ok.GetKind(), Button::OK);
        EXPECT_EQ(d.cancel.GetKind(), Button::CANCEL);
        Ctrl::AxisPos okh = swap ? Ctrl::AxisPos::Trailing(HZ(5), HZ(80)) : Ctrl::AxisPos::Center(HZ(80), HZ(26));
        EXPECT_EQ(d.ok.GetHorzPos(), okh) << swap;
        EXPECT_EQ(d.cancel.GetHorzPos(),
                  swap ? Ctrl::AxisPos::Center(HZ(80), HZ(26)) : Ctrl::AxisPos::Trailing(HZ(5), HZ(80)))
            << swap;
    }
}

// Types text as keys: capitals with Shift held, digits as they are.
void TypeKeys(const char* text)
{
    for (const char* p = text; *p; p++) {
        bool upper = *p >= 'A' && *p <= 'Z';
        if (upper)
            KeyInput(VK_SHIFT, true);
        Tap(WORD(upper || (*p >= '0' && *p <= '9') ? *p : toupper(*p)));
        if (upper)
            KeyInput(VK_SHIFT, false);
    }
}

// The dialog's field, once PromptEditText has opened it and given it the focus.
EditField* PromptField()
{
    EditField* f = nullptr;
    PumpUntil([&] { return (f = dynamic_cast<EditField*>(Ctrl::FocusCtrl())) != nullptr; });
    return f;
}

struct PromptCase {
    const char* what;
    const char* typed;      // typed over the selected initial text
    WORD        endKey;     // 0: the close box
    int         maxlen;
    bool        upperFilter;
    bool        result;
    const char* text;       // the text afterwards
};

int UpperOnlyLetters(int c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c >= 'A' && c <= 'Z' ? c : 0;
}

const PromptCase promptCases[] = {
    {"Enter confirms the typed text", "Hello", VK_RETURN, 0, false, true, "Hello"},
    {"Escape rejects", "Hello", VK_ESCAPE, 0, false, false, "start"},
    {"the close box rejects", "Hello", 0, 0, false, false, "start"},
    {"a maximum length caps typing", "abcdef", VK_RETURN, 3, false, true, "abc"},
    {"a maximum length of 0 keeps the field's own", "abcdefghijkl", VK_RETURN, 0, false, true, "abcdefghijkl"},
    {"the filter maps and rejects characters", "a1b2", VK_RETURN, 0, true, true, "AB"},
};

TEST_F(EditStringDialogTest, PromptEditTextRunsItsModalLoop)
{
    for (const PromptCase& c : promptCases) {
        WString text = WString("start");
        bool opened = false;
        After(100, [&] {
            EditField* f = PromptField();
            opened = f && f->GetText() == WString("start");
            TypeKeys(c.typed);
            if (c.endKey) {
                Tap(c.endKey);
                return;
            }
            TopWindow* d = f ? f->GetTopWindow() : nullptr;
            if (!d)
                return;
            Rect wr = WindowRectOf(d->GetHWND());
            int border = wr.right - d->GetRect().right;
            int caption = d->GetRect().top - wr.top - border;
            PumpUntil([&] { return f->GetText().GetLength() == int(strlen(c.typed)); });
            MouseTo(wr.right - border - GetSystemMetrics(SM_CXSIZE) / 2, wr.top + border + caption / 2);
            MouseButton(1, true);
            MouseButton(1, false);
        });
        LoopGuard guard;
        bool result = c.upperFilter ? PromptEditText(text, "Edit", "Label", UpperOnlyLetters, c.maxlen)
                                    : PromptEditText(text, "Edit", "Label", c.maxlen);
        EXPECT_TRUE(opened) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(text, WString(c.text)) << c.what;
        EXPECT_FALSE(guard.fired) << c.what;
    }
}

// The 8-bit form under an 8-bit default charset: the field shows the text decoded from it, and a
// character the charset cannot hold comes back as byte 31.
TEST_F(EditStringDialogTest, StringFormGoesThroughTheDefaultCharset)
{
    byte saved = GetDefaultCharset();
    SetDefaultCharset(byte(CharsetByName("windows-1252")));
    String s = "caf\xE9";
    WString shown;
    After(100, [&] {
        EditField* f = PromptField();
        if (!f)
            return;
        shown = f->GetText();
        f->SetText(WString(L"\u03A9\u20AC"));
        Tap(VK_RETURN);
    });
    LoopGuard guard;
    EXPECT_TRUE(PromptEditText(s, "Edit", "Label"));
    SetDefaultCharset(saved);
    EXPECT_EQ(shown, WString(L"caf\u00E9"));
    EXPECT_EQ(s, "\x1F\x80");
}

// The default filter keeps control characters out of the text.
TEST_F(EditStringDialogTest, DefaultFilterRejectsControlCharacters)
{
    WString text = WString("x");
    After(100, [&] {
        EditField* f = PromptField();
        if (!f)
            return;
        PostMessageW(f->GetTopWindow()->GetHWND(), WM_CHAR, 7, 0);
        TypeKeys("ok");
        Tap(VK_RETURN);
    });
    LoopGuard guard;
    EXPECT_TRUE(PromptEditText(text, "Edit", "Label"));
    EXPECT_EQ(text, WString("ok"));
}

}
