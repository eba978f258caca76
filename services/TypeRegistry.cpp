// The type registries: the type-name index and the Value type number -> loading factory map, each a
// function-local static built on first use.
#include "TypeRegistry.h"

#include "Value.h"
#include "foundation/Maps.h"

namespace Jov {

static HashIndex<String>& TypeNames()
{
    static HashIndex<String> names;
    return names;
}

int RegisterTypeName(const char* name)
{
    return TypeNames().FindOrAdd(String(name));
}

String CleanTypeName(const char* name)
{
    int n = SafeStrLen(name);
    if (n > 6 && memcmp(name, "class ", 6) == 0)
        return String(name + 6, n - 6);
    if (n > 7 && memcmp(name, "struct ", 7) == 0)
        return String(name + 7, n - 7);
    return String(name, n);
}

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

}
