// The data object of a drag from this program: each format is rendered from its clip item when a
// target asks for it; an item that renders nothing leaves the bytes to the drag source's
// Ctrl::GetDropData. A target may write back the effect it performed.
#include "ClipInternal.h"
#include "DragDrop.h"
#include "DragInternal.h"

#include <cstring>

namespace Jov {

// The bytes and a 32-bit zero after them, so that text of either width ends.
static HRESULT StringToStgMedium(const String& bytes, STGMEDIUM& medium)
{
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, SIZE_T(bytes.GetLength()) + 4);
    if (!block)
        return E_OUTOFMEMORY;
    byte* p = static_cast<byte*>(block);
    memcpy(p, bytes.Begin(), size_t(bytes.GetLength()));
    memset(p + bytes.GetLength(), 0, 4);
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    medium.pUnkForRelease = nullptr;
    return S_OK;
}

// The requested aspect and medium are not examined: every format is offered as global memory.
STDMETHODIMP UDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    String name = ClipFormatName(format->cfFormat);
    int i = items_.Find(name);
    if (i < 0)
        return DV_E_FORMATETC;
    String bytes = items_[i].Rendered();
    Ctrl* source = GetDragState().source;
    if (bytes.IsEmpty() && source)
        bytes = source->GetDropData(name);
    return StringToStgMedium(bytes, *medium);
}

STDMETHODIMP UDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    return DV_E_FORMATETC;
}

STDMETHODIMP UDataObject::QueryGetData(FORMATETC* format)
{
    if (!format)
        return E_INVALIDARG;
    return items_.Find(ClipFormatName(format->cfFormat)) >= 0 ? S_OK : DV_E_FORMATETC;
}

STDMETHODIMP UDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out)
{
    if (out)
        out->ptd = nullptr;
    return E_NOTIMPL;
}

// The effect is a 32-bit value; a shorter block (or one that cannot be locked) is refused, and the
// caller keeps the medium then.
STDMETHODIMP UDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release)
{
    if (!format || !medium || format->cfFormat != PerformedDropEffectFormat() ||
        medium->tymed != TYMED_HGLOBAL)
        return E_NOTIMPL;
    if (GlobalSize(medium->hGlobal) < 4)
        return E_INVALIDARG;
    const void* p = GlobalLock(medium->hGlobal);
    if (!p)
        return E_INVALIDARG;
    DWORD effect;
    memcpy(&effect, p, 4);
    GlobalUnlock(medium->hGlobal);
    effect_ = int(effect);
    if (release)
        ReleaseStgMedium(medium);
    return S_OK;
}

STDMETHODIMP UDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC** result)
{
    if (!result)
        return E_INVALIDARG;
    *result = new UEnumFORMATETC(this);
    return S_OK;
}

STDMETHODIMP UDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP UDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

STDMETHODIMP UDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

}
