/*
 * Answers data requests from a list of entries and lets a drop target enter the object that holds
 * them. Offer has to come before the target enters if the entry is to be in the format list at
 * that moment; GetData then looks entries up by code on each request.
 */
#include "FakeDataObject.h"

#include <shlobj.h>

#include <cstring>

namespace JovHostile {

using namespace Jov;

HGLOBAL GlobalBlockOf(const String& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, SIZE_T(bytes.GetLength()));
    if (block && bytes.GetLength()) {
        memcpy(GlobalLock(block), bytes.Begin(), size_t(bytes.GetLength()));
        GlobalUnlock(block);
    }
    return block;
}

void FakeDataObject::Offer(const char* format, const String& bytes, DWORD tymed)
{
    entries.Add({ClipFormatCode(format), bytes, tymed});
}

STDMETHODIMP FakeDataObject::GetData(FORMATETC* format, STGMEDIUM* medium)
{
    reads++;
    // The first entry with the code answers, in its own medium, whatever format->tymed asks for.
    for (const Entry& e : entries) {
        if (e.code != format->cfFormat)
            continue;
        // With no release object, the receiver frees the medium, so each call makes a new block.
        medium->pUnkForRelease = nullptr;
        medium->tymed = e.tymed;
        switch (e.tymed) {
        case TYMED_HGLOBAL:
            medium->hGlobal = GlobalBlockOf(e.bytes);
            return S_OK;
        case TYMED_NULL:
            return S_OK;
        case TYMED_ISTREAM:
            // TRUE hands the block to the stream, which frees it on its last release.
            return CreateStreamOnHGlobal(GlobalBlockOf(e.bytes), TRUE, &medium->pstm);
        default:
            return E_FAIL;
        }
    }
    return DV_E_FORMATETC;
}

STDMETHODIMP FakeDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC** result)
{
    if (failEnum)
        return E_NOTIMPL;
    Vector<FORMATETC> formats;
    // Each entry is listed as global memory, even one that GetData answers otherwise.
    for (const Entry& e : entries)
        formats.Add({CLIPFORMAT(e.code), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(UINT(formats.GetCount()), formats.Begin(), result);
}

EnteredTarget::EnteredTarget(IDataObject* data) : target_(NewDropTarget(&ctrl_))
{
    DWORD effect = DROPEFFECT_COPY;
    target_->DragEnter(data, 0, POINTL{0, 0}, &effect);
}

EnteredTarget::~EnteredTarget()
{
    target_->DragLeave();
    target_->Release();
}

ClipOffer EnteredTarget::Offer(bool paste) const
{
    ClipOffer d;
    d.SetSource(target_);
    d.SetPaste(paste);
    return d;
}

}
