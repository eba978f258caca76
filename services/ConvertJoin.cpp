// The converters that compose a display text: a Format template, a join of array elements, a map
// lookup.
#include "Convert.h"

#include "Format.h"
#include "ValueArray.h"

namespace Jov {

// The array and map forms pass their elements without copying them.
Value FormatConvert::Format(const Value& v) const
{
    if (IsValueContainer(v))
        return Value(Jov::Format(pattern_, ValueArray(v).Get()));
    Vector<Value> args;
    args.Add(v);
    return Value(Jov::Format(pattern_, args));
}

JoinConvert& JoinConvert::AddText(const char* text)
{
    Item& item = items_.AddNew();
    // The -1 marks a text item: Format tests pos before it uses convert, so the null pointer is
    // never followed.
    item.pos = -1;
    item.convert = nullptr;
    item.text = text;
    return *this;
}

JoinConvert& JoinConvert::AddArgument(int pos, const Convert& convert)
{
    Item& item = items_.AddNew();
    item.pos = pos;
    // Only the address is kept, so the converter must outlive this object.
    item.convert = &convert;
    return *this;
}

JoinConvert& JoinConvert::AddArgument(int pos)
{
    return AddArgument(pos, DefaultConvertInstance());
}

JoinConvert& JoinConvert::AddNext(const Convert& convert)
{
    return AddArgument(NextPos(), convert);
}

JoinConvert& JoinConvert::AddNext()
{
    return AddArgument(NextPos(), DefaultConvertInstance());
}

int JoinConvert::NextPos() const
{
    // The last argument added counts, not the highest: after positions 4 and 1 and then a text,
    // the result is 2.
    for (int i = items_.GetCount() - 1; i >= 0; i--)
        if (items_[i].pos >= 0)
            return items_[i].pos + 1;
    return 0;
}

Value JoinConvert::Format(const Value& v) const
{
    ValueArray args(v);
    String out;
    for (const Item& item : items_) {
        if (item.pos < 0) {
            out.Append(item.text);
            continue;
        }
        // A position past the end of the array reaches the item's converter as Null.
        Value element = item.pos < args.GetCount() ? args[item.pos] : Value(Null);
        // The item's converter may return a Value that is not text, as MapConvert can, so the
        // default converter formats its result again before it is appended.
        out.Append(DefaultConvertInstance().Format(item.convert->Format(element)).ToString());
    }
    return Value(out);
}

Value MapConvert::Format(const Value& v) const
{
    int i = map_.Find(v);
    // A key that is not in the map gives Null, not the key itself.
    return i >= 0 ? map_[i] : Value(Null);
}

}
