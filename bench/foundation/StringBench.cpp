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
#include <utility>
#include <vector>

namespace {

using namespace JovBench;
using Jov::String;

// Has to be even, because Pairwise expects exactly Texts / 2 answers. The pair loops also index up
// to Texts - 1, so the vectors they get must hold this many texts.
const int Texts     = 1000000;
const int Megabyte  = 1 << 20;
// Lengths must be at least 1: ComparePartners takes the first character of a text and changes the
// last.
const int Lengths[] = { 5, 20, 100 };

// The generator's state runs on from one text to the next, so the texts vary, while a second call
// with the same length gives the same texts again. Both loops of the benchmark rely on this to
// work on equal data.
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

// The pointer and int length constructor is the one form used for both string types, here and in
// BuildInto.
template <class S>
std::vector<S> Convert(const std::vector<std::string>& src)
{
    std::vector<S> v;
    v.reserve(src.size());
    for (const std::string& s : src)
        v.push_back(S(s.data(), int(s.size())));
    return v;
}

// The caller has reserved room in out, so the vector does not grow while the clock runs. clear
// destroys the texts but keeps that room for the next pass, so a pass covers both making and
// releasing them. The count is taken before clear, as it would be 0 afterwards.
template <class S>
void BuildInto(std::vector<S>& out, const std::vector<std::string>& src, size_t& built)
{
    for (const std::string& s : src)
        out.emplace_back(s.data(), int(s.size()));
    Keep(out);
    built = out.size();
    out.clear();
}

Timing Build(const std::vector<std::string>& src)
{
    std::vector<String> out;
    std::vector<std::string> stdOut;
    out.reserve(Texts);
    stdOut.reserve(Texts);
    size_t built = 0, stdBuilt = 0;
    Timing t = NsPerOpPair(Texts, [&] { BuildInto(out, src, built); }, [&] { BuildInto(stdOut, src, stdBuilt); });
    RequireWork(built == src.size() && stdBuilt == src.size(), "build: every text made");
    return t;
}

// Copy-constructs every text into storage allocated (and touched) once, then destroys the copies:
// the cost of the texts' copies alone, without the page faults of a fresh 16-32 MB vector block.
template <class S>
struct CopySide {
    // Only a reference, so the vector has to outlive this object. It also must not be empty, since
    // the check after copying reads its last element.
    const std::vector<S>&      v;
    std::vector<unsigned char> raw;
    bool                       copied = false;

    explicit CopySide(const std::vector<S>& from) : v(from), raw(sizeof(S) * from.size()) {}
    void operator()()
    {
        S* dst = reinterpret_cast<S*>(raw.data());
        std::uninitialized_copy(v.begin(), v.end(), dst);
        Keep(dst);
        // Has to come before the loop below, which ends the life of the copies.
        copied = dst[v.size() - 1] == v.back();
        // raw knows only bytes and would not run the destructors itself. Without this loop the
        // texts would leak, and the next pass would construct new ones over them.
        for (size_t i = 0; i < v.size(); i++)
            dst[i].~S();
    }
};

Timing CopyVector(const std::vector<String>& v, const std::vector<std::string>& src)
{
    CopySide<String> mine(v);
    CopySide<std::string> theirs(src);
    // The lambdas hold mine and theirs by reference, so the copied flags read below are those the
    // timed passes set.
    Timing t = NsPerOpPair(Texts, [&] { mine(); }, [&] { theirs(); });
    RequireWork(mine.copied && theirs.copied, "copy vector: the texts copied");
    return t;
}

// One name for the length of either type, so that ComparePartners can be a single template.
int Length(const String& s)      { return s.GetLength(); }
int Length(const std::string& s) { return int(s.size()); }

// Neighbours in a sorted-looking sequence: half the pairs are equal, half differ in the last byte.
template <class S>
std::vector<S> ComparePartners(const std::vector<S>& v)
{
    // Even entries stay equal to their source and odd ones are rebuilt with the lowest bit of the
    // last character flipped: 'a' becomes '`' and 'b' becomes 'c'. The length does not change, so
    // it cannot tell the pair apart, and the difference goes up in some pairs and down in others.
    std::vector<S> p(v);
    for (int i = 1; i < Texts; i += 2) {
        std::string t(&p[i][0], Length(p[i]));
        t.back() ^= 1;
        p[i] = S(t.data(), int(t.size()));
    }
    return p;
}

// Counts the pairs for which f gives a result other than 0: half of them, whether f tells equality
// or compares.
template <class S, class F>
int NonZero(const std::vector<S>& a, const std::vector<S>& b, F f)
{
    // An equality test answers non-zero on the even pairs and a comparison on the odd ones, so
    // either way the count is 500000 of 1000000. Only zero or not matters, so the two libraries
    // may return different magnitudes.
    int count = 0;
    for (int i = 0; i < Texts; i++)
        count += f(a[i], b[i]) != 0;
    return count;
}

template <class F, class G>
Timing Pairwise(const std::vector<String>& a, const std::vector<String>& b, F f, const std::vector<std::string>& sa,
                const std::vector<std::string>& sb, G g)
{
    int count = 0, stdCount = 0;
    // Each pass assigns its count afresh, so the check below holds however many passes are run.
    Timing t = NsPerOpPair(Texts, [&] { count = NonZero(a, b, f); }, [&] { stdCount = NonZero(sa, sb, g); });
    RequireWork(count == Texts / 2 && stdCount == Texts / 2, "pairwise: half the pairs answered");
    return t;
}

template <class S, class F>
unsigned SumHashes(const std::vector<S>& v, F f)
{
    // Hashes are cut to unsigned and the sum wraps, which is well defined for unsigned values. It
    // is there to make each hash count towards a result.
    unsigned sum = 0;
    for (const S& s : v)
        sum += unsigned(f(s));
    return sum;
}

template <class F, class G>
Timing HashAll(const std::vector<String>& v, F f, const std::vector<std::string>& src, G g)
{
    unsigned sum = 0, stdSum = 0;
    Timing t = NsPerOpPair(Texts, [&] { sum = SumHashes(v, f); }, [&] { stdSum = SumHashes(src, g); });
    // The two sides use different hash functions, so their sums cannot be compared with each
    // other, only tested for being non-zero.
    RequireWork(sum != 0 && stdSum != 0, "hash: the texts hashed");
    return t;
}

void Report(const char* operation, const Timing& t, const char* baseline)
{
    // The qualifier is needed: this function's own name hides the one from JovBench inside the
    // unnamed namespace, and an unqualified call with four arguments would not compile.
    JovBench::Report(operation, t.ns, baseline, t.baselineNs);
}

}

JOV_BENCH(string)
{
    char label[96];
    for (int length : Lengths) {
        std::vector<std::string> src = Sources(length);
        snprintf(label, sizeof(label), "build 10^6 texts of %d", length);
        Report(label, Build(src), "std::string");
    }

    String appended;
    std::string stdAppended;
    // Serves as the baseline of both append rows. The characters cycle through 'a' to 'p', as i &
    // 15 goes back to 0 at 16. Nothing is reserved up front, so the cost of growing the text is
    // part of the figure.
    auto appendStd = [&] {
        std::string s;
        for (int i = 0; i < Megabyte; i++)
            s.push_back(char('a' + (i & 15)));
        stdAppended = std::move(s);
    };
    Timing appendString = NsPerOpPair(Megabyte, [&] {
        String s;
        for (int i = 0; i < Megabyte; i++)
            s.AppendChar('a' + (i & 15));
        appended = std::move(s);
    }, appendStd);
    RequireWork(appended.GetLength() == Megabyte && int(stdAppended.size()) == Megabyte, "append by characters");
    Timing appendBuilder = NsPerOpPair(Megabyte, [&] {
        Jov::StringBuilder b;
        for (int i = 0; i < Megabyte; i++)
            b.Append('a' + (i & 15));
        // Turning the builder into a String happens inside the timed pass, so both append rows end
        // with a finished String.
        appended = String(b);
    }, appendStd);
    RequireWork(appended.GetLength() == Megabyte, "append by characters to a StringBuilder");
    Report("append 1 MB by characters (String)", appendString, "std::string");
    Report("append 1 MB by characters (StringBuilder)", appendBuilder, "std::string");

    for (int length : Lengths) {
        std::vector<std::string> src = Sources(length);
        // texts and src hold the same text at each index, so both sides of the rows below work on
        // equal content.
        std::vector<String> texts = Convert<String>(src);
        snprintf(label, sizeof(label), "copy vector of 10^6 texts of %d", length);
        Report(label, CopyVector(texts, src), "std::string");

        std::vector<String> partners = ComparePartners(texts);
        std::vector<std::string> stdPartners = ComparePartners(src);
        snprintf(label, sizeof(label), "equality of %d", length);
        Report(label,
               Pairwise(texts, partners, [](const String& a, const String& b) { return int(a == b); }, src, stdPartners,
                        [](const std::string& a, const std::string& b) { return int(a == b); }),
               "std::string");
        snprintf(label, sizeof(label), "three-way compare of %d", length);
        Report(label,
               Pairwise(texts, partners, [](const String& a, const String& b) { return a.Compare(b); }, src, stdPartners,
                        [](const std::string& a, const std::string& b) { return a.compare(b); }),
               "std::string");

        // The same baseline stands against both hash rows, so GetHashValue and HashOf can also be
        // read against each other.
        auto stdHash = [](const std::string& s) { return std::hash<std::string>()(s); };
        snprintf(label, sizeof(label), "String hash value of %d", length);
        Report(label, HashAll(texts, [](const String& s) { return s.GetHashValue(); }, src, stdHash), "std::hash");
        snprintf(label, sizeof(label), "HashOf(String) of %d", length);
        Report(label, HashAll(texts, [](const String& s) { return Jov::HashOf(s); }, src, stdHash), "std::hash");
    }
}
