// Progress in a status bar's fields: the formatted text field with its measured or given width, the
// bar field's per-mille value (0 for a total of 0 or less, whatever the position), detaching, and the
// default content given back at the end.
#include "widgets/ProgressDisplay.h"
#include "widgets/StatusProgress.h"

#include "draw/TextMeasure.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;

namespace {

TEST(StatusProgressTest, TextAndBarFields)
{
    InfoCtrl info;
    info.SetRect(0, 0, 500, 20);
    String before = info.GetTab(0).value.ToString();
    {
        StatusProgress sp(info, "Copied %d", 1);
        struct Row {
            int    pos;
            int    total;
            double permille;
        } rows[] = {
            {5, 10, 500},
            {0, 10, 0},
            {30, 10, 3000},
            {5, 0, 0},
            {5, -7, 0},
            {INT_MAX, 1, INT_MAX * 1000.0},
            {INT_MIN, INT_MAX, INT_MIN * 1000.0 / INT_MAX},
        };
        for (const Row& r : rows) {
            sp.Set(r.pos, r.total);
            ASSERT_EQ(info.GetTabCount(), 3);
            String text = String("Copied ") + String(std::to_string(r.pos).c_str());
            EXPECT_EQ(info.GetTab(1).value, Value(text));
            EXPECT_EQ(info.GetTabWidth(1), MeasureText(text, DefaultFont()).cx + 8);
            EXPECT_EQ(info.GetTab(2).display, &ProgressBarDisplay());
            EXPECT_EQ(info.GetTab(2).value.ToDouble(), r.permille) << r.pos << " of " << r.total;
            EXPECT_EQ(info.GetTabWidth(2), 200);
        }
        sp.Detach();
        sp.Set(1, 2);
        EXPECT_EQ(info.GetTab(2).value.ToDouble(), INT_MIN * 1000.0 / INT_MAX) << "detached";
    }
    EXPECT_EQ(info.GetTab(2).value.ToDouble(), INT_MIN * 1000.0 / INT_MAX)
        << "a detached one leaves the fields alone at its end";

    {
        StatusProgress sp(info, "%d", 0, 77, 120);
        sp.Set(1, 4);
        EXPECT_EQ(info.GetTabWidth(0), 77);
        EXPECT_EQ(info.GetTabWidth(1), 120);
        EXPECT_EQ(info.GetTab(1).value.ToDouble(), 250);
    }
    EXPECT_EQ(info.GetTabCount(), 1) << "the default content is back";
    EXPECT_EQ(info.GetTab(0).value.ToString(), before);
}

}
