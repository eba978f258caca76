// ValueMap and its rep: sharing, copy-on-write changes, lookup, hash, equality, text and stream form.
#include "ValueMap.h"

#include "ErrorValue.h"
#include "ValueContainerRep.h"
#include "services/Stream.h"

namespace Jov {

// Loads into locals first, so that counts can be checked before the map takes anything: the key
// count must match the stored hashes and the values may not be fewer than the keys.
void ValueMap::Data::Serialize(Stream& s)
{
    if (s.IsStoring()) {
        int n = keys.GetCount();
        s.SerializePackedInt(n);
        // Writes by hand the counted form that SerializeContainer reads back. Each key goes
        // through a copy, because Serialize also loads and so could write to the object it is
        // given.
        for (int i = 0; i < n && s.IsOK(); i++) {
            Value key = keys[i];
            key.Serialize(s);
        }
        keys.GetHashCore().Serialize(s);
        values.Serialize(s);
        return;
    }
    // Emptied before anything is read, so that the early returns below leave no earlier entries
    // behind.
    keys.Clear();
    values = ValueArray();
    Vector<Value> loadedKeys;
    HashCore loadedHashes;
    ValueArray loadedValues;
    SerializeContainer(s, loadedKeys);
    loadedHashes.Serialize(s);
    loadedValues.Serialize(s);
    if (s.IsError())
        return;
    int n = loadedKeys.GetCount();
    // Surplus values are accepted because SetValueAt can grow the values past the keys: 3 keys
    // with 4 values load, 3 keys with 2 values fail.
    if (loadedHashes.GetCount() != n || loadedValues.GetCount() < n) {
        s.FailLoad();
        return;
    }
    // The stored hashes are taken as they are, as the index would after its own load.
    for (int i = 0; i < n; i++)
        keys.Add(loadedKeys[i], loadedHashes.GetHash(i));
    values = loadedValues;
}

// Hashes the keys afresh instead of using the index's hashes, so the result does not depend on
// hashes that came from a stream.
unsigned ValueMap::Data::Hash() const
{
    HashCombiner h;
    h.Put(keys.GetCount());
    for (const Value& key : keys.GetKeys())
        h.Put(key.Hash());
    h.Put(values.Hash());
    return h;
}

// Order counts: the same pairs added in another order make an unequal map. The values are compared
// as whole arrays, so surplus ones past the last key count too.
static bool SameEntries(const ValueMap::Data& a, const ValueMap::Data& b)
{
    if (&a == &b)
        return true;
    if (a.keys.GetKeys() != b.keys.GetKeys())
        return false;
    return a.values == b.values;
}

bool ValueMap::Data::EqualsSameType(const Value::Void* other) const
{
    return SameEntries(*this, *static_cast<const Data*>(other));
}

String ValueMap::Data::ToText() const
{
    String text = "{ ";
    // Runs over the keys, so surplus values are not shown. Keys 1 and 3 with values 2 and 4 give
    // "{ (1, 2), (3, 4) }".
    for (int i = 0; i < keys.GetCount(); i++) {
        if (i)
            text += ", ";
        text += "(";
        text += keys[i].ToText();
        text += ", ";
        text += values.At(i).ToText();
        text += ")";
    }
    text += " }";
    return text;
}

Value::Void* ValueMap::Data::Create(Stream& s)
{
    return LoadNewContainerRep<Data>(s);
}

ValueMap::Data* ValueMap::EmptyData()
{
    return SharedEmptyContainerRep<Data, NullData>();
}

ValueMap::ValueMap() : data_(EmptyData()) {}

ValueMap& ValueMap::operator=(const ValueMap& m)
{
    // Retained before the release, in case both handles already share the rep and hold its last
    // references.
    m.data_->Retain();
    data_->Release();
    data_ = m.data_;
    return *this;
}

ValueMap::ValueMap(const Value& v)
{
    switch (v.TypeNumber()) {
    case VALUEMAP_VALUE:
        if (const Data* d = dynamic_cast<const Data*>(v.GetRep())) {
            data_ = const_cast<Data*>(d);
            data_->Retain();
            return;
        }
        break;
    case VALUEARRAY_VALUE:
        // Only the rep's class is tested here. ValueArray(v) then shares that rep, so no elements
        // are copied, and elements a and b become the entries 0 to a and 1 to b.
        if (dynamic_cast<const ValueArray::Data*>(v.GetRep())) {
            data_ = new Data;
            data_->values = ValueArray(v);
            for (int i = 0; i < data_->values.GetCount(); i++)
                data_->keys.Add(Value(i));
            return;
        }
        break;
    }
    data_ = EmptyData();
}

ValueMap::ValueMap(HashIndex<Value>&& keys, Vector<Value>&& values) : data_(new Data)
{
    data_->keys = keys;
    data_->values = ValueArray(static_cast<Vector<Value>&&>(values));
    // Keeps the rule that no key lacks a value: 3 keys with 1 value end with 3 values. Surplus
    // values stay.
    if (data_->values.GetCount() < data_->keys.GetCount())
        data_->values.SetCount(data_->keys.GetCount());
}

ValueMap::ValueMap(const HashIndex<Value>& keys, const Vector<Value>& values, int) : data_(new Data)
{
    data_->keys = HashIndex<Value>(keys, 0);
    data_->values = ValueArray(values, 0);
    if (data_->values.GetCount() < data_->keys.GetCount())
        data_->values.SetCount(data_->keys.GetCount());
}

Value ValueMap::ToValue() const
{
    data_->Retain();
    return Value::AdoptRep(data_);
}

ValueMap::Data& ValueMap::CreateData()
{
    Adopt(new Data);
    return *data_;
}

int ValueMap::Find(const Value& key) const
{
    // Uses the same hash function as Add, which the index needs to find the entry.
    return data_->keys.Find(key, key.Hash());
}

Value ValueMap::operator[](const Value& key) const
{
    int i = Find(key);
    // Returned by value, since a missing key yields a temporary that no reference could outlive.
    return i < 0 ? MakeErrorValue() : data_->values.At(i);
}

bool ValueMap::operator==(const ValueMap& m) const
{
    return SameEntries(*data_, *m.data_);
}

ValueMap::Data& ValueMap::Unshare()
{
    if (data_->GetRefCount() != 1) {
        Data* d = new Data;
        d->keys = HashIndex<Value>(data_->keys, 0);
        // Adds only a reference. The array has its own count and copies itself when it is changed,
        // so a change of keys alone, as in SetKey, copies no values.
        d->values = data_->values;
        Adopt(d);
    }
    return *data_;
}

void ValueMap::Add(const Value& key, const Value& value)
{
    Data& d = Unshare();
    // Read before the key is added, so it is the new key's index. With 2 keys and 4 values, i is 2
    // and the new value replaces value 2.
    int i = d.keys.GetCount();
    d.keys.Add(key, key.Hash());
    // Set rather than append: after SetValueAt past the keys, the values outnumber them and an
    // appended value would not be the new key's.
    d.values.Set(i, value);
}

void ValueMap::Add(InternedId id, const Value& value)
{
    Add(Value(id.Text()), value);
}

// The keys are left alone, so a value set past them is not included in GetCount, which counts
// keys.
void ValueMap::SetValueAt(int i, const Value& v)
{
    Unshare().values.Set(i, v);
}

void ValueMap::SetKey(int i, const Value& key)
{
    Unshare().keys.Set(i, key);
}

void ValueMap::Remove(int i)
{
    Data& d = Unshare();
    // Both removals use the same index to keep keys and values aligned: removing 1 of 3 entries
    // moves entry 2 to index 1 on both sides.
    d.keys.Remove(i);
    d.values.Remove(i);
}

void ValueMap::Clear()
{
    // No Unshare is needed, as the entries are dropped and not changed. EmptyData returns a
    // reference already retained, which Adopt takes over. The map is Null afterwards, unlike a
    // cleared ValueArray.
    Adopt(EmptyData());
}

void ValueMap::Serialize(Stream& s)
{
    // Loading into a new rep leaves the entries seen by other handles as they were.
    if (s.IsLoading())
        Adopt(new Data);
    data_->Serialize(s);
}

}
