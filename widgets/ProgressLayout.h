// The layout of the progress dialog, "ProgressLayout": the information line at the top, the bar
// below it and the stop button at the bottom, in 320 x 72 layout units. The bar, pi, is not a member
// of WithProgressLayout<TopWindow> but of the dialog derived from it, so the layout places it in the
// derived object given to InitProgressLayout. JOV_LAYOUT makes ProgressLayout__layid,
// WithProgressLayout<TopWindow> with its GetLayoutSize, and InitProgressLayout.
#pragma once

#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ProgressIndicator.h"

#include "services/Translate.h"
#include "widgetcore/Layout.h"

namespace Jov {

#define JOV_PROGRESS_LAYOUT(ITEM)                                                                  \
    ITEM(MEMBER, Button, stop, PlaceHorzCenterZoomed(68, 0), PlaceBottomZoomed(4, 24),              \
         item.SetLabel(Translate("Cancel"));)                                                       \
    ITEM(PLACED, ProgressIndicator, pi, StretchHorzZoomed(4, 4), PlaceTopZoomed(28, 12), )          \
    ITEM(MEMBER, Label, info, StretchHorzZoomed(4, 4), PlaceTopZoomed(4, 15), )

JOV_LAYOUT(ProgressLayout, 320, 72, JOV_PROGRESS_LAYOUT)

}
