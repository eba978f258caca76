// The drop target of a top-level window: OLE's enter, over, leave and drop become drag events, each
// a ClipOffer walked down the control tree under the pointer (Ctrl::DispatchDragAndDrop). The data
// object is kept from DragEnter to DragLeave or Drop; the formats it offers are indexed once, at the
// enter, so that hovering asks the other program nothing until a control wants the data.
#include "ClipInternal.h"
#include "DragDrop.h"
#include "DragInternal.h"

namespace Jov {

UDropTarget* NewDropTarget(Ctrl* ctrl)
{
    return new UDropTarget(ctrl);
}

// The offer kept for the repeat tick points at its drop target: it must not outlive it.
UDropTarget::~UDropTarget()
{
    DragState& drag = GetDragState();
    if (drag.offer.GetSource() == this) {
        Ctrl::LeaveDragTarget();
        drag.offer = ClipOffer();
    }
    ReleaseData();
}

void UDropTarget::ReleaseData()
{
    if (data_)
        data_->Release();
    data_ = nullptr;
}

STDMETHODIMP UDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL p, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    ReleaseData();
    data_ = data;
    if (data_)
        data_->AddRef();
    formats_.Clear();
    IEnumFORMATETC* formats = nullptr;
    if (!ctrl_ || !data_ || FAILED(data_->EnumFormatEtc(DATADIR_GET, &formats)) || !formats) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    FORMATETC f;
    ULONG n = 0;
    while (formats->Next(1, &f, &n) == S_OK && n == 1) {
        formats_.Add(ClipFormatName(f.cfFormat));
        if (f.ptd)
            CoTaskMemFree(f.ptd);
    }
    formats->Release();
    DragEvent(keys, p, effect, false);
    return S_OK;
}

STDMETHODIMP UDropTarget::DragOver(DWORD keys, POINTL p, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    if (data_)
        DragEvent(keys, p, effect, false);
    else
        *effect = DROPEFFECT_NONE;
    return S_OK;
}

STDMETHODIMP UDropTarget::DragLeave()
{
    Ctrl::LeaveDragTarget();
    ReleaseData();
    return S_OK;
}

// The data object read is the one kept since DragEnter.
STDMETHODIMP UDropTarget::Drop(IDataObject*, DWORD keys, POINTL p, DWORD* effect)
{
    if (!effect)
        return E_INVALIDARG;
    if (GetDragState().source)
        Ctrl::OverrideCursor(Image());
    if (data_)
        DragEvent(keys, p, effect, true);
    else
        *effect = DROPEFFECT_NONE;
    Ctrl::LeaveDragTarget();
    ReleaseData();
    return S_OK;
}

// A drag from this program moves by default, one from another program copies; Ctrl asks for a copy,
// Shift or Alt for a move, among the actions the source allows.
void UDropTarget::DragEvent(DWORD keys, POINTL p, DWORD* effect, bool paste)
{
    DWORD allowed = *effect;
    *effect = DROPEFFECT_NONE;
    Ctrl* ctrl = ctrl_;
    if (!ctrl)
        return;
    int actions = 0;
    int action = ClipOffer::NONE;
    if (allowed & DROPEFFECT_COPY) {
        actions |= ClipOffer::COPY;
        action = ClipOffer::COPY;
    }
    if (allowed & DROPEFFECT_MOVE) {
        actions |= ClipOffer::MOVE;
        if (GetDragState().source)
            action = ClipOffer::MOVE;
    }
    if ((keys & MK_CONTROL) && (actions & ClipOffer::COPY))
        action = ClipOffer::COPY;
    if ((keys & (MK_SHIFT | MK_ALT)) && (actions & ClipOffer::MOVE))
        action = ClipOffer::MOVE;
    ClipOffer d;
    d.SetSource(this);
    d.SetPaste(paste);
    d.SetAllowedActions(actions);
    d.SetAction(action);
    ctrl->DispatchDragAndDrop(Point(p.x, p.y), d);
    if (!d.IsAccepted())
        return;
    if (d.GetAction() == ClipOffer::MOVE)
        *effect = DROPEFFECT_MOVE;
    else if (d.GetAction() == ClipOffer::COPY)
        *effect = DROPEFFECT_COPY;
}

String UDropTarget::ReadFormat(const String& name) const
{
    if (!data_)
        return String();
    FORMATETC f = {CLIPFORMAT(ClipFormatCode(name)), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium = {};
    if (FAILED(data_->GetData(&f, &medium)))
        return String();
    String s;
    if (medium.tymed == TYMED_HGLOBAL)
        s = ReadGlobalBlock(medium.hGlobal);
    ReleaseStgMedium(&medium);
    return s;
}

}
