// Caption controls. StaticText shows a LabelBase's caption, greyed with any disabled ancestor, and
// never takes the mouse or the focus. Label adds the access key: a caption lends its letter (given
// with '&' or picked from its text) to the control after it, and Alt + that letter focuses it.
// LabelBox draws a titled group frame around the area below its caption.
#pragma once

#include "widgets/LabelBase.h"
#include "widgetcore/Ctrl.h"

namespace Jov {

class StaticText : public Ctrl, public LabelBase {
public:
    // Transparent, mouse-ignoring, left aligned, vertically centred.
    StaticText();

    void Paint(Draw& w) override;
    Size GetMinSize() const override;
    void LabelChanged() override;
};

class Label : public StaticText {
public:
    // Shows the text as it is ('&' included) and forgets any access key, so the next assignment, when
    // the window opens, may pick one from the text: SetText("Folder:") before an edit field shows
    // its F underlined, unless SetNoAutoAccessKey.
    Label& SetText(const char* text);
    // Strips the '&' marker and keeps the letter after it as the access key.
    Label& SetTextWithKey(const char* text);
    // On: the label neither picks a key nor lets its own be assigned.
    Label& SetNoAutoAccessKey(bool b = true) { noautokey_ = b; return *this; }

    bool  HotKey(dword key) override;
    dword GetAccessKeys() const override;
    void  AssignAccessKeys(dword used) override;

private:
    bool noautokey_ = false;
};

class LabelBox : public Label {
public:
    // Inked as group-box captions, the caption at the top.
    LabelBox();

    void Paint(Draw& w) override;
    // A group box never takes a key for itself.
    void AssignAccessKeys(dword used) override;
    // The interior below the caption, which the box leaves to its children.
    Rect GetUnpaintedRect() const override;
};

}
