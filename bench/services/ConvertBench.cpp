// The converters' Parse and Format of ints, doubles and dates against the C run time's strtol,
// strtod, sscanf and _snprintf on the same texts and numbers. The converters also test limits,
// build a Value and (for formatting) a String; the baselines write into a stack buffer.
#include "Bench.h"

#include "services/Convert.h"
#include "services/Date.h"

#include <cstdio>
#include <cstdlib>

using namespace Jov;

namespace {

const int N = 200000;
const int K = 256;   // distinct inputs, cycled

struct Inputs {
    int           ints[K];
    double        doubles[K];
    Date          dates[K];
    char          intText[K][16];
    char          doubleText[K][32];
    char          dateText[K][16];
    Vector<Value> intValues, doubleValues, dateValues;
    Vector<Value> intTextValues, doubleTextValues, dateTextValues;

    Inputs()
    {
        unsigned seed = 12345;
        for (int i = 0; i < K; i++) {
            seed = seed * 1103515245 + 12345;
            ints[i] = int(seed >> 4) % 2000000000 - 1000000000;
            doubles[i] = ints[i] / 7919.0;
            dates[i] = Date(1950 + i % 100, 1 + i % 12, 1 + i % 28);
            _snprintf(intText[i], sizeof(intText[i]), "%d", ints[i]);
            _snprintf(doubleText[i], sizeof(doubleText[i]), "%.10g", doubles[i]);
            _snprintf(dateText[i], sizeof(dateText[i]), "%02d/%02d/%4d", dates[i].month, dates[i].day,
                      dates[i].year);
            intValues.Add(Value(ints[i]));
            doubleValues.Add(Value(doubles[i]));
            dateValues.Add(Value(dates[i]));
            intTextValues.Add(Value(intText[i]));
            doubleTextValues.Add(Value(doubleText[i]));
            dateTextValues.Add(Value(dateText[i]));
        }
    }
};

template <class F>
double Loop(F body)
{
    return JovBench::NsPerOp(N, [&] {
        for (int i = 0; i < N; i++)
            body(i % K);
    });
}

}

JOV_BENCH(convert)
{
    static Inputs in;
    char buffer[64];

    double ns = Loop([&](int k) { JovBench::Keep(IntConvertInstance().Parse(in.intTextValues[k])); });
    double base = Loop([&](int k) { JovBench::Keep(strtol(in.intText[k], nullptr, 10)); });
    JovBench::Report("ConvertInt::Parse", ns, "strtol", base);

    ns = Loop([&](int k) { JovBench::Keep(IntConvertInstance().Format(in.intValues[k])); });
    base = Loop([&](int k) { JovBench::Keep(_snprintf(buffer, sizeof(buffer), "%d", in.ints[k])); });
    JovBench::Report("ConvertInt::Format", ns, "_snprintf %d", base);

    ns = Loop([&](int k) { JovBench::Keep(DoubleConvertInstance().Parse(in.doubleTextValues[k])); });
    base = Loop([&](int k) { JovBench::Keep(strtod(in.doubleText[k], nullptr)); });
    JovBench::Report("ConvertDouble::Parse", ns, "strtod", base);

    ns = Loop([&](int k) { JovBench::Keep(DoubleConvertInstance().Format(in.doubleValues[k])); });
    base = Loop([&](int k) { JovBench::Keep(_snprintf(buffer, sizeof(buffer), "%.10g", in.doubles[k])); });
    JovBench::Report("ConvertDouble::Format (%.10g)", ns, "_snprintf %.10g", base);

    ns = Loop([&](int k) { JovBench::Keep(FormatValue(in.doubleValues[k])); });
    base = Loop([&](int k) { JovBench::Keep(_snprintf(buffer, sizeof(buffer), "%.10f", in.doubles[k])); });
    JovBench::Report("FormatValue(double)", ns, "_snprintf %.10f", base);

    ns = Loop([&](int k) { JovBench::Keep(DateConvertInstance().Parse(in.dateTextValues[k])); });
    base = Loop([&](int k) {
        int m, d, y;
        JovBench::Keep(sscanf(in.dateText[k], "%d/%d/%d", &m, &d, &y));
    });
    JovBench::Report("ConvertDate::Parse", ns, "sscanf %d/%d/%d", base);

    ns = Loop([&](int k) { JovBench::Keep(DateConvertInstance().Format(in.dateValues[k])); });
    base = Loop([&](int k) {
        const Date& d = in.dates[k];
        JovBench::Keep(_snprintf(buffer, sizeof(buffer), "%02d/%02d/%4d", d.month, d.day, d.year));
    });
    JovBench::Report("ConvertDate::Format", ns, "_snprintf %02d/%02d/%4d", base);
}
