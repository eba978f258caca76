// The conversions of a Value to the plain types: one type-number call, then the payload read
// directly. A Null of the source type gives the target's Null; so does a source type the conversion
// does not take, without reading beyond the rep.
#include "ValueRep.h"

#include "Date.h"

namespace Jov {

template <class T>
static const T& Payload(const Value::Void* rep)
{
    return static_cast<const RawValueRep<T>*>(rep)->Get();
}

int Value::ToInt() const
{
    switch (TypeNumber()) {
    case INT_VALUE:
        return Payload<int>(rep_);
    case BOOL_VALUE:
        return Payload<bool>(rep_);
    case INT64_VALUE: {
        int64 x = Payload<int64>(rep_);
        return x == INT64_MIN ? INT_MIN : int(x);
    }
    case DOUBLE_VALUE: {
        // Truncated toward zero; Null, NaN and values outside the int range give the int Null.
        double x = Payload<double>(rep_);
        return x > -2147483649.0 && x < 2147483648.0 ? int(x) : INT_MIN;
    }
    default:
        return INT_MIN;
    }
}

int64 Value::ToInt64() const
{
    switch (TypeNumber()) {
    case INT_VALUE: {
        int x = Payload<int>(rep_);
        return x == INT_MIN ? INT64_MIN : x;
    }
    case BOOL_VALUE:
        return Payload<bool>(rep_);
    case INT64_VALUE:
        return Payload<int64>(rep_);
    case DOUBLE_VALUE: {
        // 2^63 is the first double above the range; -2^63 itself is the int64 Null.
        double x = Payload<double>(rep_);
        return x > -9223372036854775808.0 && x < 9223372036854775808.0 ? int64(x) : INT64_MIN;
    }
    default:
        return INT64_MIN;
    }
}

double Value::ToDouble() const
{
    switch (TypeNumber()) {
    case INT_VALUE: {
        int x = Payload<int>(rep_);
        return x == INT_MIN ? -1e308 : x;
    }
    case BOOL_VALUE:
        return Payload<bool>(rep_) ? 1.0 : 0.0;
    case INT64_VALUE: {
        int64 x = Payload<int64>(rep_);
        return x == INT64_MIN ? -1e308 : double(x);
    }
    case DOUBLE_VALUE: {
        double x = Payload<double>(rep_);
        return x < -1e307 ? -1e308 : x;
    }
    default:
        return -1e308;
    }
}

// The int64 and double forms look only at the low 32 bits, respectively the truncated value.
bool Value::ToBool() const
{
    switch (TypeNumber()) {
    case INT_VALUE: {
        int x = Payload<int>(rep_);
        return x != INT_MIN && x != 0;
    }
    case BOOL_VALUE:
        return Payload<bool>(rep_);
    case INT64_VALUE: {
        int64 x = Payload<int64>(rep_);
        return x != INT64_MIN && int(x) != 0;
    }
    case DOUBLE_VALUE: {
        // Null is false; otherwise the truncated value is 0 only strictly between -1 and 1, so a NaN,
        // whose truncation is no 0, is true.
        double x = Payload<double>(rep_);
        return !(x < -1e307) && !(x > -1 && x < 1);
    }
    default:
        return false;
    }
}

String Value::ToString() const
{
    switch (TypeNumber()) {
    case STRING_VALUE:
        return Payload<String>(rep_);
    case WSTRING_VALUE:
        return Payload<WString>(rep_).ToNarrow();
    default:
        return String();
    }
}

WString Value::ToWString() const
{
    switch (TypeNumber()) {
    case STRING_VALUE:
        return Payload<String>(rep_).ToWide();
    case WSTRING_VALUE:
        return Payload<WString>(rep_);
    default:
        return WString();
    }
}

Date Value::ToDate() const
{
    // A Null date part gives the plain Null whatever its other fields hold.
    Date d;
    switch (TypeNumber()) {
    case DATE_VALUE:
        d = Payload<Date>(rep_);
        break;
    case TIME_VALUE:
        d = Payload<Time>(rep_);
        break;
    default:
        return Date();
    }
    return d.IsNull() ? Date() : d;
}

Time Value::ToTime() const
{
    Time t;
    switch (TypeNumber()) {
    case DATE_VALUE:
        t = Time(Payload<Date>(rep_));
        break;
    case TIME_VALUE:
        t = Payload<Time>(rep_);
        break;
    default:
        return Time();
    }
    return t.IsNull() ? Time() : t;
}

}
