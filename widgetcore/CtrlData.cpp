// The data operations of the base control: validation, rejection, the modified state and the
// serialization of a whole subtree's values in tree order. Each walk over the children ends as soon
// as the child just called has left this control. A load that fails leaves the value of the failing
// control and of every control after it as it was, instead of setting the void values a failed
// stream yields.
#include "Ctrl.h"

#include "services/DisplayError.h"
#include "services/Stream.h"

namespace Jov {

bool Ctrl::Accept()
{
    if (!enabled_ || !visible_)
        return true;
    if (ShowErrorValue(GetData())) {
        SetFocus();
        return false;
    }
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        if (!c->Accept())
            return false;
        if (c->parent_ != this)
            break;
    }
    return true;
}

void Ctrl::Reject()
{
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->Reject();
        if (c->parent_ != this)
            break;
    }
}

void Ctrl::SetData(const Value&) {}

Value Ctrl::GetData() const
{
    return Value();
}

void Ctrl::Serialize(Stream& s)
{
    Value x;
    if (s.IsStoring())
        x = GetData();
    x.Serialize(s);
    if (s.IsLoading()) {
        if (s.IsError())
            return;
        SetData(x);
    }
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->Serialize(s);
        if (c->parent_ != this || (s.IsLoading() && s.IsError()))
            break;
    }
}

void Ctrl::SetModified()
{
    modified_ = true;
}

void Ctrl::ClearModified()
{
    modified_ = false;
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->ClearModified();
        if (c->parent_ != this)
            break;
    }
}

bool Ctrl::IsModified() const
{
    if (modified_)
        return true;
    for (const Ctrl* c = firstchild_; c; c = c->next_)
        if (c->IsModified())
            return true;
    return false;
}

bool Ctrl::IsShownEnabled() const
{
    return enabled_ && (!parent_ || parent_->IsShownEnabled());
}

}
