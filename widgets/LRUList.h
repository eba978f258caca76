// LRUList: the recent-files list of an application: paths newest first, at most a limit of them,
// shown as numbered entries of a menu whose choice hands the full path to the application. A plain
// value member of its owner, unlike the menus it fills. Nothing stores the list for the program: it
// serializes the list as any other data, for example with
// StoreToFile(SerializeCallback(recent), ConfigFile("recent.cfg")) when it ends and LoadFromFile of
// the same when it starts.
#pragma once

#include "widgets/Bar.h"

namespace Jov {

class LRUList {
public:
    // The path moves to (or enters at) the front; the oldest drop off past the limit.
    void NewEntry(const String& path);
    // Removes the first entry equal to path; nothing when absent.
    void Remove(const String& path);
    // The paths only: a packed count and each path. A damaged block fails the stream and keeps the
    // list as it was; a loaded list is cut to the limit in memory.
    void Serialize(Stream& s);
    // On a menu bar with paths to show: a separator, then one entry per path, "&1 name" and on, the
    // name being the path's file-name part.
    void AddToMenu(Bar& bar, Callback1<const String&> when_select);
    // Runs when_select with the path; the list keeps its order (the application calls NewEntry when
    // it opens the file).
    void Select(String path, Callback1<const String&> when_select);

    // A negative limit counts as 0; a shorter limit cuts the list at once.
    void SetLimit(int limit);
    int  GetLimit() const                        { return limit_; }

    int                   GetCount() const       { return list_.GetCount(); }
    const String&         operator[](int i) const { return list_[i]; }
    const Vector<String>& GetList() const        { return list_; }

private:
    Vector<String> list_;
    int            limit_ = 10;

    void Cut();
};

}
