// The Value handle: the shared void rep, the typed constructors (WString's conversion among them),
// equality across types and the text helpers. The conversions are in ValueConvert.cpp, the reps of the plain types in ValueReps.cpp.
#include "ValueRep.h"

#include "Date.h"

#include <new>

namespace Jov {

Value::Void* Value::VoidRep()
{
    // Built in static storage and never freed: values released by destructors running at exit still
    // find it alive, and default Values made on any thread share it.
    alignas(Void) static byte storage[sizeof(Void)];
    static Void* voidRep = [] {
        Void* rep = new (storage) Void;
        rep->ShareWithEveryThread();
        return rep;
    }();
    voidRep->Retain();
    return voidRep;
}

Value::Value(int x)               : rep_(new RichValueRep<int>(x)) {}
Value::Value(NullTag)             : rep_(new RichValueRep<int>(INT_MIN)) {}
Value::Value(double x)            : rep_(new RichValueRep<double>(x)) {}
Value::Value(bool x)              : rep_(new RichValueRep<bool>(x)) {}
Value::Value(int64 x)             : rep_(new RichValueRep<int64>(x)) {}
Value::Value(const String& s)     : rep_(new RichValueRep<String>(s)) {}
Value::Value(const char* s)       : rep_(new RichValueRep<String>(String(s))) {}
Value::Value(const WString& s)    : rep_(new RichValueRep<WString>(s)) {}
Value::Value(const wchar* s)      : rep_(new RichValueRep<WString>(WString(s))) {}
Value::Value(Date d)              : rep_(new RichValueRep<Date>(d)) {}
Value::Value(Time t)              : rep_(new RichValueRep<Time>(t)) {}

template <class T>
static bool SamePayload(const Value::Void* a, const Value::Void* b)
{
    return static_cast<const RawValueRep<T>*>(a)->Get() == static_cast<const RawValueRep<T>*>(b)->Get();
}

// All Nulls are equal whatever their types; two values of one type compare by the type's own
// equality; values of different types ask each rep in turn whether it equals the other value.
bool Value::operator==(const Value& v) const
{
    if (rep_ == v.rep_)
        return true;
    // Types whose Null is one single payload compare their payloads directly: the Null rules give
    // the same answer for them.
    dword type = TypeNumber();
    if (type == v.TypeNumber()) {
        switch (type) {
        case INT_VALUE:
            return SamePayload<int>(rep_, v.rep_);
        case INT64_VALUE:
            return SamePayload<int64>(rep_, v.rep_);
        case BOOL_VALUE:
            return SamePayload<bool>(rep_, v.rep_);
        case STRING_VALUE:
            return SamePayload<String>(rep_, v.rep_);
        }
    }
    if (IsNull())
        return v.IsNull();
    if (v.IsNull())
        return false;
    if (type == v.TypeNumber())
        return rep_->EqualsSameType(v.rep_);
    return rep_->EqualsOtherType(v) || v.rep_->EqualsOtherType(*this);
}

WString::operator Value()
{
    return Value(static_cast<const WString&>(*this));
}

String& operator<<(String& s, const Value& v)
{
    s.Append(v.ToText());
    return s;
}

String RenderValueAsString(const Value& v)
{
    return v.ToString();
}

}
