// The value tables of QTF codes that the reader and the writer share (private to the QTF files): the
// font heights of the digit codes and the colours of the digit colour codes.
#pragma once

#include "draw/Color.h"
#include "foundation/NumberFormat.h"
#include "services/Language.h"

namespace Jov {

// Font heights in dots of the format codes "0" to "9".
extern const int QtfHeightDigits[10];

// The colour of the colour operand "0" to "9".
Color QtfDigitColor(int digit);

// The number in decimal, the int Null (INT_MIN) too: the String's own << writes Null as nothing,
// and the reader would take the code without its number as 0.
inline void AppendQtfNumber(String& out, int value)
{
    out << long(value);
}

// WriteQtfNumberChange for the codes whose number the reader takes unsigned: a negative value is
// written as 0, which the reader takes, instead of a minus sign, which it does not.
void WriteQtfUnsignedChange(String& out, int code, int oldValue, int newValue);

// Whether two operands are written differently by QtfEscapeOperand, which leaves out a byte 0: the
// writer decides by this whether an operand is written, so that what it wrote, read back, decides
// the same way again.
bool QtfOperandsDiffer(const String& a, const String& b);

// English-US, the language of "%%".
constexpr int QTF_ENGLISH_US = MakeLanguageCode('E', 'N', 'U', 'S');

}
