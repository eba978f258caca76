// The readers of typed text: ParseDate and ParseTime, and the converters' Parse and FilterChar. Seeds
// are the texts the library shows for dates, times and numbers.
#include "Hostile.h"
#include "ReadersInternal.h"

#include "foundation/NumberFormat.h"
#include "services/Convert.h"
#include "services/DateText.h"

#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

void DateSeeds(Vector<String>& seeds)
{
    seeds.Add(DateText(Date(2026, 12, 12)));
    seeds.Add(DateText(Date(1, 1, 1)));
    seeds.Add(TimeText(Time(2026, 12, 12, 10, 44, 34), true));
    seeds.Add(TimeText(Time(2000, 2, 29, 23, 59, 0), false));
    seeds.Add(DatePatternText(Date(2026, 12, 12), "DD.MM.YYYY", 0));
    seeds.Add(MonthFullName(11) + " 12 2026");
    seeds.Add(MonthAbbrev(0) + " 31");
    seeds.Add("");
}

// The position returned lies inside the text; a failure leaves the target as it was.
template <class T>
void CheckParse(const char* text, const char* end, const T& before, const T& after, const char* parser)
{
    String what = parser;
    if (end && (end < text || end > text + strlen(text)))
        HostileFail(what << " returns a position outside the text");
    else if (!end && !(after == before))
        HostileFail(what << " failed but changed its target");
}

bool RunDate(const String& input)
{
    const char* t = input.Begin();
    const Date sentinel(1999, 9, 9);
    Date d = sentinel;
    const char* end = ParseDate(d, t, Date(2026, 12, 12));
    CheckParse(t, end, sentinel, d, "ParseDate");
    Date n = sentinel;
    CheckParse(t, ParseDate(n, t), sentinel, n, "ParseDate without base");
    const Time tsentinel(1999, 9, 9, 9, 9, 9);
    Time tm = tsentinel;
    CheckParse(t, ParseTime(tm, t), tsentinel, tm, "ParseTime");
    if (end)
        DateText(d);
    return end != nullptr;
}

// A Parse result is Null, an error Value or a value of the converter's kind; FilterChar takes any
// character.
bool RunConverters(const String& input)
{
    static const ConvertInt     anyInt;
    static const ConvertInt     smallInt(0, 100, true);
    static const ConvertInt64   anyInt64;
    static const ConvertDouble  anyDouble;
    static const ConvertDouble  unitDouble(0, 1, true);
    static const ConvertDate    anyDate;
    static const ConvertTime    anyTime;
    static const ConvertString  shortString(5, true);
    static const LangConvertClass language;
    static const Convert* const converters[] = {
        &anyInt, &smallInt, &anyInt64, &anyDouble, &unitDouble, &anyDate, &anyTime, &shortString, &language,
    };
    bool accepted = false;
    Value text(input);
    for (const Convert* c : converters) {
        Value v = c->Parse(text);
        if (IsValueContainer(v))
            HostileFail("a converter's Parse gives a container");
        if (!v.IsVoidOrError()) {
            accepted = true;
            c->Format(v).ToText();
        }
        for (int i = 0; i < input.GetLength() && i < 64; i++)
            c->FilterChar(byte(input[i]));
    }
    return accepted;
}

const char* const dateTokens[] = { ".", "/", "-", ":", " ", "31", "29", "2", "99999", "0", "am", "pm", nullptr };

}

void AddConvertReaders(Vector<Reader>& readers)
{
    readers.Add({ "date-time",   DateSeeds, RunDate,       dateTokens, 64 });
    readers.Add({ "converters",  DateSeeds, RunConverters, dateTokens, 64 });
}

}
