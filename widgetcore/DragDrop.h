// The OLE objects of drag and drop, the framework's own: the data object a drag offers (formats
// rendered from clip items when asked), the drop source that follows the keys and sets the cursor,
// the drop target of every top-level window (which turns OLE's events into ClipOffers for the
// controls under the pointer) and the format enumerator. Unlike the system's stock objects they are
// used on the GUI thread only, so their reference counts are plain integers.
#pragma once

#include "Clip.h"
#include "Ctrl.h"

#include <ole2.h>

namespace Jov {

// IUnknown for one interface: QueryInterface answers IUnknown and I; Release deletes the object when
// the count reaches 0. The count starts at 1, held by whoever made the object.
template <class I>
class ComObject : public I {
public:
    ComObject() : refs_(1) {}
    virtual ~ComObject() {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != __uuidof(I)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<I*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override   { return ++refs_; }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG n = --refs_;
        if (n == 0)
            delete this;
        return n;
    }

private:
    ULONG refs_;
};

class UDataObject : public ComObject<IDataObject> {
public:
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP QueryGetData(FORMATETC* format) override;
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) override;
    // Only "Performed DropEffect", through which the receiver of a move tells the source.
    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** result) override;
    STDMETHODIMP DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
    STDMETHODIMP DUnadvise(DWORD connection) override;
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA** result) override;

    int  GetPerformedEffect() const                   { return effect_; }
    // Format name -> item, in the order the formats are offered.
    HashMap<String, ClipItem>& Items()                { return items_; }
    const HashMap<String, ClipItem>& Items() const    { return items_; }

private:
    int                       effect_ = 0;
    HashMap<String, ClipItem> items_;
};

class UEnumFORMATETC : public ComObject<IEnumFORMATETC> {
public:
    // Holds a reference to the data object while it lives.
    UEnumFORMATETC(UDataObject* data, int position = 0);
    ~UEnumFORMATETC() override;

    STDMETHODIMP Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumFORMATETC** result) override;

private:
    int          position_;
    UDataObject* data_;
};

class UDropSource : public ComObject<IDropSource> {
public:
    STDMETHODIMP QueryContinueDrag(BOOL escape, DWORD keys) override;
    // Installs the cursor for the effect as the override cursor; OLE's own cursors are never used.
    STDMETHODIMP GiveFeedback(DWORD effect) override;

    // An empty image stands for "not allowed".
    Image noDrop;
    Image move;
    Image copy;
};

class UDropTarget : public ComObject<IDropTarget> {
public:
    explicit UDropTarget(Ctrl* ctrl) : ctrl_(ctrl) {}
    ~UDropTarget() override;

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL p, DWORD* effect) override;
    STDMETHODIMP DragOver(DWORD keys, POINTL p, DWORD* effect) override;
    STDMETHODIMP DragLeave() override;
    STDMETHODIMP Drop(IDataObject* data, DWORD keys, POINTL p, DWORD* effect) override;

    // The formats the current data object offers, and the whole block of one of them; empty when it
    // is not offered, GetData fails or the medium is no global memory block.
    bool   HasFormat(const String& name) const        { return formats_.Find(name) >= 0; }
    String ReadFormat(const String& name) const;

private:
    IDataObject*      data_ = nullptr;
    WeakPtr<Ctrl>     ctrl_;
    HashIndex<String> formats_;

    void DragEvent(DWORD keys, POINTL p, DWORD* effect, bool paste);
    void ReleaseData();
};

// The drop target of a top-level control's window.
UDropTarget* NewDropTarget(Ctrl* ctrl);

// What a drag returns: 2 moved, 1 copied, 0 nothing, from DoDragDrop's result, the effect the target
// wrote into the data object, the effect DoDragDrop gave and the actions the source allowed.
int DragAndDropResult(HRESULT result, DWORD performed, DWORD effect, dword actions);

// The cursor of a drag with the sample faded in under it (the "DndData" image without a sample).
Image MakeDragImage(const Image& cursor, const Image& sample);
// MakeDragImage, or the old-style cursor before Windows 2000.
Image DragCursorImage(const Image& cursor, const Image& oldCursor, const Image& sample);

}
