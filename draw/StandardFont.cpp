#include "StandardFont.h"

#include "FontFace.h"
#include "ScreenContext.h"

#include "foundation/NumericHelpers.h"
#include "services/ValueRep.h"

#include <initializer_list>

namespace Jov {

namespace {

struct StandardFontState {
    bool initialized = false;
    Font font;
    Size size;
};

StandardFontState& State()
{
    static StandardFontState state;
    return state;
}

void UpdateStandardFontSize()
{
    StandardFontState& s = State();
    Font bold = s.font;
    bold.flags |= Font::BOLD;
    s.size = Size(s.font.AverageWidth(), bold.CellHeight());
}

void InitStandardFont()
{
    StandardFontState& s = State();
    if (s.initialized)
        return;
    // Set first: measuring the size below realizes fonts, which asks for the standard font.
    s.initialized = true;
    GetFontFaceTable();
    s.font = Font(2, 0, 12, 0);
    String name;
    int height;
    GetSystemMenuFont(name, height);
    // The menu font may name no face of the table ("MS Shell Dlg" is an alias, not a family).
    int face = FindFaceIndex(name);
    for (const char* other : { "Tahoma", "Microsoft Sans Serif", "MS Sans Serif" })
        if (face == 0)
            face = FindFaceIndex(other);
    if (face > 0)
        s.font = Font(face, 0, Clamp(height, 1, 32767), 0);
    UpdateStandardFontSize();
}

// Fonts are values of type 40 from the start, and the face table and the standard font are ready
// before main: a machine without the fonts stops here with "Missing font ...".
struct FontStartup {
    FontStartup()
    {
        RegisterValueFactory<Font>();
        InitStandardFont();
    }
} fontStartup;

}

Font GetStandardFont()
{
    InitStandardFont();
    return State().font;
}

void SetStandardFont(Font font)
{
    InitStandardFont();
    if (font.height == Font::STANDARD_HEIGHT)
        font.height = int16_t(State().font.PixelHeight());
    State().font = font;
    UpdateStandardFontSize();
}

Size GetStandardFontSize()
{
    InitStandardFont();
    return State().size;
}

int StandardTextHeight()
{
    return GetStandardFontSize().cy;
}

}
