// Read-only rich-text viewers. RichTextView lays a document out for a page width, scales it to the
// control (or by an explicit zoom), scrolls it vertically, selects with the mouse, copies plain text
// and follows links; unlike an edit control it never changes the document and has no caret.
// RichTextCtrl is its frameless, transparent form valued by QTF at the screen size of rich text, the
// message of every prompt. Scroll positions and the scroll range are in document units.
#pragma once

#include "widgets/Bar.h"
#include "widgets/ScrollBar.h"
#include "widgets/ViewScroller.h"

#include "richtext/Document.h"
#include "services/Callback.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

class RichTextView : public Ctrl {
public:
    RichTextView();
    ~RichTextView() override;

    void  SetData(const Value& v) override;
    Value GetData() const override;
    void  Paint(Draw& w) override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftRepeat(Point p, dword keyflags) override;
    void  RightDown(Point p, dword keyflags) override;
    void  MouseWheel(Point p, int zdelta, dword keyflags) override;
    Image CursorImage(Point p, dword keyflags) override;
    bool  Key(dword key, int count) override;
    void  Layout() override;

    // --- Content: each resets the scroll position and the selection ---
    void   SetText(const RichText& doc);
    // Formats scaled by ratio first (unless 1:1); the scroll line follows the ratio.
    void   SetText(RichText& doc, ZoomRatio ratio);
    void   SetQtf(const char* qtf, ZoomRatio ratio = ZoomRatio(1, 1));
    void   Clear();
    String GetQtf(byte charset = 255) const;
    const RichText& GetDocument() const        { return document_; }

    // --- Geometry ---
    // Document dots to pixels. The default, 0/0, fits the page width (SetPageWidth, 3968 dots by
    // default) to the control's width, so the text grows and shrinks with the control;
    // GetRichTextScreenZoom() shows it at the size rich text has on the screen (that of prompts and
    // labels), laid out to the control's width.
    void SetZoom(ZoomRatio z);
    void SetPageWidth(int cx);
    void SetMargins(const Rect& m);
    void SetMargins(int m)                     { SetMargins(Rect(m, m, m, m)); }
    void SetHorzMargins(int m);
    void SetVertMargins(int m);
    void SetBackground(Color c);
    void SetVertCenter(bool b = true)          { vertCenter_ = b; }
    void SetTrackResizes(bool b = true)        { trackResizes_ = b; }
    void SetShowLinks(bool b = true)           { showLinks_ = b; Refresh(); }
    void SetFitObjects(bool b = true)          { fitObjects_ = b; Refresh(); }

    Rect      GetMargins() const               { return margins_; }
    Color     GetBackground() const            { return background_; }
    ZoomRatio GetZoom() const                  { return zoom_; }
    int       GetPageWidth() const             { return pageWidth_; }
    bool      IsVertCenter() const             { return vertCenter_; }
    bool      IsSizeTracking() const           { return sizeTracking_; }
    int       GetHighlightPara() const         { return highlightPara_; }

    // --- Queries ---
    ZoomRatio EffectiveZoom() const;
    // The layout width in document units; reserve takes the room of a hidden auto-hiding bar off.
    int       PageWidthUnits(bool reserveScrollBar) const;
    Rect      PageRect() const;
    // The text position under a view point; negative for none.
    int       PositionAt(Point p) const;
    // The link of an object or of the character at pos, for the view point p; empty for none.
    String    LinkAt(int pos, Point p) const;
    // The document's height at width cx, at 1/1.
    int       TextHeight(int cx) const;
    int       GetSelLow() const                { return selLow_; }
    int       GetSelHigh() const               { return selHigh_; }
    int       GetCursor() const                { return cursor_; }
    int       GetAnchor() const                { return anchor_; }

    // --- Scrolling: the bar's position, page and total are in document units ---
    ScrollBar&       GetScrollBar()            { return scrollBar_; }
    const ScrollBar& GetScrollBar() const      { return scrollBar_; }
    int              GetScrollPos() const      { return scrollBar_.GetPos(); }

    // --- Actions ---
    // The selection, or the whole document without one, as plain text to the clipboard.
    void Copy();
    // The right-click menu: "Copy" (Ctrl+C).
    void ContextMenu(Bar& bar);
    // Scrolls to the first paragraph with that label; highlight marks it. An unknown label changes
    // only the highlight.
    void ScrollToLabel(const String& label, bool highlight = false);

    Callback1<const String&> OnLink;
    Callback1<int>           OnMousePos;

protected:
    void Relayout();
    void RefreshSelection();
    void RefreshRange(int a, int b);
    void EndSizeTracking();
    void ScrollBarMoved();

private:
    Rect      margins_;
    Color     background_;
    ZoomRatio zoom_;
    int       pageWidth_;
    RichText  document_;
    bool      sizeTracking_;
    bool      trackResizes_;
    bool      vertCenter_;
    bool      showLinks_;
    bool      fitObjects_;
    int       highlightPara_;
    int       selLow_, selHigh_;
    int       cursor_, anchor_;
    ScrollBar    scrollBar_;
    ViewScroller scroller_;

    Rect Inner() const;
    int  HiddenScrollBarRoom() const;
    void ExtendSelectionTo(Point p);
};

// The frameless, transparent viewer: its value is QTF shown at the screen size of rich text.
class RichTextCtrl : public RichTextView {
public:
    RichTextCtrl();

    void SetData(const Value& v) override;
};

}
