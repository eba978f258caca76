#include "widgets/LRUList.h"

#include "widgets/MenuItem.h"

#include "foundation/CharClass.h"
#include "foundation/RecentList.h"
#include "services/Path.h"
#include "services/Stream.h"

namespace Jov {

void LRUList::NewEntry(const String& path)
{
    AddToLruList(list_, path, limit_);
}

void LRUList::Remove(const String& path)
{
    int i = FindInVector(list_, path);
    if (i >= 0)
        list_.Remove(i);
}

void LRUList::Cut()
{
    if (list_.GetCount() > limit_)
        list_.Truncate(limit_);
}

void LRUList::SetLimit(int limit)
{
    limit_ = limit < 0 ? 0 : limit;
    Cut();
}

void LRUList::Serialize(Stream& s)
{
    SerializeContainer(s, list_);
    if (s.IsLoading())
        Cut();
}

void LRUList::Select(String path, Callback1<const String&> when_select)
{
    when_select(path);
}

// The entry shows the file name as it is: the bar parses '&' in the text it is given, so a name
// like "R&D.doc" would lose its '&' and take the entry's access key from the name instead of the
// mark. The text and key are therefore set again unparsed on a menu entry.
void LRUList::AddToMenu(Bar& bar, Callback1<const String&> when_select)
{
    if (!bar.IsMenuBar() || list_.IsEmpty())
        return;
    bar.AddSeparator();
    int mark = '1';
    for (const String& path : list_) {
        String name = FileNamePart(path);
        String text = String("&") + char(mark) + " " + name;
        Bar::Item& item = bar.AddMenu(text.Begin(), MakeCallback(this, &LRUList::Select, path, when_select));
        if (MenuItemBase* entry = dynamic_cast<MenuItemBase*>(&item))
            entry->SetLiteralText((String() + char(mark) + " " + name).Begin(),
                                  (1 << 16) | ToUpperAscii(mark));
        mark = mark == '9' ? 'A' : mark + 1;
    }
}

}
