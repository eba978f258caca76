// The XOR frame: what a frame difference inverts, read back from the pixels of an image target and
// of a real window; a frame drawn and erased leaves every pixel as it was; the marching pattern's
// phases.
#include "DragFrameSupport.h"
#include "Input.h"

#include "widgetcore/DragFrame.h"

#include "draw/DrawingDraw.h"

#include <gtest/gtest.h>

using namespace Jov;
using namespace JovTest;

namespace {

const Size AREA(64, 48);
const uint64 CHECKER = 0x55AA55AA55AA55AAull;
const uint64 DOTTED = 0xF0783C1E0F87C3E1ull;

struct FrameCase {
    const char* what;
    Rect        r1, r2, clip;
    int         width;
    Color       color;
    uint64      pattern;
};

const FrameCase frameCases[] = {
    {"one solid frame", Rect(), Rect(5, 6, 40, 30), Rect(0, 0, 64, 48), 1, White(), 0},
    {"moved by a pixel: the common parts stay", Rect(5, 6, 40, 30), Rect(6, 6, 41, 31),
     Rect(0, 0, 64, 48), 1, White(), 0},
    {"a wide frame", Rect(), Rect(3, 4, 50, 40), Rect(0, 0, 64, 48), 3, White(), 0},
    {"too small for a hole: filled", Rect(), Rect(10, 10, 16, 15), Rect(0, 0, 64, 48), 3, White(), 0},
    {"cut by the clip", Rect(2, 2, 30, 30), Rect(10, 12, 60, 44), Rect(8, 5, 40, 38), 2, White(), 0},
    {"checkered against the paper", Rect(), Rect(1, 1, 63, 47), Rect(0, 0, 64, 48), 4, White(),
     CHECKER},
    {"dotted against a colour", Rect(4, 4, 30, 20), Rect(6, 5, 60, 40), Rect(0, 0, 64, 48), 5,
     Color(0x30, 0x60, 0x90), DOTTED},
    {"a pattern of its own", Rect(), Rect(0, 0, 64, 48), Rect(0, 0, 64, 48), 8, Color(0xFF, 0, 0x80),
     0x0123456789ABCDEFull},
};

// Compares the rows above bottom (all by default) of a drawn image with the frame difference the
// case describes, moved by offset.
void ExpectFrame(const Image& img, const FrameCase& c, Point offset, int bottom = -1)
{
    int wrong = 0;
    for (int y = 0; y < (bottom < 0 ? img.GetHeight() : bottom); y++)
        for (int x = 0; x < img.GetWidth(); x++) {
            Color expected = ExpectedPixel(x, y, c.r1 + offset, c.r2 + offset, c.clip + offset, c.width,
                                           c.color, c.pattern);
            Color got = PixelColor(img, x, y);
            if (got != expected && wrong++ < 3)
                ADD_FAILURE() << c.what << ": at " << x << "," << y << " " << ColorText(got)
                              << " instead of " << ColorText(expected);
        }
    EXPECT_EQ(wrong, 0) << c.what;
}

}

TEST(DragFrame, InvertsTheDifferenceOfTwoFramesInsideTheClip)
{
    // The 1 bits of the pattern invert against the look's text colour, black unless a look sets it.
    for (Color text : {LookText(), Color(0x10, 0x20, 0x40)}) {
        SetLookText(text);
        for (const FrameCase& c : frameCases) {
            ImageDraw w(AREA);
            PaintBlocks(w, AREA);
            DrawDragFrame(w, c.r1, c.r2, c.clip, c.width, c.color, c.pattern);
            ExpectFrame(w, c, Point(0, 0));
        }
    }
    ResetLookVars();
}

TEST(DragFrame, DrawingBackRestoresEveryPixel)
{
    for (const FrameCase& c : frameCases) {
        ImageDraw w(AREA);
        PaintBlocks(w, AREA);
        DrawDragFrame(w, c.r1, c.r2, c.clip, c.width, c.color, c.pattern);
        DrawDragFrame(w, c.r2, c.r1, c.clip, c.width, c.color, c.pattern);
        std::string first;
        EXPECT_EQ(CountChanged(w, first), 0) << c.what << ", first at " << first;
    }
}

TEST(DragFrame, FollowsTheDrawingsOffsetAndLeavesItsClipAsItWas)
{
    const FrameCase& c = frameCases[4];
    ImageDraw w(AREA);
    PaintBlocks(w, AREA);
    w.ClipTo(Rect(0, 0, 64, 40));
    w.MoveOrigin(Point(3, 2));
    DrawDragFrame(w, c.r1, c.r2, c.clip, c.width, c.color, c.pattern);
    w.FillRect(-3, 36, 64, 10, White());
    w.PopState();
    w.PopState();
    Image img = w;
    ExpectFrame(img, c, Point(3, 2), 38);
    EXPECT_EQ(PixelColor(img, 10, 39), White());
    EXPECT_EQ(PixelColor(img, 10, 40), BlockColor(10, 40));
}

// The drawing sets the text colour only when its ink changes, so a frame drawn between two texts of
// one ink must leave the device's colour as it found it.
TEST(DragFrame, LeavesTheDrawingsTextColourAsItWas)
{
    ImageDraw w(AREA);
    w.FillRect(0, 0, 64, 48, White());
    w.PutText(0, 0, "W", DefaultFont(), Red());
    DrawDragFrame(w, Rect(), Rect(40, 30, 60, 45), Rect(0, 0, 64, 48), 1, Color(0, 0xFF, 0), 0);
    w.PutText(20, 0, "W", DefaultFont(), Red());
    Image img = w;
    int red = 0, other = 0;
    for (int y = 0; y < 24; y++)
        for (int x = 20; x < 40; x++) {
            Color c = PixelColor(img, x, y);
            red += c == Red();
            other += c != Red() && c != White();
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
}

// The frame is drawn with GDI alone: a recording target gets no command.
TEST(DragFrame, ADrawingWithoutADeviceContextReceivesNothing)
{
    DrawingDraw recording(64, 48);
    DrawDragFrame(recording, Rect(), Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), 1, White(), 0);
    EXPECT_TRUE(recording.GetCommands().IsEmpty());
}

// A child at (30, 20) of a 200 x 150 window: its view coordinates are the window's shifted by that.
TEST(DragFrame, OnAMasterDrawsInItsWindowAndErasesWithoutATrace)
{
    Ctrl top, master;
    top.AddChild(&master);
    master.SetRect(30, 20, 120, 100);
    HWND hwnd = OpenWindow(top, Rect(300, 200, 500, 350));
    ASSERT_TRUE(hwnd);
    ASSERT_TRUE(PumpUntil([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); }));
    PaintWindowBlocks(hwnd);
    Rect all(0, 0, 200, 150);
    std::string first;
    ASSERT_EQ(CountChanged(CaptureClient(hwnd, all), first), 0) << "the blocks did not show at " << first;

    FrameCase c = {"on the master", Rect(), Rect(10, 5, 90, 70), Rect(0, 0, 100, 60), 2, White(), DOTTED};
    DrawDragFrame(master, c.r1, c.r2, c.clip, c.width, c.color, c.pattern);
    ExpectFrame(CaptureClient(hwnd, all), c, Point(30, 20));

    DrawDragFrame(master, c.r2, Rect(12, 7, 95, 80), c.clip, c.width, c.color, c.pattern);
    DrawDragFrame(master, Rect(12, 7, 95, 80), Rect(), c.clip, c.width, c.color, c.pattern);
    EXPECT_EQ(CountChanged(CaptureClient(hwnd, all), first), 0) << "first trace at " << first;

    top.DestroyNativeWindow();
    DrawDragFrame(master, Rect(), c.r2, c.clip, c.width, c.color, c.pattern);
}

// Result byte 7 - j is byte (j - s) & 7 of the pattern, rotated right by s bits.
TEST(DragFrame, RotatedPatternsFollowTheByteRuleInEveryPhase)
{
    const uint64 pattern = 0x1F2E3D4C5B6A7988ull;
    for (int s = 0; s < 16; s++) {
        uint64 rotated = RotateDragPattern(pattern, s);
        for (int j = 0; j < 8; j++) {
            unsigned source = byte(pattern >> (8 * ((j - s) & 7)));
            unsigned expected = byte((source >> (s & 7)) | (source << (8 - (s & 7))));
            EXPECT_EQ(unsigned(byte(rotated >> (8 * (7 - j)))), expected) << "phase " << s << " byte " << j;
        }
    }
}

// With the brush rows taken from byte 7 - y, phase s shows row y as byte (y - s) & 7 rotated by s:
// each phase moves the pattern one pixel down and one to the right.
TEST(DragFrame, EachPhaseMarchesThePatternOnePixelAlongTheDiagonal)
{
    const uint64 pattern = 0x0000000000000080ull;
    for (int s = 0; s < 8; s++) {
        uint64 rotated = RotateDragPattern(pattern, s);
        int set = 0;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                if (PatternBit(rotated, x, y)) {
                    EXPECT_EQ(Point(x, y), Point(s, s)) << "phase " << s;
                    set++;
                }
        EXPECT_EQ(set, 1) << "phase " << s;
    }
}
