// The platform side of Date and Time: the system clocks, FILETIME conversion and the tick counter.
#include "Clock.h"

#include "Format.h"

#include <windows.h>

namespace Jov {

namespace {

Time FromSystemTime(const SYSTEMTIME& st)
{
    return Time(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

}

Date LocalDateNow()
{
    return LocalTimeNow();
}

Time LocalTimeNow()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    return FromSystemTime(st);
}

Time UtcTimeNow()
{
    SYSTEMTIME st;
    GetSystemTime(&st);
    return FromSystemTime(st);
}

Time::Time(FILETIME fileTime) : hour(0), minute(0), second(0)
{
    FILETIME local;
    SYSTEMTIME st;
    if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &st))
        return;
    *this = FromSystemTime(st);
}

FILETIME Time::ToFileTime() const
{
    SYSTEMTIME st = {};
    st.wYear = WORD(year);
    st.wMonth = month;
    st.wDay = day;
    st.wHour = hour;
    st.wMinute = minute;
    st.wSecond = second;
    FILETIME local, utc;
    if (!SystemTimeToFileTime(&st, &local) || !LocalFileTimeToFileTime(&local, &utc))
        return FILETIME {};
    return utc;
}

FILETIME TimeToFileTime(Time t)
{
    return t.ToFileTime();
}

int MillisecondsSince(int start)
{
    return int(GetTickCount() - dword(start));
}

Stopwatch::Stopwatch() : start_(GetTickCount()) {}

void Stopwatch::Reset()
{
    start_ = GetTickCount();
}

// The difference is taken in 32 bits, so it stays right when the tick counter wraps.
String Stopwatch::ToText() const
{
    dword elapsed = GetTickCount() - start_;
    return Format("%d.%03d", int(elapsed / 1000), int(elapsed % 1000));
}

}
