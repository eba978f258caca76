// The registry of interned identifiers.
#include "InternedId.h"

namespace Jov {

HashIndex<String>& InternedIdRegistry()
{
    static HashIndex<String> registry = [] {
        HashIndex<String> r;
        r.Add(String());
        return r;
    }();
    return registry;
}

String InternedId::TextOf(int id)
{
    HashIndex<String>& registry = InternedIdRegistry();
    if (id < 0 || id >= registry.GetCount())
        return String();
    return registry[id];
}

InternedId InternedId::FromCachedName(CachedName& name)
{
    // An empty text keeps number 0 in the record and so asks the registry again on each call;
    // other texts are looked up once and then served from the record.
    InternedId result;
    if (name.id <= 0)
        name.id = InternedIdRegistry().FindOrAdd(String(name.text));
    result.id_ = name.id;
    return result;
}

}
