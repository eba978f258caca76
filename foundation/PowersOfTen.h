// Private to the number text code: the tables of powers of ten and five (generated into
// PowersOfTen.cpp by tools/gen_powers_of_ten.py) and the wide products the quick decisions are made
// with. A double times a power of ten is taken as a 64 x 128-bit product; the power is truncated, so
// the 192-bit product falls short of the exact value by less than 2^64, and the top 128 bits the
// decisions read by less than two units of their last bit: the error bound that tells a decided
// rounding from one that needs the exact engine.
#pragma once

#include "Types.h"

namespace Jov {

// 10^0 to 10^19: every power of ten that fits 64 bits.
inline constexpr uint64 IntegerPowersOfTen[20] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull,
};

// 10^s lies in [M, M + 1) * 2^binaryExponent for the 128-bit M = high * 2^64 + low, whose top bit is
// set; M is 10^s itself (shifted) for 0 <= s <= 55, since 5^55 still fits 128 bits.
struct PowerOfTen {
    uint64 high;
    uint64 low;
    int    binaryExponent;
};

const int MinPowerOfTen = -350;
const int MaxPowerOfTen = 340;
extern const PowerOfTen PowersOfTen[];

inline const PowerOfTen& PowerOfTenEntry(int s) { return PowersOfTen[s - MinPowerOfTen]; }
inline bool IsPowerOfTenExact(int s) { return s >= 0 && s <= 55; }

// The least double not below 10^j, for j = -323..308: a double x reaches 10^j exactly when it
// reaches this entry.
const int MinPowerOfTenCeiling = -323;
const int MaxPowerOfTenCeiling = 308;
extern const double PowerOfTenCeilings[];

inline double PowerOfTenCeiling(int j) { return PowerOfTenCeilings[j - MinPowerOfTenCeiling]; }

// 5^16, 5^32, ..., 5^1024 as spans of 32-bit words (least significant first) in FivePowerWords.
struct FivePower {
    int start;
    int count;
};

const int FivePowerCount = 7;
extern const dword FivePowerWords[];
extern const FivePower FivePowers[];

// a * b as two 64-bit halves. The portable form serves targets without a 128-bit integer type (i686).
inline void Multiply64Portable(uint64 a, uint64 b, uint64& high, uint64& low)
{
    uint64 aLow = (dword)a, aHigh = a >> 32, bLow = (dword)b, bHigh = b >> 32;
    uint64 ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    uint64 middle = (ll >> 32) + (dword)lh + (dword)hl;
    low = middle << 32 | (dword)ll;
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

inline void Multiply64(uint64 a, uint64 b, uint64& high, uint64& low)
{
#if defined(__SIZEOF_INT128__)
    unsigned __int128 p = (unsigned __int128)a * b;
    high = (uint64)(p >> 64);
    low = (uint64)p;
#else
    Multiply64Portable(a, b, high, low);
#endif
}

// m * M of a power of ten, all 192 bits.
struct Product192 {
    uint64 high;
    uint64 middle;
    uint64 low;
};

inline Product192 MultiplyByPowerOfTen(uint64 m, const PowerOfTen& power)
{
    uint64 hh, hl, lh, ll;
    Multiply64(m, power.high, hh, hl);
    Multiply64(m, power.low, lh, ll);
    uint64 middle = hl + lh;
    return { hh + (middle < hl), middle, ll };
}

// Where the bits of a product below a cut lie against half a unit of the cut: the rest r of the top
// 128 bits (high, middle) below bit cut, against h = 2^(cut - 1). cut is 65..127.
enum RestPlace {
    REST_BELOW,        // r < h - 1
    REST_JUST_BELOW,   // r = h - 1: with a truncated power the exact rest may reach h
    REST_HALF,         // r = h
    REST_ABOVE,        // r > h
};

inline RestPlace PlaceRest(const Product192& p, int cut)
{
    int n = cut - 65;   // bits of high below the half bit
    uint64 mask = (1ull << n) - 1;
    uint64 below = p.high & mask;
    if (p.high >> n & 1)
        return below == 0 && p.middle == 0 ? REST_HALF : REST_ABOVE;
    return below == mask && p.middle == ~0ull ? REST_JUST_BELOW : REST_BELOW;
}

inline int CountLeadingZeros64(uint64 x) { return __builtin_clzll(x); }

}
