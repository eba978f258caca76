// Equality and hash of the translation id key.
#include "Maps.h"

namespace Jov {

// The key stops at the first '\a' not followed by another one: "file\aOpen" has length 4.
int TranslationIdKey::KeyLength() const
{
    if (!text)
        return 0;
    const char* p = text;
    for (; *p; p++)
        if (p[0] == '\a' && p[1] != '\a')
            break;
    return int(p - text);
}

bool operator==(const TranslationIdKey& a, const TranslationIdKey& b)
{
    int n = a.KeyLength();
    // Length 0 may mean a null text, which must not reach memcmp.
    return n == b.KeyLength() && (n == 0 || memcmp(a.text, b.text, n) == 0);
}

unsigned HashOf(const TranslationIdKey& key)
{
    return HashBytes(key.text, key.KeyLength());
}

}
