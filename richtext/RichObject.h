// Embedded objects of rich text: RichEmbed holds an object's data as a Value with its sizes and the
// kind (RichObjectType) that understands the data; kinds are registered by name and found again when
// a document is read. An object of a kind nobody registered keeps its name and its stored text and
// is written back unchanged. Every change of an object takes a new serial, the key under which its
// renderings are cached; a copy keeps the serial of its source.
//
// The object context is pointer-sized: the QTF reader hands its caller's pointer through it.
#pragma once

#include "draw/Image.h"
#include "foundation/Maps.h"
#include "services/Value.h"

#include <cstdint>

namespace Jov {

class Draw;
class ClipOffer;
class Bar;
class Ctrl;
class RichEmbed;

// A kind of embedded object. The operations with a context forward to the plain ones in this base;
// a kind overrides whichever form it needs. Kinds are singletons living until exit.
class RichObjectType : NoCopy {
public:
    RichObjectType() = default;

    virtual String GetTypeName(const Value& data) = 0;
    virtual String GetCreateLabel();
    // The data from its stored text; the base keeps the text as a String Value.
    virtual Value  ReadData(const String& stored);
    // The stored text of the data; the base gives Value::ToString.
    virtual String WriteData(const Value& data);
    virtual bool   IsTextual(const Value& data);
    virtual bool   AcceptsClip(ClipOffer& clip);
    virtual Value  ReadClip(ClipOffer& clip);
    virtual String GetClipFormats(const Value& data);
    virtual String GetClipData(const Value& data, const String& format);
    virtual Size   GetDefaultSize(const Value& data, Size maxsize, intptr_t context);
    virtual Size   GetPhysicalSize(const Value& data, intptr_t context);
    virtual Size   GetPixelSize(const Value& data, intptr_t context);
    virtual void   Paint(const Value& data, Draw& w, Size sz, intptr_t context);
    // The base paints the object on the look's paper colour into an image of sz.
    virtual Image  ToImage(const Value& data, Size sz, intptr_t context);
    virtual void   BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host, intptr_t context);
    virtual void   DefaultAction(RichEmbed& object, Ctrl* host, intptr_t context);
    virtual String GetLink(const Value& data, Point pt, Size sz, intptr_t context);
    virtual ~RichObjectType();

    // The physical size, else the pixel size in dots (x 625 / 100, pixels at 96 per inch), divided by
    // the smallest i (up to 9999) that makes it fit maxsize; (0, 0) for void data.
    virtual Size   GetDefaultSize(const Value& data, Size maxsize);
    virtual Size   GetPhysicalSize(const Value& data);   // (0, 0)
    virtual Size   GetPixelSize(const Value& data);      // (1, 1)
    virtual void   Paint(const Value& data, Draw& w, Size sz);   // paints nothing
    virtual Image  ToImage(const Value& data, Size sz);
    virtual void   BuildMenu(Bar& menu, RichEmbed& object, Ctrl* host);
    virtual void   DefaultAction(RichEmbed& object, Ctrl* host);
    virtual String GetLink(const Value& data, Point pt, Size sz);
};

// The kind of objects whose name nobody registered: an empty type name and every base behaviour.
class UnknownRichObject : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
};

UnknownRichObject& GetUnknownRichObject();

// The kinds by name, built on first use; the kinds are not owned.
HashMap<String, RichObjectType*>& RichObjectTypeRegistry();

class RichEmbed : public Moveable<RichEmbed> {
public:
    Value           data;           // void for no object; the kind's own form otherwise
    int             yDelta;         // how far the bottom lies below the text baseline, in dots
    Size            size;           // display size in dots
    Size            physicalSize;   // natural size in dots, from the kind
    Size            pixelSize;      // natural size in pixels, from the kind
    bool            keepRatio;
    RichObjectType* type;           // not owned; null for an unknown kind
    uint64          serial;
    String          typeName;       // the unknown kind's name, kept only while type is null

    // Enters or replaces a kind under its name.
    static void RegisterType(const char* name, RichObjectType& type);

    RichEmbed();
    RichEmbed(RichObjectType* type, const Value& data, Size maxsize);
    RichEmbed(const String& name, const Value& data, Size maxsize);

    // Each change below ends by taking a new serial.
    void Clear();
    // The kind's sizes for the data; the display size its default size within maxsize.
    void SetData(RichObjectType* type, const Value& data, Size maxsize, intptr_t context = 0);
    // A registered name: SetData with its kind and true. Otherwise the name and data are kept with
    // sizes (64, 64), and false.
    bool SetNamed(const String& name, const Value& data, Size maxsize, intptr_t context = 0);
    // How readers build an object from its name, stored text and display size. A registered kind
    // reads the data; an unknown name keeps the stored text as its data and the given size as all
    // three sizes, and gives false.
    bool ReadNamed(const String& name, const String& stored, Size size, intptr_t context = 0);
    void SetValue(const Value& data);
    // The display size from the pixel size, completed by aspect to (cx, cy) when either is given;
    // a request past 2000 on a side becomes the pixel size's aspect at 2000 on its longer side.
    void LimitSize(int cx, int cy);
    void NewSerial();

    String          GetTypeName() const;
    // The kind, or GetUnknownRichObject() when there is none.
    RichObjectType& GetType() const;
    const Value&    GetData() const   { return data; }
    // The kind's paint; with no kind a box in the look's face colour outlined in its text colour,
    // with the kind's name at (2, 2).
    void            Paint(Draw& w, Size sz, intptr_t context = 0) const;
    // The kind's image; with no kind, Paint into an image of sz.
    Image           ToImage(Size sz, intptr_t context = 0) const;
    // The link at a point of the object; empty with no kind.
    String          GetLink(Point pt, Size sz, intptr_t context = 0) const;

    explicit operator bool() const    { return data.TypeNumber() != VOID_VALUE; }
};

}
