// The Ref constructors and the one adaptor object per variable type.
#include "ValueRef.h"

namespace Jov {

// Each constructor pairs the caller's variable with the adaptor of its type, which later does the
// Ref's reads, writes and Null tests at that address.
template <class M>
static RefManager* SharedAdaptor()
{
    // Built on the first call for M, so a Ref made by another file's start-up initializer still
    // gets a constructed adaptor.
    static M adaptor;
    return &adaptor;
}

Ref::Ref(Date& x)    : manager_(SharedAdaptor<RichRef<Date>>()),    target_(&x) {}
Ref::Ref(Time& x)    : manager_(SharedAdaptor<RichRef<Time>>()),    target_(&x) {}
Ref::Ref(String& x)  : manager_(SharedAdaptor<RichRef<String>>()),  target_(&x) {}
Ref::Ref(WString& x) : manager_(SharedAdaptor<RichRef<WString>>()), target_(&x) {}
Ref::Ref(double& x)  : manager_(SharedAdaptor<RichRef<double>>()),  target_(&x) {}
Ref::Ref(int& x)     : manager_(SharedAdaptor<RichRef<int>>()),     target_(&x) {}
Ref::Ref(int64& x)   : manager_(SharedAdaptor<RichRef<int64>>()),   target_(&x) {}
// A Value is assigned without conversion, so the variable takes on the type of whatever is
// written.
Ref::Ref(Value& x)   : manager_(SharedAdaptor<Ref::ValueRef>()),    target_(&x) {}

}
