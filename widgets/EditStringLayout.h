// The layout of the edit-text dialog, "EditStringLayout": a caption, a one-line text field and the ok
// and cancel buttons in 310 x 62 layout units. Unzoomed, ok spans x 141..221 (centred, moved right by
// 26) and cancel x 225..305, four units apart. JOV_LAYOUT makes EditStringLayout__layid,
// WithEditStringLayout<TopWindow> with its GetLayoutSize, and InitEditStringLayout.
#pragma once

#include "widgets/Button.h"
#include "widgets/EditValue.h"
#include "widgets/Label.h"

#include "services/Translate.h"
#include "widgetcore/Layout.h"

namespace Jov {

#define JOV_EDIT_STRING_LAYOUT(ITEM)                                                               \
    ITEM(MEMBER, Label, lbl, PlaceLeftZoomed(4, 91), PlaceTopZoomed(4, 19),                         \
         item.SetTextWithKey(Translate("Test"));)                                                   \
    ITEM(MEMBER, EditString, text, StretchHorzZoomed(98, 8), PlaceTopZoomed(4, 19), )               \
    ITEM(MEMBER, Button, ok, PlaceHorzCenterZoomed(80, 26), PlaceBottomZoomed(4, 22),               \
         item.SetLabel(Translate("OK"));)                                                           \
    ITEM(MEMBER, Button, cancel, PlaceRightZoomed(5, 80), PlaceBottomZoomed(4, 22),                 \
         item.SetLabel(Translate("Cancel"));)

JOV_LAYOUT(EditStringLayout, 310, 62, JOV_EDIT_STRING_LAYOUT)

}
