// The opening animation of pop-ups (menus, tool tips): over 150 ms the control slides from the
// rectangle it was opened at to its target, or fades in, then stands at the target fully opaque.
// The thread is blocked meanwhile: no message is processed.
#pragma once

#include "foundation/Rect.h"

namespace Jov {

class Ctrl;

// effect: 0 none, 1 slide, 2 fade; negative takes the look's pop-up effect. Whatever the effect,
// the control ends at target and opaque.
void AnimateCtrl(Ctrl& ctrl, const Rect& target, int effect);
void AnimateCtrl(Ctrl& ctrl, int x, int y, int cx, int cy, int effect);

}
