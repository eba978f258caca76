#include "Mutate.h"

#include <string>

namespace JovHostile {

using namespace Jov;

uint64 Random::Next()
{
    uint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// Bytes that sit on the edges of counts, characters and markers.
const byte specialBytes[] = { 0x00, 0x01, 0x7F, 0x80, 0x81, 0xBF, 0xC0, 0xFE, 0xFF, '\n', '\r', '\\', '"', '%', '0', '9' };

// Length fields read as little-endian words; these patterns are the counts that hurt.
const dword hugeCounts[] = { 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x40000000, 0x0FFFFFFF, 0x00FFFFFF, 0x10000, 0xFFFF };

int Pos(Random& rng, const std::string& s, bool end) { return rng.Below(int(s.size()) + (end ? 1 : 0)); }

void ApplyEdit(Random& rng, std::string& s, const Vector<String>& seeds, const char* const* dictionary)
{
    int dictCount = 0;
    while (dictionary && dictionary[dictCount])
        dictCount++;
    switch (rng.Below(11)) {
    case 0: // one bit
        if (!s.empty())
            s[Pos(rng, s, false)] ^= char(1 << rng.Below(8));
        break;
    case 1: // a special byte
        if (!s.empty())
            s[Pos(rng, s, false)] = char(specialBytes[rng.Below(sizeof(specialBytes))]);
        break;
    case 2: { // a random run inserted
        int n = 1 + rng.Below(16);
        std::string run;
        for (int i = 0; i < n; i++)
            run += char(rng.Next());
        s.insert(Pos(rng, s, true), run);
        break;
    }
    case 3: { // a run deleted
        if (s.empty())
            break;
        int at = Pos(rng, s, false);
        s.erase(at, 1 + rng.Below(int(s.size()) - at));
        break;
    }
    case 4: { // a run repeated
        if (s.empty())
            break;
        int at = Pos(rng, s, false);
        std::string run = s.substr(at, 1 + rng.Below(32));
        int times = 1 + rng.Below(rng.Below(2) ? 4 : 64);
        for (int i = 0; i < times; i++)
            s.insert(at, run);
        break;
    }
    case 5: // truncation
        s.resize(Pos(rng, s, true));
        break;
    case 6: { // a huge length field, one to four bytes wide
        dword v = hugeCounts[rng.Below(sizeof(hugeCounts) / sizeof(hugeCounts[0]))];
        int width = 1 + rng.Below(4);
        int at = Pos(rng, s, true);
        for (int i = 0; i < width; i++) {
            char c = char(v >> (8 * i));
            if (at + i < int(s.size()))
                s[at + i] = c;
            else
                s += c;
        }
        break;
    }
    case 7: { // a splice: the head of this input, the tail of another seed
        if (seeds.IsEmpty())
            break;
        const String& other = seeds[rng.Below(seeds.GetCount())];
        int from = rng.Below(other.GetLength() + 1);
        s.resize(Pos(rng, s, true));
        s.append(other.Begin() + from, other.GetLength() - from);
        break;
    }
    case 8: // a digit string, often a long one
        s.insert(Pos(rng, s, true), std::string(1 + rng.Below(rng.Below(2) ? 3 : 400), char('0' + rng.Below(10))));
        break;
    default: // dictionary tokens
        if (dictCount)
            s.insert(Pos(rng, s, true), dictionary[rng.Below(dictCount)]);
        else if (!s.empty())
            s[Pos(rng, s, false)] = char(rng.Next());
        break;
    }
}

}

String MutateInput(Random& rng, const Vector<String>& seeds, const char* const* dictionary)
{
    std::string s;
    int maxLength = 4096;
    if (!seeds.IsEmpty()) {
        const String& seed = seeds[rng.Below(seeds.GetCount())];
        s.assign(seed.Begin(), seed.GetLength());
        if (2 * seed.GetLength() > maxLength)
            maxLength = 2 * seed.GetLength();
    }
    int edits = 1 + rng.Below(4);
    for (int i = 0; i < edits; i++)
        ApplyEdit(rng, s, seeds, dictionary);
    if (int(s.size()) > maxLength)
        s.resize(maxLength);
    return String(s.data(), int(s.size()));
}

}
