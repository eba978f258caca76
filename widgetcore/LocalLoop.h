// LocalLoop: an invisible control that takes the mouse and the keyboard for a while on behalf of a
// master control, through a nested event loop that a subclass ends with EndLoop. Unlike a modal
// window it opens no window: for the length of Run it is a zero-size child of the master holding the
// capture and the focus, and afterwards the control that had the focus gets it back.
#pragma once

#include "widgetcore/Ctrl.h"

namespace Jov {

class LocalLoop : public Ctrl {
public:
    LocalLoop& SetMaster(Ctrl& master)    { master_ = &master; return *this; }
    // Null once the master has been destroyed.
    Ctrl*      GetMaster() const          { return master_; }

    // Returns at once without a master; ends early when the master's window closes.
    void       Run();

private:
    // Weak, because whatever runs during the loop may destroy the master.
    WeakPtr<Ctrl> master_;
};

}
