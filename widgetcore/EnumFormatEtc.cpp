// The enumerator of a data object's formats, in the order of its items. A Skip beyond the end stops
// the position there, so the position never leaves the list.
#include "DragDrop.h"

namespace Jov {

UEnumFORMATETC::UEnumFORMATETC(UDataObject* data, int position) : position_(position), data_(data)
{
    data_->AddRef();
}

UEnumFORMATETC::~UEnumFORMATETC()
{
    data_->Release();
}

STDMETHODIMP UEnumFORMATETC::Next(ULONG count, FORMATETC* formats, ULONG* fetched)
{
    if (!formats)
        return E_INVALIDARG;
    const HashMap<String, ClipItem>& items = data_->Items();
    ULONG n = 0;
    while (n < count && position_ < items.GetCount()) {
        FORMATETC& f = formats[n++];
        f.cfFormat = CLIPFORMAT(ClipFormatCode(items.GetKey(position_++)));
        f.ptd = nullptr;
        f.dwAspect = DVASPECT_CONTENT;
        f.lindex = -1;
        f.tymed = TYMED_HGLOBAL;
    }
    if (fetched)
        *fetched = n;
    return n == count ? S_OK : S_FALSE;
}

STDMETHODIMP UEnumFORMATETC::Skip(ULONG count)
{
    int end = data_->Items().GetCount();
    position_ = count >= ULONG(end - position_) ? end : position_ + int(count);
    return position_ == end ? S_FALSE : S_OK;
}

STDMETHODIMP UEnumFORMATETC::Reset()
{
    position_ = 0;
    return S_OK;
}

STDMETHODIMP UEnumFORMATETC::Clone(IEnumFORMATETC** result)
{
    if (!result)
        return E_INVALIDARG;
    *result = new UEnumFORMATETC(data_, position_);
    return S_OK;
}

}
