// A data object of the tests' own, standing for another program's: it offers fixed bytes under
// format codes, in a global memory block or in another medium, counts the reads, and can refuse its
// format list. With a UDropTarget that entered it, a ClipOffer reads it as it would read a real drag.
#pragma once

#include "widgetcore/DragDrop.h"

namespace JovHostile {

class FakeDataObject : public Jov::ComObject<IDataObject> {
public:
    struct Entry {
        int         code;
        Jov::String bytes;
        // TYMED_HGLOBAL gives the bytes; TYMED_NULL an empty medium; TYMED_ISTREAM a stream of the
        // bytes; 0 makes GetData fail. A global block of no bytes cannot be locked.
        DWORD       tymed;
    };

    Jov::Vector<Entry> entries;
    bool failEnum = false;
    int  reads = 0;

    void Offer(const char* format, const Jov::String& bytes, DWORD tymed = TYMED_HGLOBAL);

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override              { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC*) override                         { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override    { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override            { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override;
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override                                 { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override                     { return E_NOTIMPL; }
};

// A global memory block holding the bytes (GMEM_MOVEABLE); no bytes give a block that cannot be
// locked, as Windows makes it.
HGLOBAL GlobalBlockOf(const Jov::String& bytes);

// A drop target over a control without a window that has entered the data object, so that offers
// with it as source read the object's formats; it leaves the object when destroyed.
class EnteredTarget {
public:
    explicit EnteredTarget(IDataObject* data);
    ~EnteredTarget();

    Jov::UDropTarget* Get() const  { return target_; }
    // A paste offer (or a hovering one) reading the data object.
    Jov::ClipOffer Offer(bool paste = true) const;

private:
    Jov::Ctrl         ctrl_;
    Jov::UDropTarget* target_;
};

}
