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

class EditString : public EditValue<WString, ConvertString> {
public:
    EditString() {}

    EditString& operator=(const WString& text)
    {
        SetData(Value(text));
        return *this;
    }
};

}
