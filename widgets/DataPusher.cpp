// The data pusher: its value, the null text and its painting through the display.
#include "widgets/DataPusher.h"

#include "widgets/EditField.h"

#include "draw/ColorMix.h"
#include "draw/ImageTextHelpers.h"
#include "draw/LookVars.h"
#include "draw/StdDisplay.h"

namespace Jov {

DataPusher::DataPusher() : DataPusher(NoConvertInstance(), DefaultDisplay()) {}

DataPusher::DataPusher(const Display& display) : DataPusher(NoConvertInstance(), display) {}

// Both the convert and the display are kept by address, so they must outlive the control or be
// replaced before they go. The shorter constructors end up here too.
DataPusher::DataPusher(const Convert& convert, const Display& display)
    : convert_(&convert), display_(&display), nullink_(Null), nullfont_(0, 0, 0, 0)
{
    SetFrame(0, EditFieldFrame());
}

void DataPusher::DoAction()
{
    FireAction();
}

void DataPusher::RunAction()
{
    OnPreAction();
    DoAction();
}

void DataPusher::SetData(const Value& data)
{
    // An equal value returns before UpdateRefresh, so setting the same data again has no effect.
    if (data == value_)
        return;
    value_ = data;
    UpdateRefresh();
}

Value DataPusher::GetData() const
{
    return value_;
}

void DataPusher::SetValue(const Value& data)
{
    if (data == value_)
        return;
    value_ = data;
    Refresh();
}

void DataPusher::SetDataAction(const Value& data)
{
    SetData(data);
    // This runs even when SetData returned early, so choosing the value already held still fires
    // the action.
    UpdateActionRefresh();
}

void DataPusher::SetNullText(const char* text, Font font, Color ink)
{
    WString t(text);
    if (t == nulltext_ && font == nullfont_ && ink == nullink_)
        return;
    nulltext_ = t;
    nullfont_ = font;
    nullink_ = ink;
    Refresh();
}

void DataPusher::SetNullText(const char* text, Color ink)
{
    SetNullText(text, DefaultFont(), ink);
}

DataPusher& DataPusher::SetConvert(const Convert& convert)
{
    convert_ = &convert;
    Refresh();
    return *this;
}

DataPusher& DataPusher::SetDisplay(const Display& display)
{
    display_ = &display;
    Refresh();
    return *this;
}

void DataPusher::Paint(Draw& w)
{
    Size sz = GetSize();
    Rect r(0, 0, sz.cx, sz.cy);
    Color paper = IsPushed() ? BlendColors(LookHighlight(), LookFace(), 235)
                  : IsShownEnabled() && IsEditable() ? LookPaper()
                  : LookFace();
    w.FillRect(r, paper);
    r.Deflate(2, 1);
    // The shift moves r itself, so the null text painted at the end follows the pushed look as
    // well.
    if (IsPushed() && LookGuiStyle() <= 1)
        r.Offset(1, 1);
    w.ClipTo(r);
    dword style = 0;
    if (HasFocus())
        style |= Display::FOCUS;
    if (!IsEditable())
        style |= Display::READONLY;
    // The value is formatted anew at each paint, which is why SetConvert needs no more than a
    // Refresh.
    display_->PaintValue(w, r, convert_->Format(value_), IsEnabled() ? LookText() : LookDisabledText(),
                         paper, style);
    w.Restore();
    if (HasFocus())
        DrawFocusDots(w, Rect(0, 0, sz.cx, sz.cy), LookText());
    // The test is on the stored value, not on what the convert makes of it. The text is centred on
    // the deflated rectangle: in a control 22 high, not shifted, r runs from 1 to 21, so a cell
    // height of 14 puts the text at 1 + (20 - 14) / 2 = 4.
    if (IsNull(value_) && !nulltext_.IsEmpty())
        w.PutText(r.left, r.top + (r.GetHeight() - nullfont_.CellHeight()) / 2, nulltext_, nullfont_,
                  nullink_);
}

}
