// ValueArray: a shared, copy-on-write sequence of Values that is itself a Value (VALUEARRAY_VALUE),
// so arrays nest in values. Unlike std::vector<Value>, copying one only takes a reference; the
// elements are copied when a shared array is first modified. The default array shares one empty
// instance, which is Null as a Value; an emptied private array is not.
#pragma once

#include "foundation/Vector.h"
#include "services/Value.h"

namespace Jov {

class ValueArray : public Moveable<ValueArray> {
public:
    // The rep: the elements in a Vector<Value>.
    class Data : public Value::Void {
    public:
        dword    TypeNumber() const override                 { return VALUEARRAY_VALUE; }
        bool     IsNull() const override                     { return false; }
        // The count as a packed int, then each element's Value form.
        void     Serialize(Stream& s) override;
        unsigned Hash() const override;
        bool     EqualsSameType(const Value::Void* other) const override;
        String   ToText() const override;

        // The loading factory of VALUEARRAY_VALUE: a new rep loaded from the stream.
        static Value::Void* Create(Stream& s);

        Vector<Value> data;
    };

    // The one shared empty array; the only array rep that is Null.
    class NullData : public Data {
    public:
        bool IsNull() const override { return true; }
    };

    ValueArray();
    ValueArray(const ValueArray& v) : data_(v.data_) { data_->Retain(); }
    ~ValueArray()                                     { data_->Release(); }
    ValueArray& operator=(const ValueArray& v);

    // A new rep holding copies of the elements.
    ValueArray(const Vector<Value>& v, int);
    // A new rep taking the vector's storage; v is left moved-from.
    ValueArray(Vector<Value>&& v);
    // Null gives the empty array, a ValueMap its values array, a ValueArray shares its rep; a value
    // of any other type gives the empty array.
    explicit ValueArray(const Value& v);

    Value ToValue() const;
    operator Value() const                 { return ToValue(); }
    // Points the handle at a new empty rep and returns its elements.
    Vector<Value>& CreateData();

    const Value& At(int i) const           { return data_->data[i]; }
    const Value& operator[](int i) const   { return data_->data[i]; }
    int          GetCount() const          { return data_->data.GetCount(); }
    bool         IsEmpty() const           { return GetCount() == 0; }
    const Vector<Value>& Get() const       { return data_->data; }
    unsigned     Hash() const              { return data_->Hash(); }
    // Same rep, or the same elements in order: an emptied array equals the shared empty one here.
    bool         operator==(const ValueArray& v) const;
    bool         operator!=(const ValueArray& v) const { return !(*this == v); }
    String       ToText() const            { return data_->ToText(); }

    // The changes; each makes the rep private first. v may be an element of this array.
    void Add(const Value& v);
    // Grows with void values when i is past the end.
    void Set(int i, const Value& v);
    void Insert(int i, const Value& v);
    void Remove(int i);
    void SetCount(int n);
    // Leaves a private empty array (not Null).
    void Clear();

    // Makes the rep private (copying the elements when it is shared) and returns its elements.
    Vector<Value>& Unshare();

    // Loading replaces the rep by a new private one.
    void Serialize(Stream& s);

    const Data* GetData() const            { return data_; }

private:
    Data* data_;   // never null

    static Data* EmptyData();
    void Adopt(Data* d)                    { data_->Release(); data_ = d; }

    friend class ValueMap;
};

inline unsigned HashOf(const ValueArray& v) { return v.Hash(); }
inline String   ToTextOf(const ValueArray& v) { return v.ToText(); }

}
