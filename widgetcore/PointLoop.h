// Picking a point: a local loop that shows an animated cursor until the user releases the left
// button (accepted) or presses Escape (cancelled), swallowing every other key meanwhile.
#pragma once

#include "widgetcore/LocalLoop.h"

namespace Jov {

class PointLooper : public LocalLoop {
public:
    // The frames are not copied: they must outlive the loop. Each shows for period ms.
    PointLooper(Ctrl& master, const Vector<Image>& frames, int period);

    void  LeftUp(Point p, dword keyflags) override;
    Image CursorImage(Point p, dword keyflags) override;
    bool  Key(dword key, int count) override;

    // False until a release of the left button ends the loop, so also after Escape and when the
    // loop ended otherwise (the session ending, the master's window closing).
    bool  GetResult() const               { return result_; }

private:
    const Vector<Image>* frames_;
    int                  period_;
    bool                 result_;
};

// True when the user released the left button, false on Escape or when the loop ended otherwise.
bool PointLoop(Ctrl& master, const Vector<Image>& frames, int period);
bool PointLoop(Ctrl& master, const Image& cursor);

}
