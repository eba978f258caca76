// Showing an error value to the user. The function that does it sits in a replaceable slot: the
// widget library installs its own prompt there at start-up; until then a plain system message box
// with the error's message is shown.
#pragma once

#include "services/Value.h"

namespace Jov {

// Shows v when it is an error value and returns true; returns false, showing nothing, otherwise.
typedef bool (*DisplayErrorFn)(const Value& v);

// The installed display-error function; initially ShowErrorMessageBox.
DisplayErrorFn& DisplayErrorHookSlot();
// Calls the installed display-error function.
bool ShowErrorValue(const Value& v);
// The default: for an error value, a message box without owner showing its message, captioned
// with the executable's title, with the question-mark icon and an OK button.
bool ShowErrorMessageBox(const Value& v);

}
