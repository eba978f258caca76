// A paint of part of a document shows what that part of the whole paint shows, also where a
// paragraph's space before or after is negative: its lines then stand above the place the body
// gives the paragraph, or the text after it begins above its last lines, so that neither that place
// nor the next one tells where its lines are. A small target scrolled anywhere over the document must
// show that area of the document painted whole, whatever the spaces, with characters the font lacks
// (drawn from a fallback face, or as the face's box) and without, on one endless page and on pages.
#include "richtext/Document.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"
#include "richtext/RangeFormat.h"

#include "BodyBuild.h"
#include "LayoutSupport.h"
#include "draw/GdiTestSupport.h"

#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"
#include "foundation/NumericHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

using namespace Jov;
using namespace RichTest;
using JovTest::PixelDifference;

namespace {

const Size WINDOW(160, 120);
const ZoomRatio SCREEN(96, 600);

// Paints the document on w with its top left at the origin.
using DocumentPaint = std::function<void(Draw& w)>;

// The paint on w of the size, white first, with the origin moved up by scroll; the pixels.
Image Painted(const DocumentPaint& paint, ImageDraw& w, Size size, int scroll)
{
    w.FillRect(0, 0, size.cx, size.cy, White());
    w.MoveOrigin(0, -scroll);
    paint(w);
    w.Restore();
    return w;
}

Image Painted(const DocumentPaint& paint, Size size, int scroll)
{
    ImageDraw w(size);
    return Painted(paint, w, size, scroll);
}

DocumentPaint Endless(const RichText& text, ZoomRatio z, int cx)
{
    return [&text, z, cx](Draw& w) { text.Paint(z, w, 0, 0, cx); };
}

// As a viewer paints: only the band of the document that w shows, told to the paint.
DocumentPaint Banded(const RichText& text, ZoomRatio z, int cx)
{
    return [&text, z, cx](Draw& w) {
        const Rect v = w.GetVisibleRect();
        RichPaintParams pi;
        pi.zoom = z;
        pi.top = PagePos(0, ClampToInt(double(int64(DivideByZoom(v.top, z)) - 1)));
        pi.bottom = PagePos(0, ClampToInt(double(int64(DivideByZoom(v.bottom, z)) + 1)));
        SimplePageDraw pw(w);
        text.Paint(pw, Rect(0, 0, DivideByZoom(cx, z), 0x7FFFFFFF), pi);
    };
}

bool Blank(const Image& image)
{
    return PixelDifference(image, JovTest::SolidImage(image.GetWidth(), image.GetHeight(), Pixel{ 255, 255, 255, 255 }))
        .empty();
}

// The paint whole, not blank, then windows scrolled from 0 down to its foot, each against that area
// of it; "" when all agree, else what the first that differs shows.
// The window's paint may differ from the whole one (a viewer's, told the band it shows).
std::string WindowsAgainstTheWhole(const DocumentPaint& paint, const DocumentPaint& windowPaint, int height, int step)
{
    Image whole = Painted(paint, Size(WINDOW.cx, height), 0);
    if (Blank(whole))
        return "the whole paint is blank";
    ImageDraw window(WINDOW);
    for (int scroll = 0; scroll + WINDOW.cy <= height; scroll += step) {
        Image part = Crop(whole, 0, scroll, WINDOW.cx, WINDOW.cy);
        std::string d = PixelDifference(Painted(windowPaint, window, WINDOW, scroll), part);
        if (!d.empty())
            return "scrolled " + std::to_string(scroll) + ": " + d;
    }
    return "";
}

std::string WindowsAgainstTheWhole(const DocumentPaint& paint, int height, int step)
{
    return WindowsAgainstTheWhole(paint, paint, height, step);
}

RichParagraph Spaced(const wchar_t* text, int before, int after)
{
    RichParagraph p = Para(text);
    p.format.spaceBefore = before;
    p.format.spaceAfter = after;
    return p;
}

}

TEST(ScrolledPaint, ALineAfterANegativeSpaceShowsInAScrolledPaintAsInTheWholeOne)
{
    // The raw byte is no UTF-8: the reading ends with an error paragraph whose last line holds it as a
    // character no face has. Its space after of -239 puts the end of the text 239 dots above the
    // foot of its lines; painted at 1/1 on a page 1409 wide, its second line stands at 212-309.
    const std::string inputs[] = { std::string("&[a-239 \x91&", 10), std::string("&[a-239 \x91]&", 11) };
    for (const std::string& qtf : inputs) {
        RichText text = ParseQtf(String(qtf.data(), int(qtf.size())));
        const DocumentPaint paint = Endless(text, ZoomRatio(1, 1), 1409);
        Image whole = Painted(paint, Size(WINDOW.cx, 480), 0);
        for (int scroll : { 196, 250 }) {
            Image part = Crop(whole, 0, scroll, WINDOW.cx, WINDOW.cy);
            EXPECT_FALSE(Blank(part)) << qtf << " " << scroll;
            EXPECT_EQ(PixelDifference(Painted(paint, WINDOW, scroll), part), "") << qtf << " scrolled " << scroll;
        }
    }
}

struct SpaceCase {
    int before;
    int after;
};

// Spaces that put the lines above the paragraph's place, the next text above its last lines or
// above its first, or leave them where they are.
const SpaceCase spaceCases[] = {
    { 0, -239 }, { 0, -641 }, { 0, -1500 }, { -860, 0 }, { -300, -300 }, { -860, -641 },
    { 200, -450 }, { -500, 300 }, { 150, 120 }, { 0, 0 },
};

TEST(ScrolledPaint, NegativeSpacesBeforeAndAfterLeaveNoLineOutOfAScrolledPaint)
{
    // Between a paragraph that keeps everything below the top and one after it, a paragraph of two
    // lines and the spaces of the case; its characters as the font has them, or among them one drawn
    // from a fallback face and one no face has.
    const wchar_t* const texts[] = {
        L"words words words words words words",
        L"words words \u2654 words \uEE91 words words",
    };
    const ZoomRatio zooms[] = { ZoomRatio(1, 1), SCREEN };
    for (ZoomRatio z : zooms)
        for (const wchar_t* words : texts)
            for (const SpaceCase& c : spaceCases) {
                RichText text;
                text.CatPara(Spaced(L"above", 0, 1600), text.styles);
                text.CatPara(Spaced(words, c.before, c.after), text.styles);
                text.CatPara(Para(L"the text after it"), text.styles);
                const int step = z.m == z.d ? 61 : 9;
                EXPECT_EQ(WindowsAgainstTheWhole(Endless(text, z, z.Apply(1400)), z.Apply(2800), step), "")
                    << "before " << c.before << " after " << c.after << " zoom " << z.m << "/" << z.d << " text "
                    << (words == texts[0] ? "plain" : "fallback and no glyph");
            }
}

TEST(ScrolledPaint, NegativeSpacesOnPagesAndInTableCellsLeaveNoLineOutOfAScrolledPaint)
{
    // Paragraphs of several lines with negative and positive spaces on pages a few lines high, so
    // that paragraphs and lines move to the next page, and a table whose cell holds such paragraphs.
    // Each page is printed whole and into windows, its top well below the target's so that lines
    // above the page show too.
    RichText text;
    const wchar_t* const words = L"words words \u2654 words words words \uEE91 words words words words";
    for (int more : { 0, 400, 800 })
        for (const SpaceCase& c : spaceCases)
            text.CatPara(Spaced(words, c.before, c.after + more), text.styles);
    RichTable table = Table(1, 2);
    RichTxt cell;
    cell.CatPara(Spaced(words, -400, -500), text.styles);
    cell.CatPara(Spaced(words, 0, -700), text.styles);
    table.SetCellText(0, 1, cell);
    text.CatTable(table);
    text.CatPara(Spaced(words, -900, 0), text.styles);

    const Rect page(0, 0, 1400, 800);
    const int pages = text.GetHeight(page).page + 1;
    ASSERT_GT(pages, 3);
    const int top = 120;
    for (int p = 0; p < pages; p++) {
        DocumentPaint paint = [&](Draw& w) {
            PrintPageDraw pw(w);
            pw.page = p;
            RichPaintParams pi;
            pi.zoom = SCREEN;
            w.MoveOrigin(0, top);
            text.Paint(pw, page, pi);
            w.Restore();
        };
        const int height = top + SCREEN.Apply(page.bottom) + 2 * WINDOW.cy;
        EXPECT_EQ(WindowsAgainstTheWhole(paint, height, 9), "") << "page " << p;
    }
}

TEST(ScrolledPaint, ANumberLabelStandingFarAboveItsLineShowsInAScrolledPaint)
{
    // Lines of objects a dot or a few high, in a format whose font is large, each paragraph after
    // room for its label: the number label is drawn in that font from the line's baseline, far
    // above a line and a paragraph the objects keep low.
    BoxKind kind;
    RichText text;
    RichCharFormat large;
    large.font.height = 900;
    for (int h : { 1, 40 }) {
        text.CatPara(Spaced(L"above", 0, 1000), text.styles);
        RichParagraph p;
        p.AddObject(BoxObject(kind, Size(1300, h)), large);
        p.AddObject(BoxObject(kind, Size(1300, h)), large);
        p.format.prefixText = "Label ";
        text.CatPara(p, text.styles);
    }
    text.CatPara(Para(L"the text after it"), text.styles);
    EXPECT_EQ(WindowsAgainstTheWhole(Endless(text, ZoomRatio(1, 1), 1400), 3200, 11), "");
}

TEST(ScrolledPaint, ATableAtTheFootOfTheIntRangeShowsInAScrolledPaintAsInTheWholeOne)
{
    // A space before as large as an int, for the paragraph and the cell's text after it, puts the
    // table's cell at the last y there is: the sides of the frame around it must not wrap around
    // the range, which fills a scrolled target with the frame.
    RichText text = ParseQtf("x&[b2147483647 fa{{1:1 r}}&x");
    const DocumentPaint paint = [&](Draw& w) {
        RichPaintParams pi;
        SimplePageDraw pw(w);
        text.Paint(pw, Rect(0, 0, 1409, 0x7FFFFFFF), pi);
    };
    EXPECT_EQ(WindowsAgainstTheWhole(paint, 360, 41), "");
}

TEST(ScrolledPaint, AnEditThatPullsAParagraphIntoViewShowsInTheNextPaintOfABand)
{
    // Painted as a viewer paints, band by band, the last paragraph begins far below every band until
    // an edit gives it a space before that pulls it up into view, through its format or its style.
    // Painted first, the text had no part that could reach back above its place: the kept answer
    // must follow the edit.
    const Uuid pulled(1, 2, 3, 4);
    const std::function<void(RichText&)> edits[] = {
        [](RichText& text) {
            RichRangeFormat f;
            f.spaceBefore = -2500;
            f.para_valid = RichRangeFormat::PARA_BEFORE;
            text.ApplyFormat(f, text.GetLength() - 1, 1);
        },
        [&pulled](RichText& text) {
            RichParaStyle style = text.GetStyle(pulled);
            style.format.spaceBefore = -2500;
            text.SetStyle(pulled, style);
        },
    };
    for (const auto& edit : edits) {
        RichText text;
        text.CatPara(Spaced(L"above", 0, 1600), text.styles);
        text.CatPara(Spaced(L"words words \u2654 words words", 0, 3000), text.styles);
        text.CatPara(Para(L"the text after it"), text.styles);
        text.SetStyle(pulled, text.GetStyle(Uuid()));
        text.SetParaStyle(text.GetLength() - 1, pulled);
        const DocumentPaint whole = Endless(text, SCREEN, SCREEN.Apply(1400));
        const DocumentPaint banded = Banded(text, SCREEN, SCREEN.Apply(1400));
        EXPECT_EQ(WindowsAgainstTheWhole(whole, banded, SCREEN.Apply(2800), 9), "") << "before the edit";
        edit(text);
        EXPECT_EQ(WindowsAgainstTheWhole(whole, banded, SCREEN.Apply(2800), 9), "") << "after the edit";
    }
}

namespace {

// The two roads a paint of part of a document takes without a viewer: RichText::Paint into a target
// whose origin is moved up by the scroll in pixels, and the road a viewer's paint takes, told the
// band it shows and scrolled by a position in document units; that road also for a copy of the
// document that nothing has laid out, as the first paint of a new document takes it.
enum Road { STRAIGHT, VIEWER_ROAD, FRESH_ROAD };
const char* const ROAD_NAMES[] = { " straight", " viewer's road", " viewer's road, a fresh copy" };

// The area of the document a target of the size shows, painted by the road with the target's top at
// the scroll (pixels for the straight road, document units for the viewer's road).
Image RoadPixels(const RichText& text, Road road, ZoomRatio z, int cx, Size size, int scroll)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, White());
    if (road == STRAIGHT) {
        text.Paint(z, w, 0, -scroll, cx);
        return w;
    }
    RichPaintParams pi;
    pi.zoom = z;
    pi.top = PagePos(0, scroll);
    pi.bottom = PagePos(0, DivideByZoomUp(z.Apply(scroll) + size.cy, z));
    pi.cache_objects = true;
    w.MoveOrigin(0, -z.Apply(scroll));
    SimplePageDraw pw(w);
    const Rect page(0, 0, DivideByZoom(cx, z), INT_MAX);
    if (road == FRESH_ROAD)
        RichText(text, 0).Paint(pw, page, pi);
    else
        text.Paint(pw, page, pi);
    w.Restore();
    return w;
}

// The same area cut from the road's paint into a target tall enough to need no scroll, and taller
// than the area by far, so that neither target's foot cuts what the area shows.
Image WholeArea(const RichText& text, Road road, ZoomRatio z, int cx, Size size, int scroll)
{
    const int top = road == STRAIGHT ? scroll : z.Apply(scroll);
    return Crop(RoadPixels(text, road, z, cx, Size(size.cx, top + size.cy + 400), 0), 0, top, size.cx, size.cy);
}

struct AreaCase {
    const char* qtf;
    Road        road;
    ZoomRatio   zoom;
    int         cx;       // the page width in pixels
    Size        size;
    int         scroll;
};

// What a negative space or a rule puts outside the place the walk gives its part, and a space near
// the int range at a zoom above 1.
const AreaCase areaCases[] = {
    // A cell's text that a negative space after puts below its table.
    { "{{1 [a-239 x]}}&[ y]", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 125 },
    { "{{1 [a-239 x]}}&[ y]", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 100 },
    { "{{b860 [b-1000 x]}}&[b300 y]", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 904 },
    { "{{ [a-655ph ", VIEWER_ROAD, ZoomRatio(2, 1), 300, Size(300, 7), 43 },
    // A rule that a negative space before puts below the paragraph's lines.
    { "[+1200 &[b-206H211;0 ", STRAIGHT, ZoomRatio(1, 1), 300, Size(300, 40), 1550 },
    { "[b-860H191 ", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 100 },
    { "[H165b-271 ", STRAIGHT, ZoomRatio(1, 1), 1159, Size(160, 120), 156 },
    // A rule whose negative thickness, with the space before, puts the lines past the int range's
    // start: the rule stands at the paragraph's top all the same.
    { "[+1200 &[b-206H-2147483648211;0 ", STRAIGHT, ZoomRatio(1, 1), 300, Size(300, 40), 1360 },
    // A number label in a large font beside a line an object keeps one dot high: the label stands
    // far above its paragraph's place, which lies below the band.
    { "[a1000 above&][+900nL; @@x:100&1`a`&]", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 700 },
    // A space after of the int range's least value, doubled.
    { "[a-2147483648;+60 words]", STRAIGHT, ZoomRatio(2, 1), 300, Size(300, 40), 0 },
    // A tab struck through or underlined in a large font, on a line that a small run after it keeps
    // low: the tab takes the line's metrics from the paragraph's own font, small here, but is drawn
    // in its run's font, whose line stands far above the line.
    { "[-+1203 a-|[0  ", STRAIGHT, ZoomRatio(1, 1), 300, Size(300, 300), 850 },
    { "[-+1203 a-|[0  ", VIEWER_ROAD, ZoomRatio(1, 1), 300, Size(300, 300), 850 },
    { "[2 m[_+900 [ ]gjpqy-|]t&", VIEWER_ROAD, ZoomRatio(7, 10), 300, Size(300, 40), 5380 },
    // Such a tab on the line below a gap, reaching up into a band in the gap: painted first, the
    // document tells from the paragraph's content that its lines may paint past them.
    { "[0a600 above&][-+1000 -|][0 x&][0 below", FRESH_ROAD, ZoomRatio(1, 1), 300, Size(300, 40), 380 },
};

}

TEST(ScrolledPaint, AnAreaPaintedAloneShowsWhatThatAreaOfTheWholePaintShows)
{
    for (const AreaCase& c : areaCases) {
        RichText text = ParseQtf(c.qtf);
        Image whole = WholeArea(text, c.road, c.zoom, c.cx, c.size, c.scroll);
        EXPECT_FALSE(Blank(whole)) << c.qtf << " scrolled " << c.scroll;
        EXPECT_EQ(PixelDifference(RoadPixels(text, c.road, c.zoom, c.cx, c.size, c.scroll), whole), "")
            << c.qtf << ROAD_NAMES[c.road] << " zoom " << c.zoom.m << "/"
            << c.zoom.d << " scrolled " << c.scroll;
    }
}

TEST(ScrolledPaint, ATabDrawnInAFontTallerThanItsLineShowsInEveryScrolledPaint)
{
    // Tabs in a large font that their lines' metrics do not hold (a tab takes them from the
    // paragraph's own font, here the small one of the text after it): struck through or underlined,
    // with fill characters, after a wrap or first on its paragraph's first line, which puts the tab's
    // glyph above the place where the paragraph begins. Each window scrolled over the text, painted
    // straight and as a viewer paints, must show that area of the whole paint.
    const char* const texts[] = {
        "[-+1203 a-|[0  ",
        "[2 m[_+900 [ ]gjpqy-|]t&",
        "[0a400 above&][~.80~-160~_240 [0 x[-_+900 -|-|-|][0 y&][0b400 below",
        "[0a600 above&][-+1000 -|][0 x&][0 below",
        "[0 above&][_/+600 a-|[0 b-|[+300 c-|[0 d]]]",
    };
    const ZoomRatio zooms[] = { ZoomRatio(1, 1), SCREEN };
    for (const char* qtf : texts) {
        RichText text = ParseQtf(qtf);
        for (ZoomRatio z : zooms) {
            const int cx = z.Apply(300);
            const int height = text.GetHeight(z, cx) + WINDOW.cy;
            const int step = z.m == z.d ? 17 : 5;
            EXPECT_EQ(WindowsAgainstTheWhole(Endless(text, z, cx), height, step), "")
                << qtf << " straight, zoom " << z.m << "/" << z.d;
            EXPECT_EQ(WindowsAgainstTheWhole(Endless(text, z, cx), Banded(text, z, cx), height, step), "")
                << qtf << " told the band, zoom " << z.m << "/" << z.d;
        }
    }
}

TEST(ScrolledPaint, ABandFarDownShowsWhatATallerPaintThereShows)
{
    // Paragraphs placed near the int range's end, whose later lines' places would saturate there,
    // painted on a page draw with the default band (every page whole) or told the band the target
    // shows, as a viewer paints: a band must show what a paint 1600 rows tall from the same row or one
    // above it shows.
    struct FarCase {
        const char* qtf;
        ZoomRatio   zoom;
        int         top;       // of the tall paint
        int         offset;    // of the band below it
        int         rows;
        bool        shows;     // anything in the band
        bool        banded;
    };
    const FarCase cases[] = {
        // Lines whose zoomed places pass the range's end, drawn on its last place: glyphs whose cells
        // passed it too, handed to the platform, filled the tall target.
        { "[b2147483001 [", ZoomRatio(2, 1), 2147481856, 0, 40, false, false },
        // Lines past the range's end, drawn on its last place: their glyphs stood above it, in a band
        // that took them for lines below its foot.
        { "[0b2147483600 [-/*+900 m][-/+600 axx]&]", ZoomRatio(7, 10), 1503237120, 1280, 40, false, false },
        // The first line's place lies inside the range, where it is drawn.
        { "[0b2147482000 [-/*+300 m]&]", ZoomRatio(1, 1), 2147481856, 0, 300, true, false },
        // A line 26 rows below a band at 2^30, which the platform, holding the target's origin in
        // single precision, drew 66 rows higher, inside the band; the target now places it exactly.
        { "[0b1073749260 m", ZoomRatio(1, 1), 1073749194, 0, 40, false, true },
        // A band at 2^30 whose top lies a few rows below a table row's end: the rows above the band
        // are passed over by the same widened band as those across it.
        { "[0b1073741000 x&]{{1@6 a:: b:: c:: d:: e:: f:: g:: h}}&[ y]", ZoomRatio(1, 1), 1073741262, 256, 40,
          true, true },
    };
    for (const FarCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        const DocumentPaint whole = [&](Draw& w) {
            RichPaintParams pi;
            pi.zoom = c.zoom;
            SimplePageDraw pw(w);
            text.Paint(pw, Rect(0, 0, DivideByZoom(300, c.zoom), INT_MAX), pi);
        };
        const DocumentPaint paint = c.banded ? Banded(text, c.zoom, 300) : whole;
        Image area = Crop(Painted(paint, Size(300, 1600), c.top), 0, c.offset, 300, c.rows);
        EXPECT_EQ(Blank(area), !c.shows) << c.qtf;
        EXPECT_EQ(PixelDifference(Painted(paint, Size(300, c.rows), c.top + c.offset), area), "")
            << c.qtf << " zoom " << c.zoom.m << "/" << c.zoom.d << " at " << c.top + c.offset;
    }
}

TEST(ScrolledPaint, ATargetWhoseFootIsTheIntRangesEndShowsWhatABandFromItsTopShows)
{
    // Text whose lines run up to the int range's end and past it, seen by a target whose foot is that
    // end or lies a few rows before it, and by a band from the same top: the band's rows are the
    // target's first rows.
    struct EndCase {
        const char* qtf;
        ZoomRatio   zoom;
        int         top;
        int         rows;      // of the tall target
    };
    const EndCase cases[] = {
        { "[b2147482911 far&][ words words words words words words words words words words&]", ZoomRatio(1, 1),
          INT_MAX - 900, 900 },
        // The QTF reader's error paragraph, whose lines at 2/1 run past the end; the target's foot
        // lies 2 rows before it.
        { "[b1073741000 [", ZoomRatio(2, 1), 2147482745, 900 },
    };
    for (const EndCase& c : cases) {
        RichText text = ParseQtf(c.qtf);
        for (const DocumentPaint& paint : { Endless(text, c.zoom, 300), Banded(text, c.zoom, 300) }) {
            Image band = Painted(paint, Size(300, 300), c.top);
            EXPECT_FALSE(Blank(band)) << c.qtf;
            EXPECT_EQ(PixelDifference(Crop(Painted(paint, Size(300, c.rows), c.top), 0, 0, 300, 300), band), "")
                << c.qtf;
        }
    }
}

TEST(ScrolledPaint, AZoomedHeightNearTheIntRangeStaysAtItsEnd)
{
    // A space after far below the int range's least value over two: doubled, the height must not
    // wrap around to a small or a large positive one.
    for (const char* qtf : { "[a-2147483648;+60 words]", "[a-1500000000;+60 words]" }) {
        RichText text = ParseQtf(qtf);
        EXPECT_LT(text.GetHeight(ZoomRatio(1, 1), 300), -INT_MAX / 2) << qtf;
        EXPECT_EQ(text.GetHeight(ZoomRatio(2, 1), 300), INT_MIN) << qtf;
    }
}
