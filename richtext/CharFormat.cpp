/*
 * Sets the default character look and moves a format from one base look to another.
 * RestyleCharFormat tests each attribute by itself, so a deviation in one does not hold back the
 * others.
 */
#include "CharFormat.h"

namespace Jov {

RichCharFormat::RichCharFormat()
    : font(2, 0, 100, 0), languageCode(0), inkColor(Black()), verticalPosition(NORMAL), smallCaps(0),
      dashedUnderline(0)
{
}

namespace {

template <class T>
void Restyle(T& value, const T& old, const T& neu)
{
    // Equality alone decides: a value set on purpose that happens to equal old changes too.
    if (value == old)
        value = neu;
}

void RestyleFlag(Font& f, const Font& old, const Font& neu, word flag)
{
    // Bold in f and old but not in neu clears the bit; plain in f against bold in old stays plain.
    if ((f.flags & flag) == (old.flags & flag))
        f.flags = word((f.flags & ~flag) | (neu.flags & flag));
}

}

void RestyleCharFormat(RichCharFormat& f, const RichCharFormat& old, const RichCharFormat& neu)
{
    static const word flags[] = {
        Font::BOLD, Font::UNDERLINE, Font::ITALIC, Font::STRIKEOUT, Font::NON_ANTI_ALIASED,
    };
    for (word flag : flags)
        RestyleFlag(f.font, old.font, neu.font, flag);
    Restyle(f.smallCaps, old.smallCaps, neu.smallCaps);
    Restyle(f.dashedUnderline, old.dashedUnderline, neu.dashedUnderline);
    // A bit-field cannot bind to the reference Restyle takes, so the test is written out.
    if (f.verticalPosition == old.verticalPosition)
        f.verticalPosition = neu.verticalPosition;
    Restyle(f.font.face, old.font.face, neu.font.face);
    if (f.font.PixelHeight() == old.font.PixelHeight())
        f.font = f.font(neu.font.PixelHeight());
    Restyle(f.inkColor, old.inkColor, neu.inkColor);
    Restyle(f.paperColor, old.paperColor, neu.paperColor);
}

}
