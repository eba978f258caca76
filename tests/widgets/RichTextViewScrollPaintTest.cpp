// The rich-text viewer scrolled anywhere over a document shows what that area of the document shows
// in a viewer tall enough to hold it unscrolled, also where paragraphs have negative spaces before
// or after, which put their lines above the place the body gives them, or the text after them above
// their last lines. The viewer paints only the band of the document it shows.
#include "Pixels.h"

#include "draw/GdiTestSupport.h"
#include "draw/ImageCompose.h"
#include "richtext/Document.h"
#include "widgets/RichTextView.h"
#include "widgets/ScrollBarStyle.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

const ZoomRatio SCREEN(96, 600);
const Size VIEW(160, 120);

RichParagraph Spaced(const wchar_t* text, int before, int after)
{
    RichParagraph p;
    p.AddText(WString(text), RichCharFormat());
    p.format.spaceBefore = before;
    p.format.spaceAfter = after;
    return p;
}

// The document in a viewer of the size at the screen zoom, scrolled to pos (document units).
Image ViewPixels(const RichText& text, Size size, int pos)
{
    RichTextView v;
    v.SetFrame(NullFrame());
    v.SetZoom(SCREEN);
    v.SetText(text);
    v.SetRect(0, 0, size.cx + ScrollBarThickness(), size.cy);
    v.GetScrollBar().Set(pos);
    EXPECT_EQ(v.GetSize(), size);
    return PaintImage(size, [&](Draw& w) { v.Paint(w); });
}

struct SpaceCase {
    int before;
    int after;
};

}

TEST(RichTextViewScrollPaint, NegativeSpacesLeaveNoLineOutOfAScrolledViewer)
{
    const SpaceCase cases[] = { { 0, -239 }, { 0, -1500 }, { -860, 0 }, { -860, -641 }, { 200, -450 }, { 150, 120 } };
    for (const SpaceCase& c : cases) {
        RichText text;
        text.CatPara(Spaced(L"above", 0, 1600), text.styles);
        text.CatPara(Spaced(L"words words \u2654 words \uEE91 words words", c.before, c.after), text.styles);
        for (int i = 0; i < 12; i++)
            text.CatPara(Spaced(L"the text after it", 0, 0), text.styles);
        const int height = SCREEN.Apply(text.GetHeight(Rect(0, 0, DivideByZoom(VIEW.cx, SCREEN), INT_MAX)).y);
        Image whole = ViewPixels(text, Size(VIEW.cx, height), 0);
        for (int y = 0; y + VIEW.cy <= height; y += 5) {
            const int pos = DivideByZoom(y, SCREEN);
            const int shown = SCREEN.Apply(pos);
            EXPECT_EQ(PixelDifference(ViewPixels(text, VIEW, pos), Crop(whole, 0, shown, VIEW.cx, VIEW.cy)), "")
                << "before " << c.before << " after " << c.after << " scrolled to " << pos;
        }
    }
}
