// DisplayCtrl: shows a Value through a Display (text, a colour, an image, a drawing...), in the look's
// text colour on paper, at the display's preferred size. The display is not owned.
#pragma once

#include "draw/Display.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

class DisplayCtrl : public Ctrl {
public:
    // Takes effect at the next paint; nothing is repainted now.
    DisplayCtrl& SetDisplay(const Display& d);

    void  SetData(const Value& v) override;
    Value GetData() const override;
    void  Paint(Draw& w) override;
    Size  GetMinSize() const override;

private:
    PaintItem item_;
};

}
