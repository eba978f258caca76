// Button: a Pusher painted from a ButtonStyle. Its kind makes it a dialog's ok, cancel or exit
// button, which Enter or Escape pushes wherever the focus is (when the focus control leaves the key
// alone); the ok button's default look follows the focus to whichever button holds it.
#pragma once

#include "widgets/ButtonStyle.h"
#include "widgets/Pusher.h"

namespace Jov {

class Button : public Pusher {
public:
    enum Kind : byte { NORMAL = 0, OK = 1, CANCEL = 2, EXIT = 3 };

    Button();

    void  Paint(Draw& w) override;
    int   PaintOverflow() const override;
    void  MouseEnter(Point p, dword keyflags) override;
    void  MouseLeave() override;
    bool  Key(dword key, int count) override;
    void  GotFocus() override;
    void  LostFocus() override;
    bool  HotKey(dword key) override;
    dword GetAccessKeys() const override;
    void  AssignAccessKeys(dword used) override;
    void  Layout() override;

    Button& SetImage(const Image& image);
    // The image drawn as a mask in the style's mono colour of the visual state.
    Button& SetMonoImage(const Image& image);
    Button& SetStyle(const ButtonStyle& style);
    // The style chosen from where the button sits (ButtonAutoStyle).
    Button& SetAutoStyle();
    Button& SetScrollStyle();
    Button& MarkOk()         { return SetKind(OK); }
    Button& MarkCancel()     { return SetKind(CANCEL); }
    Button& MarkExit()       { return SetKind(EXIT); }

    Kind  GetKind() const    { return kind_; }
    Image GetImage() const   { return image_; }
    bool  IsMonoImage() const { return monoimage_; }
    const ButtonStyle* GetStyle() const { return style_; }
    // The record the button paints from now: the explicit one, else the automatic choice, with the
    // ok look on the default button and on a focused one.
    const ButtonStyle& PickStyle() const;

    static const ButtonStyle& NormalStyle();
    static const ButtonStyle& OkStyle();
    static const ButtonStyle& EdgeStyle();
    static const ButtonStyle& LeftEdgeStyle();
    static const ButtonStyle& ScrollStyle();

    // Repaints every ok button under top: their look depends on where the focus is.
    static void RefreshOkButtons(Ctrl& top);

private:
    Button& SetKind(Kind kind);

    const ButtonStyle* style_;
    Image              image_;
    bool               monoimage_;
    Kind               kind_;
};

// Button::NormalStyle unless c lies in its parent's frame area; there EdgeStyle, or LeftEdgeStyle when
// c ends left of its parent's middle.
const ButtonStyle& ButtonAutoStyle(const Ctrl& c);

// Mono colour i of Button::NormalStyle().
Color NormalStyleMonoColor(int i);

}
