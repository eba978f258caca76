// The error value rep and its makers.
#include "ErrorValue.h"

namespace Jov {

String ValueErrorCls::ToText() const
{
    // Quotes inside the message are copied as they stand.
    return "<error: '" + Get() + "'>";
}

Value MakeErrorValue(const char* text)
{
    return Value::AdoptRep(new ValueErrorCls(String(text)));
}

Value MakeErrorValue(const String& text)
{
    return Value::AdoptRep(new ValueErrorCls(text));
}

Value MakeErrorValue()
{
    return Value::AdoptRep(new ValueErrorCls(String()));
}

String ErrorValueText(const Value& v)
{
    // The cast gives null for a null rep or one of another type, so both give the empty text.
    const ValueErrorCls* error = dynamic_cast<const ValueErrorCls*>(v.GetRep());
    return error ? error->Get() : String();
}

}
