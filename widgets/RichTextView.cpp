/*
 * Keeps a document, a zoom and a scroll bar in step. Setting the text, zoom or page width resets
 * the scroll position and calls Relayout, which gives the bar its page and total in document
 * units; Paint and ScrollBarMoved turn the bar's position back into pixels. With zoom 0/0 the page
 * width is fixed and the zoom follows the control; with an explicit zoom the page width follows
 * instead. RichTextCtrl fixes the zoom at 1/1, so its document units are pixels.
 */
#include "widgets/RichTextView.h"

#include "widgets/LookFrame.h"
#include "widgets/Prompt.h"

#include "draw/LookVars.h"
#include "foundation/NumericHelpers.h"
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
      highlightPara_(-1), selLow_(0), selHigh_(0), cursor_(0), anchor_(0)
{
    scrollBar_.SetLine(defaultLine);
    scrollBar_.OnScroll = MakeCallback(this, &RichTextView::ScrollBarMoved);
    // Only the default: an owner can assign OnLink to handle links itself.
    OnLink = MakeCallback(OpenInBrowser);
    SetFrame(ViewEdgeFrame());
    AddFrame(scrollBar_);
    WantFocus(false);
}

RichTextView::~RichTextView() {}

// --- Content ---

void RichTextView::SetText(const RichText& doc)
{
    // Reset before Relayout, which hands the bar's current position on to the new range.
    scrollBar_.Set(0);
    selLow_ = selHigh_ = cursor_ = anchor_ = 0;
    document_ = RichText(doc, 0);
    Relayout();
    UpdateRefresh();
    highlightPara_ = -1;
}

void RichTextView::SetText(RichText& doc, ZoomRatio ratio)
{
    // Scales the caller's document in place, so passing the same one again with the same ratio
    // scales it twice.
    if (ratio.m != ratio.d)
        doc.ScaleFormats(ratio.m, ratio.d);
    SetText(doc);
    // The one-argument SetText leaves the scroll line alone, so it is set here: a ratio of 1/2
    // turns 100 into 50.
    scrollBar_.SetLine(ratio.Apply(defaultLine));
}

void RichTextView::SetQtf(const char* qtf, ZoomRatio ratio)
{
    RichText doc = ParseQtf(qtf ? qtf : "");
    SetText(doc, ratio);
}

void RichTextView::Clear()
{
    scrollBar_.Set(0);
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
    // An empty document is an empty value, not the QTF that would describe one.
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
    // Set before Relayout, which reads it. The old scroll position is dropped because a new zoom
    // can wrap the text differently.
    zoom_ = z;
    scrollBar_.Set(0);
    Relayout();
    Refresh();
}

void RichTextView::SetPageWidth(int cx)
{
    pageWidth_ = cx;
    scrollBar_.Set(0);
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
    // A null colour has nothing to fill with, so the control must let what lies behind it show.
    Transparent(IsNull(c));
    Refresh();
}

int RichTextView::HiddenScrollBarRoom() const
{
    return scrollBar_.IsAutoHide() && !scrollBar_.IsShown() ? ScrollBarThickness() : 0;
}

ZoomRatio RichTextView::EffectiveZoom() const
{
    // Only 0/0 means fit to width. A view with 992 pixels left for text and the default page of
    // 3968 dots then shows the document at a quarter of its size.
    if (zoom_.m || zoom_.d)
        return zoom_;
    // A hidden bar's room is kept, so the layout does not change when the bar appears; a view
    // narrower than its margins lays the text out on no width at all.
    int w = GetSize().cx - HiddenScrollBarRoom();
    return ZoomRatio(std::max(w - margins_.left - margins_.right, 0), pageWidth_);
}

int RichTextView::PageWidthUnits(bool reserveScrollBar) const
{
    if (!zoom_.m && !zoom_.d)
        return pageWidth_;
    int w = GetSize().cx - margins_.left - margins_.right;
    if (reserveScrollBar)
        w -= HiddenScrollBarRoom();
    // The inverse of painting: 390 pixels at zoom 1/2 hold 780 units. A view narrower than its
    // margins gives 0.
    return std::max(DivideByZoom(w, zoom_), 0);
}

Rect RichTextView::PageRect() const
{
    // The endless bottom makes the document one page, so y alone tells a place in it.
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
    // Measured with a hidden bar's room taken off, so the height that decides whether the bar is
    // needed already allows for it.
    PagePos end = document_.GetHeight(Rect(0, 0, PageWidthUnits(true), INT_MAX));
    int h = GetSize().cy - margins_.top - margins_.bottom;
    scrollBar_.Set(scrollBar_.GetPos(), DivideByZoom(h, EffectiveZoom()), end.y);
}

void RichTextView::Layout()
{
    sizeTracking_ = false;
    if (IsOpen() && trackResizes_) {
        // Each further resize restarts the timer, so the flag stays set until 250 ms after the
        // last one. Meanwhile Paint draws objects as boxes, and EndSizeTracking repaints them in
        // full.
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

void RichTextView::ScrollBarMoved()
{
    // The target is in pixels and computed just as y0 in Paint, which compares the two to see
    // whether the scroller still matches the picture.
    scroller_.Scroll(*this, Inner(), Point(0, EffectiveZoom().Apply(scrollBar_.GetPos())), Size(1, 1));
}

// --- Painting ---

void RichTextView::Paint(Draw& w)
{
    Size sz = GetSize();
    w.FillRect(0, 0, sz.cx, sz.cy, background_);
    Rect inner = Inner();
    // Returns before the origin is moved, so the two Restore calls at the end stay paired with
    // ClipAndMove and MoveOrigin.
    if (inner.IsEmpty())
        return;
    w.ClipAndMove(inner);
    ZoomRatio zoom = EffectiveZoom();
    RichPaintParams pi;
    pi.zoom = zoom;
    // Equal ends mean no selection, and the paint parameters keep their defaults.
    if (selLow_ < selHigh_) {
        pi.sel_start = selLow_;
        pi.sel_end = selHigh_;
    }
    if (!showLinks_)
        pi.link_color = Null;
    pi.highlight_pos = highlightPara_;
    int pos = scrollBar_.GetPos();
    int y0 = zoom.Apply(pos);
    // The band ends at the first place below the view: a part beginning less than a pixel past
    // pos + DivideByZoom(height) still shows in the view's last row.
    pi.top = PagePos(0, pos);
    // Added in 64 bits and clamped, so a position near the largest int cannot overflow.
    pi.bottom = PagePos(0, DivideByZoomUp(ClampToInt(double(int64(y0) + inner.GetHeight())), zoom));
    pi.cache_objects = true;
    pi.objects_as_boxes = sizeTracking_;
    pi.clip_objects = fitObjects_;
    // Whatever moved the document without the scroller (a new text, zoom or size) leaves it behind
    // the picture just painted; a scroller that has lost track repaints everything next time.
    if (scroller_.GetPos() != Point(0, y0))
        scroller_.Clear();
    w.MoveOrigin(0, -y0);
    SimplePageDraw pw(w);
    document_.Paint(pw, PageRect(), pi);
    w.Restore();
    w.Restore();
}

// --- RichTextCtrl ---

RichTextCtrl::RichTextCtrl()
{
    // An explicit zoom turns the fit to width off: a narrower control wraps the text instead of
    // shrinking it. At 1/1 TextHeight takes and returns pixels, which QTFPopUp relies on to size
    // its window.
    SetZoom(ZoomRatio(1, 1));
    SetBackground(Null);
    SetFrame(NullFrame());
    GetScrollBar().SetAutoHide();
}

void RichTextCtrl::SetData(const Value& v)
{
    // The screen size goes into the document's formats, not into the zoom, which stays 1/1.
    SetQtf(v.ToString(), GetRichTextScreenZoom());
}

}
