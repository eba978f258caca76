// The edit-text dialog: a modal "EditStringLayout" dialog that edits one line of text. It returns true
// when the user confirmed (ok or Enter), and only then changes the text; cancel, Escape and the close
// box leave it as it was. The 8-bit forms go through the default charset both ways, so a character
// it cannot hold comes back as byte 31.
#pragma once

#include "foundation/String.h"
#include "foundation/WString.h"

namespace Jov {

// filter maps each typed character, 0 rejecting it; maxlen 0 keeps the field's own maximum length.
bool PromptEditText(String& s, const char* title, const char* label, int (*filter)(int), int maxlen = 0);
bool PromptEditText(String& s, const char* title, const char* label, int maxlen = 0);
bool PromptEditText(WString& s, const char* title, const char* label, int (*filter)(int), int maxlen = 0);
bool PromptEditText(WString& s, const char* title, const char* label, int maxlen = 0);

}
