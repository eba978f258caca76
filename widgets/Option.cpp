/*
 * Keeps the value of a check box or switch and derives from it what to repaint and which images to
 * show. SetData converts stored data and passes it to Set, which acts only on a change, while
 * RunAction steps the value itself and then reports the action. Both paths end in
 * RefreshPushState.
 */
#include "widgets/Option.h"

#include "draw/CtrlsImg.h"

namespace Jov {

Option::Option()
    : value_(0), switchlook_(false), threestate_(false), notnull_(true), showlabel_(true)
{
    Transparent();
}

Option& Option::Set(int value)
{
    if (value != value_) {
        value_ = value;
        Update();
        RefreshPushState();
    }
    return *this;
}

void Option::SetData(const Value& data)
{
    int v;
    if (IsStringValue(data)) {
        String text = data.ToString();
        // Only the exact text "1" is on, so "yes" gives 0; a null text stays Null only when
        // notnull_ is off.
        v = text == "1" ? 1 : !IsNull(text) ? 0 : notnull_ ? 0 : int(Null);
    }
    else {
        v = data.ToInt();
        if (notnull_ && IsNull(v))
            v = 0;
    }
    Set(v);
}

Value Option::GetData() const { return value_; }

Option& Option::SetFlag(bool& flag, bool b)
{
    flag = b;
    Refresh();
    return *this;
}

Option& Option::SetSwitchLook(bool b) { return SetFlag(switchlook_, b); }
Option& Option::SetThreeState(bool b) { return SetFlag(threestate_, b); }
Option& Option::SetNotNull(bool b)    { return SetFlag(notnull_, b); }
Option& Option::SetShowLabel(bool b)  { return SetFlag(showlabel_, b); }

// 1 -> 0, Null -> 1, and 0 (or any other value) -> 1, or to Null first when three-state.
void Option::RunAction()
{
    // A three-state option therefore cycles 0, Null, 1 and back to 0.
    value_ = value_ == 1 ? 0 : IsNull(value_) ? 1 : threestate_ ? int(Null) : 1;
    UpdateAction();
    RefreshPushState();
}

// With the label shown only the box changes with the push state.
void Option::RefreshPushState()
{
    if (showlabel_)
        Refresh(Rect(0, 0, CtrlsImg::O0().GetWidth(), GetSize().cy));
    else
        Refresh();
}

void Option::RefreshFocusMark() { Refresh(); }

void Option::MouseEnter(Point, dword) { RefreshPushState(); }

void Option::MouseLeave()
{
    RefreshPushState();
    EndPush();
}

int Option::GetImageGroup() const
{
    if (switchlook_)
        return value_ == 0 ? 0 : 4;
    // Here a Null value shows the empty box, as the third image needs three states or permitted
    // Nulls.
    if (notnull_ && !threestate_)
        return value_ == 1 ? 12 : 8;
    return IsNull(value_) ? 16 : value_ == 1 ? 12 : 8;
}

}
