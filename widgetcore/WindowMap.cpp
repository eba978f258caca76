// The map from native window to control. Entries are never removed: a destroyed window's entry keeps
// its place with a null key and the next window takes the first such entry, so the map's order (the
// order of GetTopCtrls) is creation order with reuse. A control that died reads null through its
// weak pointer.
#include "Win32Layer.h"

namespace Jov {

HashMap<HWND, WeakPtr<Ctrl>>& Ctrl::WindowMap()
{
    static HashMap<HWND, WeakPtr<Ctrl>> map;
    return map;
}

void MapWindow(HWND hwnd, Ctrl* c)
{
    HashMap<HWND, WeakPtr<Ctrl>>& map = Ctrl::WindowMap();
    for (int i = 0; i < map.GetCount(); i++)
        if (!map.GetKey(i)) {
            map.SetKey(i, hwnd);
            map[i] = c;
            return;
        }
    map.Add(hwnd, WeakPtr<Ctrl>(c));
}

void UnmapWindow(HWND hwnd)
{
    HashMap<HWND, WeakPtr<Ctrl>>& map = Ctrl::WindowMap();
    int i = map.Find(hwnd);
    if (i >= 0) {
        map.SetKey(i, nullptr);
        map[i] = nullptr;
    }
}

Ctrl* Ctrl::CtrlFromHWND(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    const WeakPtr<Ctrl>* c = WindowMap().Lookup(hwnd);
    return c ? c->Get() : nullptr;
}

bool HasTopCtrls()
{
    HashMap<HWND, WeakPtr<Ctrl>>& map = Ctrl::WindowMap();
    for (int i = 0; i < map.GetCount(); i++) {
        Ctrl* c = map[i];
        if (map.GetKey(i) && c && !c->GetParent())
            return true;
    }
    return false;
}

Vector<Ctrl*> Ctrl::GetTopCtrls()
{
    Vector<Ctrl*> list;
    HashMap<HWND, WeakPtr<Ctrl>>& map = WindowMap();
    for (int i = 0; i < map.GetCount(); i++) {
        Ctrl* c = map[i];
        if (map.GetKey(i) && c && !c->parent_)
            list.Add(c);
    }
    return list;
}

Vector<Ctrl*> Ctrl::GetTopWindows()
{
    Vector<Ctrl*> list;
    for (Ctrl* c : GetTopCtrls())
        if (!c->popup_)
            list.Add(c);
    return list;
}

}
