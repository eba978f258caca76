// The edit field's context menu by a real right click: which entries are enabled for the field's
// state and the clipboard, the selection kept while the menu is open, the field focused after, and a
// chosen entry acting on the field.
#include "MenuSupport.h"
#include "support/StdString.h"

#include "draw/LookVars.h"
#include "widgetcore/Clip.h"
#include "widgets/EditField.h"
#include "foundation/Utf8.h"

#include <gtest/gtest.h>

#include <map>

using namespace Jov;
using namespace JovTest;

namespace {

// One field serves all steps of a test, and each test drives it by real input. A test starts a
// Script first, then right-clicks, then pumps messages until the script has run and the field has
// reached the state it waits for.
class EditMenuTest : public PushDialogTest {
protected:
    EditField field;
    Script    script;

    void SetUp() override
    {
        // Changes look settings that outlive this fixture, so TearDown resets them for the tests
        // that follow.
        SetLookPopUpEffect(0);
        field.SetRect(10, 10, 200, EditField::StandardHeight());
        w.AddChild(&field);
        OpenDialog();
        field.SetFocus();
        Settle();
    }
    void TearDown() override { ResetLookVars(); }

    // Returns right after sending the button input, without waiting for the menu. The script that
    // answers the menu must therefore be started before this call, and the caller has to pump
    // afterwards.
    void RightClickField()
    {
        MouseTo(CenterOf(field));
        Settle();
        MouseButton(2, true);
        MouseButton(2, false);
    }
};

}

TEST_F(EditMenuTest, EntriesAreEnabledByTheFieldsStateAndTheClipboard)
{
    struct Case {
        const char* name;
        const char* text;
        int         start, end;   // the selection, start == end for none
        bool        readonly, password, clip;
        // Undo, Cut, Copy, Paste, Erase, Select all
        bool        enabled[6];
    };
    // Undo is expected enabled in every row. Cut and Copy need a selection, Paste needs clipboard
    // text, and Select all needs text in the field. Read-only turns off Cut, Paste and Erase but
    // leaves Copy, and a password field still offers Cut and Copy.
    const Case cases[] = {
        {"no selection, text on the clipboard", "abc", 3, 3, false, false, true, {1, 0, 0, 1, 1, 1}},
        {"a selection, empty clipboard", "abc", 0, 2, false, false, false, {1, 1, 1, 0, 1, 1}},
        {"read-only with a selection", "abc", 0, 2, true, false, true, {1, 0, 1, 0, 0, 1}},
        {"empty field", "", 0, 0, false, false, true, {1, 0, 0, 1, 1, 0}},
        {"password with a selection", "secret", 1, 4, false, true, false, {1, 1, 1, 0, 1, 1}},
    };
    const char* names[6] = {"Undo", "Cut", "Copy", "Paste", "Erase", "Select all"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clip)
            WriteClipboardWText(FromUtf8("clip", 4));
        else
            ClearClipboard();
        // The same field runs through all the rows, so each row sets both flags, even to false, or
        // the read-only row would carry over into the next. The selection comes after the text
        // because its positions count characters of that text.
        field.SetEditable(!c.readonly);
        field.SetPassword(c.password);
        field.SetText(FromUtf8(c.text, int(strlen(c.text))));
        if (c.start != c.end)
            field.SetSelection(c.start, c.end);
        else
            field.PlaceCursor(c.start);
        std::map<std::string, bool> seen;
        int start = -1, end = -1;
        bool had = false;
        Script s;
        // Runs while the menu is open: it notes the entries by label, so their order does not
        // matter, and reads the selection before Escape closes the menu.
        s.When([] { return TopMenu() != nullptr; }, [&] {
            MenuBar* m = TopMenu();
            for (int i = 0; i < m->GetItemCount(); i++)
                seen[StdString(m->GetItem(i).GetText())] = m->GetItem(i).IsItemEnabled();
            had = field.GetSelection(start, end);
            Tap(VK_ESCAPE);
        });
        s.Start();
        RightClickField();
        // Waiting for the focus is itself a check that it returns to the field, and it keeps the
        // next row from starting under a menu still open.
        ASSERT_TRUE(PumpUntil([&] { return s.Done() && OpenMenus().empty() && field.HasFocus(); }));
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(seen[names[i]], c.enabled[i]) << names[i];
        // The selection stays while the menu is open.
        EXPECT_EQ(had, c.start != c.end);
        if (had) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
    }
    field.SetEditable(true);
    field.SetPassword(false);
}

TEST_F(EditMenuTest, SelectAllThenCutByKeysEmptiesTheFieldAndFillsTheClipboard)
{
    ClearClipboard();
    field.SetText(FromUtf8("Lloyd", 5));
    field.PlaceCursor(2);
    int actions = 0;
    field.OnAction = Fn([&] { actions++; });
    // "Select all" is the last entry, "Cut" the third: Up from the top wraps to the last.
    Script s;
    s.When([] { return TopMenu() != nullptr; }, [] { Tap(VK_UP); Tap(VK_RETURN); });
    s.Start();
    RightClickField();
    ASSERT_TRUE(PumpUntil([&] { return s.Done() && OpenMenus().empty(); }));
    int start = -1, end = -1;
    // Waits for the selection itself, so the test does not rely on the entry having acted by the
    // time the menu is gone.
    ASSERT_TRUE(PumpUntil([&] { return field.GetSelection(start, end); }));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);

    Script cut;
    // Cut being enabled shows that the second right click kept the selection made by Select all.
    cut.When([] { return EntryOf(TopMenu(), "Cut") && EntryOf(TopMenu(), "Cut")->IsItemEnabled(); }, [] {
        Tap(VK_DOWN);
        Tap(VK_DOWN);
        Tap(VK_RETURN);
    });
    cut.Start();
    RightClickField();
    ASSERT_TRUE(PumpUntil([&] { return cut.Done() && field.GetText().IsEmpty(); }));
    // Select all reports no action; the one counted comes from the cut. SetText ran before
    // OnAction was set.
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(field.HasFocus());
    EXPECT_EQ(ReadClipboardWText(), FromUtf8("Lloyd", 5));
}
