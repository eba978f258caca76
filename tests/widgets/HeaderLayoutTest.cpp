// The stored column arrangement: round trips of order, visibility and ratios, the older blocks that
// hold ratios alone, counts that differ, duplicate or unknown identities, and damaged blocks that
// must leave the header as it was.
#include "HeaderSupport.h"

#include "services/MemStream.h"
#include "widgetcore/Probe.h"

#include <algorithm>

#include <cmath>
#include <limits>

using namespace Jov;
using namespace JovTest;

namespace {

// Serialize works in both directions. A fresh StringStream stores, so the same call that Load
// makes writes the block here.
String Store(HeaderCtrl& h)
{
    StringStream s;
    h.Serialize(s);
    return s.GetText();
}

// SetLoading has to come before Serialize, otherwise the header would write to the stream instead
// of reading it. The result is the stream's error state, which is how a refused block shows
// itself.
bool Load(HeaderCtrl& h, const String& data)
{
    StringStream s(data);
    s.SetLoading();
    h.Serialize(s);
    return !s.IsError();
}

// One column's stored record. Its place in the vector is the position it describes, while index is
// the identity it claims; Block leaves index out below version 2.
struct Entry {
    int    index;
    double ratio;
    int    visible;   // -1: not stored (versions below 3)
};

// A block as a given version writes it; version 0 stores whole ratios as packed ints.
String Block(int version, const std::vector<Entry>& entries, int count = -1)
{
    StringStream s;
    int n = count < 0 ? int(entries.size()) : count;
    s.SerializePackedInt(version);
    s.SerializePackedInt(n);
    // Entries are copied out of the const vector because the stream's two-way calls are given
    // plain variables, as with r and v below.
    for (Entry e : entries) {
        if (version == 0) {
            int r = int(e.ratio);
            s.SerializePackedInt(r);
            continue;
        }
        if (version >= 2)
            s.SerializeScalar(e.index);
        s.SerializeScalar(e.ratio);
        if (version >= 3) {
            // Any value but 0 is stored as visible, so a -1 written at version 3 would count as
            // shown.
            bool v = e.visible != 0;
            s.SerializeScalar(v);
        }
    }
    return s.GetText();
}

// "index:ratio" per position, with "-" before a hidden column.
std::string Arrangement(const HeaderCtrl& h)
{
    std::string s;
    for (int i = 0; i < h.GetCount(); i++) {
        const HeaderCtrl::Column& c = h.GetColumn(i);
        char buf[64];
        snprintf(buf, sizeof(buf), "%s%s%d:%g", i ? " " : "", c.visible ? "" : "-", c.index, c.ratio);
        s += buf;
    }
    return s;
}

// Ratios 1, 2 and 3 belong to identities 0, 1 and 2, so an untouched header reads "0:1 1:2 2:3"
// and a changed ratio or place stands out.
void Three(HeaderCtrl& h)
{
    BuildHeader(h, HeaderCtrl::FIXED_MODE, 300, {{1}, {2}, {3}});
}

}

TEST(HeaderLayout, ARoundTripRestoresOrderVisibilityAndRatios)
{
    HeaderCtrl a;
    BuildHeader(a, HeaderCtrl::FIXED_MODE, 300, {{1}, {2}, {3}, {4}});
    // The target is a position to insert before, so 4 is the end and the order becomes 1, 2, 3, 0.
    // The next two calls take positions, not identities: position 1 now holds column 2, which is
    // hidden, and position 2 holds column 3, which gets 7.5.
    a.MoveColumn(0, 4);
    a.HideColumn(1);
    a.SetColumnRatio(2, 7.5);
    String data = Store(a);
    EXPECT_EQ(Arrangement(a), "1:2 -2:3 3:7.5 0:1");

    HeaderCtrl b;
    // The ratios differ from those of the first header, so the match below has to come from the
    // block.
    BuildHeader(b, HeaderCtrl::FIXED_MODE, 300, {{1}, {1}, {1}, {1}});
    int layouts = 0;
    b.OnLayout = Fn([&] { layouts++; });
    ASSERT_TRUE(Load(b, data));
    EXPECT_EQ(Arrangement(b), Arrangement(a));
    // The whole arrangement is restored with one layout notice, not one per column.
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(b.ColumnWidth(1), 0);
}

TEST(HeaderLayout, OlderBlocksSetTheRatiosByPositionAndDropExtraEntries)
{
    struct {
        int                version;
        std::vector<Entry> entries;
        const char*        expect;
    } cases[] = {
        {0, {{0, 5, -1}, {0, 6, -1}}, "0:5 1:6 2:3"},
        {0, {{0, 5, -1}, {0, 6, -1}, {0, 7, -1}, {0, 8, -1}}, "0:5 1:6 2:7"},
        {1, {{0, 0.25, -1}, {0, 0.5, -1}, {0, 0.75, -1}, {0, 9, -1}, {0, 10, -1}}, "0:0.25 1:0.5 2:0.75"},
        {1, {}, "0:1 1:2 2:3"},
        // Version 2 holds identities but no visibility.
        {2, {{2, 4, -1}, {0, 5, -1}, {1, 6, -1}}, "2:4 0:5 1:6"},
    };
    for (auto& c : cases) {
        HeaderCtrl h;
        Three(h);
        EXPECT_TRUE(Load(h, Block(c.version, c.entries))) << c.expect;
        EXPECT_EQ(Arrangement(h), c.expect);
    }
}

TEST(HeaderLayout, UnknownOrDuplicateIdentitiesAndOtherCountsStillGiveAPermutation)
{
    struct {
        std::vector<Entry> entries;
        const char*        expect;
    } cases[] = {
        // A stored count other than the header's is read and ignored.
        {{{1, 9, 1}, {0, 9, 1}}, "0:1 1:2 2:3"},
        {{{0, 9, 1}, {1, 9, 1}, {2, 9, 1}, {0, 9, 1}}, "0:1 1:2 2:3"},
        // Identities outside the columns fill no position.
        {{{99, 9, 1}, {-5, 9, 0}, {INT_MIN, 9, 1}}, "0:1 -1:2 2:3"},
        {{{2, 4, 1}, {2, 5, 1}, {0, 6, 1}}, "1:2 2:5 0:6"},
        {{{1, 4, 0}, {1, 5, 1}, {1, 6, 1}}, "0:1 2:3 1:6"},
    };
    for (auto& c : cases) {
        HeaderCtrl h;
        Three(h);
        EXPECT_TRUE(Load(h, Block(3, c.entries)));
        EXPECT_EQ(Arrangement(h), c.expect);
        // Whatever the block said, the identities must still be 0, 1 and 2 once each. Sorting them
        // shows a lost or doubled column regardless of order.
        std::vector<int> ids;
        for (int i = 0; i < h.GetCount(); i++)
            ids.push_back(h.GetColumn(i).index);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    }
}

TEST(HeaderLayout, ADamagedBlockSetsTheErrorAndChangesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    String good = Block(3, {{2, 4, 0}, {0, 5, 1}, {1, 6, 1}});
    struct {
        const char* name;
        String      data;
    } cases[] = {
        {"newer version", Block(4, {{2, 4, 0}, {0, 5, 1}, {1, 6, 1}})},
        {"empty", String()},
        {"count only", good.Left(2)},
        {"cut in the last entry", good.Left(good.GetLength() - 3)},
        {"huge count", Block(3, {{2, 4, 0}}, 0x7FFFFFF0)},
        {"negative ratio", Block(3, {{2, 4, 0}, {0, -5, 1}, {1, 6, 1}})},
        {"ratio not a number", Block(3, {{2, nan, 0}, {0, 5, 1}, {1, 6, 1}})},
        {"ratio too large for pixels", Block(1, {{0, 1e300, -1}})},
        {"negative whole ratio", Block(0, {{0, -3, -1}})},
    };
    for (auto& c : cases) {
        HeaderCtrl h;
        Three(h);
        // The header is taken out of its initial state first, giving "1:2 -2:3 0:1". A failed load
        // that reset the columns would otherwise look the same as one that left them alone.
        h.HideColumn(2);
        h.MoveColumn(0, 3);
        std::string before = Arrangement(h);
        EXPECT_FALSE(Load(h, c.data)) << c.name;
        EXPECT_EQ(Arrangement(h), before) << c.name;
        EXPECT_TRUE(IsNull(h.HitBorder(-1000)) || h.HitBorder(-1000) < 0);
    }
}
