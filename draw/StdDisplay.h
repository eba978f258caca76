// The standard text display: any Value as multi-line text (an AttrText with its attributes, a text as
// it is, anything else in its default format) in the default font, aligned left, right or centred and
// centred vertically; text wider than the rectangle is cut and marked with DrawImg::threedots.
#pragma once

#include "draw/Display.h"

namespace Jov {

class StdDisplayClass : public Display {
public:
    // 1 left, 2 right, 3 centre.
    explicit StdDisplayClass(int align = 1) : align_(align) {}

    void PaintValue(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const override;
    // The text and the AttrText's image side by side; the height the larger of the two.
    Size PreferredSize(const Value& v) const override;
    // The value without the paper.
    virtual void PaintContent(Draw& w, const Rect& r, const Value& v, Color ink, Color paper, dword style) const;

private:
    int align_;
};

#if !defined(_WIN64)
static_assert(sizeof(StdDisplayClass) == 8, "a StdDisplayClass adds its alignment to Display");
#endif

// The shared standard displays, aligned left, centred and right.
const Display& DefaultDisplay();
const Display& DefaultCenterDisplay();
const Display& DefaultRightDisplay();

// DefaultDisplay() as what it is, for the base display's PaintValue.
const StdDisplayClass& StandardTextDisplay();

}
