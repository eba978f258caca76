// Scaling a paragraph and its format by m/d.
#include "Paragraph.h"

#include "richtext/Zoom.h"

#include <climits>

namespace Jov {

namespace {

// (m * pixel height + d / 2) / d, kept in the font's 16-bit range; 0 with a zero divisor, as every
// other length of the zoom.
void ScaleFontHeight(Font& font, int m, int d)
{
    if (d == 0)
        font.height = 0;
    else
        font.ScaleHeight(m, d);
}

}

void ScaleParaFormat(RichParaFormat& f, int m, int d)
{
    const ZoomRatio z(m, d);
    ScaleFontHeight(f.font, m, d);
    f.spaceBefore = z.Apply(f.spaceBefore);
    if (f.ruleThickness) {
        int rule = z.Apply(f.ruleThickness);
        f.ruleThickness = rule > 0 ? rule : 1;
    }
    // The first line starts at leftMargin + firstIndent; scaling that sum keeps its start exact.
    int left = z.Apply(f.leftMargin);
    f.firstIndent = z.Apply(f.leftMargin + f.firstIndent) - left;
    f.leftMargin = left;
    f.rightMargin = z.Apply(f.rightMargin);
    f.spaceAfter = z.Apply(f.spaceAfter);
    f.tabWidth = z.Apply(f.tabWidth);
    for (RichTabStop& t : f.tabStops) {
        // An empty entry stays empty rather than becoming a stop far to the left.
        if (t.position == INT_MIN)
            continue;
        int fromRight = t.position & RichTabStop::FROM_RIGHT;
        t.position = z.Apply(t.position & ~RichTabStop::FROM_RIGHT) | fromRight;
    }
}

void RichParagraph::ApplyZoom(int m, int d)
{
    ScaleParaFormat(format, m, d);
    const ZoomRatio z(m, d);
    for (RichRun& r : runs) {
        if (r.IsObject()) {
            r.embed.size = Size(z.Apply(r.embed.size.cx), z.Apply(r.embed.size.cy));
            r.embed.NewSerial();
        }
        else if (r.IsText())
            ScaleFontHeight(r.format.font, m, d);
    }
    ClearCacheKey();
}

}
