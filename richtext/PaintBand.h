// PaintBand: the one test by which the paint of rich text leaves a part out. A paint shows the band
// from pi.top to pi.bottom (document units) of what each page's Draw can show; a part that paints
// tells the extent it paints as spans in document units (RichTxt::PageSpans), each with the reach its
// glyphs and number label may stand past it, and the body, the table rows and cells and the lines of
// a paragraph are left out only when those spans miss the band. On the target a paint may put a few
// pixels more past any span (PaintSlack): the spans are widened by them there. Far from the origin a
// target that keeps its origin in single precision may place what it is handed a few pixels off, up
// to PAINT_SLACK below 2^31 (PartToPaint.h) and fewer the nearer the band lies, so a part that lies
// that close past a band far down may show in it: there the band is widened by those pixels at the
// band's distance, in document units, one widening for all three tests.
#pragma once

#include "richtext/PagePos.h"
#include "richtext/PaintParams.h"

namespace Jov {

class Draw;

// Pixels that what a part paints may stand past its spans: glyphs of fonts whose zoomed cells round
// up and zoomed lines at least a pixel wide; with formatting marks shown, the label mark standing
// half of 7 dots above its first line and the page-break dashes below the paragraph's top.
int PaintSlack(const RichPaintParams& pi);

class PaintBand {
public:
    explicit PaintBand(const RichPaintParams& pi);

    // Whether the span from top to bottom of page `page` (document units, top <= bottom), widened
    // by reach, meets the band from pi.top to pi.bottom.
    bool Meets(int page, int64 top, int64 bottom, int64 reach) const;
    // Whether what begins at y of page `page` and paints nothing above it lies past the band's foot,
    // and so does everything after it that paints nothing above its own start.
    bool Past(int page, int64 y) const;
    // Whether what ends at bottom of page `page`, widened by reach, ends above the band's top, and so
    // does everything that ends before it.
    bool Above(int page, int64 bottom, int64 reach) const;
    // Whether the band reaches page `page` at all.
    bool HoldsPage(int page) const   { return page >= top_.page && page <= bottom_.page; }
    // Whether the same span, zoomed and widened by PaintSlack, can show on the page's Draw.
    bool Shows(const Draw& w, int64 top, int64 bottom, int64 reach) const;

private:
    // The band's top and foot (document units, on their pages) moved out by reach and, far from the
    // origin, by spare_: the one band the tests above and past it and across it take.
    struct Edges {
        int64 top, bottom;
    };
    Edges Widened(int64 reach) const;

    ZoomRatio zoom_;
    PagePos   top_, bottom_;
    int       slack_;        // pixels
    int64     spare_;        // document units the band is widened by far from the origin
};

}
