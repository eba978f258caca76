// CtrlRetriever: a list of items that copy values from dialog controls back into program variables
// in one call, after the dialog was accepted. The retriever owns its items.
#pragma once

#include "Ctrl.h"

#include "foundation/OwningVector.h"

namespace Jov {

class CtrlRetriever {
public:
    struct Item {
        virtual void Retrieve() = 0;
        virtual ~Item() {}
    };
    // An item that reads one control.
    struct CtrlItem0 : Item {
        Ctrl* ctrl = nullptr;
    };

    // Takes ownership of the item.
    CtrlRetriever& Put(Item* item)      { items_.Add(item); return *this; }
    void           Retrieve();
    // Makes cb the action of the control of every item that reads one; returns a copy of cb.
    Callback       SetAction(Callback cb);

private:
    OwningVector<Item> items_;
};

}
