// Memory that lives until the process ends: small pieces cut from pages with byte granularity,
// larger ones from the run time's malloc. Any thread may take some; nothing here is ever released.
#include "HeapInternal.h"

#include <cstdlib>
#include <cstring>

namespace Jov {

static char* permanentNext;
static char* permanentEnd;

void* AllocPermanent(size_t n)
{
    if (n >= 256) {
        void* p = malloc(n);
        if (!p)
            HeapFatal("Out of memory!");
        return p;
    }
    SharedLocked shared;
    if (permanentNext && permanentNext + n < permanentEnd) {
        void* p = permanentNext;
        permanentNext += n;
        return p;
    }
    char* page = (char*)AllocPage4K();
    permanentNext = page + n;
    permanentEnd = page + PageBytes;
    return page;
}

char* DuplicatePermanent(const char* s)
{
    size_t n = strlen(s) + 1;
    return (char*)memcpy(AllocPermanent(n), s, n);
}

}
