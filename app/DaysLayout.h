// The Velmor dialog's layout "DaysLayout": 220 x 84 layout units holding the result label, the
// captions, the name field and the "Calculate" button, in the order of the window's children (which
// is also the focus order). JOV_LAYOUT makes DaysLayout__layid, WithDaysLayout<TopWindow> with its
// GetLayoutSize, and InitDaysLayout.
#pragma once

#include "Widgets.h"

#include "services/Translate.h"
#include "widgetcore/Layout.h"

// The standard font in bold, as the result, the name and the " = " show their texts.
inline Jov::Font BoldDefaultFont()
{
    Jov::Font f = Jov::DefaultFont();
    f.flags |= Jov::Font::BOLD;
    return f;
}

#define VELMOR_DAYS_LAYOUT(ITEM)                                                                   \
    ITEM(MEMBER, Jov::Label, soundexcode, PlaceLeftZoomed(164, 52), PlaceTopZoomed(28, 19),        \
         item.SetFont(BoldDefaultFont()); item.SetFrame(Jov::DefaultFieldFrame());)                \
    ITEM(MEMBER, Jov::Label, sndxlabel, StretchHorzZoomed(168, 8), PlaceTopZoomed(8, 19),          \
         item.SetTextWithKey(Jov::Translate("Soundex"));)                                          \
    ITEM(MEMBER, Jov::EditString, name, PlaceLeftZoomed(4, 144), PlaceTopZoomed(28, 19),           \
         item.SetFont(BoldDefaultFont()); item.SetFrame(Jov::DefaultFieldFrame());)                \
    ITEM(MEMBER, Jov::Button, computebutton, PlaceLeftZoomed(156, 60), PlaceTopZoomed(56, 20),     \
         item.SetLabel(Jov::Translate("Calculate"));)                                              \
    ITEM(MEMBER, Jov::Label, equals, StretchHorzZoomed(148, 56), PlaceTopZoomed(28, 19),           \
         item.SetTextWithKey(Jov::Translate(" = ")); item.SetAlign(3);                             \
         item.SetFont(BoldDefaultFont());)                                                         \
    ITEM(MEMBER, Jov::Label, dv___5, StretchHorzZoomed(8, 168), PlaceTopZoomed(12, 16),            \
         item.SetTextWithKey(Jov::Translate("Name"));)

JOV_LAYOUT(DaysLayout, 220, 84, VELMOR_DAYS_LAYOUT)
