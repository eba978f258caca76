// Moving the focus to the next or previous control that can take it, in tree order, without leaving
// a given ancestor: what Tab and the arrow keys of a window do.
#include "Ctrl.h"

namespace Jov {

struct FocusSearch {
    bool noframe;
    bool initfocus;
    bool force;

    bool Candidate(Ctrl* c) const
    {
        return c->IsOpen() && c->IsVisible() && c->IsEnabled();
    }

    // Whether c took the focus; a forced focus ends the search whatever it answered.
    bool Take(Ctrl* c, bool checkInitFocus) const
    {
        if (noframe && c->InFrame())
            return false;
        if (force) {
            c->ForceFocus();
            return true;
        }
        if (checkInitFocus && initfocus && !c->IsInitFocus())
            return false;
        return c->SetFocus();
    }

    // Pre-order from c over c and its following siblings.
    bool Forward(Ctrl* c) const
    {
        for (; c; c = c->GetNext()) {
            if (Candidate(c) && (Take(c, true) || Forward(c->GetFirstChild())))
                return true;
            if (!c->GetParent())
                break;
        }
        return false;
    }

    // Reverse pre-order from c over c and its preceding siblings: a control's children come before
    // the control itself.
    bool Backward(Ctrl* c) const
    {
        for (; c; c = c->GetPrev()) {
            if (Candidate(c) && (Backward(c->GetLastChild()) || Take(c, false)))
                return true;
            if (!c->GetParent())
                break;
        }
        return false;
    }
};

bool Ctrl::FocusNextIn(Ctrl* stop, bool noframe, bool initfocus, bool force)
{
    FocusSearch s = {noframe, initfocus, force};
    if (s.Forward(firstchild_) || s.Forward(next_))
        return true;
    for (Ctrl* a = parent_; a && a != stop; a = a->parent_)
        if (s.Forward(a->next_))
            return true;
    return false;
}

bool Ctrl::FocusPrevIn(Ctrl* stop, bool noframe, bool force)
{
    if (this == stop)
        return false;
    FocusSearch s = {noframe, false, force};
    if (s.Backward(prev_))
        return true;
    for (Ctrl* a = parent_; a && a != stop; a = a->parent_)
        if (a->SetFocus() || s.Backward(a->prev_))
            return true;
    return false;
}

}
