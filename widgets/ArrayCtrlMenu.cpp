/*
 * Fills a menu bar with the list's row commands. Option flags such as inserting_ or removing_
 * decide which items appear, while the present state, such as the cursor row or an edit in
 * progress, decides which are enabled. The actions are the ByUser methods and their like, which do
 * their own checks as well.
 */
#include "widgets/ArrayCtrl.h"
#include "widgets/Bar.h"
#include "services/Translate.h"

namespace Jov {

namespace {

const dword INSERT = 0x1002D, SHIFT_INSERT = 0x5002D, CTRL_INSERT = 0x3002D, CTRL_ENTER = 0x2000D;
const dword DELETE_KEY = 0x1002E, CTRL_UP = 0x30026, CTRL_DOWN = 0x30028, CTRL_A = 0x30041;

// Drops the bool that RemoveByUser returns, so that the action has the void form used for the
// other items.
void RemoveByUserAction(ArrayCtrl* list)
{
    list->RemoveByUser();
}

}

void ArrayCtrl::StandardMenu(Bar& bar)
{
    bool editable = IsEditable();
    // The three conditions build on each other: onRow implies idle, and idle implies editable.
    bool idle = editable && !editing_;
    bool onRow = idle && cursor_ >= 0;
    int  n = GetCount();
    auto item = [&](bool enable, const char* text, Callback action, const char* help, dword key) {
        // Translation comes before FormatRowText, so the text looked up still holds its %s and one
        // entry serves any row name.
        bar.AddMenu(enable, FormatRowText(Translate(text)).Begin(), action)
            .SetHelpLine(FormatRowText(Translate(help)).Begin())
            .SetKey(key);
    };
    Callback before = MakeCallback(this, &ArrayCtrl::InsertBeforeByUser);
    Callback after = MakeCallback(this, &ArrayCtrl::InsertAfterByUser);
    if (inserting_)
        item(editable, "Insert %s", before, "Insert a new %s into the table.", INSERT);
    if (insertMenuMode_ == 1) {
        item(editable, "Insert %s before", before, "Insert a new %s into the table before current", INSERT);
        item(editable, "Insert %s after", after, "Insert a new %s into the table after current", SHIFT_INSERT);
    }
    // Mode 2 is mode 1 with the roles swapped: the plain Insert key now inserts after the current
    // row.
    if (insertMenuMode_ == 2) {
        item(editable, "Insert %s after", after, "Insert a new %s into the table after current", INSERT);
        item(editable, "Insert %s before", before, "Insert a new %s into the table before current", SHIFT_INSERT);
    }
    if (IsAppending())
        item(idle, "Append %s", MakeCallback(this, &ArrayCtrl::AppendByUser),
             "Append a new %s at the end of the table.", inserting_ ? SHIFT_INSERT : INSERT);
    if (duplicating_)
        item(onRow, "Duplicate %s", MakeCallback(this, &ArrayCtrl::DuplicateByUser),
             "Duplicate current table %s.", CTRL_INSERT);
    // Offered only with an edit control present, because BeginEdit refuses to start without one.
    if (HasEditCtrls())
        item(onRow, "Edit %s", MakeCallback(this, &ArrayCtrl::EditCursorRow), "Edit active %s.", CTRL_ENTER);
    if (removing_)
        item(onRow, "Delete %s\tDelete", MakeCallback(RemoveByUserAction, this), "Delete active %s.",
             DELETE_KEY);
    // A move needs a neighbour to swap with: in a list of 5 rows, row 0 cannot go up and row 4
    // cannot go down.
    if (rowMoving_) {
        item(cursor_ > 0, "Move %s up", MakeCallback(this, &ArrayCtrl::MoveCursorRow, -1),
             "Swap %s with previous thus moving it up.", CTRL_UP);
        item(cursor_ >= 0 && cursor_ < n - 1, "Move %s down", MakeCallback(this, &ArrayCtrl::MoveCursorRow, 1),
             "Swap %s with next thus moving it down.", CTRL_DOWN);
    }
    if (multiSelect_)
        bar.AddMenu(n > 0, FormatRowText(Translate("Select all")).Begin(), MakeCallback(this, &ArrayCtrl::SelectAll))
            .SetHelpLine(Translate("Select all table rows"))
            .SetKey(CTRL_A);
}

}
