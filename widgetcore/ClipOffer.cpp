// ClipOffer: data offered by the clipboard or by a drag, the three process-wide offers, and the
// accept functions and getters through which controls take text, images and file lists.
#include "ClipInternal.h"
#include "Ctrl.h"
#include "DragDrop.h"

#include "foundation/CodePage.h"
#include "foundation/TextSplit.h"
#include "services/Framed.h"

namespace Jov {

ClipOffer::ClipOffer()
    : source_(nullptr), action_(NONE), allowed_(0), paste_(true), accepted_(false)
{
}

ClipOffer& Ctrl::ClipboardOffer()
{
    static ClipOffer offer;
    offer.ClearFormat();
    return offer;
}

// This platform has no primary selection: the offer standing for it never offers anything.
ClipOffer& Ctrl::SelectionOffer()
{
    static ClipOffer offer;
    return offer;
}

static bool IsSelectionOffer(const ClipOffer* offer)
{
    return offer == &Ctrl::SelectionOffer();
}

bool ClipOffer::IsAvailable(const char* format) const
{
    if (IsSelectionOffer(this))
        return false;
    if (source_)
        return source_->HasFormat(format);
    return IsClipboardAvailable(format);
}

String ClipOffer::Get(const char* format) const
{
    if (IsSelectionOffer(this))
        return String();
    if (source_)
        return source_->ReadFormat(format);
    return ReadClipboard(format);
}

// A one-format list accepted before is not read again: a control that accepts in its drag handler
// and again in a getter reads the data once.
bool ClipOffer::Accept(const char* formats)
{
    for (const String& f : SplitByChar(formats, ';', true)) {
        if (accepted_ && format_ == formats)
            return paste_;
        if (!IsAvailable(f))
            continue;
        accepted_ = true;
        if (!paste_)
            return false;
        format_ = f;
        data_ = Get(f);
        return true;
    }
    return false;
}

bool ClipOffer::Accept()
{
    accepted_ = true;
    return paste_;
}

bool AcceptClipText(ClipOffer& offer)
{
    return offer.Accept(ClipTextFormats());
}

bool AcceptClipImage(ClipOffer& offer)
{
    return offer.Accept(ImageClipFormats());
}

bool AcceptClipTypedImage(ClipOffer& offer)
{
    return offer.Accept(ImageClipFormatName());
}

bool AcceptClipFiles(ClipOffer& offer)
{
    if (!offer.Accept("files"))
        return false;
    offer.SetAction(ClipOffer::COPY);
    return true;
}

bool IsClipFilesAvailable(const ClipOffer& offer)
{
    return offer.IsAvailable("files");
}

// Text offered only as "text" (older programs drag it so) is in the system code page and may carry
// zero bytes after it.
String GetClipString(ClipOffer& offer)
{
    if (offer.Accept("wtext"))
        return WideTextBeforeZero(offer.GetData()).ToNarrow();
    if (offer.Accept("text"))
        return FromSystemCodePage(TextBeforeZero(offer.GetData()));
    return String();
}

WString GetClipWString(ClipOffer& offer)
{
    if (offer.Accept("wtext"))
        return WideTextBeforeZero(offer.GetData());
    if (offer.Accept("text"))
        return FromSystemCodePage(TextBeforeZero(offer.GetData())).ToWide();
    return WString();
}

// The typed format is the framework's own and lossless; "dib" is what other programs give.
Image GetClipImage(ClipOffer& offer)
{
    if (AcceptClipTypedImage(offer)) {
        Image img;
        if (LoadFromString(img, offer.GetData()) && !img.IsEmpty())
            return img;
    }
    if (offer.Accept("dib"))
        return ReadDibImage(offer.GetData());
    return Image();
}

Vector<String> GetClipFiles(const ClipOffer& offer)
{
    return ReadDropFiles(offer.GetData());
}

}
