// The unpack cache: paragraphs released unchanged wait here for the next unpack of the same stored
// paragraph. The cache is cut after each insertion by the lengths it holds (read from every second
// entry) and never keeps more than 65 entries.
#include "Paragraph.h"

namespace Jov {

namespace {

const int CACHE_LENGTH = 10000;
const int CACHE_ENTRIES = 65;

struct UnpackCache {
    OwningVector<RichParagraph> entries;

    // Paragraphs destroyed after this at exit (statics of other files) find the cache gone.
    ~UnpackCache() { Gone() = true; }

    static bool& Gone()
    {
        static bool gone;
        return gone;
    }
};

UnpackCache& TheCache()
{
    static UnpackCache cache;
    return cache;
}

void CutCache(OwningVector<RichParagraph>& cache)
{
    int length = 0;
    for (int i = 1; i < cache.GetCount(); i += 2) {
        if (i >= CACHE_ENTRIES) {
            cache.Truncate(i);
            return;
        }
        length += cache[i].GetLength();
        if (length > CACHE_LENGTH) {
            cache.Truncate(i);
            return;
        }
    }
}

}

OwningVector<RichParagraph>& UnpackedParagraphCache()
{
    return TheCache().entries;
}

RichParagraph::~RichParagraph()
{
    if (!cacheKey || cacheTaken || runs.IsMovedFrom() || UnpackCache::Gone())
        return;
    OwningVector<RichParagraph>& cache = UnpackedParagraphCache();
    RichParagraph& entry = cache.Insert(0, new RichParagraph);
    entry.runs = runs;
    entry.format = format;
    entry.cacheKey = cacheKey;
    // An entry cut from the cache, or destroyed with it, must not enter it again.
    entry.cacheTaken = true;
    CutCache(cache);
}

}
