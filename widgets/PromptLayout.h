// Where the parts of a prompt go: the window's size, the icon, the message and up to three buttons,
// all in integer arithmetic from the standard font's cell height e. Kept apart from the window so that
// the arithmetic can be checked, and fed hostile texts, without opening anything.
#pragma once

#include "richtext/Document.h"

namespace Jov {

struct PromptMetrics {
    int e;             // cell height of the standard font
    int minButton;     // narrowest button
    int buttonHeight;
    int scrollBar;     // thickness of a vertical scroll bar
};

// The running program's metrics: Draw::StandardFontHeight, the layout-zoomed 72 x 24 button and
// ScrollBarThickness.
PromptMetrics StandardPromptMetrics();

struct PromptLayout {
    int  cx = 0, cy = 0;      // the window's view
    int  bw = 0, bh = 0;      // every button's size
    int  tw = 0, th = 0;      // the message's width, and its height laid out at that width
    int  ch = 0;              // the message control's height: th up to the cap
    Rect icon;
    Rect message;
    Rect button[3];           // by argument position; empty for a button not given
};

// message is the document the prompt shows, at pixel scale (laid out at zoom 1/1); text[i] null means
// no button i + 1. The labels are measured as given, their '&' included. swap puts button 1 last,
// as the look asks with LookSwapOkCancel.
PromptLayout LayoutPrompt(const PromptMetrics& m, const RichText& message, Size icon,
                          const char* const text[3], int cx, bool swap);

}
