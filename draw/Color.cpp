// Color's conversions, its Value type and its text forms.
#include "Color.h"

#include "services/Format.h"
#include "services/Stream.h"

namespace Jov {

template class RichValueRep<Color>;

Color::Color(Pixel p)
{
    if (p.a == 0) {
        word_ = NullWord;
        return;
    }
    if (p.a == 255) {
        word_ = Color(p.r, p.g, p.b).word_;
        return;
    }
    // A channel equal to a power-of-two alpha comes out as 256, hence the cap.
    int f = 65536 / p.a;
    auto channel = [f](int c) { int x = (c * f) >> 8; return x > 255 ? 255 : x; };
    word_ = Color(channel(p.r), channel(p.g), channel(p.b)).word_;
}

Color::Color(const Value& v) : word_(RichValueGet<Color>(v).word_) {}

Pixel Color::ToPixel() const
{
    if (IsNull())
        return ZeroPixel();
    return Pixel{ byte(GetBlue()), byte(GetGreen()), byte(GetRed()), 255 };
}

Color::operator Value() const
{
    return MakeRichValueRep(*this);
}

void Color::Serialize(Stream& s)
{
    s.SerializeScalar(word_);
}

Pixel operator*(int alpha, Color c)
{
    // alpha + (alpha >> 7) maps 0..255 onto 0..256, so that 255 keeps a channel as it is.
    int m = alpha + (alpha >> 7);
    return Pixel{ byte((c.GetBlue() * m) >> 8), byte((c.GetGreen() * m) >> 8), byte((c.GetRed() * m) >> 8),
                  byte(alpha) };
}

String ToTextOf(Color c)
{
    if (c.IsNull())
        return "Color(Null)";
    return Format("Color(%d, %d, %d)", c.GetRed(), c.GetGreen(), c.GetBlue());
}

String ColorHtmlCode(Color c)
{
    return Format("#%02X%02X%02X", c.GetRed(), c.GetGreen(), c.GetBlue());
}

void RegisterColorValueType()
{
    RegisterValueFactory<Color>();
}

// In the file of Color itself: a static library links this object into every program that uses a
// Color, so a program that only loads stored colours still finds the factory.
[[maybe_unused]] static const bool colorValueTypeRegistered = (RegisterColorValueType(), true);

}
