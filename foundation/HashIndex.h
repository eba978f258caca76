// HashCore: the untyped hashing core under every associative lookup. It keeps one 31-bit hash per
// item and threads the items of each bucket into a circular doubly-linked chain through parallel
// arrays, so it allocates no node per item. Items are only ever appended or unlinked (their slot
// stays, bit 31 of the stored hash marks it); removal from the middle rebuilds the whole index.
// HashIndex<T>: a Vector<T> of keys in insertion order with a HashCore over them. Unlike
// std::unordered_set a key may occur several times, and entries are addressed by index.
#pragma once

#include "Hash.h"
#include "Vector.h"

namespace Jov {

class Stream;

// The marker chains of the hash containers end in tags of their own rather than in EmptyClass: a
// first member (a Vector) that also derives from EmptyClass would otherwise force padding.
struct HashCoreTag {};
struct HashIndexTag {};

class HashCore : public MoveableAndDeepCopyOption<HashCore, HashCoreTag> {
public:
    enum : unsigned { UNLINKED = 0x80000000u, HASH_MASK = 0x7FFFFFFFu };

    HashCore() : map_(nullptr), mapsize_(0), unlinked_(-1) {}
    // Transfer, as for Vector: this takes the storage; the source keeps moved-from vectors, no map.
    HashCore(const HashCore& src) { Take(const_cast<HashCore&>(src)); }
    HashCore(HashCore&& src) { Take(src); }
    // Copies the hashes only, then rebuilds the links and the map for their count.
    HashCore(const HashCore& src, int);
    ~HashCore() { FreeMapBlock(); }

    HashCore& operator=(const HashCore& src) { MoveAssign(const_cast<HashCore&>(src)); return *this; }
    HashCore& operator=(HashCore&& src)      { MoveAssign(src); return *this; }
    void MoveAssign(HashCore& src);
    // Assigning a core to itself just rebuilds it.
    void DeepCopyAssign(const HashCore& src);

    int  GetCount() const            { return hashes_.GetCount(); }
    int  GetMapSize() const          { return mapsize_; }
    // The stored hash of item i, bit 31 (unlinked) included.
    unsigned GetHash(int i) const    { return hashes_[i]; }
    bool IsUnlinked(int i) const     { return hashes_[i] & UNLINKED; }
    bool HasUnlinked() const         { return unlinked_ >= 0; }

    void Add(unsigned h);
    // The head of h's bucket (the lowest index of a chain built in order), -1 when it is empty or
    // the core holds nothing. After ClearIndex or FreeMap nothing is found until a rebuild.
    int  Find(unsigned h) const      { return map_ ? map_[Bucket(h)] : -1; }
    // The item after i in i's chain, -1 when the walk is back at the head (and for an unlinked i,
    // so that a walk that unlinks as it goes ends instead of circling the unlinked ring).
    int  FindNext(int i) const
    {
        if (!map_ || (hashes_[i] & UNLINKED))
            return -1;
        int next = links_[i].next;
        return next == map_[Bucket(hashes_[i])] ? -1 : next;
    }
    int&       BucketOf(unsigned h)       { return map_[Bucket(h)]; }
    const int& BucketOf(unsigned h) const { return map_[Bucket(h)]; }
    int&       BucketOfItem(int i)        { return BucketOf(hashes_[i]); }

    // Marks item i unlinked and moves it to the tail of the unlinked ring; its slot stays.
    void Unlink(int i);
    // Relinks the item unlinked longest ago under h at the tail of h's chain; -1 when none is.
    int  PutUnlinked(unsigned h);
    // Re-files item i under h in ascending index order (also relinks an unlinked item).
    void Set(int i, unsigned h);
    // As Set, but i goes to the tail of its new chain.
    void SetUnordered(int i, unsigned h);
    Vector<int> GetUnlinked() const;

    void Insert(int i, unsigned h);
    void Remove(int i);
    void Remove(int i, int n);
    void Remove(const int* sorted, int n);
    // Takes the last n items off their chains and cuts them.
    void Drop(int n);
    void Trim(int n)                 { Drop(GetCount() - n); }

    void Clear();
    void ClearIndex();
    void FreeMap();
    void Reindex(int n);
    void Reindex()                   { Reindex(GetCount()); }
    void LinkPending();
    void Reserve(int n);
    void Shrink();
    void Swap(HashCore& other);

    // Version 1, then the stored hashes (bit 31 included) as a counted container, then a rebuild.
    // Loading fails a count that the remaining data cannot hold and keeps the old hashes then.
    // Defined with the stream's container forms (services/ContainerSerialize.cpp).
    void Serialize(Stream& s);

private:
    struct ChainLink {
        int next;
        int prev;
    };

    Vector<unsigned>  hashes_;
    Vector<ChainLink> links_;      // may be shorter than hashes_: the rest are pending
    int*              map_;        // bucket heads, -1 for an empty bucket
    int               mapsize_;    // a power of two, 0 without a map
    int               unlinked_;   // head of the ring of unlinked items, -1 when none

    // The bucket fold spreads the upper bits into the low ones that the mask keeps.
    int  Bucket(unsigned h) const
    {
        h &= HASH_MASK;
        return int(((h >> 23) - (h >> 15) - (h >> 7) - h) & unsigned(mapsize_ - 1));
    }
    int& RingOf(int i)               { return (hashes_[i] & UNLINKED) ? unlinked_ : BucketOf(hashes_[i]); }
    // Inserts i before the head of a ring, which is its tail; an empty ring gets i as its head.
    void LinkAtTail(int i, int& head)
    {
        ChainLink& l = links_[i];
        if (head < 0) {
            l.next = l.prev = i;
            head = i;
            return;
        }
        ChainLink& first = links_[head];
        l.next = head;
        l.prev = first.prev;
        links_[first.prev].next = i;
        first.prev = i;
    }
    void InsertBefore(int i, int at)
    {
        ChainLink& a = links_[at];
        ChainLink& l = links_[i];
        l.next = at;
        l.prev = a.prev;
        links_[a.prev].next = i;
        a.prev = i;
    }
    void UnlinkFrom(int i, int& head);
    void LinkOrdered(int i, int& head);
    // Stores the new hash of i. When i is filed in a bucket it is first taken out of its ring, and the
    // head of its new bucket is returned for the caller to link it in; otherwise null.
    int* Rehash(int i, unsigned h);
    bool IsLinked(int i) const       { return i < links_.GetCount(); }
    void FreeMapBlock();
    void Take(HashCore& src);

    template <class T, class V> friend class HashIndexBase;
};

// a <<= b through the core's own deep copy, so that assigning a core to itself rebuilds it.
inline HashCore& operator<<=(HashCore& a, const HashCore& b)
{
    a.DeepCopyAssign(b);
    return a;
}

#if !defined(_WIN64)
static_assert(sizeof(HashCore) == 36, "HashCore: two vectors, map, mapsize, unlinked");
#endif

inline void HashCore::Add(unsigned h)
{
    hashes_.Add(h & HASH_MASK);
    int count = hashes_.GetCount();
    if (count < mapsize_)
        LinkPending();
    else
        Reindex(count);
}

// The keys V (a Vector<T>) with their hash core; keys[i] is item i of the core.
template <class T, class V>
class HashIndexBase : public MoveableAndDeepCopyOption<HashIndexBase<T, V>, HashIndexTag> {
public:
    HashIndexBase() {}
    HashIndexBase(const HashIndexBase& src) : keys_(src.keys_), hash_(src.hash_) {}
    HashIndexBase(HashIndexBase&& src) : keys_(src.keys_), hash_(src.hash_) {}
    HashIndexBase(const HashIndexBase& src, int) : keys_(src.keys_, 0), hash_(src.hash_, 0) {}

    HashIndexBase& operator=(const HashIndexBase& src) { MoveAssign(const_cast<HashIndexBase&>(src)); return *this; }
    HashIndexBase& operator=(HashIndexBase&& src)      { MoveAssign(src); return *this; }
    void MoveAssign(HashIndexBase& src)
    {
        if (&src == this)
            return;
        keys_.MoveAssign(src.keys_);
        hash_.MoveAssign(src.hash_);
    }

    T& Add(const T& key, unsigned h) { T& k = keys_.Add(key); hash_.Add(h); return k; }
    T& Add(const T& key)             { return Add(key, HashOf(key)); }

    int Find(const T& key, unsigned h) const;
    int Find(const T& key) const     { return Find(key, HashOf(key)); }
    // The next index after i in chain order holding a key equal to key i, -1 when none.
    int FindNext(int i) const;
    // Continues a search for key from chain position i (i itself included), -1 when none.
    int FindFrom(int i, const T& key) const;

    int FindOrAdd(const T& key, unsigned h);
    int FindOrAdd(const T& key)      { return FindOrAdd(key, HashOf(key)); }
    // Stores key in the slot unlinked longest ago, or appends it; returns the index.
    int Put(const T& key);
    void Set(int i, const T& key)    { AssignCopy(keys_[i], key); hash_.Set(i, HashOf(key)); }

    void Unlink(int i)               { hash_.Unlink(i); }
    bool IsUnlinked(int i) const     { return hash_.IsUnlinked(i); }

    void Remove(int i)               { keys_.Remove(i); hash_.Remove(i); }
    void Remove(const int* sorted, int n) { keys_.RemoveIndices(sorted, n); hash_.Remove(sorted, n); }
    void Clear()                     { keys_.Clear(); hash_.Clear(); }

    int      GetCount() const        { return keys_.GetCount(); }
    bool     IsEmpty() const         { return keys_.GetCount() == 0; }
    const T& operator[](int i) const { return keys_[i]; }
    const V& GetKeys() const         { return keys_; }
    // Takes the keys out; the index is left empty.
    V        TakeKeys()              { V keys(keys_); hash_.Clear(); keys_.Clear(); return keys; }

    const HashCore& GetHashCore() const { return hash_; }
    HashCore&       GetHashCore()       { return hash_; }

private:
    V        keys_;
    HashCore hash_;
};

template <class T, class V>
int HashIndexBase<T, V>::Find(const T& key, unsigned h) const
{
    int head = hash_.Find(h);
    if (head < 0)
        return -1;
    const HashCore::ChainLink* links = hash_.links_.Begin();
    int i = head;
    do {
        if (keys_[i] == key)
            return i;
        i = links[i].next;
    } while (i != head);
    return -1;
}

template <class T, class V>
int HashIndexBase<T, V>::FindNext(int i) const
{
    if (!hash_.map_ || hash_.IsUnlinked(i))
        return -1;
    const HashCore::ChainLink* links = hash_.links_.Begin();
    int head = hash_.BucketOf(hash_.hashes_[i]);
    const T& key = keys_[i];
    for (int j = links[i].next; j != head; j = links[j].next)
        if (keys_[j] == key)
            return j;
    return -1;
}

template <class T, class V>
int HashIndexBase<T, V>::FindFrom(int i, const T& key) const
{
    for (; i >= 0; i = hash_.FindNext(i))
        if (keys_[i] == key)
            return i;
    return -1;
}

template <class T, class V>
int HashIndexBase<T, V>::FindOrAdd(const T& key, unsigned h)
{
    int i = Find(key, h);
    if (i >= 0)
        return i;
    Add(key, h);
    return keys_.GetCount() - 1;
}

template <class T, class V>
int HashIndexBase<T, V>::Put(const T& key)
{
    unsigned h = HashOf(key);
    int i = hash_.PutUnlinked(h);
    if (i >= 0) {
        AssignCopy(keys_[i], key);
        return i;
    }
    Add(key, h);
    return keys_.GetCount() - 1;
}

template <class T>
class HashIndex : public HashIndexBase<T, Vector<T>> {
    typedef HashIndexBase<T, Vector<T>> Base;

public:
    HashIndex() {}
    HashIndex(const HashIndex& src) : Base(src) {}
    HashIndex(HashIndex&& src) : Base(src) {}
    HashIndex(const HashIndex& src, int) : Base(src, 0) {}

    HashIndex& operator=(const HashIndex& src) { Base::operator=(src); return *this; }
    HashIndex& operator=(HashIndex&& src)      { Base::operator=(src); return *this; }
};

}
