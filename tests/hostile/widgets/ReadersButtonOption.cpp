// "buttonoption": the checked block of a button option, as a dialog's stored values hold it, loaded
// with the core's Load. Seeds are the blocks of an option on and off. A load that fails must leave
// the value as it was; one that succeeds must give a plain 0 or 1.
#include "ReadersWidgets.h"

#include "widgets/ButtonOption.h"

#include "services/Framed.h"

namespace JovHostile {

using namespace Jov;

namespace {

void ButtonOptionSeeds(Vector<String>& seeds)
{
    ButtonOption o;
    seeds.Add(StoreToString(o));
    o.Set(true);
    seeds.Add(StoreToString(o));
}

bool RunButtonOption(const String& input)
{
    // Both starting values, chosen by the input, so that a failed load shows whichever it overwrote.
    bool start = input.GetLength() % 2 != 0;
    ButtonOption o;
    o.Set(start);
    if (!LoadFromString(o, input)) {
        if (o.Get() != start)
            HostileFail("a load that failed changed the value");
        return false;
    }
    Value v = o.GetData();
    if (v != Value(0) && v != Value(1))
        HostileFail("the loaded value is neither 0 nor 1");
    return true;
}

// Versions 0 and 1 and the compact marker; value bytes beyond 1.
const char* const buttonOptionTokens[] = {"\x01", "\x02", "\xFF", "\x80", "\x7F", nullptr};

}

void AddButtonOptionReaders(Vector<Reader>& readers)
{
    readers.Add({"buttonoption", ButtonOptionSeeds, RunButtonOption, buttonOptionTokens, 64});
}

}
