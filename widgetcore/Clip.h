// Clip data: what the clipboard and drag and drop share. A format is named by a short text ("text",
// "wtext", "dib", "files", or any name, registered with Windows once per process); a format list is
// such names separated by ';', the first preferred. A ClipItem pairs a value with the function that
// renders it into a format's bytes only when they are asked for. A ClipOffer is data offered to a
// control by a paste or a drop: the control accepts a format list on it and takes the bytes of the
// first format offered, instead of reading the clipboard or an OLE data object itself.
#pragma once

#include "draw/Image.h"
#include "foundation/Maps.h"
#include "services/Value.h"

namespace Jov {

class UDropTarget;

// A value and its renderer. The forms made from a String (or from nothing) render the String held.
struct ClipItem : Moveable<ClipItem> {
    typedef String (*Render)(const Value& data);

    Value  data;
    Render render;

    ClipItem() : render(RenderValueAsString) {}
    ClipItem(const String& s) : data(s), render(RenderValueAsString) {}
    ClipItem(const Value& v, Render r) : data(v), render(r) {}

    String Rendered() const    { return render(data); }
};

// Data offered to a paste or a drop. The source is the drop target whose OLE data object is offered;
// without one the offer stands for the system clipboard.
class ClipOffer {
public:
    enum { NONE = 0, COPY = 1, MOVE = 2 };

    ClipOffer();

    // Whether a format is offered, and its bytes (empty when it is not).
    bool   IsAvailable(const char* format) const;
    String Get(const char* format) const;
    // Takes the first available format of the list: true when the data was wanted now and has been
    // read. A hovering drag is only marked accepted (false), so that the source learns a drop would
    // be taken.
    bool   Accept(const char* formats);
    // Marks the offer accepted; the paste flag.
    bool   Accept();

    UDropTarget* GetSource() const          { return source_; }
    int    GetAction() const                { return action_; }
    void   SetAction(int action)            { action_ = byte(action); }
    int    GetAllowedActions() const        { return allowed_; }
    bool   IsCopyAllowed() const            { return allowed_ & COPY; }
    bool   IsMoveAllowed() const            { return allowed_ & MOVE; }
    bool   IsPaste() const                  { return paste_; }
    bool   IsAccepted() const               { return accepted_; }
    const String& GetFormat() const         { return format_; }
    const String& GetData() const           { return data_; }

    // Set by the drag machinery when it builds an offer, and by ClipboardOffer.
    void   SetSource(UDropTarget* source)   { source_ = source; }
    void   SetAllowedActions(int allowed)   { allowed_ = byte(allowed); }
    void   SetPaste(bool paste)             { paste_ = paste; }
    void   ClearFormat()                    { format_.Clear(); }

private:
    UDropTarget* source_;
    byte         action_;
    byte         allowed_;
    bool         paste_;
    bool         accepted_;
    String       format_;
    String       data_;
};

// --- Format names and lists ---
// The code of a format name; a pointer value of 0xFFFE or less stands for the code itself.
int    ClipFormatCode(const char* name);
int    ClipFormatCode(const String& name);
// "text", "dib", "wtext" and "files" for their codes; any other code the name Windows registered
// for it, empty for a predefined format of no name.
String ClipFormatName(int code);
// "wtext;text".
String ClipTextFormats();
// "dib;" and the typed image format.
String ImageClipFormats();
// "Jov type: " and the type name of Image.
String ImageClipFormatName();

// --- Renderers of clip items ---
// The 8-bit text of the value in the default charset.
String RenderClipText(const Value& v);
// The UTF-16 units of the value's text, 2 bytes each, little-endian.
String RenderClipWText(const Value& v);
// A 40-byte header (32 bits, rows top-down) and the image's premultiplied pixels.
String RenderDibClip(const Value& image);
// The image's own stored form in a checked block, without version.
String RenderImageClip(const Value& image);
// "dib" or the typed image format; empty for an empty image or any other format.
String RenderImageClipFormat(const Image& img, const String& format);

// --- Writing the system clipboard: each call opens and closes the clipboard itself ---
// Each says whether it wrote everything: false when another program held the clipboard through
// every try of OpenClipboardRetry, or the system refused a format's data (a format that failed does
// not keep the ones after it from being written).
// Forgets the delayed formats and empties the clipboard; the framework becomes its owner.
bool ClearClipboard();
// The clipboard must be open. Null bytes announce the format for delayed rendering.
bool SetClipboardBytes(int code, const void* bytes, int length);
bool PutClipboardFormat(int code, const void* bytes, int length);
bool AppendClipboard(const char* formats, const void* bytes, int length);
bool AppendClipboard(const char* formats, const String& data);
// Announces each format of the list without data; render(data) gives its bytes when asked.
bool AppendClipboardDelayed(const char* formats, const Value& data, ClipItem::Render render);
// "text" in the system code page.
bool AppendClipboardText(const String& text);
// "text" and "wtext".
bool AppendClipboardWText(const WString& text);
bool WriteClipboardWText(const WString& text);
// The typed format first, then "dib", both delayed; nothing (and true) for an empty image.
bool AppendClipboardImage(const Image& img);
// Six tries, waiting 10, 20, 40, 80 and 160 ms between them: a hold of about 300 ms by another
// program is outlasted. The waits answer what other threads and processes send to the program's
// windows (a holder may be waiting for the utility window to render a delayed format) and take
// nothing else from the queue.
bool OpenClipboardRetry();

// --- Reading the system clipboard: one try to open it; empty when it fails or lacks the format ---
// The whole block, trailing zero bytes included.
String  ReadClipboard(const char* format);
// Up to the first zero byte, in the system code page.
String  ReadClipboardText();
WString ReadClipboardWText();
bool    IsClipboardTextAvailable();
bool    IsClipboardAvailable(const char* format);
Image   ReadClipboardImage();

// --- Offers ---
// Accept functions: the text formats, the image formats, the typed image alone, files (which make
// the action a copy).
bool AcceptClipText(ClipOffer& offer);
bool AcceptClipImage(ClipOffer& offer);
bool AcceptClipTypedImage(ClipOffer& offer);
bool AcceptClipFiles(ClipOffer& offer);
bool IsClipFilesAvailable(const ClipOffer& offer);

// Getters, after an Accept that returned true. Text without a wide twin is read up to its first zero
// byte, from the system code page.
String         GetClipString(ClipOffer& offer);
WString        GetClipWString(ClipOffer& offer);
Image          GetClipImage(ClipOffer& offer);
Vector<String> GetClipFiles(const ClipOffer& offer);

// The text in a format: "text" 8-bit in the default charset, "wtext" UTF-16; empty for others.
String TextAsClipFormat(const WString& text, const String& format);
String TextAsClipFormat(const String& text, const String& format);

// Adds "text" and "wtext" entries over the text to a drag source's map; existing entries stay.
void AppendClipTextData(HashMap<String, ClipItem>& data, const WString& text);
void AppendClipTextData(HashMap<String, ClipItem>& data, const String& text);

// --- Readers of foreign blocks: every size and offset is checked against the block ---
// A "dib" block (any bit depth, colour table, bit fields, either row order) drawn into an image; the
// empty image for a block whose header or sizes do not fit it.
Image          ReadDibImage(const String& dib);
// The names of a DROPFILES block, wide ones in the default charset; empty for a broken block.
Vector<String> ReadDropFiles(const String& block);

}
