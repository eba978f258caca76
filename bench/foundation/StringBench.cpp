// String against std::string on the same work: building texts, appending one character at a time,
// copying a vector of texts, comparing and hashing. Both sides allocate through the framework heap
// (the global operator new forwards to it), so the figures compare the string types alone.
#include "Bench.h"

#include "foundation/Hash.h"
#include "foundation/StringBuilder.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using Jov::String;

const int Texts     = 1000000;
const int Megabyte  = 1 << 20;
const int Lengths[] = { 5, 20, 100 };

std::vector<std::string> Sources(int length)
{
    std::vector<std::string> v;
    v.reserve(Texts);
    unsigned x = 12345;   // xorshift32, fixed seed
    for (int i = 0; i < Texts; i++) {
        std::string s(length, ' ');
        for (char& c : s) {
            x ^= x << 13; x ^= x >> 17; x ^= x << 5;
            c = char('a' + x % 26);
        }
        v.push_back(s);
    }
    return v;
}

template <class S>
std::vector<S> Convert(const std::vector<std::string>& src)
{
    std::vector<S> v;
    v.reserve(src.size());
    for (const std::string& s : src)
        v.push_back(S(s.data(), int(s.size())));
    return v;
}

template <class S>
double Build(const std::vector<std::string>& src)
{
    std::vector<S> out;
    out.reserve(Texts);
    return NsPerOp(Texts, [&] {
        for (const std::string& s : src)
            out.emplace_back(s.data(), int(s.size()));
        Keep(out);
        out.clear();
    });
}

// Copy-constructs every text into storage allocated (and touched) once, then destroys the copies:
// the cost of the texts' copies alone, without the page faults of a fresh 16-32 MB vector block.
template <class S>
double CopyVector(const std::vector<S>& v)
{
    std::vector<unsigned char> raw(sizeof(S) * v.size());
    S* dst = reinterpret_cast<S*>(raw.data());
    return NsPerOp(Texts, [&] {
        std::uninitialized_copy(v.begin(), v.end(), dst);
        Keep(dst);
        for (size_t i = 0; i < v.size(); i++)
            dst[i].~S();
    });
}

int Length(const String& s)      { return s.GetLength(); }
int Length(const std::string& s) { return int(s.size()); }

// Neighbours in a sorted-looking sequence: half the pairs are equal, half differ in the last byte.
template <class S>
std::vector<S> ComparePartners(const std::vector<S>& v)
{
    std::vector<S> p(v);
    for (int i = 1; i < Texts; i += 2) {
        std::string t(&p[i][0], Length(p[i]));
        t.back() ^= 1;
        p[i] = S(t.data(), int(t.size()));
    }
    return p;
}

template <class S, class F>
double Pairwise(const std::vector<S>& a, const std::vector<S>& b, F f)
{
    return NsPerOp(Texts, [&] {
        int sum = 0;
        for (int i = 0; i < Texts; i++)
            sum += f(a[i], b[i]);
        Keep(sum);
    });
}

template <class S, class F>
double HashAll(const std::vector<S>& v, F f)
{
    return NsPerOp(Texts, [&] {
        unsigned sum = 0;
        for (const S& s : v)
            sum += unsigned(f(s));
        Keep(sum);
    });
}

}

JOV_BENCH(string)
{
    char label[96];
    for (int length : Lengths) {
        std::vector<std::string> src = Sources(length);
        snprintf(label, sizeof(label), "build 10^6 texts of %d", length);
        Report(label, Build<String>(src), "std::string", Build<std::string>(src));
    }

    double appendString = NsPerOp(Megabyte, [] {
        String s;
        for (int i = 0; i < Megabyte; i++)
            s.AppendChar('a' + (i & 15));
        Keep(s);
    });
    double appendBuilder = NsPerOp(Megabyte, [] {
        Jov::StringBuilder b;
        for (int i = 0; i < Megabyte; i++)
            b.Append('a' + (i & 15));
        String s(b);
        Keep(s);
    });
    double appendStd = NsPerOp(Megabyte, [] {
        std::string s;
        for (int i = 0; i < Megabyte; i++)
            s.push_back(char('a' + (i & 15)));
        Keep(s);
    });
    Report("append 1 MB by characters (String)", appendString, "std::string", appendStd);
    Report("append 1 MB by characters (StringBuilder)", appendBuilder, "std::string", appendStd);

    for (int length : Lengths) {
        std::vector<std::string> src = Sources(length);
        std::vector<String> texts = Convert<String>(src);
        snprintf(label, sizeof(label), "copy vector of 10^6 texts of %d", length);
        Report(label, CopyVector(texts), "std::string", CopyVector(src));

        std::vector<String> partners = ComparePartners(texts);
        std::vector<std::string> stdPartners = ComparePartners(src);
        snprintf(label, sizeof(label), "equality of %d", length);
        Report(label, Pairwise(texts, partners, [](const String& a, const String& b) { return int(a == b); }),
               "std::string", Pairwise(src, stdPartners, [](const std::string& a, const std::string& b) { return int(a == b); }));
        snprintf(label, sizeof(label), "three-way compare of %d", length);
        Report(label, Pairwise(texts, partners, [](const String& a, const String& b) { return a.Compare(b); }),
               "std::string", Pairwise(src, stdPartners, [](const std::string& a, const std::string& b) { return a.compare(b); }));

        double stdHash = HashAll(src, [](const std::string& s) { return std::hash<std::string>()(s); });
        snprintf(label, sizeof(label), "String hash value of %d", length);
        Report(label, HashAll(texts, [](const String& s) { return s.GetHashValue(); }), "std::hash", stdHash);
        snprintf(label, sizeof(label), "HashOf(String) of %d", length);
        Report(label, HashAll(texts, [](const String& s) { return Jov::HashOf(s); }), "std::hash", stdHash);
    }
}
