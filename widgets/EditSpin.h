// Spin edit fields: range-limited typed fields with SpinButtons, whose buttons, Up and Down keys and
// mouse wheel step the value by a fixed increment. The integer fields clamp a step to the range; the
// double field steps to the next multiple of the increment and refuses a step that leaves the range.
#pragma once

#include "widgets/EditValue.h"
#include "widgets/SpinButtons.h"

namespace Jov {

// The stepping shared by the three fields; T is the value's type.
template <class T, class Conv>
class EditSpinBase : public EditMinMax<T, Conv> {
public:
    void MouseWheel(Point p, int zdelta, dword keyflags) override;
    bool Key(dword key, int count) override;

    virtual void Inc() = 0;
    virtual void Dec() = 0;

    T    GetIncrement() const      { return increment_; }
    void SetIncrement(T increment) { increment_ = increment; }

    SpinButtons spin;

protected:
    explicit EditSpinBase(T increment);
    EditSpinBase(T minval, T maxval, T increment);

    T increment_;

private:
    void Bind();
};

class EditIntSpin : public EditSpinBase<int, ConvertInt> {
public:
    explicit EditIntSpin(int increment) : EditSpinBase(increment) {}
    EditIntSpin(int minval, int maxval, int increment) : EditSpinBase(minval, maxval, increment) {}
    ~EditIntSpin() override;

    void Inc() override;
    void Dec() override;
};

class EditInt64Spin : public EditSpinBase<int64, ConvertInt64> {
public:
    explicit EditInt64Spin(int64 increment) : EditSpinBase(increment) {}
    EditInt64Spin(int64 minval, int64 maxval, int64 increment) : EditSpinBase(minval, maxval, increment) {}
    ~EditInt64Spin() override;

    void Inc() override;
    void Dec() override;
};

class EditDoubleSpin : public EditSpinBase<double, ConvertDouble> {
public:
    explicit EditDoubleSpin(double increment) : EditSpinBase(increment) {}
    EditDoubleSpin(double minval, double maxval, double increment) : EditSpinBase(minval, maxval, increment) {}
    ~EditDoubleSpin() override;

    void Inc() override;
    void Dec() override;
};

// One integer step from v (the type's Null for none) within [minval, maxval] (either may be Null):
// the new value, or Null when the step changes nothing. The sum is checked against the range before
// it is formed, so a step near the end of the type's range stops at the range end.
int64 SpinIntStep(int64 v, int64 minval, int64 maxval, int64 increment, bool up, bool is64);
// One double step likewise; values below -1e307 count as Null. The double Null when nothing changes.
double SpinDoubleStep(double v, double minval, double maxval, double increment, bool up);

extern template class EditSpinBase<int, ConvertInt>;
extern template class EditSpinBase<int64, ConvertInt64>;
extern template class EditSpinBase<double, ConvertDouble>;

}
