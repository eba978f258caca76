// The out-of-line hash functions: text keys and the two size tables of hashed containers.
#include "Hash.h"

#include "String.h"
#include "WString.h"

namespace Jov {

unsigned HashOf(const String& s)
{
    return HashBytes(s.Begin(), s.GetLength());
}

// The units are stored low byte first on both targets, so the bytes in memory are the ones hashed.
unsigned HashOf(const WString& s)
{
    return HashBytes(s.Begin(), 2 * s.GetLength());
}

static const unsigned hashPrimes[] = {
    17, 29, 61, 127, 257, 509, 1021, 2053, 4093, 8191, 16381, 32771, 65537, 131071, 262147,
    524287, 1048573, 2097143, 4194301, 8388617, 16777213, 33554467, 67108859, 134217757,
    268435459, 536870909, 1073741827, 2147483647, 4294967291u,
};

unsigned NextHashPrime(unsigned n)
{
    // Binary search for the first entry above n; the last entry answers for anything beyond.
    int lo = 0;
    int hi = int(sizeof(hashPrimes) / sizeof(hashPrimes[0])) - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (hashPrimes[mid] > n)
            hi = mid;
        else
            lo = mid + 1;
    }
    return hashPrimes[lo];
}

unsigned Pow2Bound(unsigned n)
{
    if (n < 2)
        return 1;
    if (n > 0x80000000u)
        return 0x80000000u;
    unsigned p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

}
