// Ref: an untyped handle to a typed variable (Date, Time, String, WString, double, int, int64 or
// Value), so that code that speaks only Value can read, write, test and clear it. A Ref is two
// words: the variable's address and the shared, stateless RefManager of its type (one per type for
// the whole program). Unlike std::reference_wrapper it erases the type; it does not own the
// variable, which must outlive every use of the Ref.
#pragma once

#include "services/Date.h"
#include "services/ValueRep.h"

namespace Jov {

// The type adaptor: what a Ref does with a variable of one type.
class RefManager {
public:
    virtual int   TypeNumber() const = 0;
    // A Value holding a copy of the variable; here the Null Value.
    virtual Value GetValue(const void* /*x*/) const                { return Value(Null); }
    virtual bool  IsNull(const void* /*x*/) const                  { return false; }
    virtual void  SetValue(void* /*x*/, const Value& /*v*/) const  {}
    virtual void  SetNull(void* /*x*/) const                       {}
    virtual ~RefManager() {}
};

// v as a T by the Value's own conversion; a Date is the date part of a Date or Time (Null for any
// other value).
template <class T> T ConvertRefValue(const Value& v);
template <> inline Date    ConvertRefValue<Date>(const Value& v)    { return v.ToDate(); }
template <> inline Time    ConvertRefValue<Time>(const Value& v)    { return v.ToTime(); }
template <> inline String  ConvertRefValue<String>(const Value& v)  { return v.ToString(); }
template <> inline WString ConvertRefValue<WString>(const Value& v) { return v.ToWString(); }
template <> inline double  ConvertRefValue<double>(const Value& v)  { return v.ToDouble(); }
template <> inline int     ConvertRefValue<int>(const Value& v)     { return v.ToInt(); }
template <> inline int64   ConvertRefValue<int64>(const Value& v)   { return v.ToInt64(); }

// A variable without Null support: reading gives a raw rep (never Null, no text); writing copies the
// payload of a Value that holds a T and converts any other Value as RichRef does.
template <class T>
class RawRef : public RefManager {
public:
    int   TypeNumber() const override                    { return int(ValueTypeNo<T>()); }
    Value GetValue(const void* x) const override         { return MakeRawValueRep(*static_cast<const T*>(x)); }
    void  SetValue(void* x, const Value& v) const override
    {
        // The type number test keeps out reps that derive from RawValueRep<T> but stand for
        // another type (an error value carries a String).
        const RawValueRep<T>* rep = v.TypeNumber() == ValueTypeNo<T>()
                                        ? dynamic_cast<const RawValueRep<T>*>(v.GetRep())
                                        : nullptr;
        *static_cast<T*>(x) = rep ? rep->Get() : ConvertRefValue<T>(v);
    }
};

// The Null of each variable type as RichRef tests and sets it.
inline bool RefIsNull(const Date& x)    { return x.year == -32768; }
inline bool RefIsNull(const Time& x)    { return x.year == -32768; }
inline bool RefIsNull(const String& x)  { return x.GetLength() == 0; }
inline bool RefIsNull(const WString& x) { return x.GetLength() == 0; }
inline bool RefIsNull(double x)         { return x < -1e307; }
inline bool RefIsNull(int x)            { return x == INT_MIN; }
inline bool RefIsNull(int64 x)          { return x == INT64_MIN; }

inline void RefSetNull(Date& x)         { x = Date(); }
inline void RefSetNull(Time& x)         { x = Time(); }
inline void RefSetNull(String& x)       { x = String(); }
inline void RefSetNull(WString& x)      { x = WString(); }
inline void RefSetNull(double& x)       { x = -1e308; }
inline void RefSetNull(int& x)          { x = INT_MIN; }
inline void RefSetNull(int64& x)        { x = INT64_MIN; }

// A variable with Null support: reading gives a rich rep, writing converts the Value to T.
template <class T>
class RichRef : public RawRef<T> {
public:
    Value GetValue(const void* x) const override         { return MakeRichValueRep(*static_cast<const T*>(x)); }
    bool  IsNull(const void* x) const override           { return RefIsNull(*static_cast<const T*>(x)); }
    void  SetValue(void* x, const Value& v) const override { *static_cast<T*>(x) = ConvertRefValue<T>(v); }
    void  SetNull(void* x) const override                { RefSetNull(*static_cast<T*>(x)); }
};

class Ref : public Moveable<Ref> {
public:
    // The adaptor of a Value variable.
    class ValueRef : public RefManager {
    public:
        int   TypeNumber() const override                    { return VALUEREF_VALUE; }
        Value GetValue(const void* x) const override         { return *static_cast<const Value*>(x); }
        bool  IsNull(const void* x) const override           { return static_cast<const Value*>(x)->IsNull(); }
        void  SetValue(void* x, const Value& v) const override { *static_cast<Value*>(x) = v; }
        void  SetNull(void* x) const override                { *static_cast<Value*>(x) = Value(Null); }
    };

    Ref(Date& x);
    Ref(Time& x);
    Ref(String& x);
    Ref(WString& x);
    Ref(double& x);
    Ref(int& x);
    Ref(int64& x);
    Ref(Value& x);

    // The Value type number of the variable (7 for a Value variable).
    int   GetType() const                 { return manager_->TypeNumber(); }
    Value GetValue() const                { return manager_->GetValue(target_); }
    bool  IsNull() const                  { return manager_->IsNull(target_); }
    void  SetValue(const Value& v)        { manager_->SetValue(target_, v); }
    void  SetNull()                       { manager_->SetNull(target_); }

    RefManager* GetManager() const        { return manager_; }
    void*       GetTarget() const         { return target_; }

private:
    RefManager* manager_;   // never null
    void*       target_;
};

}
