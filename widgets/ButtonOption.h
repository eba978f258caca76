// ButtonOption: an on/off toggle drawn as a push button that stays pressed while on. Unlike Option it
// is no Pusher: a release over it toggles at once, it has no key push, and its value is a plain bool
// read and set as a Value of 0 or 1.
#pragma once

#include "widgets/LookStyle.h"

#include "widgetcore/Ctrl.h"

#include "draw/Color.h"

namespace Jov {

struct ButtonOptionStyle : LookStyle<ButtonOptionStyle> {
    Value look[4];
    Color textColor[4];
    bool  drawFocus = false;
};

class ButtonOption : public Ctrl {
public:
    ButtonOption();

    void  SetData(const Value& data) override;
    Value GetData() const override;
    // A packed version (0), then the value as one byte.
    void  Serialize(Stream& s) override;
    void  Paint(Draw& w) override;
    void  MouseEnter(Point p, dword keyflags) override;
    void  MouseMove(Point p, dword keyflags) override;
    void  LeftDown(Point p, dword keyflags) override;
    void  LeftUp(Point p, dword keyflags) override;
    void  MouseLeave() override;
    dword GetAccessKeys() const override;
    void  AssignAccessKeys(dword used) override;

    ButtonOption& SetLabel(const char* text);
    // The image shown when off, and the one shown when on (the off image when empty).
    ButtonOption& SetImage(const Image& off, const Image& on = Image());
    ButtonOption& SetStyle(const ButtonOptionStyle& style);
    ButtonOption& Set(bool on);

    bool   Get() const               { return value_; }
    bool   IsPushed() const          { return pushed_; }
    String GetLabel() const          { return label_; }
    int    GetAccessKey() const      { return accesskey_; }
    const ButtonOptionStyle& GetStyle() const { return *style_; }
    // 0 normal, 1 hot or focused, 2 pushed, 3 disabled; an option that is on paints state 2.
    int    GetVisualState() const;

    static const ButtonOptionStyle& DefaultStyle();
    // The looks and inks of the default tool button: an option that sits flat in a tool bar.
    static const ButtonOptionStyle& FlatStyle();

private:
    Image                    image_;
    Image                    onimage_;
    String                   label_;
    const ButtonOptionStyle* style_;
    int                      accesskey_;
    bool                     value_;
    bool                     pushed_;
};

}
