// Value against std::variant and std::any: copying an array of values, comparing pairs for equality
// and hashing, once with int payloads and once with 24-character texts (String for Value,
// std::string in the baselines). std::any has no equality or hash of its own, so its baselines
// dispatch on the held type as a user of it would.
#include "Bench.h"

#include "services/ValueRep.h"

#include <any>
#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

using namespace Jov;

namespace {

const int N = 200000;

typedef std::variant<int, double, bool, long long, std::string> Variant;

bool AnyEqual(const std::any& a, const std::any& b)
{
    if (a.type() != b.type())
        return false;
    if (a.type() == typeid(int))
        return std::any_cast<int>(a) == std::any_cast<int>(b);
    if (a.type() == typeid(double))
        return std::any_cast<double>(a) == std::any_cast<double>(b);
    if (a.type() == typeid(std::string))
        return *std::any_cast<std::string>(&a) == *std::any_cast<std::string>(&b);
    return false;
}

size_t AnyHash(const std::any& a)
{
    if (a.type() == typeid(int))
        return std::hash<int>()(std::any_cast<int>(a));
    if (a.type() == typeid(double))
        return std::hash<double>()(std::any_cast<double>(a));
    if (a.type() == typeid(std::string))
        return std::hash<std::string>()(*std::any_cast<std::string>(&a));
    return 0;
}

std::string Text(int i)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "value text %013d", i);
    return buffer;
}

// Times the Value pass against each baseline's in turns. Each pass gives what it did: the count of
// values copied or found equal, which must be expected, or a hash sum (expected 0: any sum but 0).
template <class F, class G, class H>
void Rows(const char* name, long long expected, F value, G variant, H any)
{
    auto done = [&](long long n) { return expected ? n == expected : n != 0; };
    long long valueDone = 0, variantDone = 0, anyDone = 0;
    JovBench::Timing t = JovBench::NsPerOpPair(N, [&] { valueDone = value(); }, [&] { variantDone = variant(); });
    JovBench::RequireWork(done(valueDone) && done(variantDone), name);
    JovBench::Report(name, t.ns, "std::variant", t.baselineNs);
    t = JovBench::NsPerOpPair(N, [&] { valueDone = value(); }, [&] { anyDone = any(); });
    JovBench::RequireWork(done(valueDone) && done(anyDone), name);
    JovBench::Report(name, t.ns, "std::any", t.baselineNs);
}

void RunGroup(const char* kind, bool texts)
{
    std::vector<Value> values(N), values2(N);
    std::vector<Variant> variants(N), variants2(N);
    std::vector<std::any> anys(N), anys2(N);
    for (int i = 0; i < N; i++) {
        // The second arrays hold equal but separately made values, so comparing them cannot stop at
        // a shared rep.
        if (texts) {
            values[i] = String(Text(i).c_str());
            values2[i] = String(Text(i).c_str());
            variants[i] = variants2[i] = Text(i);
            anys[i] = anys2[i] = Text(i);
        } else {
            values[i] = i;
            values2[i] = i;
            variants[i] = variants2[i] = i;
            anys[i] = anys2[i] = i;
        }
    }
    char name[96];

    std::vector<Value> valueCopy(N);
    std::vector<Variant> variantCopy(N);
    std::vector<std::any> anyCopy(N);
    snprintf(name, sizeof(name), "%s copy (assignment)", kind);
    Rows(name, N, [&] {
        for (int i = 0; i < N; i++)
            valueCopy[i] = values[i];
        return (long long)N;
    }, [&] {
        for (int i = 0; i < N; i++)
            variantCopy[i] = variants[i];
        return (long long)N;
    }, [&] {
        for (int i = 0; i < N; i++)
            anyCopy[i] = anys[i];
        return (long long)N;
    });
    JovBench::RequireWork(valueCopy == values && variantCopy == variants && anyCopy[N - 1].has_value(), name);

    snprintf(name, sizeof(name), "%s compare (equal pairs)", kind);
    Rows(name, N, [&] {
        long long equal = 0;
        for (int i = 0; i < N; i++)
            equal += values[i] == values2[i];
        return equal;
    }, [&] {
        long long equal = 0;
        for (int i = 0; i < N; i++)
            equal += variants[i] == variants2[i];
        return equal;
    }, [&] {
        long long equal = 0;
        for (int i = 0; i < N; i++)
            equal += AnyEqual(anys[i], anys2[i]);
        return equal;
    });

    snprintf(name, sizeof(name), "%s hash", kind);
    Rows(name, 0, [&] {
        long long sum = 0;
        for (int i = 0; i < N; i++)
            sum += values[i].Hash();
        return sum;
    }, [&] {
        long long sum = 0;
        for (int i = 0; i < N; i++)
            sum += std::hash<Variant>()(variants[i]);
        return sum;
    }, [&] {
        long long sum = 0;
        for (int i = 0; i < N; i++)
            sum += AnyHash(anys[i]);
        return sum;
    });
}

}

JOV_BENCH(value)
{
    RunGroup("int", false);
    RunGroup("24-char text", true);
}
