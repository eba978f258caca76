// The umbrella header compiles on its own and brings the fonts and text measuring.
#include "Draw.h"

#include <gtest/gtest.h>

TEST(DrawHeader, BringsFontsAndTextMeasuring)
{
    Jov::Font arial(2, Jov::Font::BOLD, 12, 0);
    EXPECT_EQ(Jov::ToTextOf(arial), Jov::String("<Arial:12 Bold>"));
    EXPECT_EQ(Jov::MeasureText(L"x", arial).cy, arial.CellHeight());
}
