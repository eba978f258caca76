// The display-error slot and its default.
#include "DisplayError.h"

#include "ErrorValue.h"
#include "DisplayErrorBox.h"

namespace Jov {

// The slot is returned by reference, so assigning to the result replaces the function that
// ShowErrorValue calls from then on.
DisplayErrorFn& DisplayErrorHookSlot()
{
    static DisplayErrorFn hook = &ShowErrorMessageBox;
    return hook;
}

bool ShowErrorValue(const Value& v)
{
    return DisplayErrorHookSlot()(v);
}

bool ShowErrorMessageBox(const Value& v)
{
    if (!v.IsError())
        return false;
    ShowQuestionBox(ErrorValueText(v));
    return true;
}

}
