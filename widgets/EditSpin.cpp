#include "widgets/EditSpin.h"

#include "widgetcore/PlatformHelpers.h"

#include <algorithm>
#include <cmath>

namespace Jov {

namespace {

enum : dword { KEY_UP = 0x10026, KEY_DOWN = 0x10028 };

int64 SaturatedAdd(int64 a, int64 b)
{
    int64 r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

int64 SaturatedSub(int64 a, int64 b)
{
    int64 r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? INT64_MAX : INT64_MIN;
    return r;
}

// The int field keeps its range in 64 bits; its int Null ends stand for "no end".
int64 IntRangeEnd(int64 end)
{
    return end == INT_MIN ? int64(INT64_MIN) : end;
}

// Reads the field's value as a number; a text that does not parse, or an empty one, is Null.
int64 ReadInt64(const Ctrl& c)
{
    Value v = c.GetData();
    return v.IsError() ? int64(INT64_MIN) : v.ToInt64();
}

}

int64 SpinIntStep(int64 v, int64 minval, int64 maxval, int64 increment, bool up, bool is64)
{
    int64 n;
    if (IsNull(v)) {
        if (up)
            return minval;
        if (IsNull(maxval) || maxval == 2147483647)
            return Null;
        return maxval;
    }
    if (up) {
        if (IsNull(maxval) || v >= maxval)
            return Null;
        n = std::min(SaturatedAdd(v, increment), maxval);
        if (!IsNull(minval))
            n = std::max(n, minval);
    }
    else {
        if (IsNull(minval) || v <= minval)
            return Null;
        n = std::max(SaturatedSub(v, increment), minval);
        if (!IsNull(maxval))
            n = std::min(n, maxval);
    }
    // A negative increment can still run past the type's own range when the far end is open.
    int64 limit = is64 ? INT64_MAX : int64(INT_MAX);
    return std::max(std::min(n, limit), -limit);
}

double SpinDoubleStep(double v, double minval, double maxval, double increment, bool up)
{
    if (IsNull(v) || !std::isfinite(v)) {
        double end = up ? minval : maxval;
        if (IsNull(end) || end == (up ? -1e307 : 1e307))
            return Null;
        return end;
    }
    double n = up ? (std::floor(v / increment + 0.001) + 1) * increment
                  : (std::ceil(v / increment - 0.001) - 1) * increment;
    if (!std::isfinite(n))
        return Null;
    // A negative increment steps the other way: neither end may be crossed.
    if ((!IsNull(maxval) && n > maxval) || (!IsNull(minval) && n < minval))
        return Null;
    return n;
}

template <class T, class Conv>
EditSpinBase<T, Conv>::EditSpinBase(T increment)
    : increment_(increment)
{
    Bind();
}

template <class T, class Conv>
EditSpinBase<T, Conv>::EditSpinBase(T minval, T maxval, T increment)
    : EditMinMax<T, Conv>(minval, maxval), increment_(increment)
{
    Bind();
}

template <class T, class Conv>
void EditSpinBase<T, Conv>::Bind()
{
    // A held button steps on with the mouse auto-repeat, through the repeat callback.
    spin.inc.OnAction = MakeCallback(this, &EditSpinBase::Inc);
    spin.inc.OnRepeat = MakeCallback(this, &EditSpinBase::Inc);
    spin.dec.OnAction = MakeCallback(this, &EditSpinBase::Dec);
    spin.dec.OnRepeat = MakeCallback(this, &EditSpinBase::Dec);
    this->AddFrame(spin);
}

template <class T, class Conv>
bool EditSpinBase<T, Conv>::Key(dword key, int count)
{
    if (key == KEY_UP) {
        Inc();
        return true;
    }
    if (key == KEY_DOWN) {
        Dec();
        return true;
    }
    return EditField::Key(key, count);
}

template <class T, class Conv>
void EditSpinBase<T, Conv>::MouseWheel(Point, int zdelta, dword)
{
    if (zdelta < 0)
        Dec();
    else
        Inc();
}

template class EditSpinBase<int, ConvertInt>;
template class EditSpinBase<int64, ConvertInt64>;
template class EditSpinBase<double, ConvertDouble>;

namespace {

// The integer fields' common end of a step: the new value, then focus, the whole text selected and
// the action.
void StepInt(EditField& f, int64 n, bool is64)
{
    if (IsNull(n))
        return;
    f.SetData(is64 ? Value(n) : Value(int(n)));
    f.ForceFocus();
    f.SetSelection(0, 2147483647);
    f.UpdateAction();
}

template <class Field>
void StepDouble(Field& f, bool up)
{
    if (!f.IsEditable()) {
        BeepExclamation();
        return;
    }
    Value data = f.GetData();
    double v = data.IsError() ? double(Null) : data.ToDouble();
    double n = SpinDoubleStep(v, f.GetMin(), f.GetMax(), f.GetIncrement(), up);
    if (!IsNull(n)) {
        f.SetData(n);
        // Filling an empty field with a range end is no change of the user's number.
        if (!IsNull(v) && std::isfinite(v))
            f.FireAction();
    }
    f.ForceFocus();
}

}

EditIntSpin::~EditIntSpin() {}

void EditIntSpin::Inc()
{
    if (IsEditable())
        StepInt(*this, SpinIntStep(ReadInt64(*this), IntRangeEnd(GetMin()), IntRangeEnd(GetMax()),
                                   increment_, true, false), false);
}

void EditIntSpin::Dec()
{
    if (IsEditable())
        StepInt(*this, SpinIntStep(ReadInt64(*this), IntRangeEnd(GetMin()), IntRangeEnd(GetMax()),
                                   increment_, false, false), false);
}

EditInt64Spin::~EditInt64Spin() {}

void EditInt64Spin::Inc()
{
    if (IsEditable())
        StepInt(*this, SpinIntStep(ReadInt64(*this), GetMin(), GetMax(), increment_, true, true), true);
}

void EditInt64Spin::Dec()
{
    if (IsEditable())
        StepInt(*this, SpinIntStep(ReadInt64(*this), GetMin(), GetMax(), increment_, false, true), true);
}

EditDoubleSpin::~EditDoubleSpin() {}

void EditDoubleSpin::Inc()
{
    StepDouble(*this, true);
}

void EditDoubleSpin::Dec()
{
    StepDouble(*this, false);
}

}
