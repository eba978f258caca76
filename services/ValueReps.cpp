// The reps of the plain types (int, double, bool, int64, String, WString, Date, Time, Uuid): their
// Null tests, hashes, cross-type equality and text, and the start-up registration of the loading
// factories of the core's types. Their stream forms are in ValueSerialize.cpp.
#include "ValueRep.h"

#include "Date.h"
#include "DateText.h"
#include "Uuid.h"
#include "ValueMap.h"
#include "foundation/Charset.h"
#include "foundation/NumberFormat.h"

namespace Jov {

template class RichValueRep<int>;
template class RichValueRep<double>;
template class RichValueRep<bool>;
template class RichValueRep<int64>;
template class RichValueRep<String>;
template class RichValueRep<WString>;
template class RichValueRep<Date>;
template class RichValueRep<Time>;
template class RichValueRep<Uuid>;

// Cross-type equality: the numbers compare by value, widened to the other's type. The other value is
// never Null here.
bool RichValueTraits<int>::EqualOther(int x, const Value& v)
{
    switch (v.TypeNumber()) {
    case DOUBLE_VALUE:
        return double(x) == v.ToDouble();
    case INT64_VALUE:
        return int64(x) == v.ToInt64();
    default:
        return false;
    }
}

bool RichValueTraits<int64>::EqualOther(int64 x, const Value& v)
{
    return v.TypeNumber() == DOUBLE_VALUE && double(x) == v.ToDouble();
}

bool RichValueTraits<bool>::EqualOther(bool x, const Value& v)
{
    switch (v.TypeNumber()) {
    case DOUBLE_VALUE:
        return (x ? 1.0 : 0.0) == v.ToDouble();
    case INT64_VALUE:
        return int64(x) == v.ToInt64();
    case INT_VALUE:
        return int(x) == v.ToInt();
    default:
        return false;
    }
}

bool RichValueTraits<WString>::EqualOther(const WString& x, const Value& v)
{
    return v.TypeNumber() == STRING_VALUE && v.ToWString() == x;
}

String RichValueTraits<int>::Text(int x)      { return FormatInt(x); }
String RichValueTraits<double>::Text(double x) { return FormatDouble(x); }
String RichValueTraits<bool>::Text(bool x)     { return FormatBool(x); }
String RichValueTraits<int64>::Text(int64 x)   { return FormatInt64(x); }

// HashBytes of the widened text of the whole String, embedded zeros included, so that a String hashes
// exactly like the WString it equals. ASCII text under UTF-8 widens unit for byte, so its units are
// hashed in place (two units per 32-bit word) without building the WString.
unsigned RichValueTraits<String>::HashValue(const String& x)
{
    const byte* s = reinterpret_cast<const byte*>(x.Begin());
    int n = x.GetLength();
    if (GetDefaultCharset() == CHARSET_UTF8) {
        unsigned h = 1234567890u;
        int i = 0;
        for (; i + 1 < n && ((s[i] | s[i + 1]) & 0x80) == 0; i += 2)
            h = h * 31 ^ (s[i] | unsigned(s[i + 1]) << 16);
        if (i == n)
            return h;
        if (i + 1 == n && s[i] < 0x80)
            return (h * 31 ^ s[i]) * 31;
    }
    return HashOf(x.ToWide());
}

bool RichValueTraits<Date>::TestNull(const Date& x)              { return x.IsNull(); }
bool RichValueTraits<Date>::Equal(const Date& a, const Date& b)  { return a == b; }
Date RichValueTraits<Date>::NullValue()                          { return Date(); }
Date RichValueTraits<Date>::Initial()                            { return Date(); }

// A Date hashes as the Time at its midnight.
unsigned RichValueTraits<Date>::HashValue(const Date& x)
{
    return ((unsigned(x.year) * 8 + x.month) * 32 + x.day) << 14;
}

bool RichValueTraits<Date>::EqualOther(const Date& x, const Value& v)
{
    return v.TypeNumber() == TIME_VALUE && Time(x) == v.ToTime();
}

String RichValueTraits<Date>::Text(const Date& x)                { return DateText(x); }

bool RichValueTraits<Time>::TestNull(const Time& x)              { return x.IsNull(); }
bool RichValueTraits<Time>::Equal(const Time& a, const Time& b)  { return a == b; }
Time RichValueTraits<Time>::NullValue()                          { return Time(); }
Time RichValueTraits<Time>::Initial()                            { return Time(); }

unsigned RichValueTraits<Time>::HashValue(const Time& x)
{
    return ((((unsigned(x.year) * 8 + x.month) * 32 + x.day) * 16 + x.hour) * 32 + x.minute) * 32 +
           x.second;
}

String RichValueTraits<Time>::Text(const Time& x)                { return TimeText(x, true); }

bool     RichValueTraits<Uuid>::TestNull(const Uuid& x)             { return x == Uuid(); }
unsigned RichValueTraits<Uuid>::HashValue(const Uuid& x)            { return x.Hash(); }
bool     RichValueTraits<Uuid>::Equal(const Uuid& a, const Uuid& b) { return a == b; }
String   RichValueTraits<Uuid>::Text(const Uuid& x)                 { return x.ToText(); }
Uuid     RichValueTraits<Uuid>::NullValue()                         { return Uuid(); }
Uuid     RichValueTraits<Uuid>::Initial()                           { return Uuid(); }

void RegisterStandardValueTypes()
{
    static bool done;
    if (done)
        return;
    done = true;
    RegisterValueFactory<int>();
    RegisterValueFactory<int64>();
    RegisterValueFactory<bool>();
    RegisterValueFactory<double>();
    RegisterValueFactory<String>();
    RegisterValueFactory<WString>();
    RegisterValueFactory<Date>();
    RegisterValueFactory<Time>();
    Value::RegisterType(VALUEARRAY_VALUE, &ValueArray::Data::Create);
    Value::RegisterType(VALUEMAP_VALUE, &ValueMap::Data::Create);
}

// The core registers the rest of its types at start-up; the standard ones again, so that loading
// works whatever the order of the start-up initializers.
static struct CoreValueTypesRegistration {
    CoreValueTypesRegistration()
    {
        RegisterStandardValueTypes();
        RegisterValueFactory<Uuid>();
        RegisterValueFactory<Point>();
        RegisterValueFactory<Point64>();
        RegisterValueFactory<Pointf>();
        RegisterValueFactory<Size>();
        RegisterValueFactory<Size64>();
        RegisterValueFactory<Sizef>();
        RegisterValueFactory<Rect>();
        RegisterValueFactory<Rect64>();
        RegisterValueFactory<Rectf>();
    }
} coreValueTypesRegistration;

}
