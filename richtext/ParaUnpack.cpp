// Reading the packed paragraph form. The content comes from Pack, but the reader holds its bounds
// whatever it is given: operands cut short read as the stream's load-error values, an object marker
// after the last object is ignored, and a field nested too deep or without a kind ends the reading
// of the paragraph as the end of the content does.
#include "PackedParagraph.h"
#include "UnpackCache.h"

#include "foundation/StringBuilder.h"
#include "foundation/Utf8.h"
#include "services/MemStream.h"

namespace Jov {

using namespace PackedParagraph;

namespace {

void GetHeader(Stream& in, RichParaFormat& f)
{
    dword mask = dword(in.Get32LE());
    // Content too short for the mask (never written by Pack) leaves the style's format.
    if (in.IsError())
        return;
    int* const shorts[] = {
        &f.alignment, &f.spaceBefore, &f.leftMargin, &f.firstIndent, &f.rightMargin, &f.spaceAfter,
        &f.bulletKind,
    };
    for (int i = 0; i < int(sizeof(shorts) / sizeof(shorts[0])); i++)
        if (mask & (ALIGNMENT << i))
            *shorts[i] = GetShortValue(in);
    if (mask & KEEP_TOGETHER)
        f.keepTogether = in.GetByte() > 0;
    if (mask & PAGE_BREAK)
        f.pageBreakBefore = in.GetByte() > 0;
    if (mask & TAB_WIDTH)
        f.tabWidth = GetShortValue(in);
    if (mask & LABEL)
        in.SerializeString(f.labelText);
    if (mask & KEEP_WITH_NEXT)
        f.keepWithNext = in.GetByte() > 0;
    if (mask & ALLOW_ORPHANS)
        f.allowOrphans = in.GetByte() > 0;
    if (mask & NUMBERING) {
        in.SerializeString(f.prefixText);
        in.SerializeString(f.suffixText);
        f.restartNumbering = in.GetByte() > 0;
        in.GetBytes(f.levelStyle, sizeof(f.levelStyle));
    }
    if (mask & LINE_SPACING)
        f.lineSpacing = int8_t(in.GetByte());
    if (mask & TAB_STOPS) {
        int n = GetShortValue(in);
        f.tabStops.Clear();
        // A count beyond what the content holds stops at its end.
        for (int i = 0; i < n && !in.IsEof(); i++) {
            RichTabStop& t = f.tabStops.AddNew();
            t.position = in.Get32LE();
            t.alignment = byte(in.GetByte());
            t.fill = byte(in.GetByte());
        }
    }
    if (mask & RULE_THICKNESS)
        f.ruleThickness = GetShortValue(in);
    if (mask & RULE_COLOR)
        f.ruleColor = Color::FromRaw(dword(in.Get32LE()));
}

void SetFlag(Font& f, word flag, bool on)
{
    f.flags = word(on ? f.flags | flag : f.flags & ~flag);
}

// Codes 12-29: a flag or byte off, on or the style's, in groups of three.
void ApplyTriple(RichCharFormat& cur, const RichCharFormat& style, int code)
{
    static const struct { int offCode; word flag; } flags[] = {
        { BOLD_OFF, Font::BOLD }, { ITALIC_OFF, Font::ITALIC }, { UNDERLINE_OFF, Font::UNDERLINE },
        { STRIKEOUT_OFF, Font::STRIKEOUT },
    };
    for (const auto& f : flags)
        if (code >= f.offCode && code < f.offCode + 3) {
            SetFlag(cur.font, f.flag, code == f.offCode + 2 ? style.font.flags & f.flag : code == f.offCode + 1);
            return;
        }
    byte& b = code < DASHED_OFF ? cur.smallCaps : cur.dashedUnderline;
    int offCode = code < DASHED_OFF ? SMALL_CAPS_OFF : DASHED_OFF;
    b = code == offCode + 2 ? (code < DASHED_OFF ? style.smallCaps : style.dashedUnderline) : byte(code - offCode);
}

bool IsFormatCode(int c)
{
    return c >= 0 && c < OBJECT && c != FIELD && c != TAB && c != CHARACTER;
}

void ApplyFormatCode(Stream& in, int code, RichCharFormat& cur, const RichCharFormat& style)
{
    switch (code) {
    case NOTHING:
        return;
    case INDEX_ENTRY:
        in.SerializeWString(cur.indexEntry);
        return;
    case FACE: {
        int face = in.Get16LE() & 0xFFFF;
        cur.font.face = face == STYLE_VALUE ? style.font.face : word(face);
        return;
    }
    case HEIGHT: {
        int height = in.Get16LE() & 0xFFFF;
        cur.font = cur.font(height == STYLE_VALUE ? style.font.PixelHeight() : int16_t(height));
        return;
    }
    case LANGUAGE:
        cur.languageCode = in.Get32LE();
        return;
    case INK:
        cur.inkColor = Color::FromRaw(dword(in.Get32LE()));
        return;
    case PAPER:
        cur.paperColor = Color::FromRaw(dword(in.Get32LE()));
        return;
    case LINK:
        in.SerializeString(cur.linkTarget);
        return;
    case VERTICAL: {
        int v = in.GetByte();
        if (v >= 0 && v < 3)
            cur.verticalPosition = v;
        else if (v == 3)
            cur.verticalPosition = style.verticalPosition;
        return;
    }
    case NON_ANTIALIASED: {
        int v = in.GetByte();
        if (v >= 1 && v <= 3)
            SetFlag(cur.font, Font::NON_ANTI_ALIASED,
                    v == 3 ? style.font.flags & Font::NON_ANTI_ALIASED : v == 2);
        return;
    }
    }
    ApplyTriple(cur, style, code);
}

// The runs end with an empty text run while the content lasts; a run is added for what follows
// only when the last one already holds text.
RichRun& OpenRun(OwningVector<RichRun>& runs, const RichCharFormat& cur)
{
    if (!runs.Top().text.IsEmpty())
        runs.AddNew().format = cur;
    return runs.Top();
}

}

bool RichParagraph::UnpackRunsAt(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                                 const OwningVector<RichEmbed>& objects, int& nextObject, int depth)
{
    RichCharFormat& cur = format;
    runs.AddNew().format = cur;
    StringBuilder text;
    bool more = true;
    // An operand the content cannot hold ends the reading as the end of the content does.
    for (int c = in.PeekByte(); c >= 0 && more && !in.IsError(); c = in.PeekByte()) {
        if (IsFormatCode(c)) {
            do
                ApplyFormatCode(in, in.GetByte(), cur, styleChar);
            while (IsFormatCode(in.PeekByte()));
            OpenRun(runs, cur).format = cur;
        }
        else if (c == FIELD) {
            in.GetByte();
            int id = in.Get32LE();
            if (id == 0 || depth >= MAX_FIELD_DEPTH) {
                more = false;
                break;
            }
            const RichParaFormat outer = format;
            RichRun& field = OpenRun(runs, cur);
            field.format = cur;
            field.fieldId = id;
            in.SerializeString(field.fieldParam);
            String inner;
            in.SerializeString(inner);
            MemReadStream fieldIn(inner.Begin(), inner.GetLength());
            more = UnpackRunsAt(fieldIn, styleChar, field.fieldRuns, objects, nextObject, depth + 1);
            format = outer;
            runs.AddNew().format = cur;
        }
        else if (c == OBJECT) {
            in.GetByte();
            if (nextObject >= objects.GetCount())
                continue;
            RichRun& r = OpenRun(runs, cur);
            r.embed = objects[nextObject++];
            r.format = cur;
            runs.AddNew().format = cur;
        }
        else if (c == CHARACTER) {
            in.GetByte();
            int ch = in.Get16LE();
            if (ch >= 0)
                runs.Top().text += wchar(ch);
        }
        else {
            text.SetLength(0);
            while (c > OBJECT || c == TAB) {
                text.Append(in.GetByte());
                c = in.PeekByte();
            }
            runs.Top().text += FromUtf8(text.Begin(), text.GetLength());
        }
    }
    const RichRun& last = runs.Top();
    if (last.IsText() && last.text.IsEmpty())
        runs.DropLast();
    return more;
}

void RichParagraph::UnpackRuns(Stream& in, const RichCharFormat& styleChar, OwningVector<RichRun>& runs,
                               const OwningVector<RichEmbed>& objects, int& nextObject)
{
    UnpackRunsAt(in, styleChar, runs, objects, nextObject, 0);
}

void RichParagraph::Unpack(const String& content, const OwningVector<RichEmbed>& objects,
                           const RichParaFormat& style)
{
    runs.Clear();
    // A cached copy brings its own format: the style's is copied only for the reading.
    if (cacheKey && TakeUnpackedParagraph(*this))
        return;
    format = style;
    MemReadStream in(content.Begin(), content.GetLength());
    GetHeader(in, format);
    int nextObject = 0;
    UnpackRuns(in, style, runs, objects, nextObject);
}

}
