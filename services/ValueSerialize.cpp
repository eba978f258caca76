// The binary form of a Value: the compact dword of its type number + 1, then the payload in the
// type's own stream form; loading creates the rep through the factory registered for the number in
// the Value type registry, a function-local static built on first use.
#include "ValueRep.h"

#include "Date.h"
#include "Stream.h"
#include "Uuid.h"
#include "foundation/Maps.h"

namespace Jov {

HashMap<dword, Value::CreateFn>& Value::TypeRegistry()
{
    static HashMap<dword, Value::CreateFn> factories;
    return factories;
}

void Value::RegisterType(dword type, CreateFn factory)
{
    HashMap<dword, CreateFn>& factories = TypeRegistry();
    if (factories.Find(type) < 0)
        factories.Add(type, factory);
}

Value::CreateFn Value::GetFactory(dword type)
{
    return TypeRegistry().Get(type, nullptr);
}

static const int MaxLoadNesting = 1000;

void Value::Serialize(Stream& s)
{
    RegisterStandardValueTypes();
    if (s.IsStoring()) {
        dword type = TypeNumber() + 1;
        s.SerializeCompact(type);
        rep_->Serialize(s);
        return;
    }
    // Arrays and maps load their elements through here, one call deeper per level: a stored value
    // nested deeper than any real data fails the load instead of overflowing the stack.
    static int loadDepth;
    if (loadDepth >= MaxLoadNesting) {
        *this = Value();
        s.FailLoad();
        return;
    }
    struct DepthGuard {
        DepthGuard()  { ++loadDepth; }
        ~DepthGuard() { --loadDepth; }
    } depthGuard;
    // A stream already in error reads nothing and leaves 1: the value becomes void quietly.
    dword stored = 1;
    s.SerializeCompact(stored);
    *this = Value();
    dword type = stored - 1;
    CreateFn factory = GetFactory(type);
    if (!factory) {
        if (type != VOID_VALUE && type != ERROR_VALUE)
            s.FailLoad();
        return;
    }
    // A factory that throws frees its rep; the value stays void.
    Void* rep = factory(s);
    rep_->Release();
    rep_ = rep;
}

void RichValueTraits<int>::Serialize(Stream& s, int& x)         { s.SerializeScalar(x); }
void RichValueTraits<double>::Serialize(Stream& s, double& x)   { s.SerializeScalar(x); }
void RichValueTraits<bool>::Serialize(Stream& s, bool& x)       { s.SerializeScalar(x); }
void RichValueTraits<int64>::Serialize(Stream& s, int64& x)     { s.SerializeScalar(x); }
void RichValueTraits<String>::Serialize(Stream& s, String& x)   { s.SerializeString(x); }
void RichValueTraits<WString>::Serialize(Stream& s, WString& x) { s.SerializeWString(x); }

void RichValueTraits<Date>::Serialize(Stream& s, Date& x) { x.Serialize(s); }
void RichValueTraits<Time>::Serialize(Stream& s, Time& x) { x.Serialize(s); }
void RichValueTraits<Uuid>::Serialize(Stream& s, Uuid& x) { x.Serialize(s); }

}
