// InfoCtrl: a strip of information fields ("tabs"), each a value painted by a display, placed as a
// frame at the left or right edge of another control, plus a temporary value that covers all fields
// until its delay runs out. Field widths are pixels from the field's start, pixels short of the
// right edge when negative, or INT_MAX for "to the edge"; ends are computed in 64 bits, so no width
// can wrap a field's end around.
#pragma once

#include "widgets/FrameCtrls.h"

#include "draw/Display.h"
#include "widgetcore/Timer.h"

namespace Jov {

class InfoCtrl : public FrameLR<Ctrl> {
public:
    InfoCtrl();
    ~InfoCtrl() override;

    void  Paint(Draw& w) override;
    void  FrameLayout(Rect& r) override;

    // Field index gets info and width; the array grows as needed.
    void  SetTab(int index, const PaintItem& info, int width);
    void  SetTabValue(int index, const Value& value, int width);
    // One field across the whole width: the item, or the value (the default text for Null).
    void  SetItem(const PaintItem& info);
    void  Set(const Value& value);
    // Covers the fields for delay ms; a new temporary restarts the delay.
    void  ShowTemporary(const PaintItem& info, int delay);
    void  ShowTemporaryValue(const Value& value, int delay);
    void  EndTemporary();
    bool  HasTemporary() const              { return temporary_.display; }

    InfoCtrl& SetLeft(int width);
    InfoCtrl& SetRight(int width);
    bool  IsRight() const                   { return right_; }

    // Where the last painted field ends; and the room a field of width gets after the first count.
    int   GetTabsEnd() const;
    int   GetTabSpan(int count, int width) const;
    int   GetTabCount() const               { return tabs_.GetCount(); }
    const PaintItem& GetTab(int i) const    { return tabs_[i].info; }
    int   GetTabWidth(int i) const          { return tabs_[i].width; }
    const PaintItem& GetTemporary() const   { return temporary_; }
    String GetDefaultText() const           { return defaultText_; }

private:
    struct Tab : Moveable<Tab> {
        PaintItem info;
        int       width = 0;
    };

    // The end of a field starting at x within a control cx wide.
    static int FieldEnd(int x, int width, int cx);
    InfoCtrl& SetSide(bool right, int width);

    Vector<Tab> tabs_;
    PaintItem   temporary_;
    bool        right_;
    String      defaultText_;
    OwnedTimer  timer_;
};

}
