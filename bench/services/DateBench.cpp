// Date and Time arithmetic against std::chrono. The language standard here has no chrono calendar,
// so the baseline is what a C++17 program writes: the C run time's calendar (_mkgmtime64 and
// _gmtime64_s) to and from a system_clock time point, and chrono durations for the arithmetic.
#include "Bench.h"

#include "services/Date.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace Jov;

namespace {

const int COUNT = 200000;

typedef std::chrono::system_clock Clock;
typedef std::chrono::duration<int, std::ratio<86400>> Days;

// Dates from 1975 to 2095, shifted by up to 1000 days: the C run time's calendar starts at 1970.
struct Sample {
    Time      time;
    std::tm   tm;
    int       shift;   // days to add, -1000 to 1000
};

std::vector<Sample> Samples(unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<Sample> v(COUNT);
    for (Sample& s : v) {
        int year = 1975 + int(random() % 121);
        int month = 1 + int(random() % 12);
        int day = 1 + int(random() % DaysInMonth(month, year));
        s.time = Time(year, month, day, int(random() % 24), int(random() % 60), int(random() % 60));
        s.tm = std::tm();
        s.tm.tm_year = year - 1900;
        s.tm.tm_mon = month - 1;
        s.tm.tm_mday = day;
        s.tm.tm_hour = s.time.hour;
        s.tm.tm_min = s.time.minute;
        s.tm.tm_sec = s.time.second;
        s.shift = int(random() % 2001) - 1000;
    }
    return v;
}

Clock::time_point ToTimePoint(std::tm tm)
{
    return Clock::from_time_t(time_t(_mkgmtime64(&tm)));
}

std::tm FromTimePoint(Clock::time_point p)
{
    __time64_t t = Clock::to_time_t(p);
    std::tm tm;
    _gmtime64_s(&tm, &t);
    return tm;
}

// Both sides agree on every sample before they are timed.
int CountDisagreements(const std::vector<Sample>& samples)
{
    int differ = 0;
    for (const Sample& s : samples) {
        Date d = s.time;
        std::tm tm = s.tm;
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
        std::tm shifted = FromTimePoint(ToTimePoint(tm) + Days(s.shift));
        Date expected(shifted.tm_year + 1900, shifted.tm_mon + 1, shifted.tm_mday);
        differ += d + s.shift != expected;
    }
    return differ;
}

}

JOV_BENCH(date)
{
    const unsigned seed = 20111916;
    std::vector<Sample> samples = Samples(seed);
    JovBench::Note("seed %u, %d dates of 1975-2095 per pass; %d disagree with the C run time", seed,
                   COUNT, CountDisagreements(samples));

    double ns = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples) {
            Date d;
            d.SetDayNumber(((const Date&)s.time).DayNumber());
            JovBench::Keep(d);
        }
    });
    double base = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples) {
            std::tm tm = s.tm;
            Days n = std::chrono::duration_cast<Days>(ToTimePoint(tm).time_since_epoch());
            JovBench::Keep(FromTimePoint(Clock::time_point(n)));
        }
    });
    JovBench::Report("date -> day number -> date", ns, "tm -> chrono days -> tm", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples)
            JovBench::Keep((const Date&)s.time + s.shift);
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples)
            JovBench::Keep(FromTimePoint(ToTimePoint(s.tm) + Days(s.shift)));
    });
    JovBench::Report("date + days", ns, "tm + chrono days -> tm", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples) {
            Time t;
            t.SetSeconds(s.time.Seconds() + s.shift * 3607);
            JovBench::Keep(t);
        }
    });
    base = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples)
            JovBench::Keep(FromTimePoint(ToTimePoint(s.tm) + std::chrono::seconds(s.shift * 3607)));
    });
    JovBench::Report("time + seconds", ns, "tm + chrono seconds -> tm", base);

    ns = JovBench::NsPerOp(COUNT - 1, [&] {
        for (int i = 1; i < COUNT; i++)
            JovBench::Keep((const Date&)samples[i].time - (const Date&)samples[i - 1].time);
    });
    base = JovBench::NsPerOp(COUNT - 1, [&] {
        for (int i = 1; i < COUNT; i++) {
            std::tm a = samples[i].tm, b = samples[i - 1].tm;
            a.tm_hour = a.tm_min = a.tm_sec = b.tm_hour = b.tm_min = b.tm_sec = 0;
            JovBench::Keep(std::chrono::duration_cast<Days>(ToTimePoint(a) - ToTimePoint(b)).count());
        }
    });
    JovBench::Report("days between dates", ns, "tm -> chrono difference", base);

    ns = JovBench::NsPerOp(COUNT, [&] {
        for (const Sample& s : samples)
            JovBench::Keep(ShiftMonths(s.time, s.shift));
    });
    JovBench::Note("ShiftMonths: %.2f ns (the C++17 library has no month arithmetic to compare)", ns);
}
