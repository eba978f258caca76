// EditField: the single-line text entry control. The text is 16-bit; the control's Value goes
// through a Convert (the same object filters typed characters), so typed fields are edit fields
// with another Convert. Unlike a native EDIT control it keeps a one-level undo that toggles, filters
// every insertion through a character filter, the convert and a charset, refuses a too-long insertion
// whole, and scans its context-menu procedure for keys, so the menu's accelerators work while it is
// closed.
#pragma once

#include "widgets/Bar.h"
#include "widgets/EditFieldStyle.h"
#include "widgets/FieldFrames.h"
#include "widgets/TextArrayOps.h"

#include "draw/Font.h"
#include "foundation/CharFilter.h"
#include "foundation/NumericHelpers.h"
#include "services/Convert.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

class EditField : public Ctrl, public TextArrayOps {
public:
    // The colour of one character, as Paint hands it to ColorizeChars.
    struct CharColor : Moveable<CharColor> {
        int   tag = 0;   // free for a derived field; the field neither sets nor reads it
        Color ink;
        Color paper;
    };

    // The bits of the option byte.
    enum {
        PASSWORD = 0x01, REFORMAT_ON_FOCUS = 0x02, CAPITALIZE_FIRST = 0x04, KEEP_SELECTION = 0x08,
        SELECT_ALL_ON_CLICK = 0x10, NO_BACKGROUND = 0x20, RIGHT_ALIGN_UNFOCUSED = 0x40,
        SHOW_INVALID = 0x80,
    };

    EditField();
    ~EditField() override;

    // --- Slots of Ctrl ---
    void   SetData(const Value& data) override;
    Value  GetData() const override;
    void   Paint(Draw& w) override;
    void   CancelInteraction() override;
    void   MouseEnter(Point p, dword keyflags) override;
    void   MouseMove(Point p, dword keyflags) override;
    void   LeftDown(Point p, dword keyflags) override;
    void   LeftDouble(Point p, dword keyflags) override;
    void   LeftTriple(Point p, dword keyflags) override;
    void   LeftDrag(Point p, dword keyflags) override;
    void   LeftUp(Point p, dword keyflags) override;
    void   RightDown(Point p, dword keyflags) override;
    void   MiddleDown(Point p, dword keyflags) override;
    void   MouseLeave() override;
    void   DragAndDrop(Point p, ClipOffer& d) override;
    void   DragRepeat(Point p) override;
    void   DragLeave() override;
    String GetSelectionData(const String& format) const override;
    Image  CursorImage(Point p, dword keyflags) override;
    bool   Key(dword key, int count) override;
    void   GotFocus() override;
    void   LostFocus() override;
    void   Layout() override;
    Size   GetMinSize() const override;

    // --- Slots the field adds ---
    // Colours characters: a derived field changes the records, one per character, which arrive
    // holding the normal ink and paper.
    virtual void ColorizeChars(Vector<CharColor>& colors);
    int          GetCharCount() const override;
    int          GetCharAt(int i) const override;

    // --- Text and selection (positions count characters) ---
    void           Reset();
    void           Clear();
    void           SetText(const WString& text);
    const WString& GetText() const                 { return text_; }
    String         GetNarrowText() const;
    int            GetLength() const               { return text_.GetLength(); }
    void           SetSelection(int start, int end);
    void           SelectAll();
    bool           GetSelection(int& start, int& end) const;
    bool           HasSelection() const;
    int            GetCursor() const               { return cursor_; }
    int            GetAnchor() const               { return anchor_; }
    int            GetScroll() const               { return scroll_; }
    void           PlaceCursor(int pos, bool extend = false);
    void           AdjustView(bool refresh = false);
    void           SetFont(Font font);
    Font           GetFont() const                 { return font_; }

    // --- Editing ---
    int  InsertText(int pos, const WString& text);
    void TypeChar(int ch);
    void RemoveText(int pos, int count);
    void RememberUndo();
    bool DeleteSelection();
    void CollapseSelection();
    void PasteText(const WString& text);
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Erase();
    void BuildMenu(Bar& bar);
    WString        GetUndoText() const;
    int            GetUndoCursor() const           { return undocursor_; }

    // --- What the owner sets; read at the next insertion, key, focus change or paint ---
    EditField& SetFilter(CharFilter filter)        { filter_ = filter; return *this; }
    EditField& SetConvert(const Convert& c)        { convert_ = &c; return *this; }
    // Formats values while the field has no focus; null for none.
    EditField& SetInactiveConvert(const Convert* c) { inactiveconvert_ = c; return *this; }
    EditField& SetMaxLength(int n)                 { maxlen_ = n; return *this; }
    // 0 keeps the width; else the field follows its text up to this many pixels.
    EditField& SetAutoWidth(int maxcx)             { autowidth_ = maxcx; return *this; }
    // 255 accepts every character; else only those the 8-bit charset has.
    EditField& SetCharset(byte charset)            { charset_ = charset; return *this; }
    EditField& SetOption(int bit, bool on);
    bool       GetOption(int bit) const            { return options_ & bit; }
    EditField& SetPassword(bool b = true)          { return SetOption(PASSWORD, b); }
    EditField& SetReformatOnFocus(bool b = true)   { return SetOption(REFORMAT_ON_FOCUS, b); }
    EditField& SetCapitalizeFirst(bool b = true)   { return SetOption(CAPITALIZE_FIRST, b); }
    EditField& SetKeepSelection(bool b = true)     { return SetOption(KEEP_SELECTION, b); }
    EditField& SetSelectAllOnClick(bool b = true)  { return SetOption(SELECT_ALL_ON_CLICK, b); }
    EditField& SetNoBackground(bool b = true)      { return SetOption(NO_BACKGROUND, b); }
    EditField& SetRightAlignUnfocused(bool b = true) { return SetOption(RIGHT_ALIGN_UNFOCUSED, b); }
    EditField& SetShowInvalid(bool b = true)       { return SetOption(SHOW_INVALID, b); }
    bool       IsPassword() const                  { return options_ & PASSWORD; }
    const Convert& GetConvert() const              { return *convert_; }
    const Convert* GetInactiveConvert() const      { return inactiveconvert_; }
    CharFilter GetFilter() const                   { return filter_; }
    int        GetMaxLength() const                { return maxlen_; }
    int        GetAutoWidth() const                { return autowidth_; }
    byte       GetCharset() const                  { return charset_; }

    // --- Style and placeholder ---
    static const EditFieldStyle& DefaultStyle();
    void  SetStyle(const EditFieldStyle& s);
    const EditFieldStyle& GetStyle() const         { return *style_; }
    void  SetPlaceholder(const Image& icon, const char* text, Font font, Color ink);
    void  SetPlaceholder(const Image& icon, const char* text, Color ink);
    void  SetPlaceholder(const char* text, Font font, Color ink);
    void  SetPlaceholder(const char* text, Color ink);
    const WString& GetPlaceholderText() const      { return placeholder_; }
    Font           GetPlaceholderFont() const      { return placeholderfont_; }
    Color          GetPlaceholderInk() const       { return placeholderink_; }
    const Image&   GetPlaceholderIcon() const      { return placeholdericon_; }

    // --- Geometry and painting ---
    int   MeasureChars(const wchar* text, int n, bool password, Font font) const;
    int   OffsetOf(int pos) const;
    // The position for a pixel x from the view's left edge plus the scroll.
    int   PositionAt(int x) const;
    int   TextTop() const;
    Rect  CaretRect(int pos) const;
    void  SyncCaret();
    static int StandardHeight(Font font);
    static int StandardHeight();
    void  PaintRun(Draw& w, int& x, int height, const wchar*& text, Color ink, Color paper, int n,
                   bool password, Font font);
    bool  UsesEdgeFrame() const;
    void  RefreshEdge();
    const Rect& GetDropCaret() const               { return dropcaret_; }
    const ActiveEdgeFrame& GetEdgeFrame() const    { return edge_; }

    Callback        OnEnter;
    // Builds the context menu; scanned for keys by Key.
    Callback1<Bar&> OnBar;

private:
    ActiveEdgeFrame       edge_;
    WString               text_;
    int                   scroll_;
    // The one-level undo is kept as the last edit rather than a copy of the text before it: that
    // text is the current one with the undoinserted_ characters at undopos_ replaced by
    // undoremoved_. Every change of the text widens this range over what it changes, copying only
    // the characters it takes away, so a key typed at the end of a long text copies nothing; a
    // change that is no edit (SetText, the focus reformat) widens it over the whole text.
    int                   undopos_;
    int                   undoinserted_;
    WString               undoremoved_;
    int                   undocursor_;
    CharFilter            filter_;
    const Convert*        convert_;
    const Convert*        inactiveconvert_;
    Font                  font_;
    WString               placeholder_;
    Color                 placeholderink_;
    Font                  placeholderfont_;
    Image                 placeholdericon_;
    int                   maxlen_;
    int                   autowidth_;
    byte                  charset_;
    Rect                  dropcaret_;
    bool                  clickselection_;
    byte                  options_;
    const EditFieldStyle* style_;
    int                   cursor_;
    int                   anchor_;

    // The width of the text's first measuredpos_ characters, kept so that the cursor's offset at the
    // end of a long text is not measured anew from its start on every key. Every change of the text
    // calls ForgetWidthsFrom first, while the old characters are still there to be subtracted; a
    // change of the font or of the password option forgets the width whole.
    mutable int  measuredpos_ = 0;
    mutable int  measuredwidth_ = 0;
    mutable bool measuredpassword_ = false;
    void    ForgetWidthsFrom(int pos) const;
    // Every change of the text goes through here: count characters at pos become with.
    void    ReplaceText(int pos, int count, const WString& with);
    // The first character whose right edge lies beyond pixel offset x of the text; offset gets its
    // own offset.
    int     CharAtOffset(int x, int& offset) const;

    Vector<CharColor> colors_;

    WString FilterInsertion(const WString& text) const;
    bool  ShowsInvalid() const;
    int   ViewX(Point p) const                     { return PositionAt(p.x + scroll_); }
    void  ReformatText(const Convert& format);
    void  DeleteWordBackward();
    void  DeleteWordForward();
    bool  DeletionKey(dword key);
    void  TypeKey(int ch, int count);
    Image DragSample(const WString& text) const;
};

#if !defined(_WIN64)
static_assert(sizeof(EditField::CharColor) == 12, "a free int, then the ink and the paper");
#endif

// The default edit-field edge around any control: one shared frame painting the normal edge look of
// EditField::DefaultStyle() at every use, so a skin that changes that style changes this frame too.
CtrlFrame& EditFieldFrame();

}
