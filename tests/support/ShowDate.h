// Dates and times as "year-month-day hour:minute:second" with plain numbers, so that a failed
// comparison shows every field, Null ones included.
#pragma once

#include "services/Date.h"

#include <cstdio>
#include <string>

namespace JovTest {

inline std::string Show(Jov::Date d)
{
    char s[40];
    snprintf(s, sizeof(s), "%d-%d-%d", d.year, d.month, d.day);
    return s;
}

inline std::string Show(const Jov::Time& t)
{
    char s[60];
    snprintf(s, sizeof(s), "%d-%d-%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return s;
}

}
