// What a header paints, read back by colour: faces per state from a record whose faces are solid
// colours (as a skin sets them), a column's own paper, the overlap of neighbouring cells, the filler
// after the last column, the drop mark and the half-transparent picture of a moved column.
#include "HeaderSupport.h"
#include "Pixels.h"

using namespace Jov;
using namespace JovTest;

namespace {

// Four colours that differ clearly, so that one pixel tells which face was painted.
const Color normalFace(200, 10, 10), hotFace(10, 200, 10), pressedFace(10, 10, 200),
    disabledFace(90, 90, 90);

struct SolidHeader {
    HeaderCtrl      h;
    HeaderCtrlStyle style;

    SolidHeader(int width, std::vector<ColSpec> cols, int overlap = 0)
    {
        // The header is built in proportional mode, so equal ratios share the width evenly: three
        // columns in 300 pixels take 100 each. The sample points in the tests rest on this.
        BuildHeader(h, HeaderCtrl::PROPORTIONAL_MODE, width, cols, 20);
        style = HeaderCtrl::DefaultStyle();
        // The faces are indexed by state: normal, hot, pressed, disabled. Everything else but the
        // overlap stays as in the default style.
        style.faces[0] = normalFace;
        style.faces[1] = hotFace;
        style.faces[2] = pressedFace;
        style.faces[3] = disabledFace;
        style.overlap = overlap;
        h.SetStyle(style);
        // BuildHeader labels its columns "c". The labels are cleared so that no glyph covers a
        // sampled pixel.
        for (int i = 0; i < h.GetCount(); i++)
            h.ColumnAt(i).SetText("");
    }

    Image Paint() { return PaintImage(h.GetSize(), [&](Draw& w) { h.Paint(w); }); }
};

}

TEST(HeaderPaint, CellsTakeTheNormalOrDisabledFaceOrTheirOwnPaper)
{
    DistinctLookColors looks;
    SolidHeader s(300, {{1}, {1}, {1}});
    s.h.ColumnAt(1).SetPaper(Color(1, 2, 3));
    Image m = s.Paint();
    EXPECT_EQ(PixelAt(m, 50, 10), normalFace);
    EXPECT_EQ(PixelAt(m, 150, 10), Color(1, 2, 3));
    EXPECT_EQ(PixelAt(m, 299, 10), normalFace);
    s.h.Disable();
    m = s.Paint();
    EXPECT_EQ(PixelAt(m, 50, 10), disabledFace);
    // A column's own paper also wins over the disabled face.
    EXPECT_EQ(PixelAt(m, 150, 10), Color(1, 2, 3));
}

TEST(HeaderPaint, TheFillerTakesTheRestOfAnAbsoluteHeader)
{
    DistinctLookColors looks;
    SolidHeader s(300, {{1}, {1}});
    s.h.SetAbsoluteMode();
    // In absolute mode a ratio is a width in pixels, so the cells cover 0 to 149 and the filler
    // starts at 150. The last cell gets its own paper because the filler shares the normal face
    // and the edge between them would not show.
    s.h.ColumnAt(0).ratio = 100;
    s.h.ColumnAt(1).ratio = 50;
    s.h.ColumnAt(1).SetPaper(Color(1, 2, 3));
    Image m = s.Paint();
    EXPECT_EQ(PixelAt(m, 149, 10), Color(1, 2, 3));
    EXPECT_EQ(PixelAt(m, 150, 10), normalFace);
    EXPECT_EQ(PixelAt(m, 299, 10), normalFace);
}

TEST(HeaderPaint, OnlyTheFillerIsPaintedWithoutVisibleColumns)
{
    DistinctLookColors looks;
    // The one column is hidden, so the filler has to reach from the first pixel to the last.
    SolidHeader s(200, {{1, 0, INT_MAX, false}});
    Image m = s.Paint();
    EXPECT_EQ(PixelAt(m, 0, 10), normalFace);
    EXPECT_EQ(PixelAt(m, 199, 10), normalFace);
}

TEST(HeaderPaint, OverlapNarrowsTheFirstCellAndShiftsTheOthersLeft)
{
    DistinctLookColors looks;
    SolidHeader s(300, {{1}, {1}, {1}}, 2);
    s.h.ColumnAt(0).SetPaper(Color(1, 1, 1));
    s.h.ColumnAt(1).SetPaper(Color(2, 2, 2));
    Image m = s.Paint();
    // The columns meet at 100 and 200. With an overlap of 2 the second cell starts at 98 and the
    // third at 198, so the samples sit on both sides of each edge.
    EXPECT_EQ(PixelAt(m, 97, 10), Color(1, 1, 1));
    EXPECT_EQ(PixelAt(m, 98, 10), Color(2, 2, 2));
    EXPECT_EQ(PixelAt(m, 197, 10), Color(2, 2, 2));
    EXPECT_EQ(PixelAt(m, 198, 10), normalFace);
}

TEST(HeaderPaint, TheLabelIsClippedToTheCellLessItsMargins)
{
    DistinctLookColors looks;
    SolidHeader s(300, {{1}, {1}});
    HeaderCtrl::Column& c = s.h.ColumnAt(0);
    // The label is far wider than its cell of 150 pixels, so without clipping it would run into
    // the second one.
    c.SetText("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    c.SetInk(Color(0, 0, 0));
    Image m = s.Paint();
    int ink = 0, outside = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 300; x++)
            if (PixelAt(m, x, y) == Color(0, 0, 0))
                (x >= c.margin + 2 && x < 150 - c.margin - 2 && y >= 1 && y < 17 ? ink : outside)++;
    // Without this check a label that was not painted at all would pass the next one.
    EXPECT_GT(ink, 0);
    EXPECT_EQ(outside, 0);
}

TEST(HeaderPaint, DropMarkShapeInTheHighlight)
{
    DistinctLookColors looks;
    SetLookHighlight(Color(0, 0, 255));
    // The mark at x 8, y 1 with height 10 fills rows 1 to 10. Its stem is the two columns 8 and 9;
    // the end rows 1 and 10 widen to 6..11, and rows 2 and 9 to 7..10. Rows 0 and 11 must keep the
    // marker colour.
    Image m = PaintImage(Size(20, 12), [](Draw& w) { DrawVertDropMark(w, 8, 1, 10); });
    const Color hl(0, 0, 255);
    struct {
        int   x, y;
        Color c;
    } cases[] = {
        {8, 5, hl}, {9, 5, hl}, {7, 5, Marker()}, {10, 5, Marker()},
        {6, 1, hl}, {11, 1, hl}, {5, 1, Marker()}, {12, 1, Marker()},
        {6, 10, hl}, {11, 10, hl}, {7, 2, hl}, {10, 2, hl}, {6, 2, Marker()},
        {7, 9, hl}, {10, 9, hl}, {11, 9, Marker()}, {8, 0, Marker()}, {8, 11, Marker()},
    };
    for (auto& c : cases)
        EXPECT_EQ(PixelAt(m, c.x, c.y), c.c) << c.x << "," << c.y;
}

TEST(HeaderPaint, AMovedColumnShowsHalfTransparentOverItsNeighbourWithTheDropMark)
{
    DistinctLookColors looks;
    SetLookHighlight(Color(0, 0, 255));
    SolidHeader s(300, {{1}, {1}, {1}});
    s.h.SetAllowMove();
    s.h.ColumnAt(0).SetPaper(Color(250, 0, 0));
    s.h.ColumnAt(1).SetPaper(Color(0, 250, 0));
    // Press, drag and move follow the order of a real gesture. The picture is taken before the
    // button is released, since the moved column and the drop mark belong to the drag.
    s.h.LeftDown(Point(50, 10), 0);
    s.h.LeftDrag(Point(50, 10), 0);
    s.h.MouseMove(Point(170, 10), 0);
    Image m = s.Paint();
    // Dragged by 120 pixels: the picture's body covers 122..218, over the second and third cells.
    Color c = PixelAt(m, 150, 10);
    // Half of the red 250 over half of the green 250 gives about 125 in both channels; the
    // tolerance of 4 allows for rounding in the blend.
    EXPECT_NEAR(c.GetRed(), 125, 4);
    EXPECT_NEAR(c.GetGreen(), 125, 4);
    // The target is the third column, whose middle lies right of the mouse: the mark at 200 - 1.
    EXPECT_EQ(PixelAt(m, 199, 10), Color(0, 0, 255));
    EXPECT_EQ(PixelAt(m, 200, 10), Color(0, 0, 255));
    s.h.LeftUp(Point(170, 10), 0);
    // Column 0 is dropped before the third column, so the order becomes 1, 0, 2.
    EXPECT_EQ(s.h.GetColumn(1).index, 0);
    EXPECT_EQ(s.h.GetColumn(0).index, 1);
}
