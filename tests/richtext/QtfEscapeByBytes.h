// The escape of QTF text one byte or character at a time, as QtfEscape and QtfEscapeLines were
// written before they judged several bytes at once: the reference their output is checked against
// byte for byte, and the baseline of their benchmark, so that every machine measures both in one run.
#pragma once

#include "foundation/String.h"

namespace RichTest {

Jov::String QtfEscapeByBytes(const char* s);
Jov::String QtfEscapeLinesByBytes(const char* s);

}
