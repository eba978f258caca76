// QTF in a small pop-up window near the mouse: a pale yellow note that closes when it loses the
// activation, when the framework cancels interaction, or at the next PopUp. ShowControlDescription
// lets the user pick a control with the help cursor and shows its description in one such note.
#pragma once

#include "widgets/RichTextView.h"

#include "draw/DrawFrames.h"

namespace Jov {

class QTFPopUp : public RichTextCtrl {
public:
    QTFPopUp();
    ~QTFPopUp() override;

    void CancelInteraction() override;
    void Deactivate() override;

    // Opens the pop-up under the mouse, owned by owner, inside the monitor's work area; closes an
    // open one first.
    void PopUp(Ctrl* owner);
    void ClosePopUp();

    bool IsPopUpOpen() const         { return isOpen_; }

    // Read at each PopUp.
    int popUpWidth = 250;
    int popUpMaxHeight = 150;

    // Where PopUp puts a pop-up of that width and height for the mouse at m in the work area a.
    static Rect Place(Point m, const Rect& a, int cx, int cy);

private:
    bool isOpen_;
};

// Two one-pixel rings: LookText outside, LookFace inside.
const BorderColors* PopUpBorder();

void ShowControlDescription();

}
