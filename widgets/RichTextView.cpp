#include "widgets/RichTextView.h"

#include "widgets/LookFrame.h"
#include "widgets/Prompt.h"

#include "draw/LookVars.h"
#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "widgetcore/CtrlFrame.h"

#include <algorithm>
#include <climits>

namespace Jov {

namespace {

const int defaultPageWidth = 3968;
const int defaultLine = 100;
const int sizeTrackingTimer = 1;
const int sizeTrackingDelay = 250;

}

RichTextView::RichTextView()
    : margins_(0, 0, 0, 0), background_(LookPaper()), zoom_(0, 0), pageWidth_(defaultPageWidth),
      sizeTracking_(false), trackResizes_(true), vertCenter_(false), showLinks_(true), fitObjects_(true),
      highlightPara_(-1), selLow_(0), selHigh_(0), cursor_(0), anchor_(0), sbPos_(0), sbTotal_(0),
      sbPage_(0), sbLine_(defaultLine), sbAutoHide_(false)
{
    OnLink = MakeCallback(OpenInBrowser);
    SetFrame(ViewEdgeFrame());
    WantFocus(false);
}

RichTextView::~RichTextView() {}

// --- Content ---

void RichTextView::SetText(const RichText& doc)
{
    sbPos_ = 0;
    selLow_ = selHigh_ = cursor_ = anchor_ = 0;
    document_ = RichText(doc, 0);
    Relayout();
    UpdateRefresh();
    highlightPara_ = -1;
}

void RichTextView::SetText(RichText& doc, ZoomRatio ratio)
{
    if (ratio.m != ratio.d)
        doc.ScaleFormats(ratio.m, ratio.d);
    SetText(doc);
    sbLine_ = ratio.Apply(defaultLine);
}

void RichTextView::SetQtf(const char* qtf, ZoomRatio ratio)
{
    RichText doc = ParseQtf(qtf ? qtf : "");
    SetText(doc, ratio);
}

void RichTextView::Clear()
{
    sbPos_ = 0;
    document_.Clear();
    Relayout();
    Refresh();
    selLow_ = selHigh_ = cursor_ = anchor_ = 0;
}

void RichTextView::SetData(const Value& v)
{
    SetQtf(v.ToString(), ZoomRatio(1, 1));
}

Value RichTextView::GetData() const
{
    if (document_.GetLength() == 0)
        return Value();
    return GetQtf(255);
}

String RichTextView::GetQtf(byte charset) const
{
    return WriteQtfWithOptions(document_, charset, 11);
}

// --- Geometry ---

void RichTextView::SetZoom(ZoomRatio z)
{
    zoom_ = z;
    sbPos_ = 0;
    Relayout();
    Refresh();
}

void RichTextView::SetPageWidth(int cx)
{
    pageWidth_ = cx;
    sbPos_ = 0;
    Relayout();
    Refresh();
}

void RichTextView::SetMargins(const Rect& m)
{
    margins_ = m;
    Refresh();
}

void RichTextView::SetHorzMargins(int m)
{
    margins_.left = margins_.right = m;
    Refresh();
}

void RichTextView::SetVertMargins(int m)
{
    margins_.top = margins_.bottom = m;
    Refresh();
}

void RichTextView::SetBackground(Color c)
{
    background_ = c;
    Transparent(IsNull(c));
    Refresh();
}

void RichTextView::SetAutoHideScrollBar(bool b)
{
    sbAutoHide_ = b;
    Relayout();
    Refresh();
}

bool RichTextView::IsScrollBarShown() const
{
    return !sbAutoHide_ || sbTotal_ > sbPage_;
}

int RichTextView::ScrollBarRoom() const
{
    // FIXME: ScrollBarThickness() of the scroll bars; their default bar size stands in.
    return !IsScrollBarShown() ? LookEdgeButtonWidth() : 0;
}

ZoomRatio RichTextView::EffectiveZoom() const
{
    if (zoom_.m || zoom_.d)
        return zoom_;
    // A hidden bar's room is kept, so the layout does not change when the bar appears; a view
    // narrower than its margins lays the text out on no width at all.
    int w = GetSize().cx - ScrollBarRoom();
    return ZoomRatio(std::max(w - margins_.left - margins_.right, 0), pageWidth_);
}

int RichTextView::PageWidthUnits(bool reserveScrollBar) const
{
    if (!zoom_.m && !zoom_.d)
        return pageWidth_;
    int w = GetSize().cx - margins_.left - margins_.right;
    if (reserveScrollBar)
        w -= ScrollBarRoom();
    return std::max(DivideByZoom(w, zoom_), 0);
}

Rect RichTextView::PageRect() const
{
    return Rect(0, 0, PageWidthUnits(false), INT_MAX);
}

Rect RichTextView::Inner() const
{
    Size sz = GetSize();
    return Rect(margins_.left, margins_.top, sz.cx - margins_.right, sz.cy - margins_.bottom);
}

int RichTextView::TextHeight(int cx) const
{
    return document_.GetHeight(ZoomRatio(1, 1), cx);
}

void RichTextView::Relayout()
{
    PagePos end = document_.GetHeight(Rect(0, 0, PageWidthUnits(true), INT_MAX));
    int h = GetSize().cy - margins_.top - margins_.bottom;
    SetScrollRange(end.y, DivideByZoom(h, EffectiveZoom()));
}

void RichTextView::Layout()
{
    sizeTracking_ = false;
    if (IsOpen() && trackResizes_) {
        sizeTracking_ = true;
        RestartTimer(sizeTrackingDelay, MakeCallback(this, &RichTextView::EndSizeTracking),
                     sizeTrackingTimer);
    }
    Relayout();
    Refresh();
}

void RichTextView::EndSizeTracking()
{
    sizeTracking_ = false;
    Refresh();
}

// --- Scrolling ---

void RichTextView::SetScrollRange(int total, int page)
{
    sbTotal_ = std::max(total, 0);
    sbPage_ = std::max(page, 0);
    int pos = std::max(std::min(sbPos_, sbTotal_ - sbPage_), 0);
    if (pos != sbPos_) {
        sbPos_ = pos;
        ScrollBarMoved();
    }
}

void RichTextView::ScrollTo(int pos)
{
    pos = std::max(std::min(pos, sbTotal_ - sbPage_), 0);
    if (pos == sbPos_)
        return;
    sbPos_ = pos;
    ScrollBarMoved();
}

bool RichTextView::ScrollInto(int pos, int size)
{
    int p = sbPos_;
    if (p + sbPage_ - size < pos)
        p = pos + size - sbPage_;
    int old = sbPos_;
    ScrollTo(std::min(pos, p));
    return sbPos_ != old;
}

bool RichTextView::VertKey(dword key)
{
    struct Move {
        dword key;
        int   lines, pages, to;   // to: -1 the top, 1 the end
    };
    static const Move moves[] = {
        {0x10026, -1, 0, 0},   // Up
        {0x10028, 1, 0, 0},    // Down
        {0x10021, 0, -1, 0},   // Page Up
        {0x10022, 0, 1, 0},    // Page Down
        {0x10024, 0, 0, -1},   // Home
        {0x10023, 0, 0, 1},    // End
    };
    for (const Move& m : moves) {
        if (m.key != key)
            continue;
        if (m.to)
            ScrollTo(m.to < 0 ? 0 : sbTotal_);
        else
            ScrollTo(sbPos_ + m.lines * sbLine_ + m.pages * std::max(sbPage_ - sbLine_, sbLine_));
        return true;
    }
    return false;
}

void RichTextView::ScrollBarMoved()
{
    Refresh();
}

// --- Painting ---

void RichTextView::Paint(Draw& w)
{
    Size sz = GetSize();
    w.FillRect(0, 0, sz.cx, sz.cy, background_);
    Rect inner = Inner();
    if (inner.IsEmpty())
        return;
    w.ClipAndMove(inner);
    ZoomRatio zoom = EffectiveZoom();
    RichPaintParams pi;
    pi.zoom = zoom;
    if (selLow_ < selHigh_) {
        pi.sel_start = selLow_;
        pi.sel_end = selHigh_;
    }
    if (!showLinks_)
        pi.link_color = Null;
    pi.highlight_pos = highlightPara_;
    pi.top = PagePos(0, sbPos_);
    pi.bottom = PagePos(0, sbPos_ + DivideByZoom(inner.GetHeight(), zoom));
    pi.cache_objects = true;
    pi.objects_as_boxes = sizeTracking_;
    pi.clip_objects = fitObjects_;
    w.MoveOrigin(0, -zoom.Apply(sbPos_));
    SimplePageDraw pw(w);
    document_.Paint(pw, PageRect(), pi);
    w.Restore();
    w.Restore();
}

// --- RichTextCtrl ---

RichTextCtrl::RichTextCtrl()
{
    SetZoom(ZoomRatio(1, 1));
    SetBackground(Null);
    SetFrame(NullFrame());
    SetAutoHideScrollBar();
}

void RichTextCtrl::SetData(const Value& v)
{
    SetQtf(v.ToString(), GetRichTextScreenZoom());
}

}
