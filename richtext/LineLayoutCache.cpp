// The line layout cache: the most recently released layout waits here for the next layout of the same
// stored paragraph at the same width, so that a paint followed by caret and position queries breaks
// the paragraph only once. A layout enters when it is destroyed; a hit takes it out again.
#include "ParagraphLines.h"

namespace Jov {

namespace {

struct LayoutCache {
    OwningVector<RichParagraphLines> entries;

    // Layouts destroyed after this at exit (statics of other files) find the cache gone.
    ~LayoutCache() { Gone() = true; }

    static bool& Gone()
    {
        static bool gone;
        return gone;
    }
};

LayoutCache& TheCache()
{
    static LayoutCache cache;
    return cache;
}

}

OwningVector<RichParagraphLines>& LineLayoutCache()
{
    return TheCache().entries;
}

RichParagraphLines::RichParagraphLines()
    : length(0), shownCount(0), width(0), firstIndent(0), nextIndent(0), cached(false), justified(false),
      cacheKey(0)
{
}

RichParagraphLines::RichParagraphLines(RichParagraphLines&& src)
{
    TakeOver(src);
}

RichParagraphLines& RichParagraphLines::operator=(RichParagraphLines&& src)
{
    if (&src != this)
        TakeOver(src);
    return *this;
}

// The containers' assignment transfers their storage.
void RichParagraphLines::TakeOver(RichParagraphLines& src)
{
    length = src.length;
    shownCount = src.shownCount;
    width = src.width;
    chars = src.chars;
    advances = src.advances;
    positions = src.positions;
    metrics = src.metrics;
    formats = src.formats;
    lines = src.lines;
    ownedFormats = src.ownedFormats;
    objects = src.objects;
    firstIndent = src.firstIndent;
    nextIndent = src.nextIndent;
    cached = src.cached;
    justified = src.justified;
    cacheKey = src.cacheKey;
    src.cached = true;
}

RichParagraphLines::~RichParagraphLines()
{
    if (!cacheKey || cached || lines.IsMovedFrom() || LayoutCache::Gone())
        return;
    OwningVector<RichParagraphLines>& cache = LineLayoutCache();
    RichParagraphLines& entry = cache.Insert(0, new RichParagraphLines(static_cast<RichParagraphLines&&>(*this)));
    // An entry cut from the cache, or destroyed with it, must not enter it again.
    entry.cached = true;
    cache.Truncate(1);
}

void RichParagraphLines::Reserve(int n)
{
    chars.Reserve(n);
    advances.Reserve(n);
    positions.Reserve(n);
    metrics.Reserve(n);
    formats.Reserve(n);
}

int RichParagraphLines::BodyHeight() const
{
    int h = 0;
    for (const RichParagraphLine& l : lines)
        h += l.Height();
    return h;
}

}
