// A paragraph taking a new style.
#include "Paragraph.h"

namespace Jov {

void RichParagraph::ApplyStyle(const RichParaFormat& style)
{
    // The old base: what the paragraph's text followed of its style until now.
    const RichCharFormat old = runs.IsEmpty() ? format.CharFormat() : runs[0].format;
    for (RichRun& r : runs)
        RestyleCharFormat(r.format, old, style);
    RichCharFormat own = format;
    RestyleCharFormat(own, old, style);
    format = style;
    format.CharFormat() = own;
    ClearCacheKey();
}

}
