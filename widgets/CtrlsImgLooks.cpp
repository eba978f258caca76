/*
 * Fills a run of looks from consecutive widget images, plain or with an overlay. Each function
 * returns the index after the last image used, so calls can be chained: first 10 with count 4
 * reads 10 to 13 and returns 14.
 */
#include "widgets/Skins.h"

#include "draw/CtrlsImg.h"
#include "draw/Look.h"

namespace Jov {

int SetLooksFromCtrlsImg(Value* looks, int first, int count)
{
    for (int i = 0; i < count; i++)
        looks[i] = CtrlsImg::Get(first + i);
    return first + count;
}

int SetLooksFromCtrlsImgWithImage(Value* looks, int first, const Image& overlay, int count)
{
    for (int i = 0; i < count; i++)
        looks[i] = LookWithImage(CtrlsImg::Get(first + i), overlay, Point(0, 0));
    return first + count;
}

// Look i takes inks[i], so inks needs count entries too.
int SetLooksFromCtrlsImgTinted(Value* looks, int first, const Image& overlay, const Color* inks, int count)
{
    for (int i = 0; i < count; i++)
        looks[i] = LookWithImage(CtrlsImg::Get(first + i), overlay, inks[i], Point(0, 0));
    return first + count;
}

}
