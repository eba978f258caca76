// Date and Time arithmetic against std::chrono. The language standard here has no chrono calendar,
// so the baseline is what a C++17 program writes: the C run time's calendar (_mkgmtime64 and
// _gmtime64_s) to and from a system_clock time point, and chrono durations for the arithmetic.
#include "Bench.h"

#include "services/Date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace Jov;

namespace {

const int COUNT = 200000;

typedef std::chrono::system_clock Clock;
// One tick is 86400 seconds held in an int. Adding Days to a time point is exact, while going from
// the clock's finer ticks to Days needs a duration_cast.
typedef std::chrono::duration<int, std::ratio<86400>> Days;

// Dates from 1975 to 2095, shifted by up to 1000 days: the C run time's calendar starts at 1970.
struct Sample {
    Time      time;
    std::tm   tm;
    int       shift;   // days to add, -1000 to 1000
};

std::vector<Sample> Samples(unsigned seed)
{
    // The standard fixes the sequence mt19937 gives for a seed, and taking remainders instead of
    // using a library distribution keeps the draws the same from one library to another.
    std::mt19937 random(seed);
    std::vector<Sample> v(COUNT);
    for (Sample& s : v) {
        int year = 1975 + int(random() % 121);
        int month = 1 + int(random() % 12);
        int day = 1 + int(random() % DaysInMonth(month, year));
        // The order in which these three random() arguments are evaluated is unspecified, so the
        // tm below copies its hour, minute and second from s.time rather than relying on the order
        // of the draws.
        s.time = Time(year, month, day, int(random() % 24), int(random() % 60), int(random() % 60));
        s.tm = std::tm();
        // A tm counts years from 1900 and months from 0, so March 2011 is stored as 111 and 2.
        s.tm.tm_year = year - 1900;
        s.tm.tm_mon = month - 1;
        s.tm.tm_mday = day;
        s.tm.tm_hour = s.time.hour;
        s.tm.tm_min = s.time.minute;
        s.tm.tm_sec = s.time.second;
        // The cast comes before the subtraction because the remainder is unsigned: 0 - 1000 would
        // wrap instead of giving -1000.
        s.shift = int(random() % 2001) - 1000;
    }
    return v;
}

Clock::time_point ToTimePoint(std::tm tm)
{
    // _mkgmtime64 reads the fields as UTC, so no time zone or daylight saving shifts the result.
    // It may also rewrite the tm it is given, which is why tm is taken by value.
    return Clock::from_time_t(time_t(_mkgmtime64(&tm)));
}

std::tm FromTimePoint(Clock::time_point p)
{
    __time64_t t = Clock::to_time_t(p);
    std::tm tm;
    _gmtime64_s(&tm, &t);
    return tm;
}

bool SameDay(Date d, const std::tm& tm)
{
    return d == Date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

bool SameTime(const Time& t, const std::tm& tm)
{
    return SameDay(t, tm) && t.hour == tm.tm_hour && t.minute == tm.tm_min && t.second == tm.tm_sec;
}

// The sample's date as a tm at midnight.
std::tm Midnight(const Sample& s)
{
    std::tm tm = s.tm;
    // Without this the difference of two samples would not be whole days: from 23:00 to 01:00 the
    // next day is 2 hours, which duration_cast cuts to 0 days where the dates differ by 1.
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return tm;
}

// Times both sides in turns over the samples from first on, then has same(framework's result,
// baseline's result, sample) compare them on every sample.
template <class F, class G, class S>
void Compare(const char* what, const std::vector<Sample>& samples, int first, F framework, const char* baseline,
             G base, S same, const char* check)
{
    // A row that looks at the sample before its own passes first = 1, and the count per pass
    // shrinks with it so that the time per operation stays right.
    long long n = COUNT - first;
    JovBench::Timing t = JovBench::NsPerOpPair(n, [&] {
        for (int i = first; i < COUNT; i++)
            JovBench::Keep(framework(i));
    }, [&] {
        for (int i = first; i < COUNT; i++)
            JovBench::Keep(base(i));
    });
    // The check calls both sides again outside the timed passes, so comparing adds nothing to the
    // figures.
    for (int i = first; i < COUNT; i++)
        JovBench::RequireWork(same(framework(i), base(i), samples[i]), check);
    JovBench::Report(what, t.ns, baseline, t.baselineNs);
}

}

JOV_BENCH(date)
{
    const unsigned seed = 20111916;
    std::vector<Sample> samples = Samples(seed);
    JovBench::Note("seed %u, %d dates of 1975-2095 per pass; each row's sides agree on every one", seed, COUNT);

    Compare("date -> day number -> date", samples, 0, [&](int i) {
        Date d;
        d.SetDayNumber(((const Date&)samples[i].time).DayNumber());
        return d;
    }, "tm -> chrono days -> tm (Wine's msvcrt)", [&](int i) {
        // The cast drops the time of day by cutting toward zero, which is the start of the day
        // because the samples all lie after 1970: 1975-01-01 13:00 gives 1826.
        Days n = std::chrono::duration_cast<Days>(ToTimePoint(samples[i].tm).time_since_epoch());
        return FromTimePoint(Clock::time_point(n));
    }, [](Date d, const std::tm& tm, const Sample& s) { return SameDay(d, tm) && d == (const Date&)s.time; },
    "both sides gave back the date they were given");

    Compare("date + days", samples, 0, [&](int i) { return (const Date&)samples[i].time + samples[i].shift; },
            "tm + chrono days -> tm (Wine's msvcrt)",
            [&](int i) { return FromTimePoint(ToTimePoint(samples[i].tm) + Days(samples[i].shift)); },
            [](Date d, const std::tm& tm, const Sample&) { return SameDay(d, tm); },
            "both sides moved each date to the same day");

    Compare("time + seconds", samples, 0, [&](int i) {
        Time t;
        // A step of 3607 seconds is an hour and 7 seconds, so a shift carries through seconds,
        // minutes, hours and days: 10 steps are 10:01:10. The largest product, 3,607,000, fits an
        // int.
        t.SetSeconds(samples[i].time.Seconds() + samples[i].shift * 3607);
        return t;
    }, "tm + chrono seconds -> tm (Wine's msvcrt)", [&](int i) {
        return FromTimePoint(ToTimePoint(samples[i].tm) + std::chrono::seconds(samples[i].shift * 3607));
    }, [](const Time& t, const std::tm& tm, const Sample&) { return SameTime(t, tm); },
    "both sides moved each time to the same second");

    Compare("days between dates", samples, 1,
            [&](int i) { return (const Date&)samples[i].time - (const Date&)samples[i - 1].time; },
            "tm -> chrono difference (Wine's msvcrt)", [&](int i) {
                return int(std::chrono::duration_cast<Days>(ToTimePoint(Midnight(samples[i])) -
                                                            ToTimePoint(Midnight(samples[i - 1])))
                               .count());
            }, [](int a, int b, const Sample&) { return a == b; },
            "both sides counted the same days between the dates");

    // Sized before the timing, so the passes below allocate nothing for it, and kept so that the
    // results can be checked afterwards.
    std::vector<Date> shifted(samples.size());
    double ns = JovBench::NsPerOp(COUNT, [&] {
        for (int i = 0; i < COUNT; i++)
            shifted[i] = ShiftMonths(samples[i].time, samples[i].shift);
    });
    for (int i = 0; i < COUNT; i++) {
        const Sample& s = samples[i];
        // Counts months from year 0 with January as 0, so division and remainder give back year
        // and month. January 2011 shifted by 1 is 24133, which is year 2011, remainder 1,
        // February. The count stays positive even at a shift of -1000.
        int months = s.time.year * 12 + s.time.month - 1 + s.shift;
        Date expected(months / 12, months % 12 + 1, 1);
        // A day past the end of the new month becomes its last day: 31 January 2011 plus one month
        // is expected to be 28 February. The date starts on day 1 because the month's length
        // depends on the new year and month.
        expected.day = byte(std::min<int>(s.time.day, DaysInMonth(expected.month, expected.year)));
        JovBench::RequireWork(shifted[i] == expected, "ShiftMonths moved each date by its months");
    }
    JovBench::Note("ShiftMonths: %.2f ns (the C++17 library has no month arithmetic to compare)", ns);
}
