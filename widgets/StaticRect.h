// StaticRect: a control that only fills itself with a look value (a colour, an image, a themed
// element); the face colour of the look when it was made, unless set otherwise.
#pragma once

#include "widgetcore/Ctrl.h"

namespace Jov {

class StaticRect : public Ctrl {
public:
    StaticRect();

    // Repaints only when the look changes.
    StaticRect&  SetBackground(const Value& look);
    const Value& GetBackground() const     { return background_; }

    void Paint(Draw& w) override;

private:
    Value background_;
};

}
