// "skintheme": the Windows theme as the native skin reads it, answered from the input: whether a class
// is themed, element images (empty, tiny, odd or as asked, with any pixels), ints (negative, zero,
// huge, Null), bools and colours (Null among them) and the theme's name. The skin must return with
// every record it writes at state 2, border sizes within the cap and and edge images of bounded size, and
// leave nothing of the answers once the running theme's reader is back.
#include "ReadersWidgets.h"

#include "widgets/Button.h"
#include "widgets/EditField.h"
#include "widgets/HeaderCtrl.h"
#include "widgets/MultiButton.h"
#include "widgets/ScrollBar.h"
#include "widgets/SkinTheme.h"
#include "widgets/Skins.h"
#include "widgets/TabCtrl.h"

#include "draw/ImageDraw.h"
#include "draw/Look.h"
#include "draw/PixelBuffer.h"

#include <algorithm>

namespace JovHostile {

using namespace Jov;

namespace {

// The input read as a ring of bytes; every answer takes the next ones.
const String* script = nullptr;
int cursor = 0;

int Next()
{
    if (!script || script->IsEmpty())
        return 0;
    int b = byte((*script)[cursor % script->GetLength()]);
    cursor++;
    return b;
}

int NextInt()
{
    int v = 0;
    for (int i = 0; i < 4; i++)
        v = int(unsigned(v) << 8 | unsigned(Next()));
    return v;
}

bool ScriptClassAvailable(int)
{
    return Next() != 0xFF;
}

Image ScriptImage(int, int, int, Color, Size size)
{
    Size sz;
    switch (Next() % 4) {
    case 0: return Image();
    case 1: sz = Size(1, 1); break;
    case 2: sz = Size(1 + Next() % 32, 1 + Next() % 32); break;
    default: sz = IsNull(size.cx) ? Size(13, 13) : Size(std::min(size.cx, 64), std::min(size.cy, 64)); break;
    }
    PixelBuffer b(sz);
    for (int y = 0; y < sz.cy; y++)
        for (int x = 0; x < sz.cx; x++) {
            byte a = byte(Next());
            b[y][x] = Pixel{ byte(std::min(Next(), int(a))), byte(std::min(Next(), int(a))), byte(std::min(Next(), int(a))), a };
        }
    b.SetHotSpot(Point(Next() % 40 - 4, Next() % 40 - 4));
    return b;
}

int ScriptInt(int, int, int, int)
{
    switch (Next() % 6) {
    case 0: return 0;
    case 1: return 1;
    case 2: return -Next();
    case 3: return int(Null);
    case 4: return Next() % 20;
    default: return NextInt();
    }
}

int ScriptBool(int, int, int, int)
{
    int b = Next();
    return b % 3 == 2 ? int(Null) : b % 3;
}

Color ScriptColor(int, int, int, int)
{
    if (Next() % 3 == 0)
        return Null;
    int r = Next();
    int g = Next();
    return Color(r, g, Next());
}

String ScriptName()
{
    return Next() % 2 ? "Aero" : "Luna";
}

const SkinThemeReader scriptReader = {
    ScriptClassAvailable, ScriptImage, ScriptInt, ScriptBool, ScriptColor, ScriptName,
};

void SkinSeeds(Vector<String>& seeds)
{
    seeds.Add(String(byte(0), 64));
    seeds.Add(String(byte(1), 64));
    seeds.Add(String(byte(0xFF), 8));
    String ramp;
    for (int i = 0; i < 256; i++)
        ramp.Append(i, 1);
    seeds.Add(ramp);
    seeds.Add("\x03\x05\x02\x07\x00\x80\xff\x7f\x10\x01\x03\x03");
}

bool RunSkinTheme(const String& input)
{
    script = &input;
    cursor = 0;
    SetSkinAeroForced(false);
    SetSkinThemeReader(&scriptReader);
    ApplyNativeSkin();
    SetSkinThemeReader(nullptr);
    script = nullptr;

    bool themed = LookGuiStyle() == 2;
    if (Button::NormalStyle().state != 2 || ScrollBar::DefaultStyle().state != 2)
        HostileFail("a record the skin writes is not at state 2");
    const MultiButtonStyle& multi = MultiButton::DefaultStyle();
    if (multi.border < 0 || multi.border > 16 || multi.trivialBorder < 0 || multi.trivialBorder > 16)
        HostileFail("a combo-box border outside the cap");
    int overlap = HeaderCtrl::DefaultStyle().overlap;
    if (overlap < -3 || overlap > 4)
        HostileFail("a header overlap beyond the four border columns");
    if (themed) {
        if (TabCtrl::DefaultStyle().state != 2 || EditField::DefaultStyle().state != 2)
            HostileFail("a record the native skin writes is not at state 2");
        for (const Value& edge : EditField::DefaultStyle().edge) {
            Size sz = Image(edge).GetSize();
            if (sz.cx > 160 || sz.cy > 160)
                HostileFail("an edge image beyond ten capped border sizes");
        }
    }
    // Everything the skin wrote paints.
    ImageDraw w(60, 30);
    for (const Value& look : Button::NormalStyle().look)
        PaintLook(w, Rect(0, 0, 60, 30), look);
    for (const Value& look : ScrollBar::DefaultStyle().hThumb)
        PaintLook(w, Rect(0, 0, 60, 30), look);
    for (const Value& look : multi.right)
        PaintLook(w, Rect(0, 0, 60, 30), look);
    return themed;
}

const char* const skinTokens[] = { "\x00", "\x01", "\xff", "\x03\x03\x03", nullptr };

} // namespace

void AddSkinThemeReaders(Vector<Reader>& readers)
{
    readers.Add({"skintheme", SkinSeeds, RunSkinTheme, skinTokens, 4096});
}

}
