// Private to the exact engine of the number text code: a non-negative integer of up to 6144 bits on
// the stack, with just the operations the engine needs. The scaled doubles need about 1100 bits, the
// scanner's comparison of 800 decimal digits with a half-way point about 2800; nothing checks the
// capacity, the callers' ranges keep within it.
#pragma once

#include "PowersOfTen.h"

#include <cstring>

namespace Jov {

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

    void MultiplyUint64(uint64 m)
    {
        const dword words[2] = { (dword)m, (dword)(m >> 32) };
        MultiplyWords(words, words[1] ? 2 : 1);
    }

    // The low four bits of n through single words, the rest through the table's 5^16, 5^32, ...
    void MultiplyPow5(int n)
    {
        static const dword pow5[14] = {
            1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625,
            48828125, 244140625, 1220703125,
        };
        const FivePower& largest = FivePowers[FivePowerCount - 1];
        const int largestExponent = 16 << (FivePowerCount - 1);
        for (; n >= 2 * largestExponent; n -= largestExponent)
            MultiplyWords(FivePowerWords + largest.start, largest.count);
        int low = n & 15;
        if (low > 13) {
            MultiplySmall(pow5[13]);
            low -= 13;
        }
        if (low)
            MultiplySmall(pow5[low]);
        n >>= 4;
        for (int i = 0; n; i++, n >>= 1)
            if (n & 1)
                MultiplyWords(FivePowerWords + FivePowers[i].start, FivePowers[i].count);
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

    bool IsBitSet(int n) const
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

    int Compare(const BigInt& b) const
    {
        if (count_ != b.count_)
            return count_ < b.count_ ? -1 : 1;
        for (int i = count_ - 1; i >= 0; i--)
            if (word_[i] != b.word_[i])
                return word_[i] < b.word_[i] ? -1 : 1;
        return 0;
    }

    // Divides by d, keeps the rest and returns the quotient, which the caller knows to fit 64 bits.
    // Long division in base 2^32: each quotient word is estimated from the leading words of the rest
    // and of the divisor (shifted so that its top bit is set), which makes the estimate at most two
    // too large; the divisor's second word catches nearly every such case, and the rare one left is
    // undone by adding the divisor back (AddShifted).
    uint64 DivideWithSmallQuotient(const BigInt& d)
    {
        if (Compare(d) < 0)
            return 0;
        int dn = d.count_;
        if (dn == 1)
            return DivideByWord(d.word_[0]);
        int shift = __builtin_clz(d.word_[dn - 1]);
        BigInt v = d;
        v.ShiftLeft(shift);
        ShiftLeft(shift);
        word_[count_] = 0;
        dword vTop = v.word_[dn - 1], vNext = v.word_[dn - 2];
        uint64 quotient = 0;
        for (int j = count_ - dn; j >= 0; j--) {
            uint64 top = (uint64)word_[j + dn] << 32 | word_[j + dn - 1];
            uint64 q = top / vTop, r = top % vTop;
            while (q > 0xFFFFFFFFu || q * vNext > (r << 32 | word_[j + dn - 2])) {
                q--;
                r += vTop;
                if (r > 0xFFFFFFFFu)
                    break;
            }
            if (SubtractMultiple(v, (dword)q, j)) {
                q--;
                AddShifted(v, j);
            }
            quotient = quotient << 32 | q;
        }
        count_ = dn;
        Trim();
        ShiftRightSmall(shift);
        return quotient;
    }

private:
    void Trim()
    {
        while (count_ > 0 && word_[count_ - 1] == 0)
            count_--;
    }

    void MultiplyWords(const dword* w, int n)
    {
        dword product[sizeof(word_) / sizeof(dword)];
        memset(product, 0, (count_ + n) * sizeof(dword));
        for (int i = 0; i < count_; i++) {
            uint64 carry = 0;
            for (int j = 0; j < n; j++) {
                uint64 t = (uint64)word_[i] * w[j] + product[i + j] + carry;
                product[i + j] = (dword)t;
                carry = t >> 32;
            }
            product[i + n] = (dword)carry;
        }
        count_ += n;
        memcpy(word_, product, count_ * sizeof(dword));
        Trim();
    }

    uint64 DivideByWord(dword d)
    {
        uint64 rest = 0;
        for (int i = count_ - 1; i >= 0; i--) {
            uint64 t = rest << 32 | word_[i];
            word_[i] = (dword)(t / d);
            rest = t % d;
        }
        Trim();
        uint64 quotient = ToUint64();
        Set(rest);
        return quotient;
    }

    // The words from j on, minus q * v; true when that went below zero (the words then hold the
    // difference plus 2^(32 * (count of v + 1))).
    bool SubtractMultiple(const BigInt& v, dword q, int j)
    {
        uint64 carry = 0, borrow = 0;
        for (int i = 0; i < v.count_; i++) {
            uint64 product = (uint64)q * v.word_[i] + carry;
            carry = product >> 32;
            uint64 subtract = (dword)product + borrow;
            borrow = word_[i + j] < subtract;
            word_[i + j] = (dword)(word_[i + j] - subtract);
        }
        uint64 subtract = carry + borrow;
        bool below = word_[j + v.count_] < subtract;
        word_[j + v.count_] = (dword)(word_[j + v.count_] - subtract);
        return below;
    }

    // The words from j on, plus v (the carry out of the top word cancels the borrow of a
    // subtraction that went below zero).
    void AddShifted(const BigInt& v, int j)
    {
        uint64 carry = 0;
        for (int i = 0; i < v.count_; i++) {
            uint64 t = (uint64)word_[i + j] + v.word_[i] + carry;
            word_[i + j] = (dword)t;
            carry = t >> 32;
        }
        word_[j + v.count_] += (dword)carry;
    }

    void ShiftRightSmall(int bits)
    {
        if (bits == 0)
            return;
        for (int i = 0; i < count_; i++)
            word_[i] = word_[i] >> bits | (i + 1 < count_ ? word_[i + 1] << (32 - bits) : 0);
        Trim();
    }

    dword word_[192];
    int   count_;
};

}
