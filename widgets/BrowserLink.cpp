#include "widgets/Prompt.h"

namespace Jov {

namespace {

// ASCII only: a scheme is never anything else, and no code page may fold a byte onto a letter.
bool StartsWithNoCase(const String& s, const char* prefix)
{
    const char* p = s;
    for (; *prefix; p++, prefix++) {
        char c = *p >= 'A' && *p <= 'Z' ? char(*p + ('a' - 'A')) : *p;
        if (c != *prefix)
            return false;
    }
    return true;
}

}

bool IsBrowserLink(const String& link)
{
    static const char* const schemes[] = {"http:", "https:", "mailto:"};
    for (const char* scheme : schemes)
        if (StartsWithNoCase(link, scheme))
            return true;
    return false;
}

}
