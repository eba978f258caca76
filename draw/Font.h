// Font: the 8-byte font description every text operation takes: a face number into the process-wide
// face table (FontFace.h), style flags, a pixel height and a width. Unlike a LOGFONT it names no
// device object: it is a plain value, compared and hashed as two 32-bit words, and realized into a GDI
// handle only through the handle cache (FontHandle.h). Face 0 and the height -32000 stand for the
// standard font (StandardFont.h); the Null font has face 0xFFFF.
#pragma once

#include "foundation/String.h"
#include "services/Null.h"
#include "services/Value.h"

namespace Jov {

class Stream;
struct FontMetrics;

struct Font : Moveable<Font> {
    word  face;     // index into the face table; 0 the standard face, NULL_FACE the Null font
    word  flags;    // the style bits below; the others are 0
    int16_t height;   // pixels; STANDARD_HEIGHT the standard font's, 0 unset
    int16_t width;    // 0 the natural width

    enum : word {
        BOLD             = 0x8000,
        ITALIC           = 0x4000,
        UNDERLINE        = 0x2000,
        STRIKEOUT        = 0x1000,
        NON_ANTI_ALIASED = 0x0800,
        TRUE_TYPE_ONLY   = 0x0400,
    };
    enum : word { NULL_FACE = 0xFFFF };
    enum : int16_t { STANDARD_HEIGHT = -32000 };

    static constexpr dword VALUE_TYPE_NUMBER = FONT_VALUE;

    // All fields 0: the standard face at the standard pixel height once realized.
    Font() : face(0), flags(0), height(0), width(0) {}
    Font(int face, int flags, int height, int width)
        : face(word(face)), flags(word(flags)), height(int16_t(height)), width(int16_t(width)) {}
    Font(NullTag) : face(NULL_FACE), flags(0), height(0), width(0) {}
    // The Font a Value holds; the Null font for a Null Value or a Value of another type.
    Font(const Value& v);
    operator Value() const;

    bool IsNullInstance() const { return face == NULL_FACE; }

    // The empty String for the Null font, "STDFONT" for face 0, else the face table's name.
    String FaceName() const;
    // The face found by FindFaceIndex (0, the standard face, when none matches).
    void   SetFaceByName(const String& name);
    // The face table's flags of the face (FontFace::FIXED ...); 0 for the Null font.
    dword  FaceInfo() const;

    // The height, with STANDARD_HEIGHT resolved to the standard font's pixel height.
    int  PixelHeight() const;
    // height = (num * PixelHeight() + den / 2) / den, kept in the 16-bit range; a zero den keeps it.
    void ScaleHeight(int num, int den);
    // A copy with the height replaced, kept in the 16-bit range.
    Font operator()(int newHeight) const;
    Font Clone() const { return *this; }

    // HashCombiner of width, flags, height and face in that order (the signed fields sign-extended).
    unsigned Hash() const;
    bool operator==(const Font& f) const
    {
        return face == f.face && flags == f.flags && height == f.height && width == f.width;
    }
    bool operator!=(const Font& f) const { return !(*this == f); }

    // A packed version 1, a face code (the face for 0..3, else -1 and the face name), then flags,
    // height and width as 16-bit scalars. Loads version 0 (the face name only) and old codes; a failed
    // load leaves the font as it was.
    void Serialize(Stream& s);

    // Vertical metrics through the one-entry cache in front of CachedFontMetrics; the reference
    // stays valid until the next call for another font.
    const FontMetrics& Metrics() const;
    int Ascent() const;
    int Descent() const;
    int InternalLeading() const;
    int CellHeight() const;   // ascent + descent
    int AverageWidth() const;

    // The fields of GetGlyphMetricsResolved: what drawing the character takes, replacements included.
    int CharWidth(int ch) const;
    int LeftBearing(int ch) const;
    int RightBearing(int ch) const;
    // The predicates on GetGlyphMetrics: the font's own glyph, or how a missing one is drawn.
    bool HasGlyph(int ch) const;
    bool IsComposedGlyph(int ch) const;
    bool IsFallbackGlyph(int ch) const;
    bool IsMissingGlyph(int ch) const;
    bool IsDrawableGlyph(int ch) const { return !IsMissingGlyph(ch); }
};

#if !defined(_WIN64)
static_assert(sizeof(Font) == 8, "a Font is two 32-bit words");
#endif

inline bool     IsNull(const Font& f) { return f.IsNullInstance(); }
inline unsigned HashOf(const Font& f) { return f.Hash(); }

// "<null>" for the Null font, else "<" face name ":" pixel height, " Bold", " Italic", " Underline",
// " Strikeout" for the flags set, ">".
String ToTextOf(const Font& f);

// {0, 0, STANDARD_HEIGHT, 0}: the standard face at the standard height.
Font DefaultFont();

// Makes the font concrete before a metric or handle request: the Null font becomes DefaultFont(), the
// standard face (and a face outside the table) the standard font's face, an unset height the standard
// pixel height. STANDARD_HEIGHT stays; PixelHeight resolves it.
void RealizeFont(Font& f);

}
