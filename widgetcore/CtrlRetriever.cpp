/*
 * Passes one call on to the owned items or to their controls.
 */
#include "CtrlRetriever.h"

namespace Jov {

void CtrlRetriever::Retrieve()
{
    for (int i = 0; i < items_.GetCount(); i++)
        items_[i].Retrieve();
}

Callback CtrlRetriever::SetAction(Callback cb)
{
    // Other item types and items with a null ctrl are skipped.
    for (int i = 0; i < items_.GetCount(); i++)
        if (CtrlItem0* item = dynamic_cast<CtrlItem0*>(&items_[i]))
            if (item->ctrl)
                item->ctrl->OnAction = cb;
    return cb;
}

}
