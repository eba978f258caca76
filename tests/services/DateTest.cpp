/*
 * Tests dates, times, clocks and the date settings, mostly from tables of known values. Date is
 * checked through its day number and Time through its count of seconds, which builds on that day
 * number; conversions are run in both directions. The clock tests place each call between two
 * readings of the system's own clock. The date settings are shared by the whole process, so their
 * initial values are read in a child process, and the DateSettingsChange fixture restores them
 * after each test that changes them.
 */
#include "services/Clock.h"
#include "services/Date.h"
#include "services/DateSettings.h"

#include "support/Child.h"
#include "support/ShowDate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <windows.h>

using namespace Jov;

using JovTest::Show;

TEST(Date, DefaultIsNullAndNullTimeHasMidnight)
{
    Date d;
    EXPECT_EQ(d.day, 0);
    EXPECT_EQ(d.month, 0);
    // The lowest 16-bit value, which puts Null before every real year when dates are compared.
    EXPECT_EQ(d.year, -32768);
    EXPECT_TRUE(IsNull(d));
    Time t;
    EXPECT_TRUE(IsNull(t));
    EXPECT_EQ(t.hour + t.minute + t.second, 0);
    EXPECT_FALSE(IsNull(Date(2011, 9, 16)));
    EXPECT_EQ(Show(Time(Date(2011, 9, 16))), "2011-9-16 0:0:0");
}

// Day 366 is the first day of year 1, and weekdays count from Sunday as 0. The rows fit (number -
// 1) % 7: for 2011-9-16, 734760 % 7 is 5, a Friday. From 2000-1-1 to 2000-3-1 the number grows by
// 60, the 31 days of January and 29 of February.
TEST(Date, DayNumbersOfKnownDates)
{
    struct Case { Date date; int dayNumber; int weekday; };
    const Case cases[] = {
        { Date(1, 1, 1),      366,    1 },   // a Monday
        { Date(2000, 1, 1),   730485, 6 },   // a Saturday
        { Date(2011, 9, 16),  734761, 5 },   // a Friday
        { Date(1900, 3, 1),   694020, 4 },   // a Thursday, after a February of 28 days
        { Date(2000, 3, 1),   730545, 3 },   // a Wednesday, after a February of 29 days
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber) << Show(c.date);
        EXPECT_EQ(WeekdayOf(c.date), c.weekday) << Show(c.date);
        Date back;
        back.SetDayNumber(c.dayNumber);
        EXPECT_EQ(back, c.date) << c.dayNumber;
    }
}

// Walks the calendar day by day over more than six 400-year cycles: each date converts back from
// its own day number, and the next day's number is one more.
TEST(Date, EveryDateRoundTripsThroughItsDayNumber)
{
    // The day number of 1-1-1. The innermost loop raises it once per day and it is never reset, so
    // a wrong month length or leap year shifts everything after it.
    int expected = 366;
    int failures = 0;
    // The failure limit is tested only between years, so a faulty year is still reported to its
    // end.
    for (int y = 1; y <= 2600 && failures < 5; y++)
        for (int m = 1; m <= 12; m++)
            for (int d = 1; d <= DaysInMonth(m, y); d++, expected++) {
                Date date(y, m, d);
                Date back;
                back.SetDayNumber(expected);
                if (date.DayNumber() != expected || back != date) {
                    ADD_FAILURE() << Show(date) << " number " << date.DayNumber() << " expected "
                                  << expected << " back " << Show(back);
                    failures++;
                }
            }
}

// Each row is run through all the operator forms: the sum in either order, both differences, and
// += followed by -=, which must lead back to the start. The last row is 400 * 365 + 97 leap days =
// 146097.
TEST(Date, ArithmeticCrossesMonthYearAndLeapDayEdges)
{
    struct Case { Date from; int days; Date to; };
    const Case cases[] = {
        { Date(1999, 12, 31), 1,  Date(2000, 1, 1) },
        { Date(1900, 2, 28),  1,  Date(1900, 3, 1) },    // 1900 is no leap year
        { Date(2000, 2, 28),  1,  Date(2000, 2, 29) },   // 2000 is
        { Date(2000, 2, 29),  1,  Date(2000, 3, 1) },
        { Date(2100, 3, 1),   -1, Date(2100, 2, 28) },
        { Date(2004, 3, 1),   -1, Date(2004, 2, 29) },
        { Date(2001, 1, 1),   -1, Date(2000, 12, 31) },
        { Date(2011, 4, 30),  1,  Date(2011, 5, 1) },
        { Date(2000, 1, 1),   146097, Date(2400, 1, 1) },   // one 400-year cycle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from + c.days, c.to) << Show(c.from) << " + " << c.days;
        EXPECT_EQ(c.days + c.from, c.to) << Show(c.from) << " + " << c.days;
        EXPECT_EQ(c.to - c.days, c.from) << Show(c.to) << " - " << c.days;
        EXPECT_EQ(c.to - c.from, c.days) << Show(c.to) << " - " << Show(c.from);
        Date d = c.from;
        d += c.days;
        EXPECT_EQ(d, c.to);
        d -= c.days;
        EXPECT_EQ(d, c.from);
    }
    // The leap day of 2000 lies between these two dates, which makes the difference 366 rather
    // than 365.
    EXPECT_EQ(Date(2001, 1, 1) - Date(2000, 1, 1), 366);
    EXPECT_EQ(Date(2002, 1, 1) - Date(2001, 1, 1), 365);
}

TEST(Date, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2012));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2011));
    EXPECT_EQ(DaysInMonth(2, 2012), 29);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(DaysInMonth(2, 2100), 28);
    EXPECT_EQ(DaysInMonth(4, 2011), 30);
    EXPECT_EQ(DaysInMonth(12, 2011), 31);
    // Months outside the calendar read the empty table entry, never past the table.
    EXPECT_EQ(DaysInMonth(0, 2011), 0);
    EXPECT_EQ(DaysInMonth(13, 2011), 0);
    EXPECT_EQ(DaysInMonth(-1, 2011), 0);
    EXPECT_EQ(DaysInMonth(255, 2012), 0);
}

// Null has day 0 and month 0, which are refused in any other date, so it has to be accepted as a
// case of its own. Months 0, 13 and 255 are refused although the day would fit some month.
TEST(Date, IsValidChecksMonthThenDayAndAcceptsNull)
{
    struct Case { Date date; bool valid; };
    const Case cases[] = {
        { Date(),              true },
        { Date(2011, 2, 29),   false },
        { Date(2012, 2, 29),   true },
        { Date(1900, 2, 29),   false },
        { Date(2000, 2, 29),   true },
        { Date(2011, 4, 31),   false },
        { Date(2011, 12, 31),  true },
        { Date(2011, 13, 1),   false },
        { Date(2011, 0, 1),    false },
        { Date(2011, 1, 0),    false },
        { Date(2011, 255, 31), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.date.IsValid(), c.valid) << Show(c.date);
}

// Compares every pair in both orders, and each date with itself. 1999-12-31 comes before 2000-1-1
// despite its larger month and day, so the year has to be decided first.
TEST(Date, CompareOrdersByYearThenMonthThenDay)
{
    const Date ordered[] = {
        Date(1999, 12, 31), Date(2000, 1, 1), Date(2000, 1, 2), Date(2000, 2, 1), Date(2001, 1, 1),
    };
    const int n = sizeof(ordered) / sizeof(ordered[0]);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            int expected = i < j ? -1 : i > j ? 1 : 0;
            EXPECT_EQ(ordered[i].Compare(ordered[j]), expected) << i << " " << j;
            EXPECT_EQ(ordered[i] < ordered[j], i < j);
            EXPECT_EQ(ordered[i] == ordered[j], i == j);
            EXPECT_EQ(ordered[i] >= ordered[j], i >= j);
        }
    EXPECT_LT(Date(), Date(1, 1, 1));   // Null is the earliest year
}

TEST(Date, CalendarFunctions)
{
    EXPECT_EQ(DayInYear(Date(2011, 1, 1)), 1);
    EXPECT_EQ(DayInYear(Date(2011, 12, 31)), 365);
    EXPECT_EQ(DayInYear(Date(2012, 12, 31)), 366);
    // 31 days of January, 29 of February and 1 of March make 61.
    EXPECT_EQ(DayInYear(Date(2012, 3, 1)), 61);
    EXPECT_EQ(StartOfYear(Date(2011, 9, 16)), Date(2011, 1, 1));
    EXPECT_EQ(EndOfYear(Date(2011, 9, 16)), Date(2011, 12, 31));
    EXPECT_EQ(EndOfMonth(Date(2012, 2, 3)), Date(2012, 2, 29));
    EXPECT_EQ(EndOfMonth(Date(2011, 2, 3)), Date(2011, 2, 28));
    EXPECT_EQ(EndOfMonth(Date(2011, 9, 16)), Date(2011, 9, 30));
    // Null has no month to look up, so it stays Null instead of becoming a date with day 0.
    EXPECT_TRUE(IsNull(EndOfMonth(Date())));
    // Every weekday in one week, Sunday first.
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(WeekdayOf(Date(2011, 9, 11 + i)), i);
}

// A day that the target month lacks is cut to that month's last day and never spills into the
// next: January 31 plus one month is February 28 or 29. Thirteen months back from January 2011 is
// December 2009, so the shift must borrow across two year ends. The rows of -12 and -24 land on
// January again, where a borrow could easily be one year off.
TEST(Date, ShiftMonthsClampsTheDayAtMonthEnds)
{
    struct Case { Date from; int months; Date to; };
    const Case cases[] = {
        { Date(2011, 1, 31),  1,   Date(2011, 2, 28) },
        { Date(2012, 1, 31),  1,   Date(2012, 2, 29) },
        { Date(2011, 1, 31),  -1,  Date(2010, 12, 31) },
        { Date(2011, 1, 31),  -13, Date(2009, 12, 31) },
        { Date(2011, 3, 31),  -1,  Date(2011, 2, 28) },
        { Date(2011, 8, 31),  1,   Date(2011, 9, 30) },
        { Date(2011, 12, 15), 1,   Date(2012, 1, 15) },
        { Date(2011, 1, 15),  -12, Date(2010, 1, 15) },
        { Date(2011, 1, 15),  -24, Date(2009, 1, 15) },
        { Date(2011, 5, 15),  0,   Date(2011, 5, 15) },
        { Date(2011, 5, 15),  25,  Date(2013, 6, 15) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftMonths(c.from, c.months), c.to) << Show(c.from) << " " << c.months;
}

TEST(Date, ShiftYearsClampsTheLeapDay)
{
    EXPECT_EQ(ShiftYears(Date(2012, 2, 29), 1), Date(2013, 2, 28));
    EXPECT_EQ(ShiftYears(Date(2012, 2, 29), 4), Date(2016, 2, 29));
    // 1900 is no leap year, so the day is cut to 28, while the shift to 2016 above keeps the 29th.
    EXPECT_EQ(ShiftYears(Date(2000, 2, 29), -100), Date(1900, 2, 28));
    EXPECT_EQ(ShiftYears(Date(2011, 9, 16), -11), Date(2000, 9, 16));
}

TEST(Time, SecondCountsAndTheirInverse)
{
    // Seconds are the day number times 86400 plus the time of day. Here that is 63113904000, too
    // large for 32 bits, hence the int64 before the multiplication.
    EXPECT_EQ(Time(2000, 1, 1).Seconds(), int64(730485) * 86400);
    EXPECT_EQ(Time(2000, 1, 1, 13, 14, 15).Seconds(), int64(730485) * 86400 + 13 * 3600 + 14 * 60 + 15);
    const Time times[] = {
        Time(1, 1, 1), Time(1999, 12, 31, 23, 59, 59), Time(2000, 2, 29, 12, 0, 1),
        Time(2011, 9, 16, 8, 30, 0), Time(9999, 12, 31, 23, 59, 59),
    };
    for (const Time& t : times) {
        Time back;
        back.SetSeconds(t.Seconds());
        EXPECT_EQ(back, t) << Show(t);
    }
}

// Adding or subtracting seconds has to carry through minutes, hours, day, month and year. One
// second past 1999-12-31 23:59:59 is midnight of 2000-1-1, and one second before 2000-3-1 falls on
// the leap day.
TEST(Time, ArithmeticCarriesIntoTheDate)
{
    EXPECT_EQ(Show(Time(1999, 12, 31, 23, 59, 59) + 1), "2000-1-1 0:0:0");
    EXPECT_EQ(Show(1 + Time(1999, 12, 31, 23, 59, 59)), "2000-1-1 0:0:0");
    EXPECT_EQ(Show(Time(2000, 3, 1) - 1), "2000-2-29 23:59:59");
    EXPECT_EQ(Show(Time(2000, 1, 1) + int64(86400) * 366), "2001-1-1 0:0:0");
    // One hour and one second before midnight.
    EXPECT_EQ(Show(Time(2000, 1, 1) - int64(3601)), "1999-12-31 22:59:59");
    EXPECT_EQ(Time(2000, 1, 2, 0, 0, 1) - Time(2000, 1, 1), 86401);
    Time t(2011, 9, 16, 10, 0, 0);
    t += 3600;
    EXPECT_EQ(Show(t), "2011-9-16 11:0:0");
    // Thirty days back from September 16 is August 17, since August has 31 days; the hour is
    // unchanged.
    t -= int64(86400) * 30;
    EXPECT_EQ(Show(t), "2011-8-17 11:0:0");
}

// The first entry has the latest time of day but the earliest date, so the date must decide first.
// The later entries differ in the second, the minute and the hour.
TEST(Time, CompareOrdersByDateThenTimeOfDay)
{
    const Time ordered[] = {
        Time(2011, 9, 15, 23, 59, 59), Time(2011, 9, 16), Time(2011, 9, 16, 0, 0, 1),
        Time(2011, 9, 16, 0, 1, 0), Time(2011, 9, 16, 1, 0, 0),
    };
    const int n = sizeof(ordered) / sizeof(ordered[0]);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) {
            EXPECT_EQ(ordered[i].Compare(ordered[j]), i < j ? -1 : i > j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(ordered[i] < ordered[j], i < j);
            EXPECT_EQ(ordered[i] == ordered[j], i == j);
        }
}

namespace {

// Joins the two halves into one number that can be compared and subtracted. The high half is
// widened before the shift, because shifting a 32-bit value by 32 is undefined.
uint64 Ticks(const FILETIME& ft)
{
    return uint64(ft.dwHighDateTime) << 32 | ft.dwLowDateTime;
}

}

TEST(Time, FileTimeRoundTripsAndBothFormsAgree)
{
    // File time starts at 1601-1-1 in UTC, while these times are local. Starting a day later, and
    // ending a day before the last of 9999, leaves room for the time zone's shift. 2038-1-19
    // 3:14:08 is one second more than a signed 32-bit count from 1970 can hold.
    const Time times[] = {
        Time(1601, 1, 2), Time(1999, 12, 31, 23, 59, 59), Time(2000, 2, 29, 12, 0, 1),
        Time(2011, 9, 16, 8, 30, 0), Time(2038, 1, 19, 3, 14, 8), Time(9999, 12, 30, 23, 59, 59),
    };
    for (const Time& t : times) {
        FILETIME ft = t.ToFileTime();
        // Zero is what a failed conversion returns, so it is ruled out first; two failures would
        // otherwise agree with each other below.
        EXPECT_NE(Ticks(ft), 0u) << Show(t);
        EXPECT_EQ(Ticks(TimeToFileTime(t)), Ticks(ft)) << Show(t);
        EXPECT_EQ(Time(ft), t) << Show(t);
    }
    // Seconds map to ten million file-time ticks each.
    Time t(2011, 9, 16, 8, 30, 0);
    EXPECT_EQ(Ticks((t + 1).ToFileTime()) - Ticks(t.ToFileTime()), 10000000u);
}

TEST(Time, FileTimeConversionFailuresGiveZeroOrNull)
{
    EXPECT_EQ(Ticks(Time().ToFileTime()), 0u);
    EXPECT_EQ(Ticks(Time(2011, 13, 1).ToFileTime()), 0u);
    EXPECT_EQ(Ticks(Time(2011, 2, 30).ToFileTime()), 0u);
    EXPECT_EQ(Ticks(Time(2011, 1, 1, 24, 0, 0).ToFileTime()), 0u);
    // With the top bit set, the value is beyond what Windows converts to a calendar time, so the
    // result has to be Null.
    FILETIME beyond = { 0xFFFFFFFF, 0xFFFFFFFF };
    EXPECT_TRUE(IsNull(Time(beyond)));
}

// Bounded by the system's clock read before and after the calls, so that a pause of the machine
// between the reads cannot fail it.
TEST(Clock, LocalAndUtcClocksAgreeWithTheSystemFileTime)
{
    FILETIME before, after;
    GetSystemTimeAsFileTime(&before);
    Time local = LocalTimeNow();
    Time utc = UtcTimeNow();
    GetSystemTimeAsFileTime(&after);
    EXPECT_TRUE(local.IsValid());
    // Time built from a FILETIME is local time, so it can be compared with LocalTimeNow directly.
    // Times hold whole seconds, so a difference of 0 is allowed at both ends.
    EXPECT_GE(local - Time(before), 0);
    EXPECT_LE(local - Time(after), 0);
    // The UTC bounds are built from the SYSTEMTIME fields, because Time's own conversion from a
    // FILETIME would give local time.
    SYSTEMTIME first, last;
    ASSERT_TRUE(FileTimeToSystemTime(&before, &first));
    ASSERT_TRUE(FileTimeToSystemTime(&after, &last));
    EXPECT_GE(utc - Time(first.wYear, first.wMonth, first.wDay, first.wHour, first.wMinute, first.wSecond), 0);
    EXPECT_LE(utc - Time(last.wYear, last.wMonth, last.wDay, last.wHour, last.wMinute, last.wSecond), 0);
    Date today = LocalDateNow();
    EXPECT_TRUE(today == (Date)local || today - (Date)local == 1);   // a midnight may pass between
}

// Bounded by the tick counter read around each call, so that a pause of the machine between the
// reads cannot fail it.
TEST(Clock, MillisecondsSinceCountsFromTheTickCounter)
{
    // The start is read before the call and the counter again after it, so the result must lie
    // between 0 and the difference of the two.
    int start = int(GetTickCount());
    int elapsed = MillisecondsSince(start);
    EXPECT_GE(elapsed, 0);
    EXPECT_LE(elapsed, int(GetTickCount()) - start);
    start = int(GetTickCount());
    // A start 5000 ms in the past must give at least 5000; the upper bound adds the time that
    // passed around the call.
    int past = MillisecondsSince(start - 5000);
    EXPECT_GE(past, 5000);
    EXPECT_LE(past, int(GetTickCount()) - start + 5000);
}

// The initial settings are checked in a fresh process: tests that set them run in this one.
TEST_CHILD(PrintInitialDateSettings)
{
    const DateFilterSettings& f = CurrentDateFilter();
    // The groups are printed as hex digits because they can hold control characters, which might
    // not come through the child's output unchanged.
    printf("[%s][%s][%d%d][", CurrentDateFormat(), CurrentDateScan(), f.lettersPass, f.lettersUpper);
    for (const char* s = f.groups; *s; s++)
        printf("%02X", (unsigned char)*s);
    printf("]");
    fflush(stdout);
}

TEST(DateSettings, InitialValues)
{
    JovTest::ChildResult r = JovTest::RunChild("PrintInitialDateSettings");
    EXPECT_EQ(r.exitCode, 0u);
    // Searched for within the output rather than compared with all of it, so other text from the
    // child does no harm.
    EXPECT_NE(r.output.find("[%2:02d/%3:02d/%1:4d][mdy][11][412F07202E2D]"), std::string::npos)
        << r.output;
}

// Saves the process-wide date settings before each test and puts them back afterwards, so tests
// can change them in any order.
class DateSettingsChange : public testing::Test {
protected:
    void SetUp() override
    {
        // Copied into the fixture's own members, since the setters replace the current texts
        // during the test.
        format_ = CurrentDateFormat();
        scan_ = CurrentDateScan();
        filter_ = CurrentDateFilter();
    }
    void TearDown() override
    {
        SetDateFormat(format_.c_str());
        SetDateScan(scan_.c_str());
        // SetDateFilter takes a leading letter as the flag and drops it from the groups, so the
        // flag is put back in front of them. Saved groups of "A" with only lettersPass set become
        // "aA", which yields the same groups and flags again.
        std::string filter = filter_.lettersUpper ? "A" : filter_.lettersPass ? "a" : "";
        SetDateFilter((filter + filter_.groups).c_str());
    }

private:
    std::string format_, scan_;
    DateFilterSettings filter_;
};

TEST_F(DateSettingsChange, TextsAreReplacedAndCutTo63Bytes)
{
    SetDateFormat("%3:d.%2:d.%1:d");
    EXPECT_STREQ(CurrentDateFormat(), "%3:d.%2:d.%1:d");
    SetDateScan("dmy");
    EXPECT_STREQ(CurrentDateScan(), "dmy");
    std::string longText(100, 'x');
    SetDateFormat(longText.c_str());
    EXPECT_EQ(std::string(CurrentDateFormat()), longText.substr(0, 63));
    SetDateScan(longText.c_str());
    EXPECT_EQ(strlen(CurrentDateScan()), 63u);
    // The leading A is taken off before the cut and does not count towards the 63 bytes.
    SetDateFilter(("A" + longText).c_str());
    EXPECT_EQ(strlen(CurrentDateFilter().groups), 63u);
    SetDateFormat(nullptr);
    EXPECT_STREQ(CurrentDateFormat(), "");
}

// A leading 'A' sets both flags, while 'a' lets letters pass but leaves lettersUpper off; either
// one is removed from the groups. Any other start, an empty text or null turns both flags off.
TEST_F(DateSettingsChange, FilterLeadingLetterSetsTheLetterFlags)
{
    struct Case { const char* text; bool pass; bool upper; const char* groups; };
    const Case cases[] = {
        { "A/\x07 .-", true,  true,  "/\x07 .-" },
        { "a./",       true,  false, "./" },
        { "./",        false, false, "./" },
        { "aA",        true,  false, "A" },   // only the first letter is a flag
        { "",          false, false, "" },
        { nullptr,     false, false, "" },
    };
    for (const Case& c : cases) {
        // Without this, a call that failed to clear the flags could still pass on values left by
        // the case before.
        SetDateFilter("A-");   // both flags set before each case
        SetDateFilter(c.text);
        const DateFilterSettings& f = CurrentDateFilter();
        EXPECT_EQ(f.lettersPass, c.pass) << (c.text ? c.text : "null");
        EXPECT_EQ(f.lettersUpper, c.upper) << (c.text ? c.text : "null");
        EXPECT_STREQ(f.groups, c.groups);
    }
}
