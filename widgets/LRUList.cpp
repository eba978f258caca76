#include "widgets/LRUList.h"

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
        bar.AddMenu(text.Begin(), MakeCallback(this, &LRUList::Select, path, when_select));
        // FIXME: when the returned item is a MenuItemBase (dynamic_cast), set its text to
        // char(mark) + " " + name and its access key to the mark, unparsed, through the non-virtual
        // setter this list needs on MenuItemBase; the menu entries are not built yet.
        mark = mark == '9' ? 'A' : mark + 1;
    }
}

}
