// ValueMap: a shared, copy-on-write map from Value keys to Values that keeps insertion order and is
// itself a Value (VALUEMAP_VALUE). Unlike std::unordered_map a key may occur twice (lookups find
// the first), entries are addressed by index, and copies share the data: unsharing copies the keys
// and hashes but keeps sharing the values array until that is modified too. Keys of different types
// that compare equal (1, 1.0, int64 1) hash alike, so any of them finds the entry.
#pragma once

#include "foundation/HashIndex.h"
#include "foundation/InternedId.h"
#include "services/ValueArray.h"

namespace Jov {

class ValueMap : public Moveable<ValueMap> {
public:
    // The rep: key i belongs to value i; there are never fewer values than keys.
    class Data : public Value::Void {
    public:
        dword    TypeNumber() const override                 { return VALUEMAP_VALUE; }
        bool     IsNull() const override                     { return false; }
        // The keys as a counted container, the key index's hashes, then the values array. A load
        // whose counts disagree fails the stream and leaves the map empty.
        void     Serialize(Stream& s) override;
        unsigned Hash() const override;
        bool     EqualsSameType(const Value::Void* other) const override;
        String   ToText() const override;

        // The loading factory of VALUEMAP_VALUE: a new rep loaded from the stream.
        static Value::Void* Create(Stream& s);

        HashIndex<Value> keys;
        ValueArray       values;
    };

    // The one shared empty map; the only map rep that is Null.
    class NullData : public Data {
    public:
        bool IsNull() const override { return true; }
    };

    ValueMap();
    ValueMap(const ValueMap& m) : data_(m.data_) { data_->Retain(); }
    ~ValueMap()                                   { data_->Release(); }
    ValueMap& operator=(const ValueMap& m);

    // Null gives the empty map, a ValueArray a map from the ints 0 to n - 1 to its elements, a
    // ValueMap shares its rep; a value of any other type gives the empty map.
    explicit ValueMap(const Value& v);
    // Take over the keys (index included) and the values; both sources are left moved-from. Keys
    // without a value get a void one.
    ValueMap(HashIndex<Value>&& keys, Vector<Value>&& values);
    ValueMap(const HashIndex<Value>& keys, const Vector<Value>& values, int);

    Value ToValue() const;
    operator Value() const                     { return ToValue(); }
    // Points the handle at a new empty rep.
    Data& CreateData();

    int          GetCount() const              { return data_->keys.GetCount(); }
    bool         IsEmpty() const               { return GetCount() == 0; }
    const Value& GetKey(int i) const           { return data_->keys[i]; }
    const Value& GetValue(int i) const         { return data_->values.At(i); }
    const HashIndex<Value>& GetKeys() const    { return data_->keys; }
    const ValueArray&       GetValues() const  { return data_->values; }
    // The index of the first key equal to key, -1 when none is.
    int          Find(const Value& key) const;
    // The value of the first key equal to key; an error value with an empty message (Null) when
    // none is.
    Value        operator[](const Value& key) const;
    unsigned     Hash() const                  { return data_->Hash(); }
    bool         operator==(const ValueMap& m) const;
    bool         operator!=(const ValueMap& m) const { return !(*this == m); }
    String       ToText() const                { return data_->ToText(); }

    // The changes; each makes the rep private first. Add does not look for an equal key.
    void Add(const Value& key, const Value& value);
    void Add(InternedId id, const Value& value);
    // Text keys are String values; these spare a call the choice between the two forms above.
    void Add(const char* key, const Value& value)    { Add(Value(key), value); }
    void Add(const String& key, const Value& value)  { Add(Value(key), value); }
    // Grows the values with void ones when i is past their end.
    void SetValueAt(int i, const Value& v);
    void SetKey(int i, const Value& key);
    void Remove(int i);
    // Shares the empty map again.
    void Clear();

    // Makes the rep private: a shared rep is replaced by one with copies of the keys and hashes that
    // shares the values array.
    Data& Unshare();

    // Loading replaces the rep by a new private one.
    void Serialize(Stream& s);

    const Data* GetData() const                { return data_; }

private:
    Data* data_;   // never null

    static Data* EmptyData();
    void Adopt(Data* d)                        { data_->Release(); data_ = d; }
};

inline unsigned HashOf(const ValueMap& m)   { return m.Hash(); }
inline String   ToTextOf(const ValueMap& m) { return m.ToText(); }

}
