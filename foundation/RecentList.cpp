// The recently used list.
#include "RecentList.h"

namespace Jov {

void AddToLruList(Vector<String>& list, const String& item, int limit)
{
    String text = item;   // item may be an element of list, which the removal destroys
    int i = FindInVector(list, text);
    if (i >= 0)
        list.Remove(i);
    list.Insert(0, text);
    if (limit < 0)
        limit = 0;
    if (list.GetCount() > limit)
        list.Truncate(limit);
}

}
