// The reader table, built once from the groups.
#include "ReadersInternal.h"

namespace JovHostile {

const Reader* GetReaders(int& count)
{
    static Jov::Vector<Reader> readers;
    if (readers.IsEmpty()) {
        AddBinaryReaders(readers);
        AddTextReaders(readers);
        AddCompressReaders(readers);
        AddSettingsReaders(readers);
        AddConvertReaders(readers);
        AddStartupReaders(readers);
    }
    count = readers.GetCount();
    return readers.Begin();
}

}
