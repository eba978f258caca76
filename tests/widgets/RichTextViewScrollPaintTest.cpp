// The rich-text viewer scrolled anywhere over a document shows what that area of the document shows
// in a viewer tall enough to hold it unscrolled, also where paragraphs have negative spaces before
// or after, which put their lines above the place the body gives them, or the text after them above
// their last lines. The viewer paints only the band of the document it shows.
#include "Pixels.h"

#include "draw/GdiTestSupport.h"
#include "draw/ImageCompose.h"
#include "foundation/NumberFormat.h"
#include "richtext/Document.h"
#include "richtext/QtfParser.h"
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

// The document in a viewer of the size at the zoom, scrolled to pos (document units); the position
// the viewer took (at most its scroll bar's end) in taken.
Image ViewPixels(const RichText& text, Size size, int pos, ZoomRatio zoom = SCREEN, int* taken = nullptr)
{
    RichTextView v;
    v.SetFrame(NullFrame());
    v.SetZoom(zoom);
    v.SetText(text);
    v.SetRect(0, 0, size.cx + ScrollBarThickness(), size.cy);
    v.GetScrollBar().Set(pos);
    if (taken)
        *taken = v.GetScrollBar().GetPos();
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

namespace {

struct ViewCase {
    const char* qtf;
    ZoomRatio   zoom;
    int         pos;
};

}

TEST(RichTextViewScrollPaint, CellTextThatANegativeSpacePutsBelowItsTableShowsInAScrolledViewer)
{
    // The cell's space after puts the end of the table above the foot of the cell's line, and the text
    // after the table begins there: the viewer scrolled below the table still shows the cell's line.
    // A negative space before a cell's text and a space before the table put the table's end below
    // its cell's line.
    const ViewCase cases[] = {
        { "{{1 [a-239 x]}}&[ y]", ZoomRatio(1, 1), 125 },
        { "{{1 [a-239 x]}}&[ y]", ZoomRatio(1, 1), 100 },
        { "{{1 [a-239 x]}}&[ y]", ZoomRatio(7, 10), 200 },
        { "{{b860 [b-1000 x]}}&[b300 y]", ZoomRatio(1, 1), 904 },
    };
    const Size view(300, 40);
    for (const ViewCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        int pos = 0;
        Image scrolled = ViewPixels(text, view, c.pos, c.zoom, &pos);
        EXPECT_GT(pos, 0) << c.qtf;
        const int shown = c.zoom.Apply(pos);
        Image whole = ViewPixels(text, Size(view.cx, shown + view.cy + 400), 0, c.zoom);
        EXPECT_EQ(PixelDifference(scrolled, Crop(whole, 0, shown, view.cx, view.cy)), "")
            << c.qtf << " zoom " << c.zoom.m << "/" << c.zoom.d << " scrolled to " << pos;
    }
}

TEST(RichTextViewScrollPaint, WhatBeginsInTheLastRowOfAViewerAtAnUnevenZoomShows)
{
    // At 7/10 a view 40 pixels high shows 57.1 document units: the rule at the top of a paragraph
    // beginning 57 units below the view's top shows in its last row. Short paragraphs with spaces of
    // every size up to a pixel and more put a paragraph's top on every unit as the view scrolls.
    const ZoomRatio zoom(7, 10);
    const Size view(300, 40);
    RichText text;
    for (int i = 0; i < 24; i++) {
        RichParagraph p = Spaced(L"words", i % 7, 0);
        p.format.ruleThickness = 10;
        text.CatPara(p, text.styles);
    }
    const int height = zoom.Apply(text.GetHeight(Rect(0, 0, DivideByZoom(view.cx, zoom), INT_MAX)).y);
    Image whole = ViewPixels(text, Size(view.cx, height + view.cy), 0, zoom);
    for (int pos = 0; zoom.Apply(pos) + view.cy <= height; pos++) {
        int taken = 0;
        Image scrolled = ViewPixels(text, view, pos, zoom, &taken);
        const int shown = zoom.Apply(taken);
        ASSERT_EQ(PixelDifference(scrolled, Crop(whole, 0, shown, view.cx, view.cy)), "") << "scrolled to " << taken;
    }
}

TEST(RichTextViewScrollPaint, AViewerScrolledOverALongTableShowsWhatATallViewerShows)
{
    // The viewer's paint passes over the rows above its band and stops below it; at the screen's
    // zoom the table's frame and grid lines, thinner than a pixel, stand a pixel above their
    // places. Tables of 40 rows, of a frame and grid of a dot or a few too, after a paragraph whose
    // space after puts the table's top on a pixel's every third.
    struct LongTableCase {
        const char* format;
        int         space;
    } cases[] = { { "", 300 }, { "f1g1", 300 }, { "f1g1", 302 }, { "f1g1", 304 } };
    for (const LongTableCase& c : cases) {
        const char* format = c.format;
        String qtf = "[a" + FormatInt(c.space) + " before&]{{1:1:1";
        qtf << format;
        for (int i = 0; i < 40 * 3; i++)
            qtf << (i ? ":: " : " ") << (i % 3 == 0 ? FormatInt(i / 3) : String("cell"));
        RichText text = ParseQtf(qtf << "}}&[ after]");
        const Size view(300, 40);
        const int height = SCREEN.Apply(text.GetHeight(Rect(0, 0, DivideByZoom(view.cx, SCREEN), INT_MAX)).y);
        Image whole = ViewPixels(text, Size(view.cx, height + view.cy), 0);
        // Every pixel over the table's top, every third below.
        for (int y = 0; y + view.cy <= height; y += y < 120 ? 1 : 3) {
            int taken = 0;
            Image scrolled = ViewPixels(text, view, DivideByZoom(y, SCREEN), SCREEN, &taken);
            const int shown = SCREEN.Apply(taken);
            ASSERT_EQ(PixelDifference(scrolled, Crop(whole, 0, shown, view.cx, view.cy)), "")
                << "table format \"" << format << "\" after " << c.space << ", scrolled to " << taken;
        }
    }
}

TEST(RichTextViewScrollPaint, ATabDrawnInAFontTallerThanItsLineShowsInAScrolledViewer)
{
    // A tab struck through or underlined in a large font, on a line that the small run after it
    // keeps low: drawn in its run's font, the tab's line stands far above the line's own height,
    // where the viewer scrolled below the line's top still shows it.
    struct TabCase {
        const char* qtf;
        ZoomRatio   zoom;
        Size        view;
        int         pos;
    };
    const TabCase cases[] = {
        { "[-+1203 a-|[0  ", ZoomRatio(1, 1), Size(300, 300), 850 },
        { "[2 m[_+900 [ ]gjpqy-|]t&", ZoomRatio(7, 10), Size(300, 40), 5380 },
    };
    for (const TabCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        int pos = 0;
        Image scrolled = ViewPixels(text, c.view, c.pos, c.zoom, &pos);
        EXPECT_EQ(pos, c.pos) << c.qtf;
        const int shown = c.zoom.Apply(pos);
        Image whole = ViewPixels(text, Size(c.view.cx, shown + c.view.cy + 400), 0, c.zoom);
        EXPECT_EQ(PixelDifference(scrolled, Crop(whole, 0, shown, c.view.cx, c.view.cy)), "")
            << c.qtf << " zoom " << c.zoom.m << "/" << c.zoom.d << " scrolled to " << pos;
    }
}

TEST(RichTextViewScrollPaint, AViewerScrolledToTheIntRangesEndShowsWhatAShorterOneThereShows)
{
    // The text runs past the int range's end, where the viewer's scroll ends: scrolled there, a
    // viewer whose foot is that end shows in its first rows what a shorter viewer at the same place
    // shows.
    RichText text = ParseQtf("[b2147482911 far&][ words words words words words words words words words words&]");
    const int height = 900;
    int end = 0;
    Image tall = ViewPixels(text, Size(160, height), INT_MAX, ZoomRatio(1, 1), &end);
    ASSERT_EQ(end, INT_MAX - height);
    Image shorter = ViewPixels(text, Size(160, 300), end, ZoomRatio(1, 1));
    EXPECT_NE(PixelDifference(shorter, SolidImage(160, 300, shorter[0][0])), "");
    EXPECT_EQ(PixelDifference(Crop(tall, 0, 0, 160, 300), shorter), "");
}
