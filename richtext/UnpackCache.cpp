// The unpack cache: paragraphs released unchanged wait here for the next unpack of the same stored
// paragraph. The cache is cut after each insertion by the lengths it holds (read from every second
// entry) and never keeps more than 65 entries.
#include "UnpackCache.h"

namespace Jov {

namespace {

const int CACHE_LENGTH = 10000;
const int CACHE_ENTRIES = 65;

// The length of each entry is kept beside it: the cut after every insertion adds up the lengths of
// up to 32 entries, and a paragraph's length walks all its runs. The entries are public, for the tests
// and benchmarks that empty them; a change made there changes their count, and the lengths are then
// taken again.
struct UnpackCache {
    OwningVector<RichParagraph> entries;
    Vector<int>                 lengths;

    // Paragraphs destroyed after this at exit (statics of other files) find the cache gone.
    ~UnpackCache() { Gone() = true; }

    static bool& Gone()
    {
        static bool gone;
        return gone;
    }

    void KeepLengthsInStep()
    {
        if (lengths.GetCount() == entries.GetCount())
            return;
        lengths.Clear();
        for (const RichParagraph& p : entries)
            lengths.Add(p.GetLength());
    }

    void Cut()
    {
        int length = 0;
        for (int i = 1; i < entries.GetCount(); i += 2) {
            length += lengths[i];
            if (i >= CACHE_ENTRIES || length > CACHE_LENGTH) {
                entries.Truncate(i);
                lengths.Truncate(i);
                return;
            }
        }
    }
};

UnpackCache& TheCache()
{
    static UnpackCache cache;
    return cache;
}

}

OwningVector<RichParagraph>& UnpackedParagraphCache()
{
    return TheCache().entries;
}

bool TakeUnpackedParagraph(RichParagraph& p)
{
    UnpackCache& cache = TheCache();
    OwningVector<RichParagraph>& entries = cache.entries;
    for (int i = 0; i < entries.GetCount(); i++) {
        RichParagraph& entry = entries[i];
        if (entry.cacheKey != p.cacheKey)
            continue;
        cache.KeepLengthsInStep();
        p.runs = entry.runs;
        p.format = entry.format;
        p.cacheTaken = false;
        entries.Remove(i);
        cache.lengths.Remove(i);
        return true;
    }
    return false;
}

RichParagraph::~RichParagraph()
{
    if (!cacheKey || cacheTaken || runs.IsMovedFrom() || UnpackCache::Gone())
        return;
    UnpackCache& cache = TheCache();
    cache.KeepLengthsInStep();
    RichParagraph& entry = cache.entries.Insert(0, new RichParagraph);
    entry.runs = runs;
    entry.format = format;
    entry.cacheKey = cacheKey;
    // An entry cut from the cache, or destroyed with it, must not enter it again.
    entry.cacheTaken = true;
    cache.lengths.Insert(0, entry.GetLength());
    cache.Cut();
}

}
