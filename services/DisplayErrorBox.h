// The system message box behind the default display-error function (private to DisplayError.cpp).
#pragma once

#include "foundation/String.h"

namespace Jov {

// A modal message box without owner: the text, the executable's title as caption, the question-mark
// icon and an OK button.
void ShowQuestionBox(const String& text);

}
