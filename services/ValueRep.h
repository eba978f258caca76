// The reps behind a Value. RawValueRep<T> holds any copyable T without further behaviour: never Null,
// hash 0, equal only to itself, no text, no stream form. RichValueRep<T> holds a value type with Null,
// hash, equality, text and stream form, all taken from RichValueTraits<T>; its static Create is the
// loading factory of T's type number. Unlike std::any's holders, a rep knows its Value type number:
// the fixed one of the standard types (or of a type deriving from AssignValueTypeNo), else
// RawTypeNumber<T>().
#pragma once

#include "foundation/Rect.h"
#include "services/Value.h"

#include <type_traits>
#include <typeinfo>

namespace Jov {

// A base that fixes the Value type number of T, for types of other libraries (Image is IMAGE_VALUE).
template <class T, dword type, class B = EmptyClass>
struct AssignValueTypeNo : B {
    static constexpr dword VALUE_TYPE_NUMBER = type;
};

template <class T, class = void>
struct ValueTypeNumberOf {
    static dword Get() { return RawTypeNumber<T>(); }
};

template <class T>
struct ValueTypeNumberOf<T, std::void_t<decltype(T::VALUE_TYPE_NUMBER)>> {
    static dword Get() { return T::VALUE_TYPE_NUMBER; }
};

struct Uuid;

template <dword N>
struct FixedValueTypeNumber {
    static dword Get() { return N; }
};

template <> struct ValueTypeNumberOf<int>            : FixedValueTypeNumber<INT_VALUE> {};
template <> struct ValueTypeNumberOf<double>         : FixedValueTypeNumber<DOUBLE_VALUE> {};
template <> struct ValueTypeNumberOf<String>         : FixedValueTypeNumber<STRING_VALUE> {};
template <> struct ValueTypeNumberOf<Date>           : FixedValueTypeNumber<DATE_VALUE> {};
template <> struct ValueTypeNumberOf<Time>           : FixedValueTypeNumber<TIME_VALUE> {};
template <> struct ValueTypeNumberOf<WString>        : FixedValueTypeNumber<WSTRING_VALUE> {};
template <> struct ValueTypeNumberOf<int64>          : FixedValueTypeNumber<INT64_VALUE> {};
template <> struct ValueTypeNumberOf<bool>           : FixedValueTypeNumber<BOOL_VALUE> {};
template <> struct ValueTypeNumberOf<Uuid>           : FixedValueTypeNumber<UUID_VALUE> {};
template <> struct ValueTypeNumberOf<Size_<int>>     : FixedValueTypeNumber<SIZE_VALUE> {};
template <> struct ValueTypeNumberOf<Size_<double>>  : FixedValueTypeNumber<SIZEF_VALUE> {};
template <> struct ValueTypeNumberOf<Size_<int64>>   : FixedValueTypeNumber<SIZE64_VALUE> {};
template <> struct ValueTypeNumberOf<Point_<int>>    : FixedValueTypeNumber<POINT_VALUE> {};
template <> struct ValueTypeNumberOf<Point_<double>> : FixedValueTypeNumber<POINTF_VALUE> {};
template <> struct ValueTypeNumberOf<Point_<int64>>  : FixedValueTypeNumber<POINT64_VALUE> {};
template <> struct ValueTypeNumberOf<Rect_<int>>     : FixedValueTypeNumber<RECT_VALUE> {};
template <> struct ValueTypeNumberOf<Rect_<double>>  : FixedValueTypeNumber<RECTF_VALUE> {};
template <> struct ValueTypeNumberOf<Rect_<int64>>   : FixedValueTypeNumber<RECT64_VALUE> {};

template <class T>
dword ValueTypeNo() { return ValueTypeNumberOf<T>::Get(); }

template <class T>
class RawValueRep : public Value::Void {
public:
    RawValueRep(const T& x) : v_(x) {}

    dword TypeNumber() const override { return ValueTypeNo<T>(); }
    bool  IsNull() const override     { return false; }

    const T& Get() const { return v_; }
    T&       Get()       { return v_; }

protected:
    T v_;
};

// What a rich type does as a Value. The default takes the type's own IsNull, HashOf, operator==,
// ToTextOf and Serialize member, equals no other type, and its Null is T(Null); the standard types
// below and the types of other libraries specialize it where they differ.
template <class T>
struct RichValueTraits {
    static bool     TestNull(const T& x)                     { return IsNull(x); }
    static unsigned HashValue(const T& x)                    { return HashOf(x); }
    static bool     Equal(const T& a, const T& b)            { return a == b; }
    static bool     EqualOther(const T&, const Value&)       { return false; }
    static String   Text(const T& x)                         { return ToTextOf(x); }
    template <class S>
    static void     Serialize(S& s, T& x)                    { x.Serialize(s); }
    static T        NullValue()                              { return T(Null); }
    // The payload a loading factory starts from.
    static T        Initial()                                { return NullValue(); }
};

template <class T>
class RichValueRep : public RawValueRep<T> {
public:
    typedef RichValueTraits<T> Traits;

    RichValueRep(const T& x) : RawValueRep<T>(x) {}
    // The payload starts from its initial value and is then loaded.
    explicit RichValueRep(Stream& s) : RawValueRep<T>(Traits::Initial()) { Traits::Serialize(s, this->v_); }

    bool     IsNull() const override    { return Traits::TestNull(this->v_); }
    void     Serialize(Stream& s) override { Traits::Serialize(s, this->v_); }
    unsigned Hash() const override      { return Traits::HashValue(this->v_); }
    bool     EqualsSameType(const Value::Void* other) const override
    {
        return Traits::Equal(this->v_, static_cast<const RawValueRep<T>*>(other)->Get());
    }
    bool     EqualsOtherType(const Value& other) const override { return Traits::EqualOther(this->v_, other); }
    String   ToText() const override    { return Traits::Text(this->v_); }

    // The loading factory: a new rep loaded from the stream. A thrown LoadingError frees it.
    static Value::Void* Create(Stream& s) { return new RichValueRep(s); }
};

// T's Null, built on first use.
template <class T>
const T& RichValueNull()
{
    static const T null = RichValueTraits<T>::NullValue();
    return null;
}

// The payload of v, or T's Null when v is Null. The caller has checked that a non-Null v holds a T;
// a value of another type reads as Null rather than beyond its rep.
template <class T>
const T& RichValueGet(const Value& v)
{
    if (v.IsNull() || v.TypeNumber() != ValueTypeNo<T>())
        return RichValueNull<T>();
    return static_cast<const RawValueRep<T>*>(v.GetRep())->Get();
}

template <class T>
Value MakeRichValueRep(const T& x)
{
    return Value::AdoptRep(new RichValueRep<T>(x));
}

template <class T>
Value MakeRawValueRep(const T& x)
{
    return Value::AdoptRep(new RawValueRep<T>(x));
}

// x as a raw Value: recognised by IsRawValueOf<T> or IsValueOfType<T>, equal only to its copies.
template <class T>
Value WrapAsValue(const T& x)
{
    return MakeRawValueRep(x);
}

template <class T>
void RegisterValueFactory()
{
    Value::RegisterType(ValueTypeNo<T>(), &RichValueRep<T>::Create);
}

template <class T>
bool IsValueOfType(const Value& v)
{
    return v.TypeNumber() == RawTypeNumber<T>();
}

// Not void, and the rep is a RawValueRep<T> (a RichValueRep<T> is one too), by run-time type test.
template <class T>
bool IsRawValueOf(const Value& v)
{
    return !IsVoidValue(v) && dynamic_cast<const RawValueRep<T>*>(v.GetRep()) != nullptr;
}

// The hash of a number as a Value: HashOf(double) of its value, with -0.0 taken as 0.0 because the
// two compare equal.
inline unsigned NumberValueHash(double x)
{
    return HashOf(x == 0 ? 0.0 : x);
}

// The plain types: the numbers hash as doubles so that 1, int64 1, true and 1.0 hash alike; a String
// hashes as its widened text like the equal WString; a Date as the Time at its midnight.
template <> struct RichValueTraits<int> {
    static bool     TestNull(int x)                { return x == INT_MIN; }
    static unsigned HashValue(int x)               { return NumberValueHash(x); }
    static bool     Equal(int a, int b)            { return a == b; }
    static bool     EqualOther(int x, const Value& v);
    static String   Text(int x);
    static void     Serialize(Stream& s, int& x);
    static int      NullValue()                    { return INT_MIN; }
    static int      Initial()                      { return INT_MIN; }
};

template <> struct RichValueTraits<double> {
    static bool     TestNull(double x)             { return x < -1e307; }
    static unsigned HashValue(double x)            { return NumberValueHash(x); }
    static bool     Equal(double a, double b)      { return a == b; }
    static bool     EqualOther(double, const Value&) { return false; }
    static String   Text(double x);
    static void     Serialize(Stream& s, double& x);
    static double   NullValue()                    { return -1e308; }
    static double   Initial()                      { return -1e308; }
};

template <> struct RichValueTraits<bool> {
    static bool     TestNull(bool)                 { return false; }
    static unsigned HashValue(bool x)              { return NumberValueHash(x ? 1.0 : 0.0); }
    static bool     Equal(bool a, bool b)          { return a == b; }
    static bool     EqualOther(bool x, const Value& v);
    static String   Text(bool x);
    static void     Serialize(Stream& s, bool& x);
    static bool     NullValue()                    { return false; }
    static bool     Initial()                      { return false; }
};

template <> struct RichValueTraits<int64> {
    static bool     TestNull(int64 x)              { return x == INT64_MIN; }
    static unsigned HashValue(int64 x)             { return NumberValueHash(double(x)); }
    static bool     Equal(int64 a, int64 b)        { return a == b; }
    static bool     EqualOther(int64 x, const Value& v);
    static String   Text(int64 x);
    static void     Serialize(Stream& s, int64& x);
    static int64    NullValue()                    { return INT64_MIN; }
    static int64    Initial()                      { return INT64_MIN; }
};

template <> struct RichValueTraits<String> {
    static bool     TestNull(const String& x)      { return x.IsEmpty(); }
    static unsigned HashValue(const String& x);
    static bool     Equal(const String& a, const String& b) { return a == b; }
    static bool     EqualOther(const String&, const Value&) { return false; }
    static String   Text(const String& x)          { return x; }
    static void     Serialize(Stream& s, String& x);
    static String   NullValue()                    { return String(); }
    static String   Initial()                      { return String(); }
};

template <> struct RichValueTraits<WString> {
    static bool     TestNull(const WString& x)     { return x.IsEmpty(); }
    static unsigned HashValue(const WString& x)    { return HashOf(x); }
    static bool     Equal(const WString& a, const WString& b) { return a == b; }
    static bool     EqualOther(const WString& x, const Value& v);
    static String   Text(const WString& x)         { return x.ToNarrow(); }
    static void     Serialize(Stream& s, WString& x);
    static WString  NullValue()                    { return WString(); }
    static WString  Initial()                      { return WString(); }
};

template <> struct RichValueTraits<Date> {
    static bool     TestNull(const Date& x);
    static unsigned HashValue(const Date& x);
    static bool     Equal(const Date& a, const Date& b);
    static bool     EqualOther(const Date& x, const Value& v);
    static String   Text(const Date& x);
    static void     Serialize(Stream& s, Date& x);
    static Date     NullValue();
    static Date     Initial();
};

template <> struct RichValueTraits<Time> {
    static bool     TestNull(const Time& x);
    static unsigned HashValue(const Time& x);
    static bool     Equal(const Time& a, const Time& b);
    static bool     EqualOther(const Time&, const Value&) { return false; }
    static String   Text(const Time& x);
    static void     Serialize(Stream& s, Time& x);
    static Time     NullValue();
    static Time     Initial();
};

template <> struct RichValueTraits<Uuid> {
    static bool     TestNull(const Uuid& x);
    static unsigned HashValue(const Uuid& x);
    static bool     Equal(const Uuid& a, const Uuid& b);
    static bool     EqualOther(const Uuid&, const Value&) { return false; }
    static String   Text(const Uuid& x);
    static void     Serialize(Stream& s, Uuid& x);
    static Uuid     NullValue();
    static Uuid     Initial();
};

// The geometry types: int fields hash as themselves, int64 fields by HashOf(int64), double fields as
// numbers; the field hashes are xor-ed. Their stream form is their own Serialize: the fields in
// declaration order as plain scalars.
inline unsigned GeometryFieldHash(int x)    { return unsigned(x); }
inline unsigned GeometryFieldHash(int64 x)  { return HashOf(x); }
inline unsigned GeometryFieldHash(double x) { return NumberValueHash(x); }

inline int    GeometryFieldNull(int)        { return INT_MIN; }
inline int64  GeometryFieldNull(int64)      { return INT64_MIN; }
inline double GeometryFieldNull(double)     { return -1e308; }

template <class G>
struct GeometryValueTraits {
    static bool     TestNull(const G& x)                { return IsNull(x); }
    static bool     Equal(const G& a, const G& b)       { return a == b; }
    static bool     EqualOther(const G&, const Value&)  { return false; }
    static String   Text(const G& x)                    { return x.ToString(); }
    template <class S>
    static void     Serialize(S& s, G& x)               { x.Serialize(s); }
    static G        Initial()                           { return G(); }
};

template <class T>
struct RichValueTraits<Point_<T>> : GeometryValueTraits<Point_<T>> {
    static unsigned  HashValue(const Point_<T>& p) { return GeometryFieldHash(p.x) ^ GeometryFieldHash(p.y); }
    static Point_<T> NullValue()                   { return Point_<T>(GeometryFieldNull(T()), GeometryFieldNull(T())); }
};

template <class T>
struct RichValueTraits<Size_<T>> : GeometryValueTraits<Size_<T>> {
    static unsigned HashValue(const Size_<T>& z)   { return GeometryFieldHash(z.cx) ^ GeometryFieldHash(z.cy); }
    static Size_<T> NullValue()                    { return Size_<T>(GeometryFieldNull(T()), GeometryFieldNull(T())); }
};

template <class T>
struct RichValueTraits<Rect_<T>> : GeometryValueTraits<Rect_<T>> {
    static unsigned HashValue(const Rect_<T>& r)
    {
        return GeometryFieldHash(r.left) ^ GeometryFieldHash(r.top) ^ GeometryFieldHash(r.right) ^
               GeometryFieldHash(r.bottom);
    }
    // The int and int64 Nulls have every field at the minimum; a double rectangle is Null when it is
    // inverted.
    static Rect_<T> NullValue()
    {
        if constexpr (std::is_floating_point<T>::value)
            return Rect_<T>(0, 0, -1, -1);
        else
            return Rect_<T>(GeometryFieldNull(T()), GeometryFieldNull(T()), GeometryFieldNull(T()),
                            GeometryFieldNull(T()));
    }
};

// The reps of the standard types are compiled once, in the value library.
extern template class RichValueRep<int>;
extern template class RichValueRep<double>;
extern template class RichValueRep<bool>;
extern template class RichValueRep<int64>;
extern template class RichValueRep<String>;
extern template class RichValueRep<WString>;
extern template class RichValueRep<Point_<int>>;
extern template class RichValueRep<Point_<double>>;
extern template class RichValueRep<Point_<int64>>;
extern template class RichValueRep<Size_<int>>;
extern template class RichValueRep<Size_<double>>;
extern template class RichValueRep<Size_<int64>>;
extern template class RichValueRep<Rect_<int>>;
extern template class RichValueRep<Rect_<double>>;
extern template class RichValueRep<Rect_<int64>>;

}
