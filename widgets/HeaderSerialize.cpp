// The stored column arrangement: version 3 holds per position the column's identity, its ratio and
// its visibility. Older blocks hold ratios alone. A load reads the whole block into locals and checks
// it before anything changes, so a damaged block leaves the header as it was.
#include "widgets/HeaderCtrl.h"

#include "services/Stream.h"

#include <cmath>

namespace Jov {

namespace {

const int LAYOUT_VERSION = 3;

struct StoredColumn {
    int    index;
    double ratio;
    bool   visible;
};

// Ratios go through int conversions on their way to pixels.
bool ValidRatio(double r)
{
    return std::isfinite(r) && r >= 0 && r <= INT_MAX;
}

}

void HeaderCtrl::Serialize(Stream& s)
{
    if (s.IsLoading()) {
        if (!LoadLayout(s))
            s.SetError();
        return;
    }
    StoreLayout(s);
}

void HeaderCtrl::StoreLayout(Stream& s)
{
    int version = LAYOUT_VERSION;
    int n = columns_.GetCount();
    s.SerializePackedInt(version);
    s.SerializePackedInt(n);
    for (Column& c : columns_) {
        int  index = c.index;
        bool visible = c.visible;
        s.SerializeScalar(index);
        s.SerializeScalar(c.ratio);
        s.SerializeScalar(visible);
    }
}

bool HeaderCtrl::LoadLayout(Stream& s)
{
    int version = 0, n = 0;
    s.SerializePackedInt(version);
    s.SerializePackedInt(n);
    if (s.IsError() || version < 0 || version > LAYOUT_VERSION || n < 0)
        return false;
    int count = columns_.GetCount();
    // Entries are kept only where they can apply, so a huge stored count allocates nothing: it
    // fails at the end of the data.
    bool keep = version < 2 || n == count;
    Vector<StoredColumn> stored;
    for (int k = 0; k < n; k++) {
        StoredColumn e = {k, 0, true};
        if (version == 0) {
            int r = 0;
            s.SerializePackedInt(r);
            e.ratio = r;
        }
        else {
            if (version >= 2)
                s.SerializeScalar(e.index);
            s.SerializeScalar(e.ratio);
            if (version >= 3) {
                byte b = 1;
                s.SerializeScalar(b);
                e.visible = b != 0;
            }
        }
        if (s.IsError() || !ValidRatio(e.ratio))
            return false;
        if (keep && k < count)
            stored.Add(e);
    }
    if (version < 2)
        for (int k = 0; k < stored.GetCount(); k++)
            columns_[k].ratio = stored[k].ratio;
    int fill = 0;
    for (int k = 0; version >= 2 && k < stored.GetCount(); k++) {
        int pos = FindColumn(stored[k].index);
        if (pos >= 0) {
            columns_[pos].ratio = stored[k].ratio;
            Swap(pos, fill++);
        }
        if (version >= 3)
            columns_[k].visible = stored[k].visible;
    }
    ratioWidth_ = -1;
    SyncScrollBar();
    BuildColumnRects();
    AfterChange();
    return true;
}

}
