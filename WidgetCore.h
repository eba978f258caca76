#pragma once

// The widget core's one header: the control object model (the control tree, positions and the
// layout zoom, frames, refresh requests), timed callbacks, the native windows, the event loop,
// start-up and shutdown, screens and work areas, mouse and key input with the focus, access keys
// and the caret, top-level windows and dialog layouts, the clipboard and drag and drop, local loops,
// trackers, the busy cursor and pop-up animation, with the rich-text and drawing libraries under them. Included in
// dependency order.
#include "RichText.h"

#include "widgetcore/Ctrl.h"
#include "widgetcore/CtrlFrame.h"
#include "widgetcore/FrameCtrl.h"
#include "widgetcore/CtrlWindowData.h"
#include "widgetcore/Paint.h"
#include "widgetcore/ViewDraw.h"
#include "widgetcore/LayoutZoom.h"
#include "widgetcore/Timer.h"
#include "widgetcore/Screens.h"
#include "widgetcore/PlatformHelpers.h"
#include "widgetcore/Keys.h"
#include "widgetcore/Mouse.h"
#include "widgetcore/AccessKeys.h"
#include "widgetcore/Win32Window.h"
#include "widgetcore/EventLoop.h"
#include "widgetcore/Win32Startup.h"
#include "widgetcore/GuiMain.h"
#include "widgetcore/Clip.h"
#include "widgetcore/DragDrop.h"
#include "widgetcore/ParentCtrl.h"
#include "widgetcore/CtrlRetriever.h"
#include "widgetcore/DialogBackground.h"
#include "widgetcore/TopWindow.h"
#include "widgetcore/Layout.h"
#include "widgetcore/LocalLoop.h"
#include "widgetcore/PointLoop.h"
#include "widgetcore/DragFrame.h"
#include "widgetcore/RectTracker.h"
#include "widgetcore/BusyCursor.h"
#include "widgetcore/AnimateCtrl.h"
