#include "widgets/HeaderCtrl.h"

namespace Jov {

HeaderCtrl::Column::Column()
    : header(nullptr), ratio(1), visible(true), minWidth(0), maxWidth(INT_MAX), margin(4),
      paper(Null), index(Null)
{
    SetAlign(ALIGN_LEFT);
}

HeaderCtrl::Column::~Column() {}

// A caption may change the bar height, so the owner of the frame lays out again.
void HeaderCtrl::Column::LabelChanged()
{
    if (!header)
        return;
    header->RelayoutParent();
    header->Refresh();
    header->OnLayout.Invoke();
    header->SyncScrollBar();
}

HeaderCtrl::Column& HeaderCtrl::Column::SetRatio(double r)
{
    ratio = r ? r : 1;
    LabelChanged();
    return *this;
}

HeaderCtrl::Column& HeaderCtrl::Column::SetMargin(int m)
{
    if (m != margin) {
        margin = m;
        LabelChanged();
    }
    return *this;
}

}
