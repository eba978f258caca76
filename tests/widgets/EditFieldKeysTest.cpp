// The edit field's keys: cursor and word moves, Shift extension, the four deletions, typing with its
// filters and limits, Enter, read-only and password fields, and the undo toggle.
#include "EditFieldSupport.h"

#include "foundation/Charset8.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

enum Setup { PLAIN, READ_ONLY, PASSWORD, CAPITALIZE, LATIN1250, MAXLEN3, ON_ENTER };

// The OnEnter callback holds a reference to entered, so the caller's variable must still exist
// when the key is pressed.
void Apply(TestField& t, Setup s, bool& entered)
{
    switch (s) {
    case READ_ONLY:  t.field.SetEditable(false); break;
    case PASSWORD:   t.field.SetPassword(); break;
    case CAPITALIZE: t.field.SetCapitalizeFirst(); break;
    case LATIN1250:  t.field.SetCharset(byte(CharsetByName("windows-1250"))); break;
    case MAXLEN3:    t.field.SetMaxLength(3); break;
    case ON_ENTER:   t.field.OnEnter = Fn([&entered] { entered = true; }); break;
    default:         break;
    }
}

// The first four fields set up the field, key and repeat are the single call to Key, and the rest
// is the expected state. The selection runs between anchor and cursor in either order, and an
// anchor of -1 means none.
struct KeyCase {
    const wchar_t* text;
    int            cursor;
    int            anchor;
    Setup          setup;
    // Plain characters are given by their code. For other keys 0x10000 is set and the low part is
    // the Windows virtual-key code, with 0x20000 added for Ctrl and 0x40000 for Shift: 0x70025 is
    // Ctrl+Shift+Left. Shift+Space is 0x40020, a character with the Shift bit.
    dword          key;
    int            repeat;
    const wchar_t* after;
    int            afterCursor;
    int            afterAnchor;
    bool           result;
    // This counts edits attempted, not text changed: a character dropped by the charset or the
    // maximum length still fires the action and writes the undo text. A deletion with nothing to
    // delete does neither.
    int            actions;
    const wchar_t* undo;      // the undo text afterwards; null: not written
};

// When a move extends the selection, the anchor stays where the cursor was: Shift+Home from 3
// gives cursor 0 and anchor 3. A word move to the right passes one run at a time, so "foo  bar"
// stops at 3, the end of the word, and then at 5, after both spaces. Ctrl+Backspace likewise takes
// only the space from "foo ". Capitalizing affects a character typed into an empty text: three a's
// become "Aaa", while an a typed before "b" stays small. With a maximum of 3, five b's after "a"
// are cut to two.
const KeyCase keyCases[] = {
    // cursor moves, with and without Shift
    { L"abc",      3, -1, PLAIN, 0x10025, 1, L"abc",      2, -1, true, 0, nullptr },
    { L"abc",      3, -1, PLAIN, 0x10027, 1, L"abc",      3, -1, true, 0, nullptr },
    { L"abcdef",   3, -1, PLAIN, 0x50024, 1, L"abcdef",   0,  3, true, 0, nullptr },
    { L"abcdef",   0,  3, PLAIN, 0x10025, 1, L"abcdef",   0, -1, true, 0, nullptr },
    { L"abcdef",   2, -1, PLAIN, 0x50023, 1, L"abcdef",   6,  2, true, 0, nullptr },
    { L"abcdef",   2, -1, PLAIN, 0x10024, 1, L"abcdef",   0, -1, true, 0, nullptr },
    // word moves: a run of spaces ending the text ends at its length
    { L"foo  bar", 0, -1, PLAIN, 0x30027, 1, L"foo  bar", 3, -1, true, 0, nullptr },
    { L"foo  bar", 3, -1, PLAIN, 0x30027, 1, L"foo  bar", 5, -1, true, 0, nullptr },
    { L"foo  ",    3, -1, PLAIN, 0x30027, 1, L"foo  ",    5, -1, true, 0, nullptr },
    { L"foo bar",  7, -1, PLAIN, 0x30025, 1, L"foo bar",  4, -1, true, 0, nullptr },
    { L"foo bar",  7, -1, PLAIN, 0x70025, 1, L"foo bar",  4,  7, true, 0, nullptr },
    // the moves work in a read-only field
    { L"abc",      0, -1, READ_ONLY, 0x10023, 1, L"abc",  3, -1, true, 0, nullptr },
    // the four deletions
    { L"abc",      3, -1, PLAIN, 0x10008, 1, L"ab",       2, -1, true, 1, L"abc" },
    { L"abc",      3, -1, PLAIN, 0x50008, 1, L"ab",       2, -1, true, 1, L"abc" },
    { L"abc",      0, -1, PLAIN, 0x10008, 1, L"abc",      0, -1, true, 0, nullptr },
    { L"abc",      0, -1, PLAIN, 0x1002E, 1, L"bc",       0, -1, true, 1, L"abc" },
    { L"abc",      3, -1, PLAIN, 0x1002E, 1, L"abc",      3, -1, true, 0, nullptr },
    { L"abcdef",   4,  1, PLAIN, 0x10008, 1, L"aef",      1, -1, true, 1, L"abcdef" },
    { L"abcdef",   1,  4, PLAIN, 0x1002E, 1, L"aef",      1, -1, true, 1, L"abcdef" },
    { L"foo bar",  7, -1, PLAIN, 0x30008, 1, L"foo ",     4, -1, true, 1, L"foo bar" },
    { L"foo ",     4, -1, PLAIN, 0x30008, 1, L"foo",      3, -1, true, 1, L"foo " },
    { L"foo",      3, -1, PLAIN, 0x30008, 1, L"",         0, -1, true, 1, L"foo" },
    { L"foo bar",  0, -1, PLAIN, 0x3002E, 1, L" bar",     0, -1, true, 1, L"foo bar" },
    { L"foo bar",  3, -1, PLAIN, 0x3002E, 1, L"foobar",   3, -1, true, 1, L"foo bar" },
    { L"foo",      3, -1, PLAIN, 0x3002E, 1, L"foo",      3, -1, true, 0, nullptr },
    // typing, over a selection, repeated, Shift+Space
    { L"ac",       1, -1, PLAIN, 'b',     1, L"abc",      2, -1, true, 1, L"ac" },
    { L"abcdef",   4,  1, PLAIN, 'x',     1, L"axef",     2, -1, true, 1, L"abcdef" },
    { L"",         0, -1, PLAIN, 'z',     3, L"zzz",      3, -1, true, 1, L"" },
    { L"ab",       1, -1, PLAIN, 0x40020, 1, L"a b",      2, -1, true, 1, L"ab" },
    { L"",         0, -1, CAPITALIZE, 'a', 3, L"Aaa",     3, -1, true, 1, L"" },
    { L"b",        0, -1, CAPITALIZE, 'a', 1, L"ab",      1, -1, true, 1, L"b" },
    // the charset drops what it lacks; the key is handled all the same
    { L"ab",       2, -1, LATIN1250, 0x4E00, 1, L"ab",    2, -1, true, 1, L"ab" },
    { L"ab",       2, -1, LATIN1250, 0x0161, 1, L"ab\x0161", 3, -1, true, 1, L"ab" },
    // the maximum length: a character that fits, one that does not, repeats cut where it is reached
    { L"ab",       2, -1, MAXLEN3, 'c',   1, L"abc",      3, -1, true, 1, L"ab" },
    { L"abc",      3, -1, MAXLEN3, 'd',   1, L"abc",      3, -1, true, 1, L"abc" },
    { L"a",        1, -1, MAXLEN3, 'b',   5, L"abb",      3, -1, true, 1, L"a" },
    // a selection deleted before a dropped character stays deleted
    { L"abc",      3,  1, LATIN1250, 0x4E00, 1, L"a",     1, -1, true, 1, L"abc" },
    // Enter: consumed only with OnEnter
    { L"abc",      1, -1, PLAIN, 13,      1, L"abc",      1, -1, false, 0, nullptr },
    { L"abc",      1, -1, ON_ENTER, 13,   1, L"abc",      1, -1, true, 0, nullptr },
    // a read-only field passes editing keys on, except those of its menu
    { L"abc",      3, -1, READ_ONLY, 'x', 1, L"abc",      3, -1, false, 0, nullptr },
    { L"abc",      3, -1, READ_ONLY, 0x10008, 1, L"abc",  3, -1, false, 0, nullptr },
    { L"abc",      1, -1, READ_ONLY, 0x30041, 1, L"abc",  3,  0, true, 0, nullptr },
    { L"abc",      1, -1, READ_ONLY, 0x3005A, 1, L"abc",  1, -1, true, 0, nullptr },
    // a password field types as any other
    { L"se",       2, -1, PASSWORD, 'c',  1, L"sec",      3, -1, true, 1, L"se" },
    // a key no one binds
    { L"abc",      1, -1, PLAIN, 0x10074, 1, L"abc",      1, -1, false, 0, nullptr },
};

} // namespace

TEST(EditFieldKeys, KeyTable)
{
    for (const KeyCase& c : keyCases) {
        TestField t;
        bool entered = false;
        // The text is placed before the setup, so filters, limits and the read-only state are in
        // force only for the key under test.
        t.Place(c.text, c.cursor, c.anchor);
        Apply(t, c.setup, entered);
        bool result = t.field.Key(c.key, c.repeat);
        std::string what = Narrow(c.text) + " key " + std::to_string(c.key);
        EXPECT_EQ(result, c.result) << what;
        EXPECT_EQ(Narrow(t.field.GetText()), Narrow(c.after)) << what;
        EXPECT_EQ(t.field.GetCursor(), c.afterCursor) << what;
        EXPECT_EQ(t.field.GetAnchor(), c.afterAnchor) << what;
        EXPECT_EQ(t.actions, c.actions) << what;
        // An expected undo text of L"" looks the same as one never written. In those rows the
        // action count shows that an edit took place.
        if (c.undo)
            EXPECT_EQ(Narrow(t.field.GetUndoText()), Narrow(c.undo)) << what;
        else
            EXPECT_TRUE(t.field.GetUndoText().IsEmpty()) << what;
        // The callback may run in just one combination, Enter with OnEnter set, so the table needs
        // no column for it.
        EXPECT_EQ(entered, c.setup == ON_ENTER && c.key == 13) << what;
    }
}

TEST(EditFieldKeys, WordMovesStopAtRunsLongerThanTheScanLimit)
{
    struct LimitCase { int run; dword key; int from; int to; };
    // A run of 10000 characters is still crossed. One more and the cursor stays where it was,
    // instead of stopping after 10000, and the key still counts as handled.
    const LimitCase cases[] = {
        { 10000, 0x30027, 0,     10000 },
        { 10001, 0x30027, 0,     0 },
        { 10000, 0x30025, 10000, 0 },
        { 10001, 0x30025, 10001, 10001 },
    };
    for (const LimitCase& c : cases) {
        TestField t;
        t.Place(WString('a', c.run), c.from);
        EXPECT_TRUE(t.field.Key(c.key, 1));
        EXPECT_EQ(t.field.GetCursor(), c.to) << c.run << " " << c.key;
    }
}

TEST(EditFieldKeys, UndoRestoresTheTextBeforeTheEditAndASecondUndoRedoesIt)
{
    TestField t;
    t.Place(L"abcdef", 4, 1);
    // Typing replaces the selected "bcd", which gives "axef" with the cursor at 2. Both the text
    // and the cursor of this state have to come back with the second undo.
    t.field.Key('x', 1);
    EXPECT_TRUE(t.field.Key(0x3005A, 1));
    EXPECT_EQ(Narrow(t.field.GetText()), "abcdef");
    // Undo brings back the cursor from before the edit, but not the anchor, so the old selection
    // from 1 to 4 is gone.
    EXPECT_EQ(t.field.GetCursor(), 4);
    EXPECT_FALSE(t.field.HasSelection());
    // A second key bound to undo. Undo exchanges the current text with the stored one, so calling
    // it again returns to the typed text.
    EXPECT_TRUE(t.field.Key(0x90008, 1));
    EXPECT_EQ(Narrow(t.field.GetText()), "axef");
    EXPECT_EQ(t.field.GetCursor(), 2);
    // Typing, the undo and the redo each fire the action once.
    EXPECT_EQ(t.actions, 3);
    EXPECT_TRUE(t.field.IsModified());
}

TEST(EditFieldKeys, SettingTextLeavesUndoAtTheLastEdit)
{
    TestField t;
    t.Place(L"ab", 2);
    t.field.Key('c', 1);
    // SetText neither records an undo step nor clears the one from typing c. Undo therefore goes
    // from "other" straight to "ab", the text before that edit, and not to "abc".
    t.field.SetText("other");
    t.field.Key(0x3005A, 1);
    EXPECT_EQ(Narrow(t.field.GetText()), "ab");
}

TEST(EditFieldKeys, PastedTabsBecomeSpacesAndALineBreakEndsTheText)
{
    TestField t;
    // One tab becomes four spaces.
    t.field.PasteText(L"a\tb");
    EXPECT_EQ(Narrow(t.field.GetText()), "a    b");
    // Empties the field so that the second paste is seen alone. Its text ends before the "\r\n",
    // and the cursor stops after the three characters that went in.
    t.field.Clear();
    t.field.PasteText(L"one\r\ntwo");
    EXPECT_EQ(Narrow(t.field.GetText()), "one");
    EXPECT_EQ(t.field.GetCursor(), 3);
}

TEST(EditFieldKeys, ATooLongPasteIsRefusedWhole)
{
    TestField t;
    t.field.SetMaxLength(3);
    t.Place(L"ab", 2);
    // Two characters are present and two more would make 4, over the maximum of 3. The paste is
    // not shortened to "abx", unlike repeated typing, which fills the field up to the limit.
    t.field.PasteText(L"xy");
    EXPECT_EQ(Narrow(t.field.GetText()), "ab");
    // InsertText returns the number of characters inserted: 0 for the refused pair, then 1 for the
    // single character that still fits.
    EXPECT_EQ(t.field.InsertText(0, L"xy"), 0);
    EXPECT_EQ(t.field.InsertText(0, L"x"), 1);
}

TEST(EditFieldKeys, ReadOnlyFieldsRefuseEveryEdit)
{
    TestField t;
    // Cursor 1 and anchor 3 select "bc", so Cut and Erase have something they could remove.
    t.Place(L"abc", 1, 3);
    t.field.SetEditable(false);
    // The methods are called directly and not through Key, so each has to refuse by itself; a
    // check in the key handling alone would not pass here.
    t.field.Cut();
    t.field.Erase();
    t.field.Undo();
    t.field.TypeChar('x');
    t.field.RemoveText(0, 1);
    EXPECT_EQ(t.field.InsertText(0, L"x"), 0);
    EXPECT_EQ(Narrow(t.field.GetText()), "abc");
    // A refused call fires no action either, so the field's owner is not told of an edit that did
    // not happen.
    EXPECT_EQ(t.actions, 0);
}
