// The umbrella header compiles on its own and brings the drawing library with the core under it.
#include "Draw.h"

#include <gtest/gtest.h>

TEST(DrawHeader, BringsTheDrawingLibrary)
{
    Jov::Vector<Jov::Value> values;
    values.Add(Jov::Value(Jov::White()));
    values.Add(Jov::Value(Jov::Image()));
    EXPECT_EQ(Jov::Color(values[0]), Jov::White());
    EXPECT_TRUE(values[1].IsNull());

    Jov::Font arial(2, Jov::Font::BOLD, 12, 0);
    EXPECT_EQ(Jov::ToTextOf(arial), Jov::String("<Arial:12 Bold>"));
    EXPECT_EQ(Jov::MeasureText(L"x", arial).cy, arial.CellHeight());
}
