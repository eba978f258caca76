#include "DoubleDigits.h"

#include <cmath>
#include <cstring>

// Sections: a fixed-size big integer; the scaled quotient a * 10^s; the comparison and the digits.

namespace Jov {

namespace {

// --- A non-negative big integer of up to 6144 bits (the scaled doubles need about 1100, the scanner's
// comparison of 800 decimal digits with a half-way point about 2800) ---------------------------------

class BigInt {
public:
    explicit BigInt(uint64 v = 0) { Set(v); }

    void Set(uint64 v)
    {
        word_[0] = (dword)v;
        word_[1] = (dword)(v >> 32);
        count_ = word_[1] ? 2 : word_[0] ? 1 : 0;
    }

    bool FitsUint64() const { return count_ <= 2; }
    uint64 ToUint64() const
    {
        return count_ == 0 ? 0 : count_ == 1 ? word_[0] : word_[0] | (uint64)word_[1] << 32;
    }

    void MultiplySmall(dword m)
    {
        uint64 carry = 0;
        for (int i = 0; i < count_; i++) {
            uint64 t = (uint64)word_[i] * m + carry;
            word_[i] = (dword)t;
            carry = t >> 32;
        }
        if (carry)
            word_[count_++] = (dword)carry;
    }

    void AddSmall(dword a)
    {
        uint64 carry = a;
        for (int i = 0; i < count_ && carry; i++) {
            uint64 t = (uint64)word_[i] + carry;
            word_[i] = (dword)t;
            carry = t >> 32;
        }
        if (carry)
            word_[count_++] = (dword)carry;
    }

    void MultiplyPow5(int n)
    {
        static const dword pow5[14] = {
            1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625,
            48828125, 244140625, 1220703125,
        };
        for (; n >= 13; n -= 13)
            MultiplySmall(pow5[13]);
        if (n)
            MultiplySmall(pow5[n]);
    }

    void ShiftLeft(int bits)
    {
        if (count_ == 0 || bits == 0)
            return;
        int words = bits / 32, rest = bits % 32;
        word_[count_] = 0;
        if (rest) {
            for (int i = count_; i > 0; i--)
                word_[i] = word_[i] << rest | word_[i - 1] >> (32 - rest);
            word_[0] <<= rest;
            count_++;
        }
        if (words) {
            memmove(word_ + words, word_, count_ * sizeof(dword));
            memset(word_, 0, words * sizeof(dword));
            count_ += words;
        }
        Trim();
    }

    void ShiftRight1()
    {
        for (int i = 0; i < count_; i++)
            word_[i] = word_[i] >> 1 | (i + 1 < count_ ? word_[i + 1] << 31 : 0);
        Trim();
    }

    bool BitSet(int n) const
    {
        int w = n / 32;
        return w < count_ && (word_[w] >> (n % 32) & 1);
    }
    // The value shifted right by n bits; the result must fit 64 bits.
    uint64 ShiftedRight(int n) const
    {
        uint64 r = 0;
        for (int b = 0; b < 64; b += 32) {
            int bit = n + b;
            int w = bit / 32, s = bit % 32;
            dword lo = w < count_ ? word_[w] : 0;
            dword hi = w + 1 < count_ ? word_[w + 1] : 0;
            dword part = s ? (lo >> s | hi << (32 - s)) : lo;
            r |= (uint64)part << b;
        }
        return r;
    }

    int BitLength() const
    {
        if (count_ == 0)
            return 0;
        dword top = word_[count_ - 1];
        int bits = 0;
        while (top) {
            bits++;
            top >>= 1;
        }
        return (count_ - 1) * 32 + bits;
    }

    int Compare(const BigInt& b) const
    {
        if (count_ != b.count_)
            return count_ < b.count_ ? -1 : 1;
        for (int i = count_ - 1; i >= 0; i--)
            if (word_[i] != b.word_[i])
                return word_[i] < b.word_[i] ? -1 : 1;
        return 0;
    }

    // this -= b, where b <= this.
    void Subtract(const BigInt& b)
    {
        int64 borrow = 0;
        for (int i = 0; i < count_; i++) {
            int64 t = (int64)word_[i] - (i < b.count_ ? b.word_[i] : 0) - borrow;
            borrow = t < 0;
            word_[i] = (dword)t;
        }
        Trim();
    }

private:
    void Trim()
    {
        while (count_ > 0 && word_[count_ - 1] == 0)
            count_--;
    }

    dword word_[192];
    int   count_;
};

// --- floor(a * 10^s) and whether the rest is at least one half ---------------------------------------

struct ScaledQuotient {
    uint64 quotient;
    bool   roundUp;
};

// a = f * 2^p exactly; the quotient must stay below 2^63 (the callers keep it below 10^16).
ScaledQuotient ScaleExactly(uint64 f, int p, int s)
{
    BigInt n(f), d(1);
    if (s >= 0)
        n.MultiplyPow5(s);
    else
        d.MultiplyPow5(-s);
    int t = p + s;   // the power of two left after splitting 10^s into 5^s * 2^s
    if (t >= 0)
        n.ShiftLeft(t);
    else if (s >= 0) {
        // The divisor is a power of two: the quotient and the rest are plain bits.
        int shift = -t;
        ScaledQuotient r;
        r.quotient = n.ShiftedRight(shift);
        r.roundUp = n.BitSet(shift - 1);
        return r;
    }
    else
        d.ShiftLeft(-t);
    ScaledQuotient r;
    if (n.FitsUint64() && d.FitsUint64()) {
        uint64 nn = n.ToUint64(), dd = d.ToUint64();
        r.quotient = nn / dd;
        uint64 rest = nn % dd;
        r.roundUp = rest >= dd - rest;
        return r;
    }
    // Binary long division; the quotient has at most about 55 bits.
    uint64 q = 0;
    int shift = n.BitLength() - d.BitLength();
    BigInt divisor = d;
    if (shift > 0)
        divisor.ShiftLeft(shift);
    for (int i = shift; i >= 0; i--) {
        q <<= 1;
        if (n.Compare(divisor) >= 0) {
            n.Subtract(divisor);
            q |= 1;
        }
        if (i > 0)
            divisor.ShiftRight1();
    }
    n.ShiftLeft(1);
    r.quotient = q;
    r.roundUp = n.Compare(d) >= 0;
    return r;
}

const uint64 pow10u[17] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull,
};

}

// --- The comparison and the digits -------------------------------------------------------------------

namespace {

// left * 10^s against m * 2^q: the powers of five go to the side where they are positive, the
// powers of two are shifted onto the side with the smaller exponent.
int CompareScaled(BigInt& left, int s, uint64 m, int q)
{
    BigInt right(m);
    if (s >= 0)
        left.MultiplyPow5(s);
    else
        right.MultiplyPow5(-s);
    if (s > q)
        left.ShiftLeft(s - q);
    else
        right.ShiftLeft(q - s);
    return left.Compare(right);
}

}

int CompareDecimalWithBinary(uint64 w, int s, uint64 m, int q)
{
    BigInt left(w);
    return CompareScaled(left, s, m, q);
}

int CompareDigitsWithBinary(const char* digits, int count, int s, uint64 m, int q)
{
    BigInt left;
    for (int i = 0; i < count; i++) {
        left.MultiplySmall(10);
        left.AddSmall(dword(digits[i] - '0'));
    }
    return CompareScaled(left, s, m, q);
}

int TruncatedLeadingDigits(double a, int exponent)
{
    uint64 f;
    int p;
    DecomposeDouble(a, f, p);
    return (int)ScaleExactly(f, p, -exponent).quotient;
}

void GenerateDecimalDigits(double a, int digits, bool significant, DecimalDigits& out)
{
    uint64 f;
    int p;
    DecomposeDouble(a, f, p);
    int e = (int)std::floor(std::log10(a));
    for (;;) {
        int n = significant ? digits : digits + e + 1;
        int k = n < 1 ? 1 : n > 15 ? 15 : n;
        ScaledQuotient q = ScaleExactly(f, p, k - 1 - e);
        // The estimated exponent is exact when the truncated quotient has exactly k digits.
        if (q.quotient >= pow10u[k]) {
            e++;
            continue;
        }
        if (q.quotient < pow10u[k - 1]) {
            e--;
            continue;
        }
        uint64 v = q.quotient + q.roundUp;
        if (v == pow10u[k]) {
            // Every digit was 9: the carry gives a single "1" one power of ten higher.
            v = 1;
            k = 1;
            e++;
            if (!significant)
                n++;
        }
        for (int i = k - 1; i >= 0; i--) {
            out.digit[i] = (char)('0' + v % 10);
            v /= 10;
        }
        out.count = k;
        out.exponent = e;
        out.requested = n;
        return;
    }
}

}
