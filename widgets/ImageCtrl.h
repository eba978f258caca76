// Static pictures: ImageCtrl shows an Image centred at its own size (the icon of a prompt); Picture
// shows a recorded Drawing scaled into the control on a background, keeping the drawing's aspect
// unless told otherwise.
#pragma once

#include "draw/Drawing.h"
#include "draw/Image.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

class ImageCtrl : public Ctrl {
public:
    // Always repaints: the new image may share the old one's size.
    ImageCtrl&   SetImage(const Image& m);
    const Image& GetImage() const          { return image_; }

    void Paint(Draw& w) override;
    Size GetMinSize() const override;
    Size GetStdSize() const override;

private:
    Image image_;
};

// The fields are set directly; set them before the next paint.
class Picture : public Ctrl {
public:
    Drawing drawing;
    Color   background = Color(255, 255, 255);
    bool    keep_ratio = true;

    void Paint(Draw& w) override;

    // Where the drawing goes in a view of size view: all of it, or with keep_ratio the largest
    // rectangle of the drawing's aspect, centred.
    Rect GetTargetRect(Size view) const;
};

}
