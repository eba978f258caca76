// RichParagraphLines: a paragraph broken into lines for one width (RichParagraph::BreakLines and
// Begin): every shown character with its advance, text position, metrics and format, and the lines.
// It owns copies of the formats and objects it points to, so it outlives the paragraph it came from;
// that lets the most recently released layout wait in a one-entry cache (LineLayoutCache) for the
// next query on the same stored paragraph, width and justification. Moving it is cheap; it is never
// copied.
#pragma once

#include "richtext/CharFormat.h"
#include "richtext/RichObject.h"

#include "foundation/OwningVector.h"
#include "foundation/Vector.h"

namespace Jov {

struct RichParaFormat;
struct RichRun;

struct RichCharMetrics : Moveable<RichCharMetrics> {
    int              ascent;
    int              descent;
    int              externalLeading;
    int              baselineOffset;   // objects only: how far the object's bottom lies below the baseline
    const RichEmbed* object;           // objects only (a copy held by the layout), else null
};

// The metrics of text in font: no baseline offset, no object.
RichCharMetrics FontCharMetrics(const Font& font);

// The cell of the font a character the paint draws as a tab is drawn in, at the document's size:
// its run's font, which its line's metrics (a tab's are the paragraph's own font's) need not hold.
struct RichTabCell : Moveable<RichTabCell> {
    int index;     // of the shown character
    int ascent;
    int descent;
};

struct RichParagraphLine {
    int  ascent;
    int  descent;
    int  externalLeading;
    int  firstChar;      // index of the first shown character
    int  charCount;      // shown characters
    int  firstPos;       // text position of the first shown character
    int  posCount;       // text positions up to the next line (to the paragraph end on the last)
    int  x;              // from the left edge of the layout width, left margin and indent included
    int  width;          // of the shown characters, indent excluded
    bool hasTab;         // such a line is neither aligned nor justified
    int  reach;          // how far the text the paint draws stands past the line's height (TextReach)

    RichParagraphLine()
        : ascent(0), descent(0), externalLeading(0), firstChar(0), charCount(0), firstPos(0), posCount(0),
          x(0), width(0), hasTab(false), reach(0) {}

    int Height() const   { return ascent + descent + externalLeading; }
};

class RichParagraphLines {
public:
    // A tab's shown character is TAB_CHAR + its fill (0 none, 1 dots, 2 hyphens, 3 underscores).
    enum { TAB_CHAR = 9 };

    int                            length;        // text length of the paragraph
    int                            shownCount;
    int                            width;         // the layout width
    Vector<wchar>                  chars;         // shown characters
    Vector<int>                    advances;
    Vector<int>                    positions;     // text position of each shown character
    Vector<RichCharMetrics>        metrics;
    Vector<const RichCharFormat*>  formats;       // into ownedFormats
    OwningVector<RichParagraphLine> lines;        // at least one once laid out
    OwningVector<RichCharFormat>   ownedFormats;  // each run's format, and reduced small capitals
    OwningVector<RichEmbed>        objects;       // copies of the shown objects
    // Of the characters 9 to 12, in order. Only the line break reads them (TextReach, for each line's
    // reach), so a layout that moves (into the cache and out of it) leaves them behind.
    Vector<RichTabCell>            tabCells;
    int                            firstIndent;   // effective indent of the first line
    int                            nextIndent;    // of the other lines
    bool                           cached;        // handed to the cache already: never again
    bool                           justified;
    uint64                         cacheKey;      // the paragraph's cacheKey; 0 keeps it out of the cache

    RichParagraphLines();
    // The source is left empty and out of the cache.
    RichParagraphLines(RichParagraphLines&& src);
    RichParagraphLines& operator=(RichParagraphLines&& src);
    RichParagraphLines(const RichParagraphLines&) = delete;
    RichParagraphLines& operator=(const RichParagraphLines&) = delete;
    // With a key and not cached yet, the layout moves into the cache instead of going away.
    ~RichParagraphLines();

    int  GetCount() const                        { return lines.GetCount(); }
    const RichParagraphLine& operator[](int i) const { return lines[i]; }
    // The sum of the line heights.
    int  BodyHeight() const;
    // With alignment 4, once: each line but the last that has characters and no tab spreads its free
    // room over its inner spaces and no-break spaces in 16.16 fixed point.
    void Justify(const RichParaFormat& f);

    // Appends the shown characters of one run at text position pos (a field's runs all at the field's
    // position; inField: a field met there shows nothing). ownFont is the paragraph's own font,
    // whose metrics tabs take.
    void GatherRun(const RichRun& run, int pos, const Font& ownFont, bool inField);

    // Room for n shown characters in every per-character array, taken once before gathering.
    void Reserve(int n);

private:
    void TakeOver(RichParagraphLines& src);
};

// The most recently released layout with a key, newest first; at most one entry. Destroyed at exit.
OwningVector<RichParagraphLines>& LineLayoutCache();

}
