// Value: the dynamically typed value every widget, converter, display and formatter passes around.
// It is exactly one pointer to a reference-counted rep (a Value::Void), never null: the default
// Value points at the shared void rep. Unlike std::any it copies by sharing the rep, compares and
// hashes across numeric and text types (1 == 1.0 == true), has a Null in every type, and serializes
// by a fixed type number. The reps themselves are in ValueRep.h.
// Threads: a Value belongs to one thread at a time. Copies share their rep through a plain count, so
// a Value, and every Value copied from it, stays on one thread; a worker builds its own Values and
// hands them over whole (never keeping a copy), as for String.
#pragma once

#include "foundation/Hash.h"
#include "foundation/String.h"
#include "foundation/TypeNames.h"
#include "foundation/WString.h"
#include "services/Null.h"

namespace Jov {

class Stream;
template <class K, class T> class HashMap;
struct Date;
struct Time;

// The fixed type numbers; every other type held in a Value has its RawTypeNumber.
enum : dword {
    VOID_VALUE       = 0,
    INT_VALUE        = 1,
    DOUBLE_VALUE     = 2,
    STRING_VALUE     = 3,
    DATE_VALUE       = 4,
    TIME_VALUE       = 5,
    ERROR_VALUE      = 6,
    VALUEREF_VALUE   = 7,
    WSTRING_VALUE    = 8,
    VALUEARRAY_VALUE = 9,
    INT64_VALUE      = 10,
    BOOL_VALUE       = 11,
    VALUEMAP_VALUE   = 12,
    COLOR_VALUE      = 39,
    FONT_VALUE       = 40,
    PAINTING_VALUE   = 48,
    DRAWING_VALUE    = 49,
    UUID_VALUE       = 50,
    SIZE_VALUE       = 70,
    SIZEF_VALUE      = 72,
    POINT_VALUE      = 73,
    POINTF_VALUE     = 75,
    RECT_VALUE       = 76,
    RECTF_VALUE      = 78,
    SIZE64_VALUE     = 79,
    POINT64_VALUE    = 80,
    RECT64_VALUE     = 81,
    IMAGE_VALUE      = 150,
};

// The Value type number of a type without a fixed one: its type-name index + 0x8000000. Valid only
// within one run, like the index.
template <class T>
dword RawTypeNumber()
{
    return dword(StaticTypeIndex<T>()) + 0x8000000;
}

class Value : public Moveable<Value> {
public:
    // The base of every rep: the reference count, then the payload of the derived rep. The void rep
    // is a Void itself: VOID_VALUE, Null, hash 0, no text, equal to nothing but itself.
    class Void {
    public:
        Void() : refs_(1) {}

        virtual dword    TypeNumber() const                       { return VOID_VALUE; }
        virtual bool     IsNull() const                           { return true; }
        virtual void     Serialize(Stream& /*s*/)                 {}
        virtual unsigned Hash() const                             { return 0; }
        // other is a rep of the same type number.
        virtual bool     EqualsSameType(const Void* /*other*/) const { return false; }
        virtual bool     EqualsOtherType(const Value& /*other*/) const { return false; }
        virtual String   ToText() const                           { return String(); }
        virtual ~Void() {}

        void Retain()  { refs_++; }
        // Deletes the rep with its last reference.
        void Release() { if (--refs_ == 0) delete this; }
        int  GetRefCount() const { return refs_; }

        // For a rep every thread shares (the void rep, the empty containers' reps): a count so far
        // above one that the updates lost when threads change it at the same moment never bring it down
        // to one (where it would be changed in place) or to zero (where it would be freed).
        void ShareWithEveryThread() { refs_ = 1 << 30; }

    private:
        int refs_;   // a plain count: values live on one thread

        Void(const Void&) = delete;
        Void& operator=(const Void&) = delete;
    };

    // Allocates a rep with reference count 1 and loads its payload from the stream.
    typedef Void* (*CreateFn)(Stream& s);

    Value() : rep_(VoidRep()) {}
    Value(int x);
    Value(NullTag);
    Value(double x);
    Value(bool x);
    Value(int64 x);
    Value(const String& s);
    // A null pointer gives the empty String.
    Value(const char* s);
    Value(const WString& s);
    Value(const wchar* s);
    Value(Date d);
    Value(Time t);
    Value(const Value& v) : rep_(v.rep_) { rep_->Retain(); }
    ~Value()                             { rep_->Release(); }

    // Takes the new reference before dropping the old one, so a source held inside the old content
    // stays alive.
    Value& operator=(const Value& v)
    {
        if (&v == this)
            return *this;
        v.rep_->Retain();
        rep_->Release();
        rep_ = v.rep_;
        return *this;
    }

    // A Value over a new rep (reference count 1), which it takes over.
    static Value AdoptRep(Void* rep)     { return Value(rep, 0); }
    const Void*  GetRep() const          { return rep_; }

    dword    TypeNumber() const          { return rep_->TypeNumber(); }
    bool     IsNull() const              { return rep_->IsNull(); }
    bool     IsError() const             { return TypeNumber() == ERROR_VALUE; }
    bool     IsVoidOrError() const       { dword t = TypeNumber(); return t == VOID_VALUE || t == ERROR_VALUE; }
    // 0 for every Null, so that all Nulls, equal to each other, hash alike.
    unsigned Hash() const                { return IsNull() ? 0 : rep_->Hash(); }
    // The value as a cell or a label shows it, a number in digits; ToString is not that.
    String   ToText() const              { return rep_->ToText(); }

    // Conversions of the plain types; a Null value of any type gives the target's Null. A value of
    // a type the conversion does not take gives the Null too: ToString of a number is "".
    int     ToInt() const;
    int64   ToInt64() const;
    double  ToDouble() const;
    bool    ToBool() const;
    String  ToString() const;
    WString ToWString() const;
    Date    ToDate() const;
    Time    ToTime() const;

    bool operator==(const Value& v) const;
    bool operator!=(const Value& v) const { return !(*this == v); }

    // Stores the type number + 1 as a compact dword, then the payload; loading looks the number up
    // in the type registry. An unknown number loads void and marks a load error (but a stored void
    // or error value loads void quietly). A payload that fails to load leaves a value of the stored
    // type with what was read, an array or map an empty container, not void: the stream's error
    // flag is the test of a load, not the value.
    void Serialize(Stream& s);

    // The shared void rep, with one more reference.
    static Void* VoidRep();
    // Adds the factory of a type number; a number already registered keeps its first factory.
    static void  RegisterType(dword type, CreateFn factory);
    // The factory of a type number, or null.
    static CreateFn GetFactory(dword type);
    // Type number -> loading factory, built on first use.
    static HashMap<dword, CreateFn>& TypeRegistry();

private:
    Void* rep_;

    Value(Void* rep, int) : rep_(rep) {}
};

static_assert(sizeof(Value) == sizeof(void*), "a Value is one pointer");
#if !defined(_WIN64)
static_assert(sizeof(Value::Void) == 8, "a rep starts with its vptr and its reference count");
#endif

// The factories of the standard types, in this order: INT_VALUE, INT64_VALUE, BOOL_VALUE,
// DOUBLE_VALUE, STRING_VALUE, WSTRING_VALUE, DATE_VALUE, TIME_VALUE, VALUEARRAY_VALUE and
// VALUEMAP_VALUE; runs its body only once.
void RegisterStandardValueTypes();

inline bool IsNull(const Value& v)     { return v.IsNull(); }
inline unsigned HashOf(const Value& v) { return v.Hash(); }

// The display text of the value.
inline String ToTextOf(const Value& v) { return v.ToText(); }
String& operator<<(String& s, const Value& v);
// Value::ToString of v: the render function of clipboard entries made from a String.
String RenderValueAsString(const Value& v);

inline bool IsVoidValue(const Value& v)      { return v.TypeNumber() == VOID_VALUE; }
inline bool IsStringValue(const Value& v)    { dword t = v.TypeNumber(); return t == STRING_VALUE || t == WSTRING_VALUE; }
inline bool IsValueContainer(const Value& v) { dword t = v.TypeNumber(); return t == VALUEARRAY_VALUE || t == VALUEMAP_VALUE; }

// a unless it is Null, else b.
inline const Value& FirstNonNull(const Value& a, const Value& b) { return a.IsNull() ? b : a; }

}
