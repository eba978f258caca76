/*
 * Pins down the paint parameters a caller gets without setting anything, the moment at which the
 * link colour is taken from the look, and copying. The look is state shared by the whole program,
 * so the colour test resets it both before and after its change.
 */
#include "richtext/PaintParams.h"

#include "draw/LookVars.h"

#include <gtest/gtest.h>

using namespace Jov;

TEST(RichPaintParams, DefaultsPaintEverythingAndShowNoSelectionHighlightOrMarks)
{
    RichPaintParams p;
    EXPECT_EQ(p.zoom.m, 1);
    EXPECT_EQ(p.zoom.d, 1);
    EXPECT_EQ(p.sel_start, 0);
    EXPECT_EQ(p.sel_end, 0);
    EXPECT_EQ(p.table_sel, 0);
    EXPECT_TRUE(p.top == PagePos(0, 0));
    // The largest page and y put the bottom beyond any real position, so by default nothing is cut
    // off.
    EXPECT_TRUE(p.bottom == PagePos(0x7FFFFFFF, 0x7FFFFFFF));
    // LookMark on white paper.
    EXPECT_EQ(p.link_color.GetRaw(), 0xFF0000u);
    EXPECT_EQ(p.index_entry_color.GetRaw(), 0x00FF00u);
    EXPECT_FALSE(p.cache_objects);
    EXPECT_FALSE(p.objects_as_boxes);
    EXPECT_TRUE(p.codes_color.IsNull());
    EXPECT_EQ(p.marker_hook, nullptr);
    EXPECT_EQ(p.highlight_pos, -1);
    EXPECT_EQ(p.highlight_color.GetRaw(), 0x00FFFFu);
    EXPECT_FALSE(p.look_colors);
    EXPECT_EQ(p.object_context, 0);
    EXPECT_FALSE(p.show_labels);
    EXPECT_FALSE(p.clip_objects);
}

TEST(RichPaintParams, TheLinkColourIsTheLooksMarkWhenTheParametersAreMade)
{
    // The mark follows the paper only while it holds no computed default: as after a reset.
    ResetLookVars();
    SetLookPaper(Color::FromRaw(0x202020));
    RichPaintParams dark;
    // The first object was made before this reset and must keep its colour: the link colour is
    // read at construction, not when painting.
    ResetLookVars();
    RichPaintParams light;
    EXPECT_EQ(dark.link_color.GetRaw(), 0xC0FFFFu);
    EXPECT_EQ(light.link_color.GetRaw(), 0xFF0000u);
}

TEST(RichPaintParams, CopyTakesEveryMemberWithTheCellBlock)
{
    RichPaintParams p;
    p.zoom = ZoomRatio(96, 600);
    p.sel_start = 3;
    p.sel_end = 9;
    p.table_sel = 2;
    p.cell_sel = Rect(1, 0, 2, 4);
    p.bottom = PagePos(3, 100);
    // The address serves only as a distinctive value; the copy must carry the same number, still
    // that of p and not its own.
    p.object_context = intptr_t(&p);
    RichPaintParams q(p);
    EXPECT_EQ(q.zoom.m, 96);
    EXPECT_EQ(q.sel_end, 9);
    EXPECT_EQ(q.table_sel, 2);
    EXPECT_TRUE(q.cell_sel == Rect(1, 0, 2, 4));
    EXPECT_TRUE(q.bottom == PagePos(3, 100));
    EXPECT_EQ(q.object_context, intptr_t(&p));
}
