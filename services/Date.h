// Date: a day of the proleptic Gregorian calendar {day, month, year} in 4 bytes; Time: a Date followed
// by hour, minute and second. Unlike std::chrono's calendar types they carry the system's Null (year
// -32768, the default), count days from a fixed day number (1 January of year 1 is 366) and seconds as
// day number * 86400 + time of day, and do no validation: IsValid is the test.
#pragma once

#include "foundation/Types.h"

struct _FILETIME;

namespace Jov {

class Stream;

bool IsLeapYear(int year);
// Days of the month in that year; 0 for a month outside 1-12.
int  DaysInMonth(int month, int year);

struct Date : Moveable<Date> {
    byte  day;     // 1-31
    byte  month;   // 1-12
    short year;

    Date() : day(0), month(0), year(-32768) {}
    Date(int year, int month, int day) : day(byte(day)), month(byte(month)), year(short(year)) {}

    bool IsNull() const  { return year == -32768; }
    // True for a Null date, else month 1-12 and day 1 to the month's length.
    bool IsValid() const;

    int  DayNumber() const;
    void SetDayNumber(int n);

    // -1, 0 or 1 by year, month, day.
    int  Compare(Date other) const;

    // Day byte, month byte, then the year as 2 bytes little-endian: 4 bytes.
    void Serialize(Stream& s);

    Date& operator+=(int days) { SetDayNumber(DayNumber() + days); return *this; }
    Date& operator-=(int days) { SetDayNumber(DayNumber() - days); return *this; }
};

struct Time : Date {
    byte hour;     // 0-23
    byte minute;   // 0-59
    byte second;   // 0-59

    Time() : hour(0), minute(0), second(0) {}
    explicit Time(Date date) : Date(date), hour(0), minute(0), second(0) {}
    Time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : Date(year, month, day), hour(byte(hour)), minute(byte(minute)), second(byte(second)) {}
    // A UTC file time becomes a local Time; a file time the system cannot convert gives Null.
    Time(_FILETIME fileTime);

    int64 Seconds() const;
    void  SetSeconds(int64 s);

    // -1, 0 or 1 by year, month, day, hour, minute, second.
    int   Compare(Time other) const;

    // A local Time becomes a UTC file time; a Time the system rejects gives the zero file time.
    _FILETIME ToFileTime() const;

    // The date's 4 bytes, then hour, minute and second bytes: 7 bytes.
    void Serialize(Stream& s);

    Time& operator+=(int64 s) { SetSeconds(Seconds() + s); return *this; }
    Time& operator-=(int64 s) { SetSeconds(Seconds() - s); return *this; }
};

#if !defined(_WIN64)
static_assert(sizeof(Date) == 4, "Date is 4 bytes");
#endif

inline bool IsNull(Date d) { return d.IsNull(); }

inline bool operator==(Date a, Date b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}
inline bool operator!=(Date a, Date b) { return !(a == b); }
inline bool operator<(Date a, Date b)  { return a.Compare(b) < 0; }
inline bool operator>(Date a, Date b)  { return b < a; }
inline bool operator<=(Date a, Date b) { return !(b < a); }
inline bool operator>=(Date a, Date b) { return !(a < b); }

inline Date operator+(Date d, int days) { return d += days; }
inline Date operator+(int days, Date d) { return d += days; }
inline Date operator-(Date d, int days) { return d -= days; }
inline int  operator-(Date a, Date b)   { return a.DayNumber() - b.DayNumber(); }

inline bool operator==(const Time& a, const Time& b)
{
    return (const Date&)a == (const Date&)b && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}
inline bool operator!=(const Time& a, const Time& b) { return !(a == b); }
inline bool operator<(const Time& a, const Time& b)  { return a.Compare(b) < 0; }
inline bool operator>(const Time& a, const Time& b)  { return b < a; }
inline bool operator<=(const Time& a, const Time& b) { return !(b < a); }
inline bool operator>=(const Time& a, const Time& b) { return !(a < b); }

// The int forms keep Time + 1 from being ambiguous with Date + int.
inline Time  operator+(Time t, int64 s) { return t += s; }
inline Time  operator+(int64 s, Time t) { return t += s; }
inline Time  operator-(Time t, int64 s) { return t -= s; }
inline Time  operator+(Time t, int s)   { return t += s; }
inline Time  operator+(int s, Time t)   { return t += s; }
inline Time  operator-(Time t, int s)   { return t -= s; }
inline int64 operator-(const Time& a, const Time& b) { return a.Seconds() - b.Seconds(); }

// 0 = Sunday.
int  WeekdayOf(Date d);
// 1 for 1 January, 365 or 366 for 31 December.
int  DayInYear(Date d);
Date StartOfYear(Date d);
Date EndOfYear(Date d);
Date EndOfMonth(Date d);
// Month and year shifts clamp the day to the new month's length (31 January + 1 month is the last
// day of February).
Date ShiftMonths(Date d, int n);
Date ShiftYears(Date d, int n);

}
