/*
 * Gives one page the real Draw and the others nil_.
 */
#include "PageDraw.h"

namespace Jov {

Draw& PrintPageDraw::ForPage(int i)
{
    if (i == page)
        return *draw_;
    return nil_;
}

}
