// Range formats: the tables of attributes with their valid bits drive combining and applying.
#include "RangeFormat.h"

namespace Jov {

namespace {

// Finds the formatting that several pieces of text share and writes that formatting onto other
// text. Two tables pair an attribute's mask bit with small functions that compare and copy it, and
// for characters may also reset it, so the combine and apply methods are plain loops over rows.
// SetChar or SetPara takes the first piece, CombineChar and CombinePara then clear the bits of
// attributes that differ, and the apply methods copy those whose bits are left. An attribute with
// a bit but no row would be neither compared nor copied.
typedef bool (*SameChar)(const RichCharFormat& a, const RichCharFormat& b);
typedef void (*CopyChar)(RichCharFormat& to, const RichCharFormat& from);
typedef void (*NeutralChar)(RichCharFormat& f);

// The members are plain function pointers, so a row can hold a template instance or a lambda, as
// long as the lambda captures nothing.
struct CharAttr {
    dword       bit;
    SameChar    same;
    CopyChar    copy;
    NeutralChar neutral;   // null: a difference only clears the bit
};

template <word F> bool SameFlag(const RichCharFormat& a, const RichCharFormat& b)
{
    return (a.font.flags & F) == (b.font.flags & F);
}
// Replaces only the bits of F. With F = 2, flags 5 in the target and 2 in the source give (5 & ~2)
// | 2 = 7, so the target's other flags survive.
template <word F> void CopyFlag(RichCharFormat& to, const RichCharFormat& from)
{
    to.font.flags = word((to.font.flags & ~F) | (from.font.flags & F));
}
template <word F> void ClearFlag(RichCharFormat& f)
{
    f.font.flags = word(f.font.flags & ~F);
}

// The member is a template argument, which gives every field its own function with the signature
// the table needs. Face and height lie inside the font member, out of reach of such a pointer, so
// their rows use lambdas.
template <class T, T RichCharFormat::*M> bool SameField(const RichCharFormat& a, const RichCharFormat& b)
{
    return a.*M == b.*M;
}
template <class T, T RichCharFormat::*M> void CopyField(RichCharFormat& to, const RichCharFormat& from)
{
    to.*M = from.*M;
}
// T() is 0 for the numeric fields and an empty text for the string ones.
template <class T, T RichCharFormat::*M> void ClearField(RichCharFormat& f)
{
    f.*M = T();
}

// Colours are reset to this raw value instead of through ClearField, so a neutral colour is not
// simply whatever Color() gives.
void NoColor(RichCharFormat& f, Color RichCharFormat::*m)
{
    f.*m = Color::FromRaw(0xFFFFFFFF);
}

// Bit 0x0020 guards nothing: the language is combined and applied under its own bit only, so a
// range never applies the first piece's language where the languages differ.
const CharAttr charAttrs[] = {
    { RichRangeFormat::CHAR_BOLD, SameFlag<Font::BOLD>, CopyFlag<Font::BOLD>, ClearFlag<Font::BOLD> },
    { RichRangeFormat::CHAR_ITALIC, SameFlag<Font::ITALIC>, CopyFlag<Font::ITALIC>, ClearFlag<Font::ITALIC> },
    { RichRangeFormat::CHAR_UNDERLINE, SameFlag<Font::UNDERLINE>, CopyFlag<Font::UNDERLINE>,
      ClearFlag<Font::UNDERLINE> },
    { RichRangeFormat::CHAR_STRIKEOUT, SameFlag<Font::STRIKEOUT>, CopyFlag<Font::STRIKEOUT>,
      ClearFlag<Font::STRIKEOUT> },
    { RichRangeFormat::CHAR_NON_AA, SameFlag<Font::NON_ANTI_ALIASED>, CopyFlag<Font::NON_ANTI_ALIASED>,
      ClearFlag<Font::NON_ANTI_ALIASED> },
    { RichRangeFormat::CHAR_FACE,
      [](const RichCharFormat& a, const RichCharFormat& b) { return a.font.face == b.font.face; },
      [](RichCharFormat& to, const RichCharFormat& from) { to.font.face = from.font.face; }, nullptr },
    { RichRangeFormat::CHAR_HEIGHT,
      [](const RichCharFormat& a, const RichCharFormat& b) { return a.font.height == b.font.height; },
      [](RichCharFormat& to, const RichCharFormat& from) { to.font.height = from.font.height; }, nullptr },
    { RichRangeFormat::CHAR_LANGUAGE, SameField<int, &RichCharFormat::languageCode>,
      CopyField<int, &RichCharFormat::languageCode>, ClearField<int, &RichCharFormat::languageCode> },
    { RichRangeFormat::CHAR_INK, SameField<Color, &RichCharFormat::inkColor>,
      CopyField<Color, &RichCharFormat::inkColor>,
      [](RichCharFormat& f) { NoColor(f, &RichCharFormat::inkColor); } },
    { RichRangeFormat::CHAR_PAPER, SameField<Color, &RichCharFormat::paperColor>,
      CopyField<Color, &RichCharFormat::paperColor>,
      [](RichCharFormat& f) { NoColor(f, &RichCharFormat::paperColor); } },
    { RichRangeFormat::CHAR_LINK, SameField<String, &RichCharFormat::linkTarget>,
      CopyField<String, &RichCharFormat::linkTarget>, ClearField<String, &RichCharFormat::linkTarget> },
    { RichRangeFormat::CHAR_VERTICAL,
      [](const RichCharFormat& a, const RichCharFormat& b) { return a.verticalPosition == b.verticalPosition; },
      [](RichCharFormat& to, const RichCharFormat& from) { to.verticalPosition = from.verticalPosition; },
      [](RichCharFormat& f) { f.verticalPosition = RichCharFormat::NORMAL; } },
    { RichRangeFormat::CHAR_SMALL_CAPS, SameField<byte, &RichCharFormat::smallCaps>,
      CopyField<byte, &RichCharFormat::smallCaps>, ClearField<byte, &RichCharFormat::smallCaps> },
    { RichRangeFormat::CHAR_DASHED, SameField<byte, &RichCharFormat::dashedUnderline>,
      CopyField<byte, &RichCharFormat::dashedUnderline>, ClearField<byte, &RichCharFormat::dashedUnderline> },
    { RichRangeFormat::CHAR_INDEX_ENTRY, SameField<WString, &RichCharFormat::indexEntry>,
      CopyField<WString, &RichCharFormat::indexEntry>, ClearField<WString, &RichCharFormat::indexEntry> },
};

typedef bool (*SamePara)(const RichParaFormat& a, const RichParaFormat& b);
typedef void (*CopyPara)(RichParaFormat& to, const RichParaFormat& from);

// Has no neutral function: a paragraph value stays in place when its bit is cleared, and
// CombinePara handles the one exception itself.
struct ParaAttr {
    dword    bit;
    SamePara same;
    CopyPara copy;
};

template <class T, T RichParaFormat::*M> bool Same(const RichParaFormat& a, const RichParaFormat& b)
{
    return a.*M == b.*M;
}
template <class T, T RichParaFormat::*M> void Copy(RichParaFormat& to, const RichParaFormat& from)
{
    to.*M = from.*M;
}

// Compares the lists position by position, so the same stops in a different order count as
// different.
bool SameTabStops(const RichParaFormat& a, const RichParaFormat& b)
{
    // The counts must match first, because the loop below indexes both lists by the length of a.
    if (a.tabStops.GetCount() != b.tabStops.GetCount())
        return false;
    for (int i = 0; i < a.tabStops.GetCount(); i++) {
        const RichTabStop& x = a.tabStops[i];
        const RichTabStop& y = b.tabStops[i];
        if (x.position != y.position || x.alignment != y.alignment || x.fill != y.fill)
            return false;
    }
    return true;
}

// In the order of the paragraph format's fields.
const ParaAttr paraAttrs[] = {
    { RichRangeFormat::PARA_ALIGNMENT, Same<int, &RichParaFormat::alignment>, Copy<int, &RichParaFormat::alignment> },
    { RichRangeFormat::PARA_RULE, Same<int, &RichParaFormat::ruleThickness>,
      Copy<int, &RichParaFormat::ruleThickness> },
    { RichRangeFormat::PARA_BEFORE, Same<int, &RichParaFormat::spaceBefore>, Copy<int, &RichParaFormat::spaceBefore> },
    { RichRangeFormat::PARA_LEFT_MARGIN, Same<int, &RichParaFormat::leftMargin>,
      Copy<int, &RichParaFormat::leftMargin> },
    { RichRangeFormat::PARA_FIRST_INDENT, Same<int, &RichParaFormat::firstIndent>,
      Copy<int, &RichParaFormat::firstIndent> },
    { RichRangeFormat::PARA_RIGHT_MARGIN, Same<int, &RichParaFormat::rightMargin>,
      Copy<int, &RichParaFormat::rightMargin> },
    { RichRangeFormat::PARA_AFTER, Same<int, &RichParaFormat::spaceAfter>, Copy<int, &RichParaFormat::spaceAfter> },
    { RichRangeFormat::PARA_RULE_COLOR, Same<Color, &RichParaFormat::ruleColor>,
      Copy<Color, &RichParaFormat::ruleColor> },
    { RichRangeFormat::PARA_TAB_WIDTH, Same<int, &RichParaFormat::tabWidth>, Copy<int, &RichParaFormat::tabWidth> },
    { RichRangeFormat::PARA_BULLET, Same<int, &RichParaFormat::bulletKind>, Copy<int, &RichParaFormat::bulletKind> },
    { RichRangeFormat::PARA_LINE_SPACING, Same<int, &RichParaFormat::lineSpacing>,
      Copy<int, &RichParaFormat::lineSpacing> },
    { RichRangeFormat::PARA_NEW_PAGE, Same<bool, &RichParaFormat::pageBreakBefore>,
      Copy<bool, &RichParaFormat::pageBreakBefore> },
    { RichRangeFormat::PARA_KEEP, Same<bool, &RichParaFormat::keepTogether>,
      Copy<bool, &RichParaFormat::keepTogether> },
    { RichRangeFormat::PARA_KEEP_NEXT, Same<bool, &RichParaFormat::keepWithNext>,
      Copy<bool, &RichParaFormat::keepWithNext> },
    { RichRangeFormat::PARA_ORPHANS, Same<bool, &RichParaFormat::allowOrphans>,
      Copy<bool, &RichParaFormat::allowOrphans> },
    { RichRangeFormat::PARA_TAB_STOPS, SameTabStops,
      [](RichParaFormat& to, const RichParaFormat& from) { to.tabStops = Vector<RichTabStop>(from.tabStops, 0); } },
    { RichRangeFormat::PARA_LABEL, Same<String, &RichParaFormat::labelText>, Copy<String, &RichParaFormat::labelText> },
    { RichRangeFormat::PARA_STYLE, Same<Uuid, &RichParaFormat::styleId>, Copy<Uuid, &RichParaFormat::styleId> },
    { RichRangeFormat::PARA_NUMBERING,
      [](const RichParaFormat& a, const RichParaFormat& b) {
          // Compares the numbering base as a whole, so a difference in any field its operator
          // looks at clears the single numbering bit.
          return !(static_cast<const RichNumberFormat&>(a) != static_cast<const RichNumberFormat&>(b));
      },
      [](RichParaFormat& to, const RichParaFormat& from) {
          // The casts limit the assignment to the numbering part; assigning the objects directly
          // would overwrite the whole paragraph format.
          static_cast<RichNumberFormat&>(to) = static_cast<const RichNumberFormat&>(from);
      } },
};

}

// With both masks 0, combining into a fresh object changes nothing and applying it copies nothing,
// so a range has to begin with SetChar or SetPara.
RichRangeFormat::RichRangeFormat()
    : char_valid(0), para_valid(0)
{
}

void RichRangeFormat::SetChar(const RichCharFormat& f)
{
    // Only the character part is assigned; the paragraph fields and para_valid stay as they were.
    CharFormat() = f;
    // Also sets bits that have no row, and combining never clears those. If every character
    // attribute differs, char_valid ends as 0xFFFF0020, so test single bits, not the mask against
    // 0.
    char_valid = 0xFFFFFFFF;
}

void RichRangeFormat::SetPara(const RichParaFormat& f)
{
    // The qualified call assigns the base part only. That part includes the character format,
    // which is why char_valid is filled too.
    RichParaFormat::operator=(f);
    char_valid = 0xFFFFFFFF;
    para_valid = 0xFFFFFFFF;
}

// A cleared bit is never set again here. For bold, plain, plain, the second piece clears CHAR_BOLD
// and turns the flag off; the third matches the neutral value, but the attribute must stay mixed,
// so rows with a clear bit are skipped.
void RichRangeFormat::CombineChar(const RichCharFormat& f)
{
    for (const CharAttr& a : charAttrs)
        if ((char_valid & a.bit) && !a.same(*this, f)) {
            char_valid &= ~a.bit;
            if (a.neutral)
                a.neutral(*this);
        }
}

// Looks at paragraph attributes only; the character part of f has to go through CombineChar
// separately.
void RichRangeFormat::CombinePara(const RichParaFormat& f)
{
    for (const ParaAttr& a : paraAttrs)
        if ((para_valid & a.bit) && !a.same(*this, f)) {
            // The first piece's value may remain in the field, so readers must check the bit
            // before relying on it.
            para_valid &= ~a.bit;
            // Pieces with different tab stops have none in common to show.
            if (a.bit == PARA_TAB_STOPS)
                tabStops.Clear();
        }
}

// Neutral values left by CombineChar never reach f, because their bits are already clear.
void RichRangeFormat::ApplyChar(RichCharFormat& f) const
{
    for (const CharAttr& a : charAttrs)
        if (char_valid & a.bit)
            a.copy(f, *this);
}

void RichRangeFormat::ApplyPara(RichParaFormat& f) const
{
    // The paragraph format also serves as a character format here, so char_valid decides which of
    // its character attributes change.
    ApplyChar(f);
    // For PARA_STYLE this copies only the id; the formats of the style itself are brought in by
    // ApplyStyle.
    for (const ParaAttr& a : paraAttrs)
        if (para_valid & a.bit)
            a.copy(f, *this);
}

void RichRangeFormat::ApplyStyle(const RichStyles& styles, RichParagraph& para) const
{
    if (!(para_valid & PARA_STYLE))
        return;
    // A negative index means that styles has no such id, and the paragraph is then left untouched,
    // its old style id included.
    int i = styles.Find(styleId);
    if (i < 0)
        return;
    para.ApplyStyle(styles[i].format);
    // Written after the style is applied, so the paragraph ends up with this id whatever the call
    // above did to the field.
    para.format.styleId = styleId;
}

}
