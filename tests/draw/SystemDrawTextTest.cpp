// Text on the GDI target: the ink lies in the cell below the given top-left corner, rotated text
// turns around it, and runs longer than 30000 characters go out in pieces, whose ExtTextOutW calls a
// test hook counts. Widths are measured through the font.
#include "GdiTestSupport.h"

#include "draw/FontMetrics.h"
#include "draw/TextMeasure.h"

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

// Wine renders a glyph whole before clipping it; a run that cannot reach the target is not drawn.
TEST(SystemDrawText, ARunThatCannotReachTheTargetIsNotHandedToGdi)
{
    std::vector<TextOutCall> calls;
    textOuts = &calls;
    ScopedGdiCalls gdi;
    gdi->extTextOut = RecordTextOut;
    ImageDraw w(40, 30);
    // Three of the widest advances and a cell's overhang each way, in any direction.
    int reach = arial.Metrics().maxWidth * 3 + 2 * arial.CellHeight();
    w.EmitText(40 + reach + 5, 0, 0, L"abc", arial, Black(), 3, nullptr);
    w.EmitText(-reach - 5, 10, 900, L"abc", arial, Black(), 3, nullptr);
    EXPECT_TRUE(calls.empty());
    w.EmitText(40 + reach - 5, 0, 0, L"abc", arial, Black(), 3, nullptr);
    w.EmitText(-5000, 0, 0, WString(L'm', 1000), arial, Black(), 1000, nullptr);
    EXPECT_EQ(int(calls.size()), 2);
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
