// The chain threading of HashCore: linking, unlinking, ordered re-filing and rebuilds.
#include "HashIndex.h"

#include "Panic.h"

#include <cstdint>

namespace Jov {

// Maintains circular index chains over the stored hashes: one ring per bucket, and one for
// unlinked items. The hashes are the lasting data; links and map can be rebuilt from them by
// Reindex. Items beyond the end of links_ are pending until LinkPending threads them. Operations
// that keep item numbers edit the rings in place, while those that shift numbers rebuild
// everything.
HashCore::HashCore(const HashCore& src, int)
    : hashes_(src.hashes_, 0), map_(nullptr), mapsize_(0), unlinked_(-1)
{
    Reindex();
}

// Overwrites map_ without freeing it, so an assignment must release its own block first. Clearing
// the source's pointer leaves the block one owner.
void HashCore::Take(HashCore& src)
{
    hashes_.MoveAssign(src.hashes_);
    links_.MoveAssign(src.links_);
    map_ = src.map_;
    mapsize_ = src.mapsize_;
    unlinked_ = src.unlinked_;
    src.map_ = nullptr;
    src.mapsize_ = 0;
    src.unlinked_ = -1;
}

void HashCore::MoveAssign(HashCore& src)
{
    if (&src == this)
        return;
    FreeMapBlock();
    Take(src);
}

void HashCore::DeepCopyAssign(const HashCore& src)
{
    if (&src != this)
        hashes_ <<= src.hashes_;
    Reindex();
}

void HashCore::FreeMapBlock()
{
    if (map_)
        ReleaseMemory(map_);
    map_ = nullptr;
}

// The head may be a bucket or unlinked_. The links of i itself stay stale, so the caller must
// relink or truncate it.
void HashCore::UnlinkFrom(int i, int& head)
{
    ChainLink& l = links_[i];
    if (l.next == i) {
        head = -1;
        return;
    }
    links_[l.prev].next = l.next;
    links_[l.next].prev = l.prev;
    if (head == i)
        head = l.next;
}

void HashCore::LinkPending()
{
    if (!map_)
        return;
    int count = hashes_.GetCount();
    int from = links_.GetCount();
    if (links_.GetCapacity() < hashes_.GetCapacity())
        links_.Reserve(hashes_.GetCapacity());
    links_.Resize(count);
    // Ascending order with tail insertion makes each rebuilt chain start at its lowest index.
    for (int i = from; i < count; i++)
        LinkAtTail(i, RingOf(i));
}

// Every link is dropped and rebuilt. The old link block and a map block of the right size are
// kept rather than freed and allocated again: a rebuild comes every time the count reaches a power
// of two, and fresh large blocks cost their page faults again.
void HashCore::Reindex(int n)
{
    if (links_.IsMovedFrom())
        links_.Clear();
    else
        links_.Truncate(0);
    // The flags survive in hashes_, so the ring is refilled in index order and the order of
    // unlinking is lost.
    unlinked_ = -1;
    // Five items get 8 buckets; the power of two lets Bucket mask with mapsize_ - 1.
    unsigned size = Pow2Bound(unsigned(n));
    if (size > SIZE_MAX / sizeof(int))
        PanicOutOfMemory();
    if (!map_ || size != unsigned(mapsize_)) {
        FreeMapBlock();
        map_ = static_cast<int*>(AllocMemory(size * sizeof(int)));
        mapsize_ = int(size);
    }
    // Bytes of 0xFF make every head -1, an empty bucket.
    memset(map_, 0xFF, size * sizeof(int));
    LinkPending();
}

void HashCore::Unlink(int i)
{
    if (hashes_[i] & UNLINKED)
        return;  // already in the unlinked ring: taking it off a bucket chain would corrupt both
    // A pending item is only flagged here; RingOf sends it to the unlinked ring when it is linked.
    bool linked = map_ && IsLinked(i);
    if (linked)
        UnlinkFrom(i, BucketOfItem(i));
    hashes_[i] |= UNLINKED;
    if (linked)
        LinkAtTail(i, unlinked_);
}

int HashCore::PutUnlinked(unsigned h)
{
    if (unlinked_ < 0)
        return -1;
    // Unlink appends at the tail, so the head has waited longest.
    int i = unlinked_;
    UnlinkFrom(i, unlinked_);
    hashes_[i] = h & HASH_MASK;
    if (map_)
        LinkAtTail(i, BucketOf(h));
    return i;
}

// Files i into the chain of head in ascending index order, walking from the nearer end.
void HashCore::LinkOrdered(int i, int& head)
{
    if (head < 0 || i < head) {
        LinkAtTail(i, head);
        head = i;
        return;
    }
    int tail = links_[head].prev;
    // With chain 2, 5, 20 and i = 18, the tail is nearer (2 against 16): the walk stops at 5 and i
    // goes before 20.
    if (tail - i < i - head) {
        int j = tail;
        while (j > i)
            j = links_[j].prev;
        InsertBefore(i, links_[j].next);
        return;
    }
    int j = links_[head].next;
    while (j != head && j < i)
        j = links_[j].next;
    InsertBefore(i, j);
}

int* HashCore::Rehash(int i, unsigned h)
{
    h &= HASH_MASK;
    if (!map_ || !IsLinked(i)) {
        hashes_[i] = h;
        return nullptr;
    }
    // This must precede storing the new hash, because RingOf finds the old ring from the old one.
    UnlinkFrom(i, RingOf(i));
    hashes_[i] = h;
    return &BucketOf(h);
}

void HashCore::Set(int i, unsigned h)
{
    if (int* head = Rehash(i, h))
        LinkOrdered(i, *head);
}

void HashCore::SetUnordered(int i, unsigned h)
{
    if (int* head = Rehash(i, h))
        LinkAtTail(i, *head);
}

Vector<int> HashCore::GetUnlinked() const
{
    Vector<int> list;
    int i = unlinked_;
    if (i < 0)
        return list;
    do {
        list.Add(i);
        i = links_[i].next;
    } while (i != unlinked_);
    return list;
}

// Links hold item indices, so shifting the later items invalidates them and forces a rebuild.
void HashCore::Insert(int i, unsigned h)
{
    hashes_.Insert(i, h & HASH_MASK);
    Reindex();
}

void HashCore::Remove(int i)
{
    hashes_.Remove(i);
    Reindex();
}

void HashCore::Remove(int i, int n)
{
    hashes_.Remove(i, n);
    Reindex();
}

void HashCore::Remove(const int* sorted, int n)
{
    hashes_.RemoveIndices(sorted, n);
    Reindex();
}

// Cutting from the end renumbers nothing, so unlinking the dropped items is enough.
void HashCore::Drop(int n)
{
    int count = hashes_.GetCount();
    if (n <= 0)
        return;
    if (n > count)
        n = count;
    int keep = count - n;
    int linked = links_.GetCount();
    for (int i = count - 1; i >= keep; i--)
        if (i < linked && (map_ || (hashes_[i] & UNLINKED)))
            UnlinkFrom(i, RingOf(i));
    if (linked > keep)
        links_.Truncate(keep);
    hashes_.Truncate(keep);
}

void HashCore::Clear()
{
    hashes_.Clear();
    ClearIndex();
}

void HashCore::ClearIndex()
{
    links_.Clear();
    FreeMapBlock();
    mapsize_ = 0;
    unlinked_ = -1;
}

// With mapsize_ at 0, the next Add rebuilds the index.
void HashCore::FreeMap()
{
    FreeMapBlock();
    mapsize_ = 0;
}

void HashCore::Reserve(int n)
{
    if (n < 0)
        return;
    hashes_.Reserve(n);
    links_.Reserve(n);
    // Reserving 100 makes 128 buckets, so adding up to 127 items needs no rebuild.
    if (unsigned(mapsize_) < Pow2Bound(unsigned(n)))
        Reindex(n);
}

void HashCore::Shrink()
{
    // Hashes are compacted first because LinkPending reserves links by their capacity.
    hashes_.Compact();
    if (unsigned(mapsize_) > Pow2Bound(unsigned(hashes_.GetCount())))
        Reindex();
    links_.Compact();
}

void HashCore::Swap(HashCore& other)
{
    // Both are relocatable bitwise.
    alignas(HashCore) unsigned char tmp[sizeof(HashCore)];
    // Raw bytes run no constructor or destructor, so each block keeps exactly one owner.
    memcpy(tmp, static_cast<void*>(this), sizeof(HashCore));
    memcpy(static_cast<void*>(this), static_cast<void*>(&other), sizeof(HashCore));
    memcpy(static_cast<void*>(&other), tmp, sizeof(HashCore));
}

}
