// The values of the number benchmark, made by the standard library's generators alone: the benchmark
// under Wine and its native floor (bench/native/numbers_native.cpp, built for Linux) include this
// header, so both meet the same values.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace NumberValues {

const unsigned Seed = 4242;
const int      Count = 200000;

struct Values {
    std::vector<int>    ints;       // all magnitudes
    std::vector<double> doubles;    // the everyday range
    std::vector<double> extremes;   // any exponent, Count / 10 of them
};

inline double ExtremeDouble(std::mt19937_64& random)
{
    for (;;) {
        uint64_t bits = random();
        double x;
        memcpy(&x, &bits, sizeof(x));
        if (std::isfinite(x) && x > -1e307)
            return x;
    }
}

inline Values Make()
{
    std::mt19937 random32(Seed);
    std::mt19937_64 random64(Seed);
    Values v;
    v.ints.resize(Count);
    for (int& x : v.ints)
        x = (int)random32() >> (random32() % 31);
    v.doubles.resize(Count);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (double& x : v.doubles)
        x = ldexp(mantissa(random64), (int)(random64() % 60) - 30);
    v.extremes.resize(Count / 10);
    for (double& x : v.extremes)
        x = ExtremeDouble(random64);
    return v;
}

// Both programs print these sums: equal sums show that they met the same values.
inline long long IntSum(const Values& v)
{
    long long sum = 0;
    for (int x : v.ints)
        sum += x;
    return sum;
}

inline double DoubleSum(const Values& v)
{
    double sum = 0;
    for (double x : v.doubles)
        sum += x;
    return sum;
}

}
