// Calendar arithmetic of Date and Time: day numbers, second counts, validity, order, the shifts and
// the stream forms.
#include "Date.h"

#include "Stream.h"

namespace Jov {

namespace {

// Indexed by month 1-12; entry 0 (a Null date's month) is 0 in both.
const int daysOfMonth[13]  = { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
const int daysBefore[13]   = { 0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };

// Months outside 1-12 read entry 0, so no table is read out of bounds.
int MonthIndex(int month)
{
    return month >= 1 && month <= 12 ? month : 0;
}

int Sign(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// Floor division (toward minus infinity) for a positive divisor.
int64 FloorDiv(int64 a, int64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    int days = daysOfMonth[MonthIndex(month)];
    return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

bool Date::IsValid() const
{
    if (IsNull())
        return true;
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

int Date::DayNumber() const
{
    int y = year;
    int n = 365 * y + day + daysBefore[MonthIndex(month)] + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
    if (month > 2 && IsLeapYear(y))
        n++;
    return n;
}

// Peels off whole 400-year, 100-year, 4-year and 1-year cycles; L says whether the year the
// remainder lies in has a 29 February.
void Date::SetDayNumber(int n)
{
    int y = 400 * (n / 146097);
    n %= 146097;
    int leap = 1;
    if (n > 36524) {
        n--;
        y += 100 * (n / 36524);
        n %= 36524;
        leap = 0;   // the first year of a century (but not of the 400 years) is no leap year
    }
    if (n > 1459 + leap) {
        n += 1 - leap;
        y += 4 * (n / 1461);
        n %= 1461;
        leap = 1;
    }
    if (n > 364 + leap) {
        n -= leap;
        y += n / 365;
        n %= 365;
        leap = 0;
    }
    int m = 1;
    for (; m < 12; m++) {
        int length = m == 2 ? 28 + leap : daysOfMonth[m];
        if (n < length)
            break;
        n -= length;
    }
    year = short(y);
    month = byte(m);
    day = byte(n + 1);
}

int Date::Compare(Date other) const
{
    if (year != other.year)
        return Sign(year, other.year);
    if (month != other.month)
        return Sign(month, other.month);
    return Sign(day, other.day);
}

int64 Time::Seconds() const
{
    return int64(DayNumber()) * 86400 + hour * 3600 + minute * 60 + second;
}

void Time::SetSeconds(int64 s)
{
    int64 days = s / 86400;
    SetDayNumber(int(days));
    int r = int(s - days * 86400);
    hour = byte(r / 3600);
    minute = byte(r % 3600 / 60);
    second = byte(r % 60);
}

int Time::Compare(Time other) const
{
    int c = Date::Compare(other);
    if (c)
        return c;
    if (hour != other.hour)
        return Sign(hour, other.hour);
    if (minute != other.minute)
        return Sign(minute, other.minute);
    return Sign(second, other.second);
}

int WeekdayOf(Date d)
{
    int w = (d.DayNumber() + 6) % 7;
    return w < 0 ? w + 7 : w;   // day numbers below 0 (before year 0) stay in 0-6
}

int DayInYear(Date d)
{
    return d.DayNumber() - StartOfYear(d).DayNumber() + 1;
}

Date StartOfYear(Date d)
{
    return Date(d.year, 1, 1);
}

Date EndOfYear(Date d)
{
    return Date(d.year, 12, 31);
}

Date EndOfMonth(Date d)
{
    d.day = byte(DaysInMonth(d.month, d.year));
    return d;
}

namespace {

Date ClampedDate(int year, int month, int day)
{
    int length = DaysInMonth(month, year);
    return Date(year, month, day < length ? day : length);
}

}

Date ShiftMonths(Date d, int n)
{
    int64 k = int64(d.month) - 1 + n;
    int64 c = FloorDiv(k, 12);
    return ClampedDate(int(d.year + c), int(k - 12 * c + 1), d.day);
}

Date ShiftYears(Date d, int n)
{
    return ClampedDate(int(int64(d.year) + n), d.month, d.day);
}

// Loaded into a copy, so that a short read leaves the whole date as it was.
void Date::Serialize(Stream& s)
{
    Date d = *this;
    s.SerializeScalar(d.day);
    s.SerializeScalar(d.month);
    s.SerializeScalar(d.year);
    if (s.IsOK())
        *this = d;
}

void Time::Serialize(Stream& s)
{
    Time t = *this;
    t.Date::Serialize(s);
    s.SerializeScalar(t.hour);
    s.SerializeScalar(t.minute);
    s.SerializeScalar(t.second);
    if (s.IsOK())
        *this = t;
}

}
