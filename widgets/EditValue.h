// Typed edit fields: an EditField carrying its own Convert as a second base, so the field filters,
// shows and reads its value through it. EditValue holds text, double, int or 64-bit int values;
// EditMinMax takes a range at construction; EditString is the text field of dialogs. A text that does
// not parse stays in the field: it shows on the invalid paper and as an error Value from GetData.
#pragma once

#include "widgets/EditField.h"

namespace Jov {

template <class T, class Conv>
class EditValue : public EditField, public Conv {
public:
    EditValue()
    {
        SetConvert(*this);
        AdjustView(true);
    }
};

template <class T, class Conv>
class EditMinMax : public EditValue<T, Conv> {
public:
    EditMinMax() {}
    // The int instance widens the range to the 64 bits its convert keeps.
    EditMinMax(T minval, T maxval) { Conv::SetMinMax(minval, maxval); }
};

// Both bases have a maximum length: EditField's refuses, with a beep, an insertion that would make
// the text longer, while ConvertString's takes any text and makes GetData an error beyond it (the
// prompt "Please enter no more than n characters." when a dialog is accepted). The plain call is the
// first, the limit a dialog's text field keeps while the user types, as the edit-text dialog sets it;
// ConvertString::SetMaxLength, called by that name, sets the second.
class EditString : public EditValue<WString, ConvertString> {
public:
    EditString() {}

    EditString& SetMaxLength(int n)
    {
        EditField::SetMaxLength(n);
        return *this;
    }
    int GetMaxLength() const { return EditField::GetMaxLength(); }

    EditString& operator=(const WString& text)
    {
        SetData(Value(text));
        return *this;
    }
};

}
