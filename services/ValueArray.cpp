// ValueArray and its rep: sharing, copy-on-write changes, hash, equality, text and stream form.
#include "ValueArray.h"

#include "ValueMap.h"
#include "ValueContainerRep.h"
#include "services/Stream.h"

namespace Jov {

// Implements a reference-counted handle over a rep that holds the elements. Copying, assigning and
// converting to a Value share the rep by retaining it, while the changing methods go through
// Unshare, which copies the elements first when the count is not 1. CreateData and loading instead
// swap in a fresh rep through Adopt, which releases the old one. Default handles share a static
// empty rep whose count never comes down to 1, so a first change leaves it untouched.
void ValueArray::Data::Serialize(Stream& s)
{
    SerializeContainer(s, data);
}

unsigned ValueArray::Data::Hash() const
{
    HashCombiner h;
    h.Put(data.GetCount());
    for (const Value& v : data)
        h.Put(v.Hash());
    return h;
}

bool ValueArray::Data::EqualsSameType(const Value::Void* other) const
{
    // The cast relies on the caller having matched the type numbers. The Null rep passes too, as
    // it derives from Data and keeps its type number.
    return this == other || data == static_cast<const Data*>(other)->data;
}

String ValueArray::Data::ToText() const
{
    String text = "{ ";
    for (int i = 0; i < data.GetCount(); i++) {
        // Elements 1 and 2 give "{ 1, 2 }".
        if (i)
            text += ", ";
        text += data[i].ToText();
    }
    text += " }";
    return text;
}

Value::Void* ValueArray::Data::Create(Stream& s)
{
    return LoadNewContainerRep<Data>(s);
}

ValueArray::Data* ValueArray::EmptyData()
{
    return SharedEmptyContainerRep<Data, NullData>();
}

ValueArray::ValueArray() : data_(EmptyData()) {}

ValueArray& ValueArray::operator=(const ValueArray& v)
{
    // Retaining first makes self-assignment harmless: a count of 1 goes to 2 and back, where
    // releasing first would free the rep.
    v.data_->Retain();
    data_->Release();
    data_ = v.data_;
    return *this;
}

ValueArray::ValueArray(const Vector<Value>& v, int) : data_(new Data)
{
    data_->data = Vector<Value>(v, 0);
}

ValueArray::ValueArray(Vector<Value>&& v) : data_(new Data)
{
    data_->data = v;
}

ValueArray::ValueArray(const Value& v)
{
    switch (v.TypeNumber()) {
    case VALUEARRAY_VALUE:
        if (const Data* d = dynamic_cast<const Data*>(v.GetRep())) {
            data_ = const_cast<Data*>(d);
            data_->Retain();
            return;
        }
        break;
    case VALUEMAP_VALUE:
        if (const ValueMap::Data* m = dynamic_cast<const ValueMap::Data*>(v.GetRep())) {
            // Takes only a reference to the map's values, so a later change through either handle
            // copies them first.
            data_ = m->values.data_;
            data_->Retain();
            return;
        }
        break;
    }
    data_ = EmptyData();
}

Value ValueArray::ToValue() const
{
    data_->Retain();
    return Value::AdoptRep(data_);
}

Vector<Value>& ValueArray::CreateData()
{
    Adopt(new Data);
    return data_->data;
}

bool ValueArray::operator==(const ValueArray& v) const
{
    return data_ == v.data_ || data_->data == v.data_->data;
}

Vector<Value>& ValueArray::Unshare()
{
    if (data_->GetRefCount() != 1) {
        Data* d = new Data;
        // The copy must be complete before Adopt, which may drop the last reference to the rep
        // being read.
        d->data = Vector<Value>(data_->data, 0);
        Adopt(d);
    }
    return data_->data;
}

void ValueArray::Add(const Value& v)
{
    // Unsharing copies the elements into a new rep but the old one stays alive (it was shared), so v
    // remains valid; Vector::Add keeps its old block until v is copied.
    Unshare().Add(v);
}

void ValueArray::Set(int i, const Value& v)
{
    Vector<Value>& data = Unshare();
    if (i < data.GetCount()) {
        data[i] = v;
        return;
    }
    // Growing may move the block that v lies in.
    Value keep(v);
    // With 2 elements, i = 4 brings the count to 5 and leaves elements 2 and 3 void.
    data.AtGrowing(i) = keep;
}

void ValueArray::Insert(int i, const Value& v)
{
    Unshare().Insert(i, v);
}

void ValueArray::Remove(int i)
{
    Unshare().Remove(i);
}

void ValueArray::SetCount(int n)
{
    Unshare().Resize(n);
}

void ValueArray::Clear()
{
    Unshare().Clear();
}

void ValueArray::Serialize(Stream& s)
{
    // A fresh rep keeps the load from changing elements that other handles share, the static empty
    // rep included.
    if (s.IsLoading())
        Adopt(new Data);
    data_->Serialize(s);
}

}
