// Test helpers for headers: a header of given columns (ratio, limits, visibility) and width built
// without a window, and its rectangles as (left, right) pairs for tables of expected geometry.
#pragma once

#include "widgets/HeaderCtrl.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace JovTest {

struct ColSpec {
    double ratio;
    int    minWidth = 0;
    int    maxWidth = INT_MAX;
    bool   visible = true;
};

typedef std::vector<std::pair<int, int>> Spans;

inline void BuildHeader(Jov::HeaderCtrl& h, Jov::HeaderCtrl::Mode mode, int width,
                        const std::vector<ColSpec>& cols, int height = 20)
{
    using namespace Jov;
    h.Clear();
    switch (mode) {
    case HeaderCtrl::PROPORTIONAL_MODE: h.SetProportionalMode(); break;
    case HeaderCtrl::SHRINK_LAST_MODE:  h.SetShrinkLastMode(); break;
    case HeaderCtrl::SHRINK_NEXT_MODE:  h.SetShrinkNextMode(); break;
    case HeaderCtrl::ABSOLUTE_MODE:     h.SetAbsoluteMode(); break;
    case HeaderCtrl::FIXED_MODE:        h.SetFixedMode(); break;
    }
    for (size_t i = 0; i < cols.size(); i++) {
        HeaderCtrl::Column& c = h.AddColumn("c");
        c.minWidth = cols[i].minWidth;
        c.maxWidth = cols[i].maxWidth;
        h.SetColumnRatio(int(i), cols[i].ratio);
        if (!cols[i].visible)
            h.ShowColumn(int(i), false);
    }
    h.SetRect(0, 0, width, height);
}

inline Spans SpansOf(Jov::HeaderCtrl& h)
{
    Spans s;
    for (int i = 0; i < h.GetCount(); i++) {
        Jov::Rect r = h.ColumnRect(i);
        s.push_back({r.left, r.right});
    }
    return s;
}

}
