// The key scanner: a bar procedure run only to find the action bound to one key. It is rebuilt for
// every key, so enabled states always reflect the moment of the key.
#include "widgets/Bar.h"

namespace Jov {

namespace {

// Deeper sub-bars are not entered: a procedure that adds itself would otherwise never end.
const int SCAN_DEPTH_LIMIT = 5;

} // namespace

Bar::Item& Bar::ScanKeys::KeyItem::SetKey(dword key)
{
    if (key)
        keys.Add(key);
    return *this;
}

Bar::Item& Bar::ScanKeys::KeyItem::SetEnabled(bool b)
{
    enabled = b;
    return *this;
}

Bar::Item& Bar::ScanKeys::AddActionItem(Callback action)
{
    KeyItem& item = items_.AddNew();
    item.action = action;
    return item;
}

// The setters applied to a sub-bar entry land on the last key item its procedure recorded. When it
// recorded none, they land on the spare item, never on an earlier entry's item: a disabled sub-bar
// must not disable an unrelated accelerator recorded before it.
Bar::Item& Bar::ScanKeys::AddSubBarItem(Callback1<Bar&> proc)
{
    if (++depth_ > SCAN_DEPTH_LIMIT) {
        depth_--;
        return NilItem();
    }
    int before = items_.GetCount();
    proc(*this);
    depth_--;
    if (items_.GetCount() == before)
        return spare_;
    return items_.Top();
}

void Bar::ScanKeys::AddCtrlGap(Ctrl*, int) {}
void Bar::ScanKeys::AddCtrlSized(Ctrl&, Size) {}
bool Bar::ScanKeys::HasNoItems() const { return items_.IsEmpty(); }
void Bar::ScanKeys::AddSeparator() {}

void Bar::ScanKeys::BindKey(dword key, Callback action)
{
    if (!key)
        return;
    KeyItem& item = items_.AddNew();
    item.keys.Add(key);
    item.action = action;
}

bool Bar::ScanKeys::IsMenuBar() const    { return true; }
bool Bar::ScanKeys::IsToolBar() const    { return true; }
bool Bar::ScanKeys::IsKeyScanner() const { return true; }

bool Bar::ScanKeys::RunKey(dword key)
{
    for (int i = 0; i < items_.GetCount(); i++) {
        KeyItem& item = items_[i];
        if (!item.enabled)
            continue;
        for (dword k : item.keys)
            if (k == key) {
                item.action();
                return true;
            }
    }
    return false;
}

bool Bar::Scan(Callback1<Bar&> proc, dword key)
{
    ScanKeys scanner;
    proc(scanner);
    return scanner.RunKey(key);
}

}
