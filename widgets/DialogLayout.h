// Helpers that turn a window of a layout class (Layout.h) into a ready dialog: the layout applied and
// the window sized and titled, the member ok wired as the default button that accepts with 1, and
// the member cancel as the button that rejects with 2, the two ordered as the look asks.
#pragma once

#include "widgetcore/Layout.h"

namespace Jov {

// Exchanges the complete positions of the two controls when LookSwapOkCancel() is set and they have
// the same width and height (the B fields of both axis positions; for leading, trailing and centred
// placements B is the size).
void OrderOkCancel(Ctrl& ok, Ctrl& cancel);

template <class W>
void LayoutWithOk(W& window, const char* title)
{
    ApplyLayout(window, title);
    window.BindAccept(window.ok, TopWindow::ACTION_OK);
    window.ok.MarkOk();
}

template <class W>
void LayoutWithOkCancel(W& window, const char* title)
{
    LayoutWithOk(window, title);
    window.BindReject(window.cancel, TopWindow::ACTION_CANCEL);
    window.cancel.MarkCancel();
    OrderOkCancel(window.ok, window.cancel);
}

}
