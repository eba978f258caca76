// Status-bar progress: the formatted text field and the per-mille bar field of an InfoCtrl.
#include "widgets/StatusProgress.h"

#include "widgets/ProgressDisplay.h"

#include "draw/TextMeasure.h"
#include "services/Format.h"

namespace Jov {

StatusProgress::StatusProgress(InfoCtrl& info, const char* text, int tab, int textWidth, int barWidth)
    : info_(&info), text_(text), textWidth_(textWidth), tab_(tab), barWidth_(barWidth), total_(0),
      pos_(0)
{
}

StatusProgress::~StatusProgress()
{
    if (info_)
        info_->Set(Value(Null));
}

void StatusProgress::Refresh()
{
    if (!info_)
        return;
    String t = Format(text_, Value(pos_));
    info_->SetTabValue(tab_, t, textWidth_ ? textWidth_ : MeasureText(t, DefaultFont()).cx + 8);
    // A total of 0 or less has no fraction to show; dividing by it would give infinity or NaN.
    double permille = total_ > 0 ? pos_ * 1000.0 / total_ : 0.0;
    info_->SetTab(tab_ + 1, PaintItem(ProgressBarDisplay(), permille), barWidth_);
}

void StatusProgress::Set(int pos, int total)
{
    pos_ = pos;
    total_ = total;
    Refresh();
    if (info_)
        info_->FlushPaint();
}

}
