// The edit field's one-level undo: after each kind of edit, and after changes that are no edits
// (SetText, SetData, Clear, the focus reformat, the program's own insertions and removals around the
// last edit), Undo goes back to the text and cursor before the last edit, and a second Undo
// restores what the first one undid.
#include "EditFieldSupport.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

struct UndoCase {
    const char*    what;
    const wchar_t* text;
    int            cursor;
    int            anchor;
    void         (*edit)(EditField& f);
    const wchar_t* undone;
    int            undoneCursor;
};

const UndoCase undoCases[] = {
    { "typing in the middle", L"abc", 1, -1, [](EditField& f) { f.Key('x', 1); }, L"abc", 1 },
    { "a repeated key at the end", L"abc", 3, -1, [](EditField& f) { f.Key('z', 3); }, L"abc", 3 },
    { "typing over a selection", L"abcdef", 4, 1, [](EditField& f) { f.Key('x', 1); }, L"abcdef", 4 },
    { "pasting", L"abcd", 2, -1, [](EditField& f) { f.PasteText(L"12"); }, L"abcd", 2 },
    { "pasting over a selection", L"abcdef", 1, 5, [](EditField& f) { f.PasteText(L"XY"); }, L"abcdef", 1 },
    { "cutting", L"abcdef", 4, 2, [](EditField& f) { f.Cut(); }, L"abcdef", 4 },
    { "erasing all", L"abcdef", 2, -1, [](EditField& f) { f.Erase(); }, L"abcdef", 6 },
    { "Backspace at the end", L"abc", 3, -1, [](EditField& f) { f.Key(0x10008, 1); }, L"abc", 3 },
    { "Delete at the start", L"abc", 0, -1, [](EditField& f) { f.Key(0x1002E, 1); }, L"abc", 0 },
    { "Ctrl+Backspace", L"foo bar", 7, -1, [](EditField& f) { f.Key(0x30008, 1); }, L"foo bar", 7 },
    { "Ctrl+Delete", L"foo bar", 0, -1, [](EditField& f) { f.Key(0x3002E, 1); }, L"foo bar", 0 },
    { "SetText after typing", L"ab", 2, -1,
      [](EditField& f) { f.Key('c', 1); f.SetText("other"); }, L"ab", 2 },
    { "SetData after typing", L"ab", 2, -1,
      [](EditField& f) { f.Key('c', 1); f.SetData(WString("data")); }, L"ab", 2 },
    { "Clear after typing", L"ab", 1, -1, [](EditField& f) { f.Key('c', 1); f.Clear(); }, L"ab", 1 },
    { "SetText without any edit", L"abc", 1, -1, [](EditField& f) { f.SetText("new"); }, L"", 0 },
    { "insertions and removals around the last edit", L"abcdef", 3, -1,
      [](EditField& f) {
          f.Key('x', 1);
          f.RemoveText(1, 4);
          f.InsertText(3, L"zz");
          f.InsertText(0, L"Q");
      },
      L"abcdef", 3 },
    { "typing after an undone edit", L"abc", 3, -1,
      [](EditField& f) {
          f.Key('d', 1);
          f.Undo();
          f.Key('e', 1);
      },
      L"abc", 3 },
};

}

TEST(EditFieldUndo, UndoGoesBackToTheTextBeforeTheLastEditAndASecondUndoRestores)
{
    for (const UndoCase& c : undoCases) {
        TestField t;
        t.Place(c.text, c.cursor, c.anchor);
        c.edit(t.field);
        std::string edited = Narrow(t.field.GetText());
        int editedCursor = t.field.GetCursor();
        EXPECT_EQ(Narrow(t.field.GetUndoText()), Narrow(c.undone)) << c.what;
        t.field.Undo();
        EXPECT_EQ(Narrow(t.field.GetText()), Narrow(c.undone)) << c.what;
        EXPECT_EQ(t.field.GetCursor(), c.undoneCursor) << c.what;
        EXPECT_EQ(t.field.GetAnchor(), -1) << c.what;
        EXPECT_EQ(Narrow(t.field.GetUndoText()), edited) << c.what;
        t.field.Undo();
        EXPECT_EQ(Narrow(t.field.GetText()), edited) << c.what;
        EXPECT_EQ(t.field.GetCursor(), editedCursor) << c.what;
    }
}

// The reformat on a focus change is no edit: Undo after it goes back to the text before the typing.
TEST(EditFieldUndo, UndoAfterTheFocusReformatGoesBackBeforeTheLastEdit)
{
    FieldWindow w;
    SetTwoDecimalsUnfocused(w.field);
    w.field.SetData(7);
    ASSERT_TRUE(w.field.SetFocus());
    ASSERT_EQ(w.field.GetNarrowText(), "7");
    w.field.Key('5', 1);
    w.host.SetFocus();
    ASSERT_EQ(w.field.GetNarrowText(), "5.00");
    w.field.Undo();
    EXPECT_EQ(w.field.GetNarrowText(), "7");
    EXPECT_EQ(w.field.GetCursor(), 1);
    w.field.Undo();
    EXPECT_EQ(w.field.GetNarrowText(), "5.00");
    EXPECT_EQ(w.field.GetCursor(), 0);
}

// A removal the program asks for outside the text takes only the part inside it, and Undo still
// finds the text before the last edit.
TEST(EditFieldUndo, RemovalsReachingOutsideTheTextTakeOnlyWhatIsInside)
{
    TestField t;
    t.Place(L"abcdef", 6);
    t.field.Key(0x10008, 1);
    t.field.RemoveText(3, 100);
    EXPECT_EQ(Narrow(t.field.GetText()), "abc");
    t.field.RemoveText(-5, 1);
    EXPECT_EQ(Narrow(t.field.GetText()), "abc");
    t.field.RemoveText(-1, 2);
    EXPECT_EQ(Narrow(t.field.GetText()), "bc");
    EXPECT_EQ(t.field.GetCursor(), 2);
    t.field.Undo();
    EXPECT_EQ(Narrow(t.field.GetText()), "abcdef");
    EXPECT_EQ(t.field.GetCursor(), 6);
}
