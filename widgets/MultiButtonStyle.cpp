// The MultiButton records: the default one, drawn from the edge buttons' looks and the edit field's
// edge, and the frame record, which starts as a copy of it for skins to tell the two apart.
#include "widgets/MultiButton.h"

#include "widgets/Button.h"
#include "widgets/EditField.h"

#include "draw/CtrlsImg.h"
#include "draw/Look.h"
#include "draw/LookVars.h"

namespace Jov {

template void CopyLookStyle<MultiButtonStyle>(MultiButtonStyle& dest, const MultiButtonStyle& src);

void MultiButtonStyle::Init()
{
    const ButtonStyle& eb = Button::EdgeStyle();
    Value edgeLook = EditField::DefaultStyle().edge[0];
    for (int i = 0; i < 4; i++) {
        edge[i] = edgeLook;
        left[i] = leftInner[i] = right[i] = rightInner[i] = framed[i] = eb.look[i];
        trivial[i] = LookWithImage(eb.look[i], CtrlsImg::DA(), eb.monoColor[i], Point(0, 0));
        whole[i] = trivial[i];
        mono[i] = eb.monoColor[i];
        edgeMono[i] = i == 3 ? LookDisabledText() : LookText();
    }
    activeEdge = false;
    border = 1;
    trivialBorder = 1;
    pressOffset = eb.pressOffset;
    firstSeparator = Value(LookHighlight());
    secondSeparator = Value(LookLight());
    separatorInset = 2;
    standardWidth = LookEdgeButtonWidth();
    trivialSeparators = false;
    useTrivialLook = false;
    margin = Rect(2, 2, 2, 2);
    overpaint = 0;
    leftOffset = 0;
    rightOffset = 0;
}

namespace {

struct FrameMultiButtonStyle : MultiButtonStyle {
    void Init() { CopyLookStyle<MultiButtonStyle>(*this, MultiButton::DefaultStyle()); }
};

}

const MultiButtonStyle& MultiButton::DefaultStyle()
{
    static MultiButtonStyle record, standard;
    return AccessLookStyle(record, standard, [] { DefaultStyle(); });
}

const MultiButtonStyle& MultiButton::FrameStyle()
{
    static FrameMultiButtonStyle record, standard;
    return AccessLookStyle(record, standard, [] { FrameStyle(); });
}

}
