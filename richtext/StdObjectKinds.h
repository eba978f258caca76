// The object kinds the library registers at start-up: images (packed, PNG, any raster file, image-list
// paths) and recorded drawings. Each kind is a stateless singleton found by name through the kind
// registry; data that does not decode takes the kind's own failure look instead of raising.
#pragma once

#include "richtext/RichObject.h"

#include "draw/Drawing.h"

namespace Jov {

// "image": the packed image string. Its sizes come from the packed header without decoding it; the
// clipboard goes through the hooks the widget core installs (ImageClipHooks.h).
class RichImage : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
    bool   AcceptsClip(ClipOffer& clip) override;
    Value  ReadClip(ClipOffer& clip) override;
    String GetClipFormats(const Value& data) override;
    String GetClipData(const Value& data, const String& format) override;
    void   Paint(const Value& data, Draw& w, Size sz, intptr_t context) override;
    Image  ToImage(const Value& data, Size sz, intptr_t context) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
};

// "PNG": an Image once the stored bytes decode (it then calls itself "image" and stores the packed
// form), else the stored bytes kept as they came, shown as the missing-plug-in box.
class RichPNG : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
    Value  ReadData(const String& stored) override;
    String WriteData(const Value& data) override;
    Image  ToImage(const Value& data, Size sz, intptr_t context) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
    // Never larger than four times the image on either side.
    void   Paint(const Value& data, Draw& w, Size sz) override;
};

// "rawimage": the bytes of an image file in any registered raster format, decoded on every use.
class RichRawImage : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
    void   Paint(const Value& data, Draw& w, Size sz, intptr_t context) override;
    Image  ToImage(const Value& data, Size sz, intptr_t context) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
};

// "iml": an image-list path ("List:name"), written as readable text.
class RichImlImage : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
    bool   IsTextual(const Value& data) override;
    Image  ToImage(const Value& data, Size sz, intptr_t context) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
    void   Paint(const Value& data, Draw& w, Size sz) override;
};

// "Drawing": a recorded drawing with its size in dots, held as a raw value of Data.
class RichObjectTypeDrawingCls : public RichObjectType {
public:
    struct Data {
        Drawing drawing;
        Size    dotSize;
    };

    String GetTypeName(const Value& data) override;
    // Void data when the stored text does not load.
    Value  ReadData(const String& stored) override;
    // A 32-bit version (1), dotSize as two 32-bit ints, then the drawing.
    String WriteData(const Value& data) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
    void   Paint(const Value& data, Draw& w, Size sz) override;
};

// "PING": the bytes of an image file, painted on white; a red box when no reader opens them.
class RichObjectTypePNGCls : public RichObjectType {
public:
    String GetTypeName(const Value& data) override;
    Size   GetPhysicalSize(const Value& data) override;
    Size   GetPixelSize(const Value& data) override;
    void   Paint(const Value& data, Draw& w, Size sz) override;
};

// The one instance of a standard kind, built on first use.
template <class Kind>
Kind& StandardRichObjectKind()
{
    static Kind kind;
    return kind;
}

// Whether the object's own paint gives the pixels of the image its kind makes of it at the same
// size: true for the standard kinds and for objects of no registered kind, whose paints cover the
// whole rectangle or put their image rescaled as the image would be. A kind registered elsewhere
// may make its image another way.
bool PaintsLikeItsImage(const RichEmbed& object);

// Enters the six kinds under their names. The kind registry runs it on its first use as well, so a
// static link that drops this library's initialisers still finds them.
void RegisterStandardRichObjectKinds();

}
