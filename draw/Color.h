// Color: the colour value of every ink, paper, border and look colour, one 32-bit word laid out as a
// Win32 COLORREF (red in the low byte, then green and blue, the top byte 0). Unlike a plain COLORREF
// it has a Null (0xFFFFFFFF: "not drawn"), which every component accessor reads as black, and it is
// Value type 39. InvertColor (0x800000FF) is one more special word, meaningful only to the back end.
#pragma once

#include "draw/Pixel.h"
#include "services/ValueRep.h"

namespace Jov {

class Stream;

class Color : public AssignValueTypeNo<Color, COLOR_VALUE, Moveable<Color>> {
public:
    Color() : word_(NullWord) {}
    Color(NullTag) : word_(NullWord) {}
    // Each component is taken modulo 256.
    Color(int r, int g, int b) : word_(dword(byte(r)) | dword(byte(g)) << 8 | dword(byte(b)) << 16) {}
    // From a premultiplied pixel: alpha 0 gives Null, alpha 255 the channels as they are; otherwise
    // each channel is divided by alpha (through 65536 / alpha), capped at 255.
    Color(Pixel p);
    // A Null Value gives Null; otherwise the Value holds a Color (the caller tests the type).
    Color(const Value& v);

    static Color FromRaw(dword word)    { Color c; c.word_ = word; return c; }
    dword GetRaw() const                { return word_; }

    bool  IsNull() const                { return word_ == NullWord; }
    // The word with Null read as 0 (black).
    dword Packed() const                { return IsNull() ? 0 : word_ & 0xFFFFFF; }
    int   GetRed() const                { return Packed() & 0xFF; }
    int   GetGreen() const              { return (Packed() >> 8) & 0xFF; }
    int   GetBlue() const               { return (Packed() >> 16) & 0xFF; }

    // Null gives the zero pixel, any other colour the opaque pixel.
    Pixel ToPixel() const;

    bool operator==(Color c) const      { return word_ == c.word_; }
    bool operator!=(Color c) const      { return word_ != c.word_; }

    operator Value() const;
    // The word as a 4-byte little-endian scalar.
    void Serialize(Stream& s);

private:
    static const dword NullWord = 0xFFFFFFFF;

    dword word_;
};

#if !defined(_WIN64)
static_assert(sizeof(Color) == 4, "a colour is one 32-bit word");
#endif

inline bool     IsNull(Color c)  { return c.IsNull(); }
inline unsigned HashOf(Color c)  { return c.GetRaw(); }

// Alpha times a colour: a premultiplied pixel whose alpha byte is the low byte of alpha. A Null colour
// gives channels 0 with the alpha byte still set.
Pixel operator*(int alpha, Color c);

// "Color(Null)", or "Color(r, g, b)" in decimal.
String ToTextOf(Color c);
// "#RRGGBB" in upper-case hex; Null gives "#000000".
String ColorHtmlCode(Color c);

// Registers Value type 39; runs at start-up from this file, and may be called again.
void RegisterColorValueType();

// The colour constants are functions, so that colour tables can hold them as pointers.
inline Color Black()       { return Color(0, 0, 0); }
inline Color Gray()        { return Color(128, 128, 128); }
inline Color Silver()      { return Color(192, 192, 192); }
inline Color LightSilver() { return Color(224, 224, 224); }
inline Color White()       { return Color(255, 255, 255); }
inline Color Maroon()      { return Color(128, 0, 0); }
inline Color Red()         { return Color(255, 0, 0); }
inline Color Green()       { return Color(0, 128, 0); }
inline Color Lime()        { return Color(0, 255, 0); }
inline Color Navy()        { return Color(0, 0, 128); }
inline Color Blue()        { return Color(0, 0, 255); }
inline Color Teal()        { return Color(0, 128, 128); }
inline Color Olive()       { return Color(128, 128, 0); }
inline Color Aqua()        { return Color(0, 255, 255); }
inline Color Yellow()      { return Color(255, 255, 0); }
inline Color PaleYellow()  { return Color(255, 255, 192); }
inline Color Magenta()     { return Color(255, 0, 255); }
inline Color Violet()      { return Color(128, 0, 255); }
// Not a colour: the back end inverts the destination where it is used as a fill.
inline Color InvertColor() { return Color::FromRaw(0x800000FF); }
inline Color NullColor()   { return Color(); }

extern template class RichValueRep<Color>;

}
