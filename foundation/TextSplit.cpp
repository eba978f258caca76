// Splitting at separators, joining, and ';'-separated lists.
#include "TextSplit.h"
#include "StringBuilder.h"
#include "StringInternal.h"

#include <cstring>

namespace Jov {

// The text's terminator never matches a separator byte, so the comparison cannot run past it.
const char* StringSplit::Find(const char* p) const
{
    int n = sep_.GetLength();
    // An empty separator would match everywhere without advancing.
    if (n == 0)
        return nullptr;
    const char* q = sep_.Begin();
    for (int i = 0; i < n; i++)
        if (p[i] == 0 || p[i] != q[i])
            return nullptr;
    return p + n;
}

const char* chrTextTest::Find(const char* p) const
{
    // Both sides are cut to one byte, so -28 and 228 both match the byte 0xE4.
    return (byte)*p == (byte)chr_ ? p + 1 : nullptr;
}

const char* CharFilterTextTest::Find(const char* p) const
{
    return filter_((byte)*p) ? p + 1 : nullptr;
}

Vector<String> SplitByTest(const char* s, const TextTest& sep, bool ignoreempty)
{
    Vector<String> pieces;
    if (!s)
        s = "";
    // start marks the beginning of the current piece while p looks for the next separator.
    const char* start = s;
    const char* p = s;
    while (*p) {
        // A test must not answer a position past the terminator, since the walk goes on from
        // there.
        const char* q = sep.Find(p);
        // A test answering no progress counts as no match, so the walk always ends.
        if (!q || q <= p) {
            p++;
            continue;
        }
        if (!ignoreempty || p > start)
            pieces.Add(String(start, p));
        // The search resumes behind the separator, so matches never overlap: "aaa" split at "aa"
        // gives "" and "a".
        start = p = q;
    }
    if (!ignoreempty || p > start)
        pieces.Add(String(start, p));
    return pieces;
}

Vector<String> SplitByChar(const char* s, int chr, bool ignoreempty)
{
    // The temporary test lives until the call returns, and the pieces are Strings of their own.
    return SplitByTest(s, chrTextTest(chr), ignoreempty);
}

Vector<String> SplitByString(const char* s, const String& sep, bool ignoreempty)
{
    return SplitByTest(s, StringSplit(sep), ignoreempty);
}

Vector<String> SplitByFilter(const char* s, CharFilter filter, bool ignoreempty)
{
    return SplitByTest(s, CharFilterTextTest(filter), ignoreempty);
}

// The result is sized once and written in place.
template <class S, class B>
static S JoinItems(const Vector<S>& items, const S& delim)
{
    int n = items.GetCount();
    if (n <= 0)
        return S();
    // Summed in 64 bits, so the total cannot wrap before it is checked: three one-character items
    // with a two-character delimiter need 2 * 2 + 3 = 7.
    int64 length = int64(n - 1) * delim.GetLength();
    for (const S& s : items)
        length += s.GetLength();
    if (length > MaxTextCapacity)
        PanicOutOfMemory();
    B b;
    b.SetLength(int(length));
    auto* q = b.Begin();
    for (int i = 0; i < n; i++) {
        if (i) {
            // Lengths count characters while memcpy counts bytes, hence the factor for 16-bit
            // text.
            memcpy(q, delim.Begin(), delim.GetLength() * sizeof(*q));
            q += delim.GetLength();
        }
        memcpy(q, items[i].Begin(), items[i].GetLength() * sizeof(*q));
        q += items[i].GetLength();
    }
    return S(b);
}

String JoinStrings(const Vector<String>& items, const String& delim)
{
    return JoinItems<String, StringBuilder>(items, delim);
}

WString JoinStrings(const Vector<WString>& items, const WString& delim)
{
    return JoinItems<WString, WStringBuilder>(items, delim);
}

int FindInSemicolonList(const char* word, const char* list)
{
    if (!word)
        word = "";
    if (!list)
        list = "";
    size_t wordLength = strlen(word);
    for (int index = 0;; index++) {
        const char* e = list;
        while (*e && *e != ';')
            e++;
        // Equal lengths are required first, so memcmp stays inside the item and "b" does not match
        // "bc": in "a;bc;b" it is found at index 2.
        if (size_t(e - list) == wordLength && memcmp(list, word, wordLength) == 0)
            return index;
        // Tested only after the comparison, so the last item counts too; an empty list holds one
        // empty item.
        if (!*e)
            return -1;
        list = e + 1;
    }
}

bool IsInSemicolonList(const char* word, const char* list)
{
    return FindInSemicolonList(word, list) >= 0;
}

}
