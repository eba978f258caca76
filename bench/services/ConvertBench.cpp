// The converters' Parse and Format of ints, doubles and dates against the C run time's strtol,
// strtod, sscanf and _snprintf on the same texts and numbers. The converters also test limits,
// build a Value and (for formatting) a String; the baselines write into a stack buffer. Under Wine
// the baselines are Wine's msvcrt, not the one of Windows (its %d takes many times std::to_chars),
// and their rows say so: the meaningful anchor is the native floor that scripts/bench.sh prints
// after this group (bench/native/convert_native.cpp: glibc and std::to_chars / std::from_chars on
// the same inputs). After its timing each row compares the two sides on every input: the same values
// read, the same texts written.
#include "Bench.h"
#include "ConvertInputs.h"

#include "services/Convert.h"
#include "services/Date.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Jov;

namespace {

const int N = 200000;
const int K = ConvertInputs::Count;

struct Inputs {
    ConvertInputs::Set raw = ConvertInputs::Make();
    Date               dates[K];
    Vector<Value>      intValues, doubleValues, dateValues;
    Vector<Value>      intTextValues, doubleTextValues, dateTextValues;

    Inputs()
    {
        for (int i = 0; i < K; i++) {
            dates[i] = Date(raw.years[i], raw.months[i], raw.days[i]);
            intValues.Add(Value(raw.ints[i]));
            doubleValues.Add(Value(raw.doubles[i]));
            dateValues.Add(Value(dates[i]));
            intTextValues.Add(Value(raw.intTexts[i]));
            doubleTextValues.Add(Value(raw.doubleTexts[i]));
            dateTextValues.Add(Value(raw.dateTexts[i]));
        }
    }
};

// Times both sides in turns over the inputs, N calls each, then has same(framework's result,
// baseline's result, input) compare them on every input.
template <class F, class G, class S>
void Compare(const char* what, F framework, const char* baseline, G base, S same, const char* check)
{
    JovBench::Timing t = JovBench::NsPerOpPair(N, [&] {
        for (int i = 0; i < N; i++)
            JovBench::Keep(framework(i % K));
    }, [&] {
        for (int i = 0; i < N; i++)
            JovBench::Keep(base(i % K));
    });
    for (int k = 0; k < K; k++)
        JovBench::RequireWork(same(framework(k), base(k), k), check);
    JovBench::Report(what, t.ns, baseline, t.baselineNs);
}

bool SameText(const Value& v, const char* text, int)
{
    return IsStringValue(v) && v.ToString() == text;
}

}

JOV_BENCH(convert)
{
    static Inputs in;
    JovBench::Note("%d inputs of each kind, seed %u: sum of the ints %lld, hash of the texts %08x", K,
                   ConvertInputs::Seed, ConvertInputs::IntSum(in.raw), ConvertInputs::TextHash(in.raw));
    char buffer[64];

    Compare("ConvertInt::Parse", [&](int k) { return IntConvertInstance().Parse(in.intTextValues[k]); },
            "msvcrt strtol (Wine)", [&](int k) { return strtol(in.raw.intTexts[k], nullptr, 10); },
            [](const Value& v, long x, int) { return v.TypeNumber() == INT_VALUE && v.ToInt() == x; },
            "ConvertInt::Parse read the ints strtol read");

    Compare("ConvertInt::Format", [&](int k) { return IntConvertInstance().Format(in.intValues[k]); },
            "msvcrt _snprintf %d (Wine)", [&](int k) {
                _snprintf(buffer, sizeof(buffer), "%d", in.raw.ints[k]);
                return (const char*)buffer;
            },
            SameText, "ConvertInt::Format wrote the texts of _snprintf");

    Compare("ConvertDouble::Parse", [&](int k) { return DoubleConvertInstance().Parse(in.doubleTextValues[k]); },
            "msvcrt strtod (Wine)", [&](int k) { return strtod(in.raw.doubleTexts[k], nullptr); },
            [](const Value& v, double x, int) { return v.TypeNumber() == DOUBLE_VALUE && v.ToDouble() == x; },
            "ConvertDouble::Parse read the doubles strtod read");

    Compare("ConvertDouble::Format (%.10g)", [&](int k) { return DoubleConvertInstance().Format(in.doubleValues[k]); },
            "msvcrt _snprintf %.10g (Wine)", [&](int k) {
                _snprintf(buffer, sizeof(buffer), "%.10g", in.raw.doubles[k]);
                return (const char*)buffer;
            },
            SameText, "ConvertDouble::Format wrote the texts of _snprintf");

    // FormatValue writes digits of its own choosing: both texts must read back as the number, to
    // what their digits hold.
    Compare("FormatValue(double)", [&](int k) { return FormatValue(in.doubleValues[k]); },
            "msvcrt _snprintf %.10f (Wine)", [&](int k) {
                _snprintf(buffer, sizeof(buffer), "%.10f", in.raw.doubles[k]);
                return (const char*)buffer;
            },
            [&](const String& s, const char* t, int k) {
                double x = in.raw.doubles[k];
                return std::fabs(atof(s.Begin()) - x) <= 1e-9 * std::fabs(x) && std::fabs(atof(t) - x) <= 1e-10;
            },
            "FormatValue and _snprintf wrote the doubles");

    Compare("ConvertDate::Parse", [&](int k) { return DateConvertInstance().Parse(in.dateTextValues[k]); },
            "msvcrt sscanf %d/%d/%d (Wine)", [&](int k) {
                int m = 0, d = 0, y = 0;
                return sscanf(in.raw.dateTexts[k], "%d/%d/%d", &m, &d, &y) == 3 ? Date(y, m, d) : Date();
            },
            [&](const Value& v, Date d, int k) {
                return v.TypeNumber() == DATE_VALUE && v.ToDate() == d && d == in.dates[k];
            },
            "ConvertDate::Parse read the dates sscanf read");

    Compare("ConvertDate::Format", [&](int k) { return DateConvertInstance().Format(in.dateValues[k]); },
            "msvcrt _snprintf %02d/%02d/%4d (Wine)", [&](int k) {
                const Date& d = in.dates[k];
                _snprintf(buffer, sizeof(buffer), "%02d/%02d/%4d", d.month, d.day, d.year);
                return (const char*)buffer;
            },
            SameText, "ConvertDate::Format wrote the texts of _snprintf");
}
