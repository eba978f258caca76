// HashMap<K,T> and OwningHashMap<K,T>: a HashIndex of keys with a parallel sequence of values
// (the value of key i is value i). Unlike std::unordered_map, entries keep insertion order, are
// addressed by index as well as by key, and a key may occur more than once. HashMap keeps its values
// in a Vector (moved bitwise on growth); OwningHashMap keeps each in its own heap block, so their
// addresses survive growth and T need not be Moveable.
#pragma once

#include "HashIndex.h"
#include "OwningVector.h"
#include "Panic.h"
#include "String.h"

#include <type_traits>

namespace Jov {

struct MapTag {};

template <class K, class T, class V>
class MapBase : public MoveableAndDeepCopyOption<MapBase<K, T, V>, MapTag> {
public:
    MapBase() {}
    // Transfer, as for Vector: the source is left with moved-from containers.
    MapBase(const MapBase& src) : keys_(src.keys_), values_(src.values_) {}
    MapBase(MapBase&& src) : keys_(src.keys_), values_(src.values_) {}
    MapBase(const MapBase& src, int) : keys_(src.keys_, 0), values_(src.values_, 0) {}

    MapBase& operator=(const MapBase& src) { MoveAssign(const_cast<MapBase&>(src)); return *this; }
    MapBase& operator=(MapBase&& src)      { MoveAssign(src); return *this; }
    void MoveAssign(MapBase& src)
    {
        if (&src == this)
            return;
        values_.MoveAssign(src.values_);
        keys_.MoveAssign(src.keys_);
    }

    T& Add(const K& key)                 { keys_.Add(key); return AddValue(); }
    T& Add(const K& key, const T& value) { keys_.Add(key); return values_.Add(value); }

    int Find(const K& key) const         { return keys_.Find(key); }
    int FindNext(int i) const            { return keys_.FindNext(i); }
    T*  Lookup(const K& key)             { int i = Find(key); return i >= 0 ? &values_[i] : nullptr; }
    const T* Lookup(const K& key) const  { int i = Find(key); return i >= 0 ? &values_[i] : nullptr; }
    // The key must be present; asking for a missing key is a fatal assertion failure.
    T&       Get(const K& key)           { return values_[FindPresent(key)]; }
    const T& Get(const K& key) const     { return values_[FindPresent(key)]; }
    // dflt itself when the key is missing.
    const T& Get(const K& key, const T& dflt) const { int i = Find(key); return i >= 0 ? values_[i] : dflt; }

    T& GetAdd(const K& key);
    T& GetAdd(const K& key, const T& init);
    int FindAdd(const K& key, const T& init);

    void SetKey(int i, const K& key)     { keys_.Set(i, key); }

    void Unlink(int i)                   { keys_.Unlink(i); }
    bool IsUnlinked(int i) const         { return keys_.IsUnlinked(i); }

    // Removes the entries at an ascending list of distinct indexes; later entries move down.
    void Remove(const int* sorted, int n) { keys_.Remove(sorted, n); values_.RemoveIndices(sorted, n); }
    void Remove(const Vector<int>& sorted) { Remove(sorted.Begin(), sorted.GetCount()); }
    // Removes every entry of key; returns how many there were.
    int  RemoveKey(const K& key);
    void Clear()                         { values_.Clear(); keys_.Clear(); }

    int      GetCount() const            { return values_.GetCount(); }
    bool     IsEmpty() const             { return values_.GetCount() == 0; }
    const K& GetKey(int i) const         { return keys_[i]; }
    T&       operator[](int i)           { return values_[i]; }
    const T& operator[](int i) const     { return values_[i]; }
    const HashIndex<K>& GetIndex() const { return keys_; }
    const V& GetValues() const           { return values_; }

private:
    HashIndex<K> keys_;
    V            values_;

    // A new default value; scalars and plain records start zeroed rather than undefined.
    T& AddValue()
    {
        T& v = values_.AddNew();
        if constexpr (std::is_trivially_default_constructible<T>::value)
            ::new (static_cast<void*>(&v)) T();
        return v;
    }
    int FindPresent(const K& key) const
    {
        int i = Find(key);
        ASSERT(i >= 0);
        return i;
    }
};

template <class K, class T, class V>
T& MapBase<K, T, V>::GetAdd(const K& key)
{
    unsigned h = HashOf(key);
    int i = keys_.Find(key, h);
    if (i >= 0)
        return values_[i];
    keys_.Add(key, h);
    return AddValue();
}

template <class K, class T, class V>
T& MapBase<K, T, V>::GetAdd(const K& key, const T& init)
{
    unsigned h = HashOf(key);
    int i = keys_.Find(key, h);
    if (i >= 0)
        return values_[i];
    keys_.Add(key, h);
    return values_.Add(init);
}

template <class K, class T, class V>
int MapBase<K, T, V>::FindAdd(const K& key, const T& init)
{
    unsigned h = HashOf(key);
    int i = keys_.Find(key, h);
    if (i >= 0)
        return i;
    keys_.Add(key, h);
    values_.Add(init);
    return values_.GetCount() - 1;
}

template <class K, class T, class V>
int MapBase<K, T, V>::RemoveKey(const K& key)
{
    Vector<int> found;
    for (int i = Find(key); i >= 0; i = FindNext(i)) {
        // A chain is ascending unless slots were re-used out of order; keep the list sorted anyway.
        int at = found.GetCount();
        while (at > 0 && found[at - 1] > i)
            at--;
        found.Insert(at, i);
    }
    Remove(found);
    return found.GetCount();
}

template <class K, class T>
class HashMap : public MapBase<K, T, Vector<T>> {
    typedef MapBase<K, T, Vector<T>> Base;

public:
    HashMap() {}
    HashMap(const HashMap& src) : Base(src) {}
    HashMap(HashMap&& src) : Base(src) {}
    HashMap(const HashMap& src, int) : Base(src, 0) {}

    HashMap& operator=(const HashMap& src) { Base::operator=(src); return *this; }
    HashMap& operator=(HashMap&& src)      { Base::operator=(src); return *this; }
};

template <class K, class T>
class OwningHashMap : public MapBase<K, T, OwningVector<T>> {
    typedef MapBase<K, T, OwningVector<T>> Base;

public:
    OwningHashMap() {}
    OwningHashMap(const OwningHashMap& src) : Base(src) {}
    OwningHashMap(OwningHashMap&& src) : Base(src) {}
    OwningHashMap(const OwningHashMap& src, int) : Base(src, 0) {}

    OwningHashMap& operator=(const OwningHashMap& src) { Base::operator=(src); return *this; }
    OwningHashMap& operator=(OwningHashMap&& src)      { Base::operator=(src); return *this; }
};

}
