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
    long long sink = 0;

    std::vector<Value> valueCopy(N);
    std::vector<Variant> variantCopy(N);
    std::vector<std::any> anyCopy(N);
    double vCopy = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            valueCopy[i] = values[i];
    });
    double varCopy = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            variantCopy[i] = variants[i];
    });
    double anyCopyNs = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            anyCopy[i] = anys[i];
    });
    snprintf(name, sizeof(name), "%s copy (assignment)", kind);
    JovBench::Report(name, vCopy, "std::variant", varCopy);
    JovBench::Report(name, vCopy, "std::any", anyCopyNs);

    double vEq = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += values[i] == values2[i];
    });
    double varEq = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += variants[i] == variants2[i];
    });
    double anyEq = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += AnyEqual(anys[i], anys2[i]);
    });
    snprintf(name, sizeof(name), "%s compare (equal pairs)", kind);
    JovBench::Report(name, vEq, "std::variant", varEq);
    JovBench::Report(name, vEq, "std::any", anyEq);

    double vHash = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += values[i].Hash();
    });
    double varHash = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += std::hash<Variant>()(variants[i]);
    });
    double anyHash = JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            sink += AnyHash(anys[i]);
    });
    snprintf(name, sizeof(name), "%s hash", kind);
    JovBench::Report(name, vHash, "std::variant", varHash);
    JovBench::Report(name, vHash, "std::any", anyHash);

    JovBench::Keep(sink);
}

}

JOV_BENCH(value)
{
    RunGroup("int", false);
    RunGroup("24-char text", true);
}
