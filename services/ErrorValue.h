// Error values: how a failed conversion reports itself. An error value is a Value of type
// ERROR_VALUE carrying a message; unlike an exception it travels as data and is Null, so it equals
// every other Null (whatever its message) and hashes to 0. It is stored as its type number alone
// and loads as void. Also here: the scans that turn text into a Value of a requested type, failing
// with error values.
#pragma once

#include "services/ValueRep.h"

namespace Jov {

class ValueErrorCls : public RichValueRep<String> {
public:
    explicit ValueErrorCls(const String& message) : RichValueRep<String>(message) {}

    dword  TypeNumber() const override  { return ERROR_VALUE; }
    bool   IsNull() const override      { return true; }
    void   Serialize(Stream& /*s*/) override {}
    // "<error: '" message "'>".
    String ToText() const override;
};

// A null pointer gives an empty message.
Value  MakeErrorValue(const char* text);
Value  MakeErrorValue(const String& text);
Value  MakeErrorValue();
// The message of an error value; the empty text for any other value.
String ErrorValueText(const Value& v);

// The error of the translated "Null value not allowed.".
Value  NullNotAllowedError();
// Optional white space and sign, then decimal digits (what follows is ignored): an int64 value. The
// empty text gives Null; no digit, or a number outside the int64 range or equal to its Null, gives
// the error "Invalid number !".
Value  TextToInt64Value(const char* text);
// The empty text gives Null; text that starts no number gives the error "Invalid number !".
Value  TextToDoubleValue(const char* text);
// Text to a value of the type number: int, int64 and bool as the int64 scan, double as the double
// scan, String and WString as a String value of the text, Date and Time parsed with base supplying
// the missing parts; every other type gives Null. Bad text gives an error value, never an exception.
Value  ScanValue(dword type, const String& text, const Value& base);

}
