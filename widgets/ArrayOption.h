// Check-box columns and separator rows of the list control. An ArrayOption is a Display that draws
// a check box for a column's value and toggles that value when the user clicks the cell; one
// option may serve several columns of one list, as radio buttons across a row or down a column.
// A separator row is a disabled half-height row whose cells show an etched rule.
#pragma once
#include "widgets/ArrayCtrl.h"
#include "foundation/Pte.h"

namespace Jov {

class ArrayOption : public Display, public Pte<ArrayOption> {
public:
    void PaintValue(Draw& w, const Rect& r, const Value& q, Color ink, Color paper,
                    dword style) const override;

    void AttachTo(ArrayCtrl& list, int ii);
    ArrayCtrl::Column& AddColumn(ArrayCtrl& list, InternedId id, const char* text, int width = 0);
    ArrayCtrl::Column& AddColumn(ArrayCtrl& list, const char* text, int width = 0);
    void Toggle();

    ArrayOption& SetTrueValue(const Value& v)    { trueValue = v; return *this; }
    ArrayOption& SetFalseValue(const Value& v)   { falseValue = v; return *this; }
    ArrayOption& SetHorzExclusive(bool b = true) { horzExclusive = b; return *this; }
    ArrayOption& SetVertExclusive(bool b = true) { vertExclusive = b; return *this; }
    ArrayOption& SetThreeState(bool b = true)    { threeState = b; return *this; }

    // Public as the list's column records are: the option is a small record of what it serves.
    Callback    OnToggle;
    Vector<int> columns;
    ArrayCtrl*  list = nullptr;
    Value       trueValue = 1;
    Value       falseValue = 0;
    bool        horzExclusive = false;
    bool        vertExclusive = false;
    bool        threeState = false;
};

class ArrayCtrlSeparatorDisplay : public Display {
public:
    void PaintValue(Draw& w, const Rect& r, const Value& q, Color ink, Color paper,
                    dword style) const override;
};

}
