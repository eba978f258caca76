// Clipboard formats by name: the four predefined ones the framework speaks, and any other name
// registered with Windows the first time it is used, then remembered for the rest of the process.
#include "ClipInternal.h"

#include <cstdint>
#include <typeinfo>

namespace Jov {

namespace {

struct PredefinedFormat {
    const char* name;
    int         code;
};

const PredefinedFormat predefinedFormats[] = {
    {"text", CF_TEXT}, {"wtext", CF_UNICODETEXT}, {"dib", CF_DIB}, {"files", CF_HDROP},
};

HashMap<String, int>& RegisteredFormats()
{
    static HashMap<String, int> formats;
    return formats;
}

}

int ClipFormatCode(const String& name)
{
    for (const PredefinedFormat& f : predefinedFormats)
        if (name == f.name)
            return f.code;
    HashMap<String, int>& formats = RegisteredFormats();
    int i = formats.Find(name);
    if (i >= 0)
        return formats[i];
    int code = int(RegisterClipboardFormatA(name.Begin()));
    formats.Add(name, code);
    return code;
}

// Callers pass CF_TEXT and the like cast to a pointer: no name lives at such an address.
int ClipFormatCode(const char* name)
{
    uintptr_t value = reinterpret_cast<uintptr_t>(name);
    if (value <= 0xFFFE)
        return int(value);
    return ClipFormatCode(String(name));
}

// Windows has no name for its other predefined formats; they read as the empty name, which no
// format list holds.
String ClipFormatName(int code)
{
    for (const PredefinedFormat& f : predefinedFormats)
        if (code == f.code)
            return f.name;
    char name[256];
    int n = GetClipboardFormatNameA(UINT(code), name, 256);
    return n > 0 ? String(name, n < 255 ? n : 255) : String();
}

String ClipTextFormats()
{
    return "wtext;text";
}

String ImageClipFormatName()
{
    static const String name = String("Jov type: ") + typeid(Image).name();
    return name;
}

String ImageClipFormats()
{
    static const String formats = "dib;" + ImageClipFormatName();
    return formats;
}

// Registered before WinMain, so that every data object of the process knows the code.
static const int performedDropEffect = ClipFormatCode("Performed DropEffect");

int PerformedDropEffectFormat()
{
    return performedDropEffect;
}

}
