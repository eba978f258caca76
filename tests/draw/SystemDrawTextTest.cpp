// Text on the GDI target: the ink lies in the cell below the given top-left corner, rotated text
// turns around it, runs longer than 30000 characters go out in pieces, whose ExtTextOutW calls a
// test hook counts, and a huge glyph seen through a small target shows what a target large enough
// for its top shows there. Widths are measured through the font.
#include "GdiTestSupport.h"
#include "ImageFixtures.h"

#include "draw/FontFace.h"
#include "draw/FontHandle.h"
#include "draw/FontMetrics.h"
#include "draw/ImageCompose.h"
#include "draw/StandardFont.h"
#include "draw/TextMeasure.h"
#include "support/Child.h"

#include <climits>
#include <cstdio>
#include <vector>

using namespace Jov;
using namespace JovTest;

namespace {

const Font arial(2, 0, 20, 0);

struct TextOutCall {
    int x, y;
    int n;
    bool dx;
};

std::vector<TextOutCall>* textOuts;

BOOL WINAPI RecordTextOut(HDC, int x, int y, UINT, const RECT*, LPCWSTR, UINT n, const INT* dx)
{
    textOuts->push_back({ x, y, int(n), dx != nullptr });
    return TRUE;
}

}

TEST(SystemDrawText, TheInkLiesInTheCellBelowTheCorner)
{
    ImageDraw w(80, 40);
    w.FillRect(0, 0, 80, 40, White());
    w.PutText(7, 5, "HH", arial, Blue());
    Image img = w;
    Rect ink = InkBox(img, Opaque(White()));
    ASSERT_FALSE(ink.IsEmpty());
    int width = MeasureText("HH", arial).cx;
    EXPECT_GE(ink.left, 7);
    EXPECT_LE(ink.right, 7 + width);
    EXPECT_GT(ink.GetWidth(), width / 2);
    // "H" stands on the baseline, one ascent below the top.
    EXPECT_GE(ink.top, 5);
    EXPECT_EQ(ink.bottom, 5 + arial.Ascent());
    EXPECT_GT(CountPixels(img, ink, Opaque(Blue())), 0);
}

TEST(SystemDrawText, TextAt900RunsUpwardWithItsTopToTheLeft)
{
    ImageDraw w(60, 80);
    w.FillRect(0, 0, 60, 80, White());
    w.PutText(10, 70, 900, "HH", arial, Black());
    Rect ink = InkBox(Image(w), Opaque(White()));
    ASSERT_FALSE(ink.IsEmpty());
    int width = MeasureText("HH", arial).cx;
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + arial.Ascent() + 1);
    EXPECT_LE(ink.bottom, 70 + 1);
    EXPECT_GE(ink.top, 70 - width - 1);
    EXPECT_GT(ink.GetHeight(), width / 2);
}

TEST(SystemDrawText, ANullInkOrNoCharactersDrawNothing)
{
    ImageDraw w(40, 30);
    w.FillRect(0, 0, 40, 30, White());
    w.EmitText(2, 2, 0, L"HH", arial, Null, 2, nullptr);
    w.EmitText(2, 2, 0, L"HH", arial, Black(), 0, nullptr);
    EXPECT_TRUE(InkBox(Image(w), Opaque(White())).IsEmpty());
}

// Each piece starts where the one before it ends: after the sum of its advances, or its measured
// width without them.
TEST(SystemDrawText, RunsBeyond30000CharactersGoOutInPiecesOf30000)
{
    std::vector<TextOutCall> calls;
    textOuts = &calls;
    ScopedGdiCalls gdi;
    gdi->extTextOut = RecordTextOut;
    WString text(L'i', 70000);
    // Wide enough that every piece can show: runs that cannot are not drawn.
    ImageDraw w(400000, 1);
    w.EmitText(3, 4, 0, text, arial, Black(), 70000, nullptr);
    ASSERT_EQ(int(calls.size()), 3);
    int piece = MeasureText(WString(L'i', 30000), arial).cx;
    const TextOutCall expected[] = { { 3, 4, 30000, false }, { 3 + piece, 4, 30000, false },
                                 { 3 + 2 * piece, 4, 10000, false } };
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(calls[i].x, expected[i].x) << i;
        EXPECT_EQ(calls[i].y, 4 + arial.Ascent()) << i;
        EXPECT_EQ(calls[i].n, expected[i].n) << i;
        EXPECT_FALSE(calls[i].dx) << i;
    }

    calls.clear();
    Vector<int> dx;
    for (int i = 0; i < 60001; i++)
        dx.Add(i % 3 + 1);
    w.EmitText(0, 0, 0, text, arial, Black(), 60001, dx.Begin());
    ASSERT_EQ(int(calls.size()), 3);
    EXPECT_EQ(calls[1].x, 60000);
    EXPECT_EQ(calls[2].x, 120000);
    EXPECT_EQ(calls[2].n, 1);
    EXPECT_TRUE(calls[2].dx);
}

// Wine renders a glyph whole before clipping it; a run none of whose glyphs can reach the target is
// not handed to GDI. Given advances, not the widest one, say where the glyphs go.
TEST(SystemDrawText, ARunThatCannotReachTheTargetIsNotHandedToGdi)
{
    std::vector<TextOutCall> calls;
    textOuts = &calls;
    ScopedGdiCalls gdi;
    gdi->extTextOut = RecordTextOut;
    ImageDraw w(40, 30);
    // A glyph's ink reaches at most the widest advance and a cell's overhang from its corner.
    int widest = arial.Metrics().maxWidth;
    int reach = widest + 2 * arial.CellHeight() + 2;
    w.EmitText(40 + reach + 1, 0, 0, L"abc", arial, Black(), 3, nullptr);
    w.EmitText(-reach - 5, 10, 900, L"abc", arial, Black(), 3, nullptr);
    w.EmitText(-3 * widest - reach - 1, 0, 0, L"abc", arial, Black(), 3, nullptr);
    const int away[] = { -100, -200, -300 };
    w.EmitText(-reach - 1, 0, 0, L"abc", arial, Black(), 3, away);
    EXPECT_TRUE(calls.empty());
    w.EmitText(40 + reach - 1, 0, 0, L"abc", arial, Black(), 3, nullptr);
    w.EmitText(-5000, 0, 0, WString(L'm', 1000), arial, Black(), 1000, nullptr);
    const int leap[] = { 10 * widest, 5, 5 };
    w.EmitText(-reach - 9 * widest, 0, 0, L"abc", arial, Black(), 3, leap);
    EXPECT_EQ(int(calls.size()), 3);
}

// Wine renders glyphs whole as bitmaps; glyphs taller than 2048 pixels are filled from their outlines.
TEST(SystemDrawText, AHugeGlyphIsFilledInTheInk)
{
    ImageDraw w(60, 60);
    w.FillRect(0, 0, 60, 60, White());
    Font huge(2, 0, 30000, 0);
    // The target lies inside the left stem of the "H", halfway up.
    w.PutText(-huge.LeftBearing('H') - 10, -huge.Ascent() / 2, "H", huge, Blue());
    EXPECT_EQ(CountPixels(Image(w), Rect(0, 0, 60, 60), Opaque(Blue())), 3600);
}

namespace {

struct TallGlyphCase {
    const char* name;
    const char* text;
    Font        font;
    int         x;       // the text's place on the tall target, at its top
    int         left;    // the small target's corner on the tall one
    int         up;
    Size        size;    // the small target's
};

}

// Curves of a glyph filled from its outline rounded differently where they lay above or left of the
// target's first pixel: a part of such a glyph seen through a small target differed from that area
// of a tall target that holds the glyph's top.
TEST(SystemDrawText, APartOfAHugeGlyphShowsAsOnATallTarget)
{
    const TallGlyphCase cases[] = {
        { "a \"g\" of the standard face 1322 above", "g", Font(0, 0, 2588, 0), 0, 0, 1322, Size(300, 121) },
        { "an \"@\" above and to the left", "@", Font(2, 0, 2200, 0), 100, 679, 671, Size(150, 121) },
        { "an italic \"S\" above and to the left", "S", Font(1, Font::ITALIC, 3000, 0), 100, 776, 1403,
          Size(150, 121) },
    };
    for (const TallGlyphCase& c : cases) {
        Size tallSize(c.left + c.size.cx, c.up + c.size.cy);
        ImageDraw tall(tallSize);
        tall.FillRect(0, 0, tallSize.cx, tallSize.cy, White());
        tall.PutText(c.x, 0, c.text, c.font, Black());
        Image whole = tall;
        const Rect area(c.left, c.up, tallSize.cx, tallSize.cy);
        int paper = CountPixels(whole, area, Opaque(White()));
        ASSERT_GT(paper, 0) << c.name;
        ASSERT_LT(paper, area.GetWidth() * area.GetHeight()) << c.name;
        ImageDraw small(c.size);
        small.FillRect(0, 0, c.size.cx, c.size.cy, White());
        small.PutText(c.x - c.left, -c.up, c.text, c.font, Black());
        EXPECT_EQ(PixelDifference(small, Crop(whole, area)), "") << c.name;
    }
}

namespace {

// The run as GDI draws it when handed whole, on a white image.
Image DrawnByGdi(Size size, int x, int y, const wchar* text, Font font, int n, const int* dx)
{
    ImageDraw w(size.cx, size.cy);
    w.FillRect(0, 0, size.cx, size.cy, White());
    HDC dc = w.GetHandle();
    HGDIOBJ old = SelectObject(dc, GetFontHandle(font, 0));
    SetTextColor(dc, 0);
    ExtTextOutW(dc, x, y + font.Ascent(), 0, nullptr, text, UINT(n), dx);
    SelectObject(dc, old);
    return w;
}

Image DrawnByUs(Size size, int x, int y, const wchar* text, Font font, int n, const int* dx)
{
    ImageDraw w(size.cx, size.cy);
    w.FillRect(0, 0, size.cx, size.cy, White());
    w.EmitText(x, y, 0, text, font, Black(), n, dx);
    return w;
}

struct FarCase {
    const char*      name;
    int              x;
    WString          text;
    Font             font;
    std::vector<int> dx;  // empty: none
};

}

// Runs reaching millions of pixels past the target keep only the glyphs that can show, at their own
// places; an underline still runs from the first glyph's place to the run's end.
TEST(SystemDrawText, GlyphsOfAFarReachingRunShowAsGdiDrawsThem)
{
    Font underlined = arial, strikeOut = arial;
    underlined.flags |= Font::UNDERLINE;
    strikeOut.flags |= Font::STRIKEOUT;
    const FarCase cases[] = {
        { "an underlined run from far left", -5000000, L"abc", underlined, { 5000000 + 10, 15, 12 } },
        { "a glyph far right between two that show", 3, L"abc", arial, { 3000000, -3000000 + 12, 9 } },
        { "a strike-out to far right", 20, L"abc", strikeOut, { 15, 4000000, 9 } },
        { "30000 glyphs without advances", 40 - MeasureText(WString(L'm', 30000), arial).cx, WString(L'm', 30000),
          arial, {} },
    };
    for (const FarCase& c : cases) {
        const wchar* text = c.text.Begin();
        int n = c.text.GetLength();
        const int* dx = c.dx.empty() ? nullptr : c.dx.data();
        Image ours = DrawnByUs(Size(60, 30), c.x, 2, text, c.font, n, dx);
        Image gdi = DrawnByGdi(Size(60, 30), c.x, 2, text, c.font, n, dx);
        EXPECT_FALSE(InkBox(gdi, Opaque(White())).IsEmpty()) << c.name;
        EXPECT_EQ(CountPixels(ours, Rect(0, 0, 60, 30), Opaque(White())),
                  CountPixels(gdi, Rect(0, 0, 60, 30), Opaque(White()))) << c.name;
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 60; x++)
                ASSERT_EQ(At(ours, x, y), At(gdi, x, y)) << c.name << ": " << x << ", " << y;
    }
}

// The platform fills large glyphs from a path and divided by zero with a glyph 4.4 x 10^8 pixels away;
// the glyph that shows is filled as if alone.
TEST_CHILD(FarGlyphOfAHugeFont)
{
    Font huge(2, 0, 30000, 0);
    const int dx[] = { 440003506, 5 };
    int x = -huge.LeftBearing('H') - 10, y = -huge.Ascent() / 2;
    Image two = DrawnByUs(Size(60, 60), x, y, L"HH", huge, 2, dx);
    Image one = DrawnByUs(Size(60, 60), x, y, L"H", huge, 1, nullptr);
    exit(CountPixels(two, Rect(0, 0, 60, 60), Opaque(Black())) == 3600 &&
         CountPixels(one, Rect(0, 0, 60, 60), Opaque(Black())) == 3600 ? 0 : 1);
}

TEST(SystemDrawText, AFarGlyphOfAHugeFontLeavesTheOneThatShows)
{
    ChildResult r = RunChild("FarGlyphOfAHugeFont", 20000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}

// Wine describes a few small marks of the DejaVu faces with a black box of negative height (Hebrew
// points at 1 and 2 pixels, a combining breve below in the monospaced face up to 14) and read outside
// their bitmaps: the process ended. Such a glyph has no pixels: the text paints as without it.
TEST_CHILD(BlankMarks)
{
    int sans = FindFaceIndex("DejaVu Sans"), mono = FindFaceIndex("DejaVu Sans Mono");
    struct {
        int          face, height;
        const wchar* with;
        int          dxWith[4];
        const wchar* without;   // at its own advances: the monospaced face gives its marks a whole cell
        const wchar* plain;     // the two letters, 3 and 4 pixels apart
    } cases[] = {
        { sans, 1, L"a\x05B0" L"b\x05B1", { 3, 0, 4, 0 }, L"ab", L"ab" },
        { sans, 2, L"a\x05B7\x05B0" L"b", { 3, 0, 0, 4 }, L"ab", L"ab" },
        { mono, 8, L"x\x032Ey", { 3, 0, 4 }, L"x y", L"xy" },
    };
    const int dxWithout[] = { 3, 4 };
    for (const auto& c : cases) {
        Font font(c.face, 0, c.height, 0);
        int n = int(wcslen(c.with));
        Image with = DrawnByUs(Size(20, 20), 4, 4, c.with, font, n, nullptr);
        Image without = DrawnByUs(Size(20, 20), 4, 4, c.without, font, int(wcslen(c.without)), nullptr);
        Image placed = DrawnByUs(Size(20, 20), 4, 4, c.with, font, n, c.dxWith);
        Image placedWithout = DrawnByUs(Size(20, 20), 4, 4, c.plain, font, 2, dxWithout);
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 20; x++)
                if (At(with, x, y) != At(without, x, y) || At(placed, x, y) != At(placedWithout, x, y))
                    exit(1);
    }
}

namespace {

// The marks GDI describes without pixels are those of the DejaVu faces.
void ExpectCleanChildWithDejaVu(const char* child)
{
    if (Font(FindFaceIndex("DejaVu Sans"), 0, 10, 0).FaceName() != "DejaVu Sans")
        GTEST_SKIP() << "no DejaVu Sans";
    ChildResult r = RunChild(child, 20000);
    EXPECT_EQ(r.exitCode, 0u) << r.output;
}

}

TEST(SystemDrawText, MarksGdiDescribesWithoutPixelsAreLeftOut)
{
    ExpectCleanChildWithDejaVu("BlankMarks");
}

// A font at the standard height stands for whatever height the standard font has now: its handle and
// what is known of its glyphs must follow a change of the standard font, also for a mark GDI describes
// without pixels at one height (which ended the process when handed over) and with them at another.
TEST_CHILD(StandardHeightAfterAChange)
{
    int sans = FindFaceIndex("DejaVu Sans");
    Font standard(sans, 0, Font::STANDARD_HEIGHT, 0);
    for (int height : { 10, 1, 10 }) {
        SetStandardFont(Font(sans, 0, height, 0));
        Image followed = DrawnByUs(Size(30, 20), 4, 4, L"a\x05B0" L"b", standard, 3, nullptr);
        Image given = DrawnByUs(Size(30, 20), 4, 4, L"a\x05B0" L"b", Font(sans, 0, height, 0), 3, nullptr);
        if (Words(followed) != Words(given)) {
            printf("height %d: the text differs from the font given that height\n", height);
            exit(1);
        }
    }
}

TEST(SystemDrawText, AFontAtTheStandardHeightFollowsTheStandardFont)
{
    ExpectCleanChildWithDejaVu("StandardHeightAfterAChange");
}

namespace {

struct ShownCall {
    int              x;
    WString          text;
    std::vector<int> dx;   // empty: none
};

Image PutOnWhite(const std::vector<ShownCall>& calls, int y, Font font)
{
    ImageDraw w(64, 64);
    w.FillRect(0, 0, 64, 64, White());
    for (const ShownCall& c : calls)
        w.PutText(c.x, y, c.text, font, Black(), c.dx.empty() ? nullptr : c.dx.data());
    return w;
}

std::vector<int> Advances(std::vector<int> first, int n, int rest)
{
    first.resize(n, rest);
    return first;
}

}

// Advances of a recorded drawing may carry glyphs past the int range of coordinates, where nothing
// can show; they showed at the wrapped place, over the glyphs that do. A run that comes back into the
// range starts at its first glyph there, and its underline still runs from beyond.
TEST(SystemDrawText, GlyphsPastTheIntRangeAreNotDrawn)
{
    Font underlined(2, Font::UNDERLINE, 11, 0);
    const struct {
        const char*            name;
        int                    y;
        Font                   font;
        ShownCall              call;
        std::vector<ShownCall> shown;   // what can show, put alone
    } cases[] = {
        { "a second piece of 30000 glyphs 2^32 dots on", 10, Font(0, 0, 20, 0),
          { 10, WString(L'W', 30002), Advances({ INT_MAX, INT_MAX, 2 }, 30002, 0) }, { { 10, L"W", {} } } },
        { "a fallback glyph and a run after it", 1, Font(2, 0, 11, 0),
          { -3, L"jM\x05D0#", { 56, INT_MIN + 1, INT_MIN + 1, 7 } }, { { -3, L"jM", { 56, 0 } } } },
        { "an underlined run coming back from past the range", 1, underlined,
          { 70, L"a\x05D0" L"bc", { INT_MAX - 60, 0, INT_MIN, 10 } }, { { 100000, L" c", { -99991, 10 } } } },
    };
    for (const auto& c : cases) {
        Image drawn = PutOnWhite({ c.call }, c.y, c.font);
        Image shown = PutOnWhite(c.shown, c.y, c.font);
        ASSERT_FALSE(InkBox(shown, Opaque(White())).IsEmpty()) << c.name;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++)
                ASSERT_EQ(At(drawn, x, y), At(shown, x, y)) << c.name << ": " << x << ", " << y;
    }
}
