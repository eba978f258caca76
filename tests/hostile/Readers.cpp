// The reader table: the core's groups, built on first use, and the groups added from outside.
#include "ReadersInternal.h"

#include <cstring>

namespace JovHostile {

namespace {

// groupOf runs parallel to readers: entry i names the group that added reader i. AddGroup keeps
// both the same length. Names are held as pointers, not copied, so they must outlive the table.
struct Table {
    Jov::Vector<Reader>      readers;
    Jov::Vector<const char*> groupOf;   // per reader
    Jov::Vector<const char*> groups;    // the names added, in order
};

void AddGroup(Table& t, const char* name, ReaderGroup group)
{
    for (const char* g : t.groups)
        if (strcmp(g, name) == 0)
            return;
    t.groups.Add(name);
    group(t.readers);
    // A group may append several readers; if it adds three, its name goes in three times.
    while (t.groupOf.GetCount() < t.readers.GetCount())
        t.groupOf.Add(name);
}

void AddCoreReaders(Jov::Vector<Reader>& readers)
{
    AddBinaryReaders(readers);
    AddTextReaders(readers);
    AddCompressReaders(readers);
    AddSettingsReaders(readers);
    AddConvertReaders(readers);
    AddStartupReaders(readers);
}

Table& GetTable()
{
    static Table t;
    // Whichever public function is called first, the core's readers take the lowest indices.
    if (t.groups.IsEmpty())
        AddGroup(t, "core", AddCoreReaders);
    return t;
}

}

const Reader* GetReaders(int& count)
{
    Table& t = GetTable();
    count = t.readers.GetCount();
    // Points into the table's own vector, so fetch it again after adding a group.
    return t.readers.Begin();
}

void AddReaderGroup(const char* name, ReaderGroup group)
{
    AddGroup(GetTable(), name, group);
}

const char* GetReaderGroup(int index)
{
    return GetTable().groupOf[index];
}

}
