// Text in clip formats: the text a control offers in a format, the text entries of a drag source,
// and text read from a block up to its terminator.
#include "ClipInternal.h"

#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"

#include <cstring>

namespace Jov {

String TextAsClipFormat(const WString& text, const String& format)
{
    if (format == "text")
        return text.ToNarrow();
    if (format == "wtext")
        return WideToRawBytes(text);
    return String();
}

String TextAsClipFormat(const String& text, const String& format)
{
    if (format == "text")
        return text;
    if (format == "wtext")
        return WideToRawBytes(text.ToWide());
    return String();
}

static void AddTextItems(HashMap<String, ClipItem>& data, const Value& text)
{
    data.GetAdd("text", ClipItem(text, RenderClipText));
    data.GetAdd("wtext", ClipItem(text, RenderClipWText));
}

void AppendClipTextData(HashMap<String, ClipItem>& data, const WString& text)
{
    AddTextItems(data, text);
}

void AppendClipTextData(HashMap<String, ClipItem>& data, const String& text)
{
    AddTextItems(data, text);
}

String TextBeforeZero(const String& bytes)
{
    const char* p = bytes.Begin();
    const void* zero = memchr(p, 0, size_t(bytes.GetLength()));
    return zero ? String(p, int(static_cast<const char*>(zero) - p)) : bytes;
}

// The units are found byte by byte and copied as bytes: a block from another program need not be
// aligned.
WString WideTextBeforeZero(const String& bytes)
{
    const char* p = bytes.Begin();
    int n = bytes.GetLength() / 2;
    int length = 0;
    while (length < n && (p[2 * length] | p[2 * length + 1]))
        length++;
    WStringBuilder b(length);
    memcpy(b.Begin(), p, size_t(length) * 2);
    return WString(b);
}

}
