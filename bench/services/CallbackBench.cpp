// Callback against std::function: invoking a method bound to an object (no argument and one int
// argument) and copying a holder (a bare method binding, and one with a bound text argument), each
// over an array of 1,000 holders so that every call goes through memory as it does in widgets.
#include "Bench.h"

#include "foundation/String.h"
#include "services/Callback.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

using namespace Jov;

namespace {

const int HOLDERS = 1000;
const int ROUNDS = 10000;
const long long OPS = (long long)HOLDERS * ROUNDS;

struct Counter {
    int hits = 0;
    int sum = 0;
    size_t length = 0;

    __attribute__((noinline)) void Hit() { hits++; }
    __attribute__((noinline)) void Add(int x) { sum += x; }
    __attribute__((noinline)) void Named(String s) { length += s.GetLength(); }
    __attribute__((noinline)) void NamedStd(std::string s) { length += s.size(); }
};

const char* const NAME = "a bound name longer than the small form";

template <class H, class Call>
double TimeInvoke(const std::vector<H>& holders, Call call)
{
    return JovBench::NsPerOp(OPS, [&] {
        for (int r = 0; r < ROUNDS; r++)
            for (const H& h : holders)
                call(h, r);
    });
}

// Copy-constructs every holder into a second array and destroys the copies.
template <class H>
double TimeCopy(const std::vector<H>& holders)
{
    const int rounds = ROUNDS / 10;
    alignas(H) static unsigned char space[HOLDERS * sizeof(H)];
    H* copies = reinterpret_cast<H*>(space);
    return JovBench::NsPerOp((long long)HOLDERS * rounds, [&] {
        for (int r = 0; r < rounds; r++) {
            for (int i = 0; i < HOLDERS; i++)
                new (&copies[i]) H(holders[i]);
            JovBench::Keep(copies[r % HOLDERS]);
            for (int i = 0; i < HOLDERS; i++)
                copies[i].~H();
        }
    });
}

}

JOV_BENCH(callback)
{
    Counter counter;
    std::vector<Callback> cbs;
    std::vector<std::function<void()>> fns;
    for (int i = 0; i < HOLDERS; i++) {   // distinct actions, as distinct buttons have
        cbs.push_back(MakeCallback(&counter, &Counter::Hit));
        fns.push_back([c = &counter] { c->Hit(); });
    }
    double jov = TimeInvoke(cbs, [](const Callback& c, int) { c(); });
    double std = TimeInvoke(fns, [](const std::function<void()>& f, int) { f(); });
    JovBench::Report("invoke method", jov, "std::function", std);

    std::vector<Callback1<int>> cbs1;
    std::vector<std::function<void(int)>> fns1;
    for (int i = 0; i < HOLDERS; i++) {
        cbs1.push_back(MakeCallback(&counter, &Counter::Add));
        fns1.push_back([c = &counter](int x) { c->Add(x); });
    }
    jov = TimeInvoke(cbs1, [](const Callback1<int>& c, int r) { c(r); });
    std = TimeInvoke(fns1, [](const std::function<void(int)>& f, int r) { f(r); });
    JovBench::Report("invoke method(int)", jov, "std::function", std);

    jov = TimeCopy(cbs);
    std = TimeCopy(fns);
    JovBench::Report("copy method binding", jov, "std::function", std);

    std::vector<Callback> named;
    std::vector<std::function<void()>> namedStd;
    for (int i = 0; i < HOLDERS; i++) {
        named.push_back(MakeCallback(&counter, &Counter::Named, String(NAME)));
        namedStd.push_back([c = &counter, s = std::string(NAME)] { c->NamedStd(s); });
    }
    jov = TimeCopy(named);
    std = TimeCopy(namedStd);
    JovBench::Report("copy with bound text", jov, "std::function", std);

    jov = TimeInvoke(named, [](const Callback& c, int) { c(); });
    std = TimeInvoke(namedStd, [](const std::function<void()>& f, int) { f(); });
    JovBench::Report("invoke with bound text", jov, "std::function", std);
    JovBench::Keep(counter);
}
