// ProgressIndicator: a bar showing pos of total, or with total 0 or less an animated chunk that moves
// each time the progress is set. Painted classic (an edit-field edge around a filled stretch, with an
// optional percentage) or themed (a chunk look inside a face look), horizontal or vertical by shape.
#pragma once

#include "widgets/LookStyle.h"

#include "widgetcore/Ctrl.h"

namespace Jov {

struct ProgressIndicatorStyle : LookStyle<ProgressIndicatorStyle> {
    bool  classic = true;
    // The animated chunk stops at the bar's start instead of entering from outside it.
    bool  boundChunk = false;
    Value vertFace;
    Value vertChunk;
    Value horzFace;
    Value horzChunk;

    void Init();
};

// The millisecond tick the progress indicator animates by and the progress dialog paces itself by:
// GetTickCount unless a test installs a clock of its own (null restores it).
dword ProgressTick();
void  SetProgressTickSource(dword (*tick)());

class ProgressIndicator : public Ctrl {
public:
    ProgressIndicator();
    ~ProgressIndicator() override;

    void Paint(Draw& w) override;
    void Layout() override;

    // Repaints only when the painted length (or the animation phase) changes.
    void SetProgress(int pos, int total);
    // The view less the margins of the look in use.
    Size BarSize() const;

    ProgressIndicator& SetShowPercent(bool b = true) { showPercent = b; Refresh(); return *this; }
    ProgressIndicator& SetColor(Color c)             { color = c; Refresh(); return *this; }
    ProgressIndicator& SetStyle(const ProgressIndicatorStyle& s);

    int   GetPos() const                 { return pos; }
    int   GetTotal() const               { return total; }
    int   GetDrawnPos() const            { return drawnPos; }
    bool  IsShowPercent() const          { return showPercent; }
    Color GetColor() const               { return color; }
    // The classic painting: the style asks for it, or the percentage or an own colour need it.
    bool  IsClassic() const;

    static const ProgressIndicatorStyle& DefaultStyle();

private:
    int                           total;
    int                           pos;
    int                           drawnPos;
    bool                          showPercent;
    const ProgressIndicatorStyle* style;
    Color                         color;

    const Value& EdgeLook() const;
    void PaintClassic(Draw& w, int p0, int p);
    void PaintThemed(Draw& w, int p0, int p);
};

}
