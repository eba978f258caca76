// SizeGrip: the small corner piece at the bottom-right of a window (usually at the end of a status
// bar) that starts the system's own window-sizing loop, as the window's corner border would. It
// shows and acts only while its window is sizeable and not maximized.
#pragma once

#include "widgets/FrameCtrls.h"

namespace Jov {

class SizeGrip : public FrameRight<Ctrl> {
public:
    SizeGrip();

    Image CursorImage(Point p, dword keyflags) override;
    void  Paint(Draw& w) override;
    void  LeftDown(Point p, dword keyflags) override;

    // True when the top-level control is a TopWindow that is sizeable and not maximized.
    bool  IsActive() const;
};

}
