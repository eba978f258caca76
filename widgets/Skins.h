// The skins: what fills the look variables and every widget's style record. The system look copies
// the Windows colours and settings; the standard skin adds the widget images recoloured to them; the
// native skin paints widgets as the running Windows theme does, and falls back to the classic skin
// (bevelled images of the classic look) when themes are off. Ctrl::ReapplyLook runs them, never a
// widget.
#pragma once

#include "draw/Color.h"
#include "draw/Image.h"

namespace Jov {

void ApplySystemLook();
// The system-look hook: the system look, the themed GUI style, and CtrlsImg recoloured to the look.
void ApplyStandardSkin();
void ApplyClassicSkin();
// The skin hook.
void ApplyNativeSkin();

// looks[i] = CtrlsImg image first + i for i < count; returns first + count.
int SetLooksFromCtrlsImg(Value* looks, int first, int count);
// The same with overlay centred on each image, untinted.
int SetLooksFromCtrlsImgWithImage(Value* looks, int first, const Image& overlay, int count);
// The same with the overlay tinted inks[i].
int SetLooksFromCtrlsImgTinted(Value* looks, int first, const Image& overlay, const Color* inks, int count);

}
