// LRUCache<T,K>: keeps objects that are expensive to make and hands them out again for the same
// request, dropping the least recently used ones when told to stay under a size. Unlike a map plus
// a std::list, a request is a Maker that names and builds its result, items live in recycled slots
// linked by 16-bit indexes (a hit allocates nothing), and the cache counts per generation how much
// was made and how much reused, so that its owner can adapt the size limit.
#pragma once

#include "HashIndex.h"
#include "Holders.h"
#include "String.h"
#include "Vector.h"

#include <typeinfo>

namespace Jov {

template <class T, class K = String>
class LRUCache : NoCopy {
public:
    // Describes one request; supplied by the caller for one Get, never stored.
    class Maker {
    public:
        virtual K   Key() const = 0;
        // Builds the result into the given empty object; returns its size (0 or more, in the
        // maker's own unit).
        virtual int Make(T& object) const = 0;
        virtual ~Maker() {}
    };

    // The key text and the dynamic class of the maker that asked, so that two maker classes that
    // produce the same text never share an entry.
    struct CacheKey : Moveable<CacheKey> {
        K   key;
        int makerType;

        bool operator==(const CacheKey& b) const { return makerType == b.makerType && key == b.key; }
        friend unsigned HashOf(const CacheKey& k) { return HashCombiner(k.key, k.makerType); }
    };

    // One slot; free (no data, out of the ring) after its item was evicted.
    struct Item : Moveable<Item> {
        int16_t newer = 0;
        int16_t older = 0;
        int     size = 0;
        One<T>  data;
        byte    generation = 0;
    };

    LRUCache() : head_(-1), size_(0), count_(0), foundSize_(0), madeSize_(0), generation_(1) {}

    // The object for the maker's request; the reference stays valid until the item is evicted or
    // the cache cleared.
    T&   Get(const Maker& maker);
    // Drops least recently used items until at most MAX_ITEMS remain and the size is not above
    // maxSize; a negative maxSize does nothing.
    void EvictTo(int maxSize);
    // Drops every item and key; the generation stays.
    void Clear();
    void NewGeneration()         { generation_ ^= 1; foundSize_ = madeSize_ = 0; }

    int  GetSize() const         { return size_; }
    int  GetCount() const        { return count_; }
    int  GetFoundSize() const    { return foundSize_; }
    int  GetNewSize() const      { return madeSize_; }
    // Slots in use or free: grows only when a miss finds no free slot to reuse.
    int  GetSlotCount() const    { return data_.GetCount(); }

    // At most MAX_ITEMS stay after an eviction; slot indexes stay below MAX_SLOTS (16-bit links).
    enum { MAX_ITEMS = 30000, MAX_SLOTS = 32768 };

private:
    HashIndex<CacheKey> keys_;   // slot i of the cache is key i
    Vector<Item>        data_;   // parallel to keys_
    int                 head_;   // the most recently used slot, -1 when nothing is cached
    int                 size_;
    int                 count_;
    int                 foundSize_;
    int                 madeSize_;
    byte                generation_;

    // The run-time identity of the maker's class, folded to 32 bits as a pointer hash is: type
    // descriptors all lie within the one executable image, so the fold keeps them distinct.
    static int MakerType(const Maker& maker) { return int(HashOf(&typeid(maker))); }

    void LinkAsHead(int i);
    void Unlink(int i);
    void EvictOldest();
};

#if !defined(_WIN64)
static_assert(sizeof(LRUCache<int>::Item) == 16, "two 16-bit links, size, holder, generation");
#endif

template <class T, class K>
T& LRUCache<T, K>::Get(const Maker& maker)
{
    CacheKey key;
    key.key = maker.Key();
    key.makerType = MakerType(maker);
    int i = keys_.Find(key);
    if (i >= 0) {
        Unlink(i);
        Item& item = data_[i];
        if (item.generation != generation_) {
            item.generation = generation_;
            foundSize_ += item.size;
        }
        LinkAsHead(i);
        return *item.data;
    }
    // Slot indexes must fit the 16-bit links: an owner that never trims still gets a sound ring,
    // the oldest item making room.
    if (keys_.GetCount() >= MAX_SLOTS && !keys_.GetHashCore().HasUnlinked())
        EvictOldest();
    i = keys_.Put(key);
    T& object = data_.AtGrowing(i).data.CreateNew();
    int size = maker.Make(object);
    if (size < 0)
        size = 0;
    // Make may have used this cache for other requests (growing data_), so the slot is fetched anew.
    Item& item = data_[i];
    item.size = size;
    item.generation = generation_;
    size_ += size;
    madeSize_ += size;
    LinkAsHead(i);
    return object;
}

template <class T, class K>
void LRUCache<T, K>::LinkAsHead(int i)
{
    Item& item = data_[i];
    if (head_ < 0)
        item.newer = item.older = int16_t(i);
    else {
        Item& head = data_[head_];
        int oldest = head.newer;
        item.older = int16_t(head_);
        item.newer = int16_t(oldest);
        head.newer = int16_t(i);
        data_[oldest].older = int16_t(i);
    }
    head_ = i;
    count_++;
}

template <class T, class K>
void LRUCache<T, K>::Unlink(int i)
{
    Item& item = data_[i];
    if (item.older == i)
        head_ = -1;
    else {
        data_[item.older].newer = item.newer;
        data_[item.newer].older = item.older;
        if (head_ == i)
            head_ = item.older;
    }
    count_--;
}

template <class T, class K>
void LRUCache<T, K>::EvictOldest()
{
    int i = data_[head_].newer;
    Item& item = data_[i];
    size_ -= item.size;
    item.data.Destroy();
    Unlink(i);
    keys_.Unlink(i);
}

template <class T, class K>
void LRUCache<T, K>::EvictTo(int maxSize)
{
    if (maxSize < 0)
        return;
    while ((count_ > MAX_ITEMS || size_ > maxSize) && head_ >= 0)
        EvictOldest();
}

template <class T, class K>
void LRUCache<T, K>::Clear()
{
    keys_.Clear();
    data_.Clear();
    head_ = -1;
    size_ = count_ = foundSize_ = madeSize_ = 0;
}

}
