// The edit field's clipboard keys against the real clipboard under Wine: Cut, Copy, Paste and Select
// all through their keys, password fields, read-only fields and the Paste entry's enabled state. The
// clipboard is shared, so every step runs in this one test, in order.
#include "EditFieldSupport.h"

#include "widgetcore/Clip.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

// Whether the field's menu, as the key scanner records it, enables the entry bound to key.
bool EntryRuns(EditField& f, dword key)
{
    Bar::ScanKeys probe;
    f.BuildMenu(probe);
    const OwningVector<Bar::ScanKeys::KeyItem>& items = probe.GetItems();
    for (int i = 0; i < items.GetCount(); i++)
        for (dword k : items[i].keys)
            if (k == key)
                return items[i].enabled;
    return false;
}

} // namespace

TEST(EditFieldClipboard, ClipboardKeysOneAfterAnother)
{
    TestField t;
    EditField& f = t.field;

    // Copy: the selection, or the whole text without one.
    t.Place(L"hello world", 5, 0);
    EXPECT_TRUE(f.Key(0x30043, 1));
    EXPECT_EQ(Narrow(ReadClipboardWText()), "hello");
    f.PlaceCursor(2);
    f.Copy();
    EXPECT_EQ(Narrow(ReadClipboardWText()), "hello world");
    EXPECT_FALSE(EntryRuns(f, 0x30043)) << "Copy is disabled without a selection";

    // Cut through Shift+Delete: copied, removed, the action fired.
    t.Place(L"cut me", 6, 4);
    EXPECT_TRUE(f.Key(0x5002E, 1));
    EXPECT_EQ(Narrow(ReadClipboardWText()), "me");
    EXPECT_EQ(Narrow(f.GetText()), "cut ");
    EXPECT_EQ(t.actions, 1);

    // Paste through Ctrl+V over a selection, then undo.
    WriteClipboardWText(L"X\tY");
    EXPECT_TRUE(EntryRuns(f, 0x30056));
    t.Place(L"abcd", 3, 1);
    EXPECT_TRUE(f.Key(0x30056, 1));
    EXPECT_EQ(Narrow(f.GetText()), "aX    Yd");
    EXPECT_EQ(f.GetCursor(), 7);
    EXPECT_EQ(t.actions, 2);
    EXPECT_TRUE(f.Key(0x3005A, 1));
    EXPECT_EQ(Narrow(f.GetText()), "abcd");

    // Shift+Insert pastes too; a refused paste leaves the deleted selection deleted.
    f.SetMaxLength(4);
    WriteClipboardWText(L"toolong");
    t.Place(L"abcd", 3, 1);
    EXPECT_TRUE(f.Key(0x5002D, 1));
    EXPECT_EQ(Narrow(f.GetText()), "ad");
    f.SetMaxLength(2147483647);

    // Select all through Ctrl+A; disabled for an empty text.
    t.Place(L"all", 1);
    EXPECT_TRUE(f.Key(0x30041, 1));
    EXPECT_EQ(f.GetAnchor(), 0);
    EXPECT_EQ(f.GetCursor(), 3);
    f.SetText("");
    EXPECT_FALSE(f.Key(0x30041, 1));

    // Erase through its menu entry only: Delete itself deletes one character.
    t.Place(L"erase", 0);
    EXPECT_TRUE(f.Key(0x1002E, 1));
    EXPECT_EQ(Narrow(f.GetText()), "rase");
    f.Erase();
    EXPECT_TRUE(f.GetText().IsEmpty());

    // A password is never copied; Cut deletes without copying.
    WriteClipboardWText(L"before");
    f.SetPassword();
    t.Place(L"secret", 6, 0);
    EXPECT_TRUE(f.Key(0x30043, 1));
    EXPECT_EQ(Narrow(ReadClipboardWText()), "before");
    EXPECT_TRUE(f.Key(0x30058, 1));
    EXPECT_TRUE(f.GetText().IsEmpty());
    EXPECT_EQ(Narrow(ReadClipboardWText()), "before");
    f.SetPassword(false);

    // A read-only field copies and selects all, but neither cuts nor pastes.
    f.SetEditable(false);
    t.Place(L"fixed", 5, 2);
    EXPECT_TRUE(f.Key(0x30043, 1));
    EXPECT_EQ(Narrow(ReadClipboardWText()), "xed");
    EXPECT_FALSE(f.Key(0x30058, 1));
    EXPECT_FALSE(f.Key(0x30056, 1));
    EXPECT_FALSE(EntryRuns(f, 0x30056));
    EXPECT_EQ(Narrow(f.GetText()), "fixed");

    // Paste is disabled without text on the clipboard.
    f.SetEditable(true);
    ClearClipboard();
    EXPECT_FALSE(EntryRuns(f, 0x30056));
    EXPECT_FALSE(f.Key(0x30056, 1));
}
