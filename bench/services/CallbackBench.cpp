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
// 1,000 holders called 10,000 times make 10,000,000 calls in a pass, the count that turns its time
// into time per call.
const long long OPS = (long long)HOLDERS * ROUNDS;

// The target of both sides' calls. Without noinline the compiler could fold a method's body into
// the calling loop and the call itself would go unmeasured.
struct Counter {
    int hits = 0;
    int sum = 0;
    size_t length = 0;

    __attribute__((noinline)) void Hit() { hits++; }
    __attribute__((noinline)) void Add(int x) { sum += x; }
    __attribute__((noinline)) void Named(String s) { length += s.GetLength(); }
    __attribute__((noinline)) void NamedStd(std::string s) { length += s.size(); }
};

// At 39 characters it is past what the usual std::string implementations keep inside the object,
// so a copy there needs heap memory.
const char* const NAME = "a bound name longer than the small form";

// Each pass calls every holder ROUNDS times, in turns with the standard library's.
template <class H, class S, class Call, class StdCall>
JovBench::Timing TimeInvoke(const std::vector<H>& holders, Call call, const std::vector<S>& stdHolders,
                            StdCall stdCall)
{
    // The round number goes to call, which gives the int method a changing argument; the lambdas
    // for methods without one ignore it.
    return JovBench::NsPerOpPair(OPS, [&] {
        for (int r = 0; r < ROUNDS; r++)
            for (const H& h : holders)
                call(h, r);
    }, [&] {
        for (int r = 0; r < ROUNDS; r++)
            for (const S& h : stdHolders)
                stdCall(h, r);
    });
}

// Copy-constructs every holder into a second array and destroys the copies.
template <class H>
struct CopyPass {
    // Only a reference, so the array must outlive the pass.
    const std::vector<H>& holders;
    bool                  copied = false;

    void operator()()
    {
        const int rounds = ROUNDS / 10;
        // Raw aligned storage, kept for each holder type, so the time covers constructing and
        // destroying holders and no allocation of the array.
        alignas(H) static unsigned char space[HOLDERS * sizeof(H)];
        H* copies = reinterpret_cast<H*>(space);
        for (int r = 0; r < rounds; r++) {
            for (int i = 0; i < HOLDERS; i++)
                new (&copies[i]) H(holders[i]);
            // Showing a different copy each round keeps the compiler from dropping the copies as
            // unused.
            JovBench::Keep(copies[r % HOLDERS]);
            // Must be read before the destructors run; an empty last holder gives false and fails
            // the check in TimeCopy.
            copied = bool(copies[HOLDERS - 1]);
            // Ends each copy's life and releases what it holds, so the next round can construct in
            // the same storage.
            for (int i = 0; i < HOLDERS; i++)
                copies[i].~H();
        }
    }
};

template <class H, class S>
JovBench::Timing TimeCopy(const std::vector<H>& holders, const std::vector<S>& stdHolders)
{
    CopyPass<H> mine{ holders };
    CopyPass<S> theirs{ stdHolders };
    // The count must match the rounds in CopyPass: 1,000 holders by 1,000 rounds is 1,000,000
    // operations, each a copy together with its destruction.
    JovBench::Timing t = JovBench::NsPerOpPair((long long)HOLDERS * (ROUNDS / 10), [&] { mine(); },
                                               [&] { theirs(); });
    JovBench::RequireWork(mine.copied && theirs.copied, "copy: the holders copied");
    return t;
}

void Report(const char* operation, const JovBench::Timing& t)
{
    JovBench::Report(operation, t.ns, "std::function", t.baselineNs);
}

}

JOV_BENCH(callback)
{
    // Declared before the holders, which keep its address, so it is destroyed after them.
    Counter counter;
    std::vector<Callback> cbs;
    std::vector<std::function<void()>> fns;
    for (int i = 0; i < HOLDERS; i++) {   // distinct actions, as distinct buttons have
        cbs.push_back(MakeCallback(&counter, &Counter::Hit));
        fns.push_back([c = &counter] { c->Hit(); });
    }
    Report("invoke method", TimeInvoke(cbs, [](const Callback& c, int) { c(); }, fns,
                                       [](const std::function<void()>& f, int) { f(); }));
    JovBench::RequireWork(counter.hits > 0, "invoke method: the method ran");

    std::vector<Callback1<int>> cbs1;
    std::vector<std::function<void(int)>> fns1;
    for (int i = 0; i < HOLDERS; i++) {
        cbs1.push_back(MakeCallback(&counter, &Counter::Add));
        fns1.push_back([c = &counter](int x) { c->Add(x); });
    }
    Report("invoke method(int)", TimeInvoke(cbs1, [](const Callback1<int>& c, int r) { c(r); }, fns1,
                                            [](const std::function<void(int)>& f, int r) { f(r); }));
    JovBench::RequireWork(counter.sum != 0, "invoke method(int): the method ran");

    Report("copy method binding", TimeCopy(cbs, fns));

    std::vector<Callback> named;
    std::vector<std::function<void()>> namedStd;
    for (int i = 0; i < HOLDERS; i++) {
        // Each holder binds a text constructed for it on both sides, so the copies timed below
        // start from 1,000 separately built texts.
        named.push_back(MakeCallback(&counter, &Counter::Named, String(NAME)));
        namedStd.push_back([c = &counter, s = std::string(NAME)] { c->NamedStd(s); });
    }
    Report("copy with bound text", TimeCopy(named, namedStd));

    // The methods take their text by value, so on the standard side each call also copies the
    // bound string into the parameter.
    Report("invoke with bound text", TimeInvoke(named, [](const Callback& c, int) { c(); }, namedStd,
                                                [](const std::function<void()>& f, int) { f(); }));
    JovBench::RequireWork(counter.length > 0, "invoke with bound text: the method ran");
}
