// The caret steps that the immediate repaint and the native window scroll take: a scroll moves the
// window's pixels under the caret, so the caret is destroyed first and made again at its place; a
// repaint at once hides it over the painted area, so that its inverted pixels are not painted over.
#pragma once

#include "Ctrl.h"

namespace Jov {

// When the caret belongs to a control of top's window: destroys it and forgets it, so that the next
// Ctrl::SyncCaret creates it again. Ctrl::WndScroll calls it before ScrollWindow, and
// Ctrl::SyncCaret after.
void DestroyCaretOfWindow(Ctrl& top);

// While it lives, the caret of top's window is hidden when the focus control belongs to that window
// and the caret's rectangle meets screenArea; Ctrl::PaintNow keeps one around its painting.
class CaretHiddenOver {
public:
    CaretHiddenOver(Ctrl& top, const Rect& screenArea);
    ~CaretHiddenOver();

    CaretHiddenOver(const CaretHiddenOver&) = delete;
    CaretHiddenOver& operator=(const CaretHiddenOver&) = delete;

    bool IsHidden() const { return hidden_ != nullptr; }

private:
    HWND hidden_;
};

}
