// Writing the packed paragraph form.
#include "PackedParagraph.h"

#include "foundation/Utf8.h"
#include "services/MemStream.h"

#include <climits>

namespace Jov {

using namespace PackedParagraph;

namespace {

// The stops as written: the empty entries (position Null) are left out.
bool SameTabStops(const Vector<RichTabStop>& a, const Vector<RichTabStop>& b)
{
    // Walks both lists together, stepping over empty entries on either side, so Null, 100 matches
    // a lone 100 of the same alignment and fill. Order counts: the same stops in another order
    // differ. When one list runs out, the two are equal only if the other has run out as well.
    int i = 0, j = 0;
    for (;;) {
        while (i < a.GetCount() && a[i].position == INT_MIN)
            i++;
        while (j < b.GetCount() && b[j].position == INT_MIN)
            j++;
        if (i == a.GetCount() || j == b.GetCount())
            return i == a.GetCount() && j == b.GetCount();
        if (a[i].position != b[j].position || a[i].alignment != b[j].alignment || a[i].fill != b[j].fill)
            return false;
        i++;
        j++;
    }
}

// Sets a bit for each header value in which f departs from the style; a value without its bit can
// only be recovered from that same style. The character format and styleId have no bit here.
dword HeaderMask(const RichParaFormat& f, const RichParaFormat& style)
{
    // A paragraph without a label under a style that has one also gets LABEL, and then an empty
    // string is written to override the style's.
    const struct { bool differs; dword bit; } fields[] = {
        { f.alignment != style.alignment,             ALIGNMENT },
        { f.spaceBefore != style.spaceBefore,         SPACE_BEFORE },
        { f.leftMargin != style.leftMargin,           LEFT_MARGIN },
        { f.firstIndent != style.firstIndent,         FIRST_INDENT },
        { f.rightMargin != style.rightMargin,         RIGHT_MARGIN },
        { f.spaceAfter != style.spaceAfter,           SPACE_AFTER },
        { f.bulletKind != style.bulletKind,           BULLET_KIND },
        { f.keepTogether != style.keepTogether,       KEEP_TOGETHER },
        { f.pageBreakBefore != style.pageBreakBefore, PAGE_BREAK },
        { f.tabWidth != style.tabWidth,               TAB_WIDTH },
        // A label is always written: the body finds labelled paragraphs by it.
        { f.labelText != style.labelText || !f.labelText.IsEmpty(), LABEL },
        { f.keepWithNext != style.keepWithNext,       KEEP_WITH_NEXT },
        { f.allowOrphans != style.allowOrphans,       ALLOW_ORPHANS },
        { static_cast<const RichNumberFormat&>(f) != style, NUMBERING },
        { f.lineSpacing != style.lineSpacing,         LINE_SPACING },
        { !SameTabStops(f.tabStops, style.tabStops),  TAB_STOPS },
        { f.ruleThickness != style.ruleThickness,     RULE_THICKNESS },
        { f.ruleColor != style.ruleColor,             RULE_COLOR },
    };
    dword mask = 0;
    for (const auto& field : fields)
        if (field.differs)
            mask |= field.bit;
    return mask;
}

void PutString(Stream& out, const String& s)
{
    String copy = s;
    out.SerializeString(copy);
}

// The mask goes first and the values follow bare, so only its bits and this fixed order tell them
// apart. Moving a block or changing the width of a value shifts everything read after it.
void PutHeader(Stream& out, const RichParaFormat& f, dword mask)
{
    out.Put32LE(int(mask));
    const struct { dword bit; int value; } shorts[] = {
        { ALIGNMENT, f.alignment }, { SPACE_BEFORE, f.spaceBefore }, { LEFT_MARGIN, f.leftMargin },
        { FIRST_INDENT, f.firstIndent }, { RIGHT_MARGIN, f.rightMargin }, { SPACE_AFTER, f.spaceAfter },
        { BULLET_KIND, f.bulletKind },
    };
    for (const auto& s : shorts)
        if (mask & s.bit)
            PutShortValue(out, s.value);
    if (mask & KEEP_TOGETHER)
        out.PutByte(f.keepTogether);
    if (mask & PAGE_BREAK)
        out.PutByte(f.pageBreakBefore);
    if (mask & TAB_WIDTH)
        PutShortValue(out, f.tabWidth);
    if (mask & LABEL)
        PutString(out, f.labelText);
    if (mask & KEEP_WITH_NEXT)
        out.PutByte(f.keepWithNext);
    if (mask & ALLOW_ORPHANS)
        out.PutByte(f.allowOrphans);
    // One bit stands for the whole numbering base: a difference in a single level still writes
    // both texts, the restart flag and the full levelStyle array.
    if (mask & NUMBERING) {
        PutString(out, f.prefixText);
        PutString(out, f.suffixText);
        out.PutByte(f.restartNumbering);
        out.PutBytes(f.levelStyle, sizeof(f.levelStyle));
    }
    // The spacing constants are zero or negative, so in one byte -1 becomes 255 and -2 becomes
    // 254; the sign has to be restored on reading.
    if (mask & LINE_SPACING)
        out.PutByte(f.lineSpacing);
    if (mask & TAB_STOPS) {
        // The count precedes the stops and must leave out the same empty entries as the loop
        // below, or the reading would lose its place.
        int n = 0;
        for (const RichTabStop& t : f.tabStops)
            n += t.position != INT_MIN;
        PutShortValue(out, n);
        for (const RichTabStop& t : f.tabStops)
            if (t.position != INT_MIN) {
                // Written in 32 bits because the FROM_RIGHT bit of a position does not fit in 16.
                out.Put32LE(t.position);
                out.PutByte(t.alignment);
                out.PutByte(t.fill);
            }
    }
    if (mask & RULE_THICKNESS)
        PutShortValue(out, f.ruleThickness);
    if (mask & RULE_COLOR)
        out.Put32LE(int(f.ruleColor.GetRaw()));
}

// UTF-8, except the characters that would read back as codes or as other characters: code 1 and the
// 16-bit character.
void PutText(Stream& out, const WString& text)
{
    // Takes the longest stretch that needs no code and converts it in one go, then writes one
    // coded character, and repeats. With X needing a code, "abXc" gives the bytes of "ab",
    // CHARACTER, the two bytes of X, low one first, and then "c".
    const wchar* s = text.Begin();
    const wchar* end = text.End();
    while (s < end) {
        const wchar* plain = s;
        while (s < end && !NeedsCharacterCode(*s))
            s++;
        if (s > plain)
            out.PutString(ToUtf8(plain, int(s - plain)));
        if (s < end) {
            out.PutByte(CHARACTER);
            out.Put16LE(*s++);
        }
    }
}

// A flag change: the style's code when next agrees with the style, else off or on.
void PutFlag(Stream& out, const Font& current, const Font& next, const Font& style, word flag, int offCode)
{
    // Three codes follow one another from offCode: off, on, as the style. With a bold style, going
    // from plain to bold writes BOLD_OFF + 2, not BOLD_OFF + 1; going back to plain writes
    // BOLD_OFF itself.
    bool on = next.flags & flag;
    if (bool(current.flags & flag) == on)
        return;
    out.PutByte(on == bool(style.flags & flag) ? offCode + 2 : offCode + on);
}

void PutByteFlag(Stream& out, byte current, byte next, byte style, int offCode)
{
    if (current == next)
        return;
    out.PutByte(next == style ? offCode + 2 : offCode + (next != 0));
}

// The pixel height as the reading gives it back. A height of -1 is, in 16 bits, the code for the
// style's height, and reads back as that. Compared so, it writes no code where the height read back
// stays the same: such a code would start a run of the same format as the one before it, two runs
// that the QTF writer can only write as one.
int StoredHeight(const Font& f, const Font& style)
{
    int height = f.PixelHeight();
    return (height & 0xFFFF) == STYLE_VALUE ? style.PixelHeight() : height;
}

}

// Writes what changes from current to next, and nothing when they agree. The style never causes a
// code by itself; it only decides whether a flag, the face or the height is written as "the
// style's". The other values are written out in full even where they equal the style's.
void RichParagraph::PackFormatChange(Stream& out, const RichCharFormat& current, const RichCharFormat& next,
                                     const RichCharFormat& styleChar)
{
    const Font& cf = current.font;
    const Font& nf = next.font;
    const Font& sf = styleChar.font;
    PutFlag(out, cf, nf, sf, Font::BOLD, BOLD_OFF);
    PutFlag(out, cf, nf, sf, Font::ITALIC, ITALIC_OFF);
    PutFlag(out, cf, nf, sf, Font::UNDERLINE, UNDERLINE_OFF);
    PutFlag(out, cf, nf, sf, Font::STRIKEOUT, STRIKEOUT_OFF);
    bool nonAntialiased = nf.flags & Font::NON_ANTI_ALIASED;
    if (bool(cf.flags & Font::NON_ANTI_ALIASED) != nonAntialiased) {
        // Unlike the flags above, this one has a single code with the choice in a second byte: 1
        // off, 2 on, 3 as the style.
        out.PutByte(NON_ANTIALIASED);
        out.PutByte(nonAntialiased == bool(sf.flags & Font::NON_ANTI_ALIASED) ? 3 : nonAntialiased ? 2 : 1);
    }
    PutByteFlag(out, current.smallCaps, next.smallCaps, styleChar.smallCaps, SMALL_CAPS_OFF);
    PutByteFlag(out, current.dashedUnderline, next.dashedUnderline, styleChar.dashedUnderline, DASHED_OFF);
    if (current.verticalPosition != next.verticalPosition) {
        out.PutByte(VERTICAL);
        out.PutByte(next.verticalPosition);
    }
    if (cf.face != nf.face) {
        out.PutByte(FACE);
        out.Put16LE(nf.face == sf.face ? STYLE_VALUE : nf.face);
    }
    // With a style height of 100, a change from 100 to -1 writes nothing, since -1 is stored as
    // 100; a change from 80 to -1 writes STYLE_VALUE.
    int height = StoredHeight(nf, sf);
    if (StoredHeight(cf, sf) != height) {
        out.PutByte(HEIGHT);
        out.Put16LE(height == sf.PixelHeight() ? STYLE_VALUE : height);
    }
    if (current.linkTarget != next.linkTarget) {
        out.PutByte(LINK);
        PutString(out, next.linkTarget);
    }
    if (current.inkColor != next.inkColor) {
        out.PutByte(INK);
        out.Put32LE(int(next.inkColor.GetRaw()));
    }
    if (current.paperColor != next.paperColor) {
        out.PutByte(PAPER);
        out.Put32LE(int(next.paperColor.GetRaw()));
    }
    if (current.languageCode != next.languageCode) {
        out.PutByte(LANGUAGE);
        out.Put32LE(next.languageCode);
    }
    if (current.indexEntry != next.indexEntry) {
        out.PutByte(INDEX_ENTRY);
        WString entry = next.indexEntry;
        out.SerializeWString(entry);
    }
}

// Run boundaries are not written, only format changes, so neighbouring text runs of equal format
// come out as one stretch of text. On return current holds the format of the last run, or is
// unchanged if there were none.
void RichParagraph::PackRuns(Stream& out, const RichCharFormat& styleChar, const OwningVector<RichRun>& runs,
                             RichCharFormat& current, OwningVector<RichEmbed>& objects) const
{
    for (const RichRun& r : runs) {
        PackFormatChange(out, current, r.format, styleChar);
        current = r.format;
        if (r.fieldId) {
            out.PutByte(FIELD);
            out.Put32LE(r.fieldId);
            PutString(out, r.fieldParam);
            // Format changes inside the field do not reach the runs after it.
            StringStream field;
            // The field's runs start from the field's own format, so only departures from it are
            // written inside.
            RichCharFormat inside = current;
            PackRuns(field, styleChar, r.fieldRuns, inside, objects);
            // Packed separately and written as one string, the result stays apart from the codes
            // that follow the field.
            PutString(out, field.GetText());
        }
        else if (r.embed.data.IsNull())
            PutText(out, r.text);
        else {
            // The text gets only a code; the embed goes to the list. Codes and list entries pair
            // up by order, objects inside a field coming before those of later runs, so both must
            // be added in step.
            objects.Add(r.embed);
            out.PutByte(OBJECT);
        }
    }
}

String RichParagraph::Pack(const RichParaFormat& style, OwningVector<RichEmbed>& objects) const
{
    StringStream out;
    PutHeader(out, format, HeaderMask(format, style));
    // Entries left from an earlier call would upset the pairing of OBJECT codes with the list.
    objects.Clear();
    const RichCharFormat& styleChar = style;
    // With no run to carry it, the paragraph's own character format is written as a change from
    // the style. When there are runs, only their formats are written.
    if (runs.IsEmpty())
        PackFormatChange(out, styleChar, format, styleChar);
    else {
        RichCharFormat current = styleChar;
        PackRuns(out, styleChar, runs, current, objects);
    }
    return out.GetText();
}

}
