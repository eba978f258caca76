// Link<T,N>: N intrusive circular doubly-linked lists threaded through the objects themselves.
// T derives from Link<T,N> (at any offset); the links point at the owning objects, not at the link
// fields. A self-linked node is unlinked, or, used as an anchor, an empty list whose next is the
// first element and prev the last. Unlike std::list nothing is allocated per node, and an object
// leaves its lists when it is destroyed.
#pragma once

namespace Jov {

template <class T, int N = 1>
class Link {
public:
    Link()                                   { for (int i = 0; i < N; i++) InitSelf(i); }
    // A copy starts unlinked; assignment leaves the links alone.
    Link(const Link&)                        { for (int i = 0; i < N; i++) InitSelf(i); }
    Link& operator=(const Link&)             { return *this; }
    ~Link()                                  { for (int i = 0; i < N; i++) Unlink(i); }

    void InitSelf(int i = 0)                 { pair_[i].prev = pair_[i].next = Self(); }
    // Links this node between node's prev and node (with an anchor: appends at the end).
    void LinkBefore(T* node, int i = 0)
    {
        Pair& at = LinkOf(node)->pair_[i];
        pair_[i].next = node;
        pair_[i].prev = at.prev;
        LinkOf(at.prev)->pair_[i].next = Self();
        at.prev = Self();
    }
    // Joins the neighbours and points the pair back at this object.
    void Unlink(int i = 0)
    {
        LinkOf(pair_[i].prev)->pair_[i].next = pair_[i].next;
        LinkOf(pair_[i].next)->pair_[i].prev = pair_[i].prev;
        InitSelf(i);
    }
    // On an anchor: a new default-constructed T appended at the end.
    T* AddNew(int i = 0)
    {
        T* node = new T;
        LinkOf(node)->LinkBefore(Self(), i);
        return node;
    }
    // On an anchor: deletes every element (each destructor unlinks its node).
    void DeleteAll(int i = 0)
    {
        while (pair_[i].next != Self())
            delete pair_[i].next;
    }

    T*   GetNext(int i = 0) const            { return pair_[i].next; }
    T*   GetPrev(int i = 0) const            { return pair_[i].prev; }
    bool IsSelfLinked(int i = 0) const       { return pair_[i].next == Self(); }

private:
    struct Pair {
        T* prev;
        T* next;
    };
    Pair pair_[N];

    T*            Self()                     { return static_cast<T*>(this); }
    const T*      Self() const               { return static_cast<const T*>(this); }
    static Link*  LinkOf(T* node)            { return static_cast<Link*>(node); }
};

}
