/*
 * Collects the moves of a window's children in two maps and later repaints each surviving record's
 * old and new areas in one flush.
 */
#include "ChildMoves.h"

#include <initializer_list>

namespace Jov {

// A cancelled record counts as absent, so the child's next move starts a fresh one.
Ctrl::ChildMove* Ctrl::FindChildMove(HashMap<Ctrl*, ChildMove>& map, Ctrl* child)
{
    ChildMove* m = map.Lookup(child);
    return m && m->ctrl ? m : nullptr;
}

// A child moved twice keeps its first from: that area still shows the child until the window is
// repainted.
void RecordChildMove(Ctrl::WindowData& window, Ctrl* child, const Rect& from, const Rect& to)
{
    Ctrl::ChildMove* scrolled = Ctrl::FindChildMove(window.scrollMoves, child);
    if (scrolled && scrolled->from == from && scrolled->to == to) {
        scrolled->ctrl = nullptr;
        return;
    }
    if (Ctrl::ChildMove* moved = Ctrl::FindChildMove(window.moves, child)) {
        // After A to B, a move B to A cancels the record, while B to C leaves A to C.
        if (moved->from == to)
            moved->ctrl = nullptr;
        else
            moved->to = to;
        return;
    }
    // This may return the child's cancelled entry, so every field is set again.
    Ctrl::ChildMove& m = window.moves.GetAdd(child);
    m.ctrl = child;
    m.from = from;
    m.to = to;
}

void Ctrl::FlushChildMoves()
{
    if (!top_)
        return;
    for (HashMap<Ctrl*, ChildMove>* map : {&top_->moves, &top_->scrollMoves})
        for (int i = 0; i < map->GetCount(); i++) {
            ChildMove& m = (*map)[i];
            if (m.ctrl) {
                RefreshFrame(m.from);
                RefreshFrame(m.to);
            }
        }
    top_->moves.Clear();
    top_->scrollMoves.Clear();
}

}
