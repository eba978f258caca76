// A drag from a control: OLE runs the drag loop with the framework's data object and drop source
// while the framework keeps its own events running; what the drag did comes back as copied, moved or
// nothing.
#include "DragDrop.h"
#include "DragInternal.h"

#include "draw/CtrlCoreImg.h"
#include "foundation/TextSplit.h"

namespace Jov {

int DragAndDropResult(HRESULT result, DWORD performed, DWORD effect, dword actions)
{
    if (result != DRAGDROP_S_DROP)
        return 0;
    DWORD x = performed | effect;
    if ((x & DROPEFFECT_MOVE) && (actions & ClipOffer::MOVE))
        return ClipOffer::MOVE;
    if ((x & DROPEFFECT_COPY) && (actions & ClipOffer::COPY))
        return ClipOffer::COPY;
    return 0;
}

// The formats of the list without an item are rendered by the source's Ctrl::GetDropData. The
// control may be destroyed during the drag: nothing of it is touched after DoDragDrop.
int Ctrl::DoDragAndDrop(const char* formats, const Image& sample, dword actions,
                        const HashMap<String, ClipItem>& data)
{
    UDataObject* object = new UDataObject;
    object->Items() = HashMap<String, ClipItem>(data, 0);
    if (formats)
        for (const String& f : SplitByChar(formats, ';', true))
            object->Items().GetAdd(f);
    UDropSource* source = new UDropSource;
    Image previous = OverrideCursor(CtrlCoreImg::DndMove());
    bool copy = actions & ClipOffer::COPY;
    bool move = actions & ClipOffer::MOVE;
    bool sampleAsCursor = actions & 0x80000000;
    source->noDrop = DragCursorImage(CtrlCoreImg::DndNone(), CtrlCoreImg::DndNone98(), sample);
    if (copy)
        source->copy = sampleAsCursor ? sample
                                      : DragCursorImage(CtrlCoreImg::DndCopy(),
                                                        CtrlCoreImg::DndCopy98(), sample);
    if (move)
        source->move = sampleAsCursor ? sample
                                      : DragCursorImage(CtrlCoreImg::DndMove(),
                                                        CtrlCoreImg::DndMove98(), sample);
    DragState& drag = GetDragState();
    drag.source = this;
    DWORD effect = DROPEFFECT_NONE;
    HRESULT result = DoDragDrop(object, source, (copy ? DROPEFFECT_COPY : 0) |
                                                (move ? DROPEFFECT_MOVE : 0), &effect);
    DWORD performed = DWORD(object->GetPerformedEffect());
    object->Release();
    source->Release();
    OverrideCursor(previous);
    SyncCaret();
    CheckMouseCtrl();
    ResetMouseRepeat();
    drag.source = nullptr;
    return DragAndDropResult(result, performed, effect, actions);
}

int Ctrl::DoDragAndDrop(const char* formats, const Image& sample, dword actions)
{
    return DoDragAndDrop(formats, sample, actions, HashMap<String, ClipItem>());
}

int Ctrl::DoDragAndDrop(const HashMap<String, ClipItem>& data, const Image& sample, dword actions)
{
    return DoDragAndDrop(nullptr, sample, actions, data);
}

}
