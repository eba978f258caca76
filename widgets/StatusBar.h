// StatusBar: the information strip along the bottom of a window, with a size grip at its right end
// and a two-pixel top edge painted in the bar's look. It is the usual receiver of the help lines of
// bars and menus, and of progress texts.
#pragma once

#include "widgets/InfoCtrl.h"
#include "widgets/LookStyle.h"
#include "widgets/SizeGrip.h"

namespace Jov {

// The look the bar and its top edge paint over, the face colour by default.
struct StatusBarStyle : LookStyle<StatusBarStyle> {
    Value look;

    void Init();
};

class StatusBar : public InfoCtrl {
public:
    // The bar's frame 0: two pixels off the top, painted in the style's look.
    class TopFrame : public CtrlFrame {
    public:
        TopFrame();

        void FrameLayout(Rect& r) override;
        void FrameAddSize(Size& sz) override;
        void FramePaint(Draw& w, const Rect& r) override;

        void SetStyle(const StatusBarStyle& s) { style_ = &s; }
        const StatusBarStyle& GetStyle() const { return *style_; }

    private:
        const StatusBarStyle* style_;
    };

    StatusBar();

    void  Paint(Draw& w) override;
    void  FrameLayout(Rect& r) override;
    void  FrameAddSize(Size& sz) override;

    StatusBar& SetHeight(int cy);
    int   GetHeight() const                 { return height_; }
    SizeGrip& Grip()                        { return grip_; }
    TopFrame& GetTopFrame()                 { return topFrame_; }

    static const StatusBarStyle& DefaultStyle();

private:
    int      height_;
    SizeGrip grip_;
    TopFrame topFrame_;
};

}
