// A paint hands its target only what can show there: lines and objects outside the visible rectangle
// are skipped, text goes out only as far as it can reach, and an object that shows in part is painted
// directly rather than made into an image of its whole size. A window onto a document must show the
// pixels of the whole page painted at once, and texts that reach far past a small target (a font
// tens of thousands of pixels high, objects thousands of pixels wide) must paint at once. A recording
// reports its whole size visible whatever its origin: it keeps everything, so that its replay shows
// what a paint straight into the target shows.
#include "richtext/Document.h"
#include "richtext/ObjectMakers.h"
#include "richtext/PageDraw.h"
#include "richtext/QtfParser.h"

#include "BodyBuild.h"
#include "LayoutSupport.h"
#include "ObjectFixtures.h"
#include "hostile/richtext/ReadersRichText.h"
#include "support/Child.h"

#include "draw/DrawingDraw.h"
#include "draw/FontMetrics.h"
#include "draw/ImageCache.h"
#include "draw/ImageCompose.h"
#include "draw/ImageDraw.h"
#include "draw/NilDraw.h"
#include "draw/PartToPaint.h"
#include "draw/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

using namespace Jov;
using namespace RichTest;

namespace {

const Size WINDOW(160, 160);
const ZoomRatio SCREEN(96, 600);

// A child painting a text that used to take seconds must use well under this much processor time,
// process start included; the paints themselves take milliseconds.
const unsigned PAINT_LIMIT_MS = 5000;

Image Gradient(Size size, bool alpha)
{
    PixelBuffer b(size);
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) {
            byte a = alpha ? byte(55 + x * 200 / size.cx) : 255;
            b[y][x] = Pixel{ byte(y * 255 / size.cy * a / 255), byte(x * 255 / size.cx * a / 255), byte(a / 3), a };
        }
    return Image(b);
}

RichEmbed Named(const char* kind, const String& stored, Size size)
{
    RichEmbed object;
    object.ReadNamed(kind, stored, size);
    return object;
}

// A kind of another library whose image differs from its paint: an object of it that shows in part
// must still show its image.
struct OwnImageKind : RichObjectType {
    String GetTypeName(const Value&) override { return "ownimage"; }
    void   Paint(const Value&, Draw& w, Size sz, intptr_t) override { w.FillRect(0, 0, sz.cx, sz.cy, Red()); }
    Image  ToImage(const Value&, Size sz, intptr_t) override { return SolidImage(sz, Blue()); }
};

Drawing ShapesDrawing()
{
    DrawingDraw w(300, 200);
    w.FillRect(10, 10, 120, 80, Blue());
    w.PutEllipse(Rect(100, 40, 280, 190), Yellow(), 3, Red());
    w.PutLine(0, 199, 299, 0, 5, Green());
    w.PutText(20, 120, "a drawing", Font(2, Font::BOLD, 40, 0), Black());
    return w.GetResult();
}

// Text in several formats, a tab fill, a number label, objects of every standard kind, of no
// registered kind and of a kind of another library, and a table holding text and an object: a page
// of about 480 x 1100 pixels at the screen zoom.
RichText MixedDocument()
{
    RichText text;
    RichCharFormat bold;
    bold.font.flags = Font::BOLD;
    RichCharFormat big;
    big.font.height = 260;
    big.inkColor = Navy();
    RichCharFormat link;
    link.linkTarget = "target";
    RichParagraph intro = Para(L"Windows onto a page show what the page shows, ", bold);
    intro.AddText(WString(L"in every format, "), big);
    intro.AddText(WString(L"with links\tand tab fills across the line, "), link);
    intro.AddText(WString(L"wrapped over several lines of text."), RichCharFormat());
    intro.format.tabStops.AddNew().position = 2400;
    intro.format.tabStops.Top().fill = 1;
    text.CatPara(intro, text.styles);

    RichParagraph objects = Para(L"Objects: ");
    RichCharFormat plain;
    objects.AddObject(CreateImageObject(Gradient(Size(40, 30), true), 1500, 1100), plain);
    objects.AddText(WString(L" png "), plain);
    objects.AddObject(Named("PNG", PngBytes(Gradient(Size(30, 20), false)), Size(1100, 800)), plain);
    objects.AddObject(CreateRawImageObject(PngBytes(Gradient(Size(25, 35), true)), 1300, 1700), plain);
    objects.AddObject(CreateDrawingObject(ShapesDrawing(), 1800, 1200), plain);
    objects.AddObject(Named("PING", PngBytes(Gradient(Size(16, 16), false)), Size(900, 900)), plain);
    objects.AddObject(Named("nobody", "data of a kind nobody registered", Size(1400, 700)), plain);
    objects.AddObject(Named("iml", "CtrlImg:arrow", Size(700, 700)), plain);
    static OwnImageKind own;
    RichEmbed ownImage(&own, Value(1), Size(3967, 3967));
    ownImage.size = Size(900, 600);
    objects.AddObject(ownImage, plain);
    objects.AddText(WString(L" and text after them."), plain);
    text.CatPara(objects, text.styles);

    RichParagraph numbered = Para(L"A numbered paragraph whose label is long.");
    numbered.format.levelStyle[0] = 1;
    numbered.format.prefixText = "Label before the number ";
    numbered.format.leftMargin = 400;
    text.CatPara(numbered, text.styles);

    RichTable table = Table(2, 2, { L"cell text that wraps in its column", L"b", L"c" });
    RichParagraph cell = Para(L"d ");
    cell.AddObject(CreateDrawingObject(ShapesDrawing(), 1200, 800), plain);
    table.GetCell(1, 1).text.Clear();
    table.GetCell(1, 1).text.CatPara(cell, text.styles);
    text.CatTable(table);
    text.CatPara(Para(L"The end of the page."), text.styles);
    return text;
}

// "" when equal, else the first differing pixel.
std::string Difference(const Image& a, const Image& b)
{
    if (a.GetSize() != b.GetSize())
        return "sizes differ";
    for (int y = 0; y < a.GetHeight(); y++)
        for (int x = 0; x < a.GetWidth(); x++)
            if (memcmp(&a[y][x], &b[y][x], sizeof(Pixel)) != 0)
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
    return "";
}

// The text painted cx wide at zoom z with its top left at origin, on white.
using PaintRoad = void (*)(const RichText& text, Draw& w, Point origin, int cx, ZoomRatio z);

void PaintCached(const RichText& text, Draw& w, Point origin, int cx, ZoomRatio z)
{
    text.Paint(z, w, origin.x, origin.y, cx);
}

void PaintUncached(const RichText& text, Draw& w, Point origin, int cx, ZoomRatio z)
{
    RichPaintParams pi;
    pi.zoom = z;
    pi.cache_objects = false;
    w.MoveOrigin(origin);
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, DivideByZoom(cx, z), 0x7FFFFFFF), pi);
    w.Restore();
}

Image Painted(const RichText& text, Size size, Point origin, int cx, ZoomRatio z, PaintRoad road)
{
    ImageDraw w(size);
    w.FillRect(0, 0, size.cx, size.cy, White());
    road(text, w, origin, cx, z);
    return w;
}

// Starts of windows step apart from `from` up to to - window, the last one at the end.
Vector<int> WindowStarts(int from, int to, int window, int step)
{
    Vector<int> starts;
    for (int at = from; at < to - window; at += step)
        starts.Add(at);
    starts.Add(to - window);
    return starts;
}

// The text painted whole, its page from x = left on and everything it paints inside the image, then
// windows of WINDOW's size over the page, each compared with the whole cut to the same place, by both
// roads of object paint. (The body paints a paragraph only when the page strip it stands on shows,
// so the windows stay on the page.)
void ExpectWindowsShowThePage(const RichText& text, int cx, ZoomRatio z, int left, Size image, Size step)
{
    const PaintRoad roads[] = { PaintCached, PaintUncached };
    for (PaintRoad road : roads) {
        Image whole = Painted(text, image, Point(left, 0), cx, z, road);
        for (int y : WindowStarts(0, image.cy, WINDOW.cy, step.cy))
            for (int x : WindowStarts(left, left + cx, WINDOW.cx, step.cx)) {
                Image window = Painted(text, WINDOW, Point(left - x, -y), cx, z, road);
                EXPECT_EQ(Difference(window, Crop(whole, x, y, WINDOW.cx, WINDOW.cy)), "")
                    << "window at " << x << ", " << y << (road == PaintCached ? " cached" : " uncached");
            }
    }
}

// A target that shows only its rectangle and says so when asked, as a device does, and keeps the tops
// of the rectangles and texts it is handed and the number of characters.
struct ShowingTarget : NilDraw {
    Rect        shows;
    Vector<int> tops;
    int         characters = 0;

    explicit ShowingTarget(const Rect& shows) : shows(shows) {}
    int  GetTargetFlags() const override                  { return TargetScreen; }
    bool TestRectVisible(const Rect& r) const override     { return r.Intersects(shows); }
    Rect GetVisibleRect() const override                   { return shows; }
    void EmitRect(int, int y, int, int, Color) override    { tops.Add(y); }
    void EmitText(int, int y, int, const wchar*, Font, Color, int n, const int*) override
    {
        tops.Add(y);
        characters += n;
    }
};

String FortyObjectsQtf()
{
    String qtf;
    for (int i = 0; i < 40; i++)
        qtf << "x@@:1999&1999`a`";
    return qtf;
}

}

TEST(VisiblePaint, WindowsOntoADocumentWithObjectsTextAndTablesShowThePixelsOfTheWholePage)
{
    RichText text = MixedDocument();
    const int cx = 480;
    int height = text.GetHeight(SCREEN, cx);
    ASSERT_GT(height, 600);
    ExpectWindowsShowThePage(text, cx, SCREEN, 0, Size(cx, height + 20), Size(110, 110));
}

TEST(VisiblePaint, WindowsOntoTextReachingFarPastThePageShowThePixelsOfTheWholePage)
{
    // A number label and runs in a large font from far left of the page to far right of it, with
    // characters the face lacks and slanted letters whose ink leaves their cells: each window gets
    // only the characters that can reach it.
    RichText text;
    RichCharFormat large;
    large.font.height = 200;
    RichCharFormat raised = large;
    raised.verticalPosition = RichCharFormat::SUPERSCRIPT;
    RichParagraph p = Para(L"\u00e9t\u00e9 aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\u4e2d\u6587 words and more words", large);
    p.AddText(WString(L"raised text"), raised);
    RichCharFormat slanted = large;
    slanted.font.flags = Font::ITALIC | Font::BOLD;
    p.AddText(WString(L" ffffffffff jjjjjjjjjj ffffffffff"), slanted);
    p.format.levelStyle[0] = 1;
    p.format.prefixText = "\xc3\xa9t\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 a long label before the number ";
    p.format.leftMargin = -1500;
    p.format.CharFormat() = large;
    text.CatPara(p, text.styles);
    const int left = 1600;
    const int cx = 2000;
    int height = text.GetHeight(ZoomRatio(1, 1), cx);
    ExpectWindowsShowThePage(text, cx, ZoomRatio(1, 1), left, Size(left + cx + 2500, height + 20), Size(130, 130));
}

TEST_CHILD(PaintFarReachingQtf)
{
    RichText text = ParseQtf(JovHostile::FarReachingQtf());
    ImageDraw w(WINDOW);
    text.Paint(w, 0, 0, WINDOW.cx);
}

TEST_CHILD(PaintFortyLargeObjects)
{
    RichText text = ParseQtf(FortyObjectsQtf());
    ImageDraw w(WINDOW);
    text.Paint(w, 0, 0, WINDOW.cx);
}

TEST_CHILD(PaintALineOfALargeFontFromFarLeft)
{
    // Two hundred glyphs each 18000 pixels wide, the line's start 3.6 million pixels left of the
    // target, so that its last glyphs show.
    RichCharFormat huge;
    huge.font.height = 32767;
    RichParagraph p = Para(std::wstring(200, L'a').c_str(), huge);
    p.format.leftMargin = -3600000;
    RichText text;
    text.CatPara(p, text.styles);
    ImageDraw w(WINDOW);
    text.Paint(w, 0, 0, WINDOW.cx);
}

// A paragraph whose space before puts it a few hundred dots above the int range's end, painted
// with its formatting marks at 3/2 (its places saturate at the range's end) into a target moved
// down to where they stand: the end mark stands across the range's end.
const char* const FAR_DOWN_QTF = "[b2147483001 [";

TEST_CHILD(PaintFarDownWithFormattingMarks)
{
    RichText text = ParseQtf(FAR_DOWN_QTF);
    RichPaintParams pi;
    pi.zoom = ZoomRatio(3, 2);
    pi.codes_color = Color(0, 0, 255);
    ImageDraw w(300, 300);
    text.Paint(w, 0, -2147483219, 300, pi);
}

TEST(VisiblePaint, TextsReachingFarPastASmallTargetPaintAtOnce)
{
    const std::pair<const char*, std::string> children[] = {
        { "PaintFarReachingQtf", "the far-reaching QTF text" },
        { "PaintFortyLargeObjects", "forty objects 1999 dots square" },
        { "PaintALineOfALargeFontFromFarLeft", "a line of a font 32767 dots high from far left" },
        { "PaintFarDownWithFormattingMarks", std::string(FAR_DOWN_QTF) + " with formatting marks at 3/2" },
    };
    for (const auto& child : children) {
        JovTest::ChildResult r = JovTest::RunChild(child.first, PAINT_LIMIT_MS);
        EXPECT_EQ(r.exitCode, 0u) << child.first << " (" << child.second << ") failed or used more than "
                                  << PAINT_LIMIT_MS << " ms:\n" << r.output;
    }
}

TEST(VisiblePaint, ObjectsOutsideTheTargetAreNotPaintedAndOneInPartMakesNoImageOfItsWhole)
{
    // Forty objects of 1999 x 1999 dots after a letter each: at 160 wide each stands on a line of its
    // own; on a page as wide as all of them they stand in one line. Either way only the first shows,
    // and only a part of it.
    BoxKind kind;
    RichParagraph boxes;
    RichParagraph unknown;
    for (int i = 0; i < 40; i++) {
        boxes.AddText(WString(L"x"), RichCharFormat());
        boxes.AddObject(BoxObject(kind, Size(1999, 1999)), RichCharFormat());
        unknown.AddText(WString(L"x"), RichCharFormat());
        unknown.AddObject(Named("", "a", Size(1999, 1999)), RichCharFormat());
    }
    RichText boxText;
    boxText.CatPara(boxes, boxText.styles);
    RichText unknownText;
    unknownText.CatPara(unknown, unknownText.styles);
    for (int width : { WINDOW.cx, 40 * 2000 }) {
        kind.paints = 0;
        ImageDraw w(WINDOW);
        RichPaintParams pi;
        SimplePageDraw pw(w);
        boxText.Paint(pw, Rect(0, 0, width, 0x7FFFFFFF), pi);
        EXPECT_EQ(kind.paints, 1) << width;

        ClearImageCache();
        NewImageCacheGeneration();
        unknownText.Paint(w, 0, 0, width);
        EXPECT_LT(ImageCache().GetNewSize(), WINDOW.cx * WINDOW.cy) << width;
    }
}

TEST(VisiblePaint, LinesOutsideTheTargetAreNotPainted)
{
    // Two hundred lines with paper behind their text, all selected: every line would fill twice.
    RichCharFormat paper;
    paper.paperColor = Yellow();
    RichParagraph p;
    for (int i = 0; i < 200; i++)
        p.AddText(WString(L"line "), paper);
    RichText text;
    text.CatPara(p, text.styles);
    ShowingTarget w(Rect(Point(0, 0), WINDOW));
    RichPaintParams pi;
    pi.sel_start = 0;
    pi.sel_end = text.GetLength();
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, Width(L"line "), 0x7FFFFFFF), pi);
    int lineHeight = BodyFont().CellHeight();
    for (int top : w.tops)
        EXPECT_LT(top, WINDOW.cy + 2 * lineHeight);
    EXPECT_GT(w.tops.GetCount(), 0);
}

TEST(VisiblePaint, ATableFarBelowASmallTargetLeavesItBlank)
{
    // The table stands at 2^30 dots, at 2/1 past the int range's end, where its frame's place
    // saturates: handed to the target as it is, the frame's fill wrapped round and covered it.
    RichText text = ParseQtf("[b1073741824 far&]{{1 x}}");
    ImageDraw w(300, 100);
    w.FillRect(0, 0, 300, 100, White());
    text.Paint(ZoomRatio(2, 1), w, 0, 1, 300);
    Image painted = w;
    int ink = 0;
    for (int y = 0; y < painted.GetHeight(); y++)
        for (int x = 0; x < painted.GetWidth(); x++)
            ink += Color(painted[y][x]) != White();
    EXPECT_EQ(ink, 0);
}

TEST(VisiblePaint, OnlyTheCharactersThatCanReachTheTargetAreHandedOn)
{
    // One line of three thousand letters, far wider than the target: the paint hands on only the
    // characters whose ink can reach it, whatever the target would cut by itself.
    RichText text;
    text.CatPara(Para(std::wstring(3000, L'a').c_str()), text.styles);
    ShowingTarget w(Rect(Point(0, 0), WINDOW));
    RichPaintParams pi;
    SimplePageDraw pw(w);
    text.Paint(pw, Rect(0, 0, 0x3FFFFFFF, 0x7FFFFFFF), pi);
    const FontMetrics& m = BodyFont().Metrics();
    int reach = m.cellHeight + m.maxWidth + PAINT_SLACK;
    EXPECT_GT(w.characters, 0);
    EXPECT_LE(w.characters, (WINDOW.cx + 2 * reach) / BodyFont().CharWidth('a') + 2);
}

TEST(VisiblePaint, ARecordingThroughAMovedOriginReplaysWhatAStraightPaintShows)
{
    // The document painted into an image, and recorded at the image's size and replayed into one,
    // each with its top moved up: the recording must keep the lines, texts and objects that show.
    RichText text = MixedDocument();
    const Size size(200, 100);
    const PaintRoad roads[] = { PaintCached, PaintUncached };
    for (PaintRoad road : roads)
        for (int y : { 0, -60, -300 }) {
            const char* roadName = road == PaintCached ? "cached" : "uncached";
            Image straight = Painted(text, size, Point(0, y), size.cx, SCREEN, road);
            DrawingDraw recording(size);
            road(text, recording, Point(0, y), size.cx, SCREEN);
            ImageDraw replayed(size);
            replayed.FillRect(0, 0, size.cx, size.cy, White());
            replayed.PutDrawing(Rect(Point(0, 0), size), recording.GetResult());
            EXPECT_NE(Difference(straight, SolidImage(size, White())), "") << "origin " << y << " " << roadName;
            EXPECT_EQ(Difference(replayed, straight), "") << "origin " << y << " " << roadName;
        }
}
