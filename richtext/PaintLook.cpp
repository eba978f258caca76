/*
 * Fixed raw colours for the text, paper and face looks.
 */
#include "PaintLook.h"

namespace Jov {

Color RichLookText()  { return Color::FromRaw(0x000000); }
Color RichLookPaper() { return Color::FromRaw(0xFFFFFF); }
Color RichLookFace()  { return Color::FromRaw(0xC0C0C0); }

}
