#pragma once

// The widget library's one header: the widgets' shared style records and the library's texts, with
// the widget core under them. Included in dependency order.
#include "WidgetCore.h"

#include "widgets/LookStyle.h"
#include "widgets/WidgetTranslations.h"
#include "widgets/BorderFrame.h"
#include "widgets/LookFrame.h"
#include "widgets/FieldFrames.h"
#include "widgets/SeparatorFrames.h"
#include "widgets/FrameCtrls.h"
#include "widgets/StaticRect.h"
#include "widgets/SeparatorCtrl.h"
#include "widgets/ImageCtrl.h"
#include "widgets/LabelPainter.h"
#include "widgets/LabelBase.h"
#include "widgets/Label.h"
#include "widgets/DisplayCtrl.h"
#include "widgets/Pusher.h"
#include "widgets/ButtonStyle.h"
#include "widgets/Button.h"
#include "widgets/Option.h"
#include "widgets/ButtonOption.h"
#include "widgets/DialogLayout.h"
#include "widgets/EditStringLayout.h"
#include "widgets/PromptEditText.h"
