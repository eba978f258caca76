// The inputs of the converter benchmark, made by a fixed generator and written by snprintf: the
// benchmark under Wine and its native floor (bench/native/convert_native.cpp, built for Linux)
// include this header, so both meet the same numbers and texts, and print the same sums to show it.
#pragma once

#include <cstdio>
#include <initializer_list>

namespace ConvertInputs {

const unsigned Seed = 12345;
const int      Count = 256;   // distinct inputs of each kind, cycled

struct Set {
    int    ints[Count];
    double doubles[Count];
    int    years[Count], months[Count], days[Count];
    char   intTexts[Count][16];
    char   doubleTexts[Count][32];
    char   dateTexts[Count][16];   // month/day/year
};

inline Set Make()
{
    Set s;
    unsigned seed = Seed;
    for (int i = 0; i < Count; i++) {
        seed = seed * 1103515245 + 12345;
        s.ints[i] = int(seed >> 4) % 2000000000 - 1000000000;
        s.doubles[i] = s.ints[i] / 7919.0;
        s.years[i] = 1950 + i % 100;
        s.months[i] = 1 + i % 12;
        s.days[i] = 1 + i % 28;
        snprintf(s.intTexts[i], sizeof(s.intTexts[i]), "%d", s.ints[i]);
        snprintf(s.doubleTexts[i], sizeof(s.doubleTexts[i]), "%.10g", s.doubles[i]);
        snprintf(s.dateTexts[i], sizeof(s.dateTexts[i]), "%02d/%02d/%4d", s.months[i], s.days[i], s.years[i]);
    }
    return s;
}

// The sum of the ints and a hash of every text: equal on both sides, the inputs are the same.
inline long long IntSum(const Set& s)
{
    long long sum = 0;
    for (int x : s.ints)
        sum += x;
    return sum;
}

inline unsigned TextHash(const Set& s)
{
    unsigned h = 2166136261u;
    for (int i = 0; i < Count; i++)
        for (const char* t : { s.intTexts[i], s.doubleTexts[i], s.dateTexts[i] })
            for (; *t; t++)
                h = (h ^ (unsigned char)*t) * 16777619u;
    return h;
}

}
