// The date and time converters: the current date format, limits and translated range messages.
#include "Convert.h"

#include "DateSettings.h"
#include "DateText.h"
#include "ErrorValue.h"
#include "Translate.h"
#include "foundation/CharFilter.h"

namespace Jov {

// "... between " min " and " max ".": the " and " has a context of its own in the translations.
static Value RangeError(const char* between, const String& minText, const String& maxText)
{
    String message = Translate(between);
    message.Append(minText);
    message.Append(Translate("range\v and "));
    message.Append(maxText);
    message.Append(".");
    return MakeErrorValue(message);
}

// The date part as the default Format shows a Date Value (its DateText, empty for Null), without
// making that Value first.
Value ConvertDate::Format(const Value& v) const
{
    dword type = v.TypeNumber();
    if (type == DATE_VALUE || type == TIME_VALUE)
        return Value(DateText(v.ToDate()));
    return Convert::Format(v);
}

Value ConvertDate::Parse(const Value& v) const
{
    Value r = ScanValue(DATE_VALUE, v.ToString(), Value(base_));
    if (r.IsError())
        return r;
    if (r.IsNull())
        return notnull_ ? NullNotAllowedError() : r;
    Date d = r.ToDate();
    if (d < minval_ || d > maxval_)
        return RangeError("Date must be between ", DateText(minval_), DateText(maxval_));
    return r;
}

int ConvertDate::FilterChar(int chr) const
{
    return DateCharFilter(chr);
}

Value ConvertTime::Format(const Value& v) const
{
    if (v.IsNull())
        return Value(String());
    if (v.TypeNumber() == TIME_VALUE)
        return Value(TimeText(v.ToTime(), seconds_));
    return Convert::Format(v);
}

Value ConvertTime::Parse(const Value& v) const
{
    Value r = ScanValue(TIME_VALUE, v.ToString(), Value(Time()));
    if (r.IsError())
        return r;
    if (r.IsNull())
        return notnull_ ? NullNotAllowedError() : r;
    Time t = r.ToTime();
    if (t < minval_ || t > maxval_)
        return RangeError("Time must be between ", TimeText(minval_, true), TimeText(maxval_, true));
    return r;
}

int ConvertTime::FilterChar(int chr) const
{
    if (chr == ' ' || chr == '.' || chr == ':' || (chr >= '0' && chr <= '9'))
        return chr;
    if (chr == ',')
        return '.';
    return DateCharFilter(chr);
}

}
