// System-wide hot keys: the id Windows reports in WM_HOTKEY is the index of the callback in the table,
// and a freed id is used again by the next registration.
#include "Win32Layer.h"

namespace Jov {

Vector<Callback>& HotKeyTable()
{
    static Vector<Callback> table;
    return table;
}

// The callback keeps its id even when Windows refuses the key, so the id stays taken until it is
// unregistered.
int Ctrl::RegisterHotKey(dword key, Callback cb)
{
    Vector<Callback>& table = HotKeyTable();
    int id = 0;
    while (id < table.GetCount() && table[id].IsValid())
        id++;
    if (id == table.GetCount())
        table.Add(cb);
    else
        table[id] = cb;
    UINT modifiers = (key & 0x80000 ? MOD_ALT : 0) | (key & 0x40000 ? MOD_SHIFT : 0) |
                     (key & 0x20000 ? MOD_CONTROL : 0);
    return ::RegisterHotKey(nullptr, id, modifiers, key & 0xFFFF) ? id : -1;
}

void Ctrl::UnregisterHotKey(int id)
{
    Vector<Callback>& table = HotKeyTable();
    if (id < 0 || id >= table.GetCount())
        return;
    ::UnregisterHotKey(nullptr, id);
    table[id] = Callback();
}

}
