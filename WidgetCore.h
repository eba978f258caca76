#pragma once

// The widget core's one header: the control object model (the control tree, positions and the
// layout zoom, frames, refresh requests), timed callbacks, screens and work areas, with the drawing
// library under them. Included in dependency order.
#include "Draw.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/CtrlFrame.h"
#include "widgetcore/FrameCtrl.h"
#include "widgetcore/CtrlWindowData.h"
#include "widgetcore/LayoutZoom.h"
#include "widgetcore/Timer.h"
#include "widgetcore/Screens.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/ParentCtrl.h"
#include "widgetcore/CtrlRetriever.h"
