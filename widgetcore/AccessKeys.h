// Access keys: the underlined letter of a label that Alt+letter triggers. An access key is an int
// whose low byte is the upper-case ASCII letter and whose bits 16 and up hold the 1-based position of
// that letter in the label (0 when not known); 0 means none.
#pragma once

#include "foundation/String.h"

namespace Jov {

// Copies text to label without its marker ('&' unless the text is QTF, or '\b') and returns the
// access key of the last marker: "&Save" gives "Save" and 0x10053; "&&x" gives "&x" and key 'X' at
// position 2; a marker at the end or before '&' is copied as it is.
int  ParseAccessKey(const char* text, String& label);
// A letter of text not yet in used (an access-key mask): an upper-case letter with its position,
// else any letter but I and L, else any letter, each without position; 0 when none is free.
int  PickAccessKey(const char* text, dword used);
// Whether key is Alt + the access key's letter.
bool MatchAccessKey(int accesskey, dword key);

}
