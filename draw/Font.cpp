#include "Font.h"

#include "FontFace.h"
#include "StandardFont.h"

#include "foundation/Hash.h"
#include "foundation/NumberFormat.h"
#include "services/ValueRep.h"

namespace Jov {

namespace {

int16_t ClampHeight(int64 height)
{
    return int16_t(height < -32768 ? -32768 : height > 32767 ? 32767 : height);
}

}

Font::Font(const Value& v) : Font(RichValueGet<Font>(v)) {}

Font::operator Value() const
{
    return MakeRichValueRep(*this);
}

String Font::FaceName() const
{
    if (IsNullInstance())
        return String();
    return FaceNameAt(face);
}

void Font::SetFaceByName(const String& name)
{
    face = word(FindFaceIndex(name));
}

dword Font::FaceInfo() const
{
    return IsNullInstance() ? 0 : FaceFlagsAt(face);
}

int Font::PixelHeight() const
{
    return height == STANDARD_HEIGHT ? GetStandardFont().PixelHeight() : height;
}

void Font::ScaleHeight(int num, int den)
{
    if (den == 0)
        return;
    // Adding den / 2 rounds to the nearest pixel for positive operands: 15 scaled by 3 / 2 gives
    // (45 + 1) / 2 = 23.
    height = ClampHeight((int64(num) * PixelHeight() + den / 2) / den);
}

Font Font::operator()(int newHeight) const
{
    Font f = *this;
    f.height = ClampHeight(newHeight);
    return f;
}

unsigned Font::Hash() const
{
    return HashCombiner(int(width), unsigned(flags), int(height), unsigned(face));
}

String ToTextOf(const Font& f)
{
    if (IsNull(f))
        return "<null>";
    static const struct { word flag; const char* text; } styles[] = {
        { Font::BOLD, " Bold" }, { Font::ITALIC, " Italic" }, { Font::UNDERLINE, " Underline" },
        { Font::STRIKEOUT, " Strikeout" },
    };
    String text = "<";
    text << f.FaceName() << ":" << f.PixelHeight();
    for (const auto& s : styles)
        if (f.flags & s.flag)
            text << s.text;
    text << ">";
    return text;
}

Font DefaultFont()
{
    return Font(0, 0, Font::STANDARD_HEIGHT, 0);
}

void RealizeFont(Font& f)
{
    // Must come first: DefaultFont has face 0, which the next step turns into the standard font's
    // face.
    if (IsNull(f))
        f = DefaultFont();
    // A face number from a stored font may lie beyond this machine's table.
    if (f.face == 0 || f.face >= FaceCount())
        f.face = GetStandardFont().face;
    if (f.PixelHeight() == 0)
        f.height = int16_t(GetStandardFont().PixelHeight());
}

}
