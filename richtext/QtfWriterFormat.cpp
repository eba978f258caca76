// The QTF writer's format codes: paragraph and character formats against a base, colours,
// languages and number changes.
#include "QtfWriter.h"
#include "QtfCodes.h"

#include "foundation/Utf8.h"

#include <algorithm>
#include <cstring>

namespace Jov {

namespace {

// Turns the difference between a format and its base into QTF codes, appended to the caller's
// string. Small tables pair values with code letters, and numbers, colours and text operands each
// have a helper that paragraph and character formats share. Many codes toggle a setting rather
// than set it, so the result reads back correctly only when the reader has the same base in force.
// Text operands are compared as they would be written, so a zero byte alone causes no code.
struct CodeValue {
    int  value;
    char code;
};

const CodeValue alignments[] = { { 1, '<' }, { 2, '>' }, { 3, '=' }, { 4, '#' } };
// "O" and its character; any other kind is written as "0".
const CodeValue bulletKinds[] = { { 0, '_' }, { 1, '0' }, { 2, '1' }, { 3, '2' }, { 4, '3' }, { 5, '9' } };
// The values are bits of the font's flags, tested one by one by WriteQtfCharFormat, not
// alternatives to look up with CodeOf.
const CodeValue fontFlags[] = {
    { Font::BOLD, '*' }, { Font::ITALIC, '/' }, { Font::UNDERLINE, '_' }, { Font::STRIKEOUT, '-' },
    { Font::NON_ANTI_ALIASED, 'T' },
};

// The code of value in the table, 0 when it has none.
int CodeOf(const CodeValue* table, int n, int value)
{
    for (int i = 0; i < n; i++)
        if (table[i].value == value)
            return table[i].code;
    return 0;
}

// Takes the length from the array type, so a table can gain an entry without a change at its
// callers.
template <int N>
int CodeOf(const CodeValue (&table)[N], int value)
{
    return CodeOf(table, N, value);
}

void WriteLanguageForm(String& out, int language)
{
    if (language == 0)
        out << "%-";
    else if (language == QTF_ENGLISH_US)
        out << "%%";
    else
        out << "%" << LanguageCodeText(language);
}

// The order counts: the same stops in another sequence are different.
bool SameTabStops(const Vector<RichTabStop>& a, const Vector<RichTabStop>& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); i++)
        if (a[i].position != b[i].position || a[i].alignment != b[i].alignment || a[i].fill != b[i].fill)
            return false;
    return true;
}

// Prefix and suffix are written only where they change, but the level list and the restart mark
// are written whole each time, since "N" carries the complete setting.
void WriteNumbering(String& out, const RichParaFormat& format, const RichParaFormat& base)
{
    static const char kinds[] = "-10aAiI";
    if (QtfOperandsDiffer(format.prefixText, base.prefixText))
        out << "n" << QtfEscapeOperand(format.prefixText) << ";";
    if (QtfOperandsDiffer(format.suffixText, base.suffixText))
        out << "m" << QtfEscapeOperand(format.suffixText) << ";";
    out << "N";
    // Trailing levels of style 0 are dropped, while one in the middle keeps its place as '-'.
    // Levels 1, 0, 3 followed by zeros give "N1-a".
    int last = RichNumberFormat::LEVELS - 1;
    while (last >= 0 && format.levelStyle[last] == 0)
        last--;
    // Styles 0 to 6 index kinds; a higher value is written as '-', like 0.
    for (int i = 0; i <= last; i++)
        out.AppendChar(format.levelStyle[i] < 7 ? kinds[format.levelStyle[i]] : '-');
    // The closing character also carries the restart flag: "!" with it, ";" without.
    out << (format.restartNumbering ? "!" : ";");
}

// The numbering as it is written: texts without a byte 0.
bool NumberingDiffers(const RichNumberFormat& a, const RichNumberFormat& b)
{
    return QtfOperandsDiffer(a.prefixText, b.prefixText) || QtfOperandsDiffer(a.suffixText, b.suffixText) ||
           a.restartNumbering != b.restartNumbering ||
           memcmp(a.levelStyle, b.levelStyle, sizeof(a.levelStyle)) != 0;
}

// Writes the complete list, not the difference. An empty list is "~~" alone, without a semicolon.
// One right-aligned stop at 500 with fill 1 gives "~~~>.500;".
void WriteTabStops(String& out, const Vector<RichTabStop>& stops)
{
    out << "~~";
    if (stops.IsEmpty())
        return;
    // Index 0 only fills the place of "no fill"; the range test below keeps it from being written.
    static const char fills[] = "\0.-_";
    for (const RichTabStop& t : stops) {
        out << "~";
        if (t.alignment == RichTabStop::RIGHT)
            out << ">";
        else if (t.alignment == RichTabStop::CENTER)
            out << "=";
        if (t.fill >= 1 && t.fill <= 3)
            out.AppendChar(fills[t.fill]);
        // The reader takes the position as an unsigned number.
        out << std::max(t.position, 0);
    }
    out << ";";
}

}

void AppendSemicolonAfterDigit(String& out)
{
    if (!out.IsEmpty() && *out.Last() >= '0' && *out.Last() <= '9')
        out << ";";
}

void WriteQtfNumberChange(String& out, int code, int oldValue, int newValue)
{
    if (oldValue == newValue)
        return;
    out.AppendChar(code);
    AppendQtfNumber(out, newValue);
    out << ";";
}

// For values the reader takes as unsigned: a negative new value is written as 0. The comparison
// uses the values before that, so a change from 0 to -5 with code 't' still gives "t0;".
void WriteQtfUnsignedChange(String& out, int code, int oldValue, int newValue)
{
    if (oldValue == newValue)
        return;
    out.AppendChar(code);
    out << std::max(newValue, 0) << ";";
}

String WriteQtfColor(Color c)
{
    if (c.IsNull())
        return "N";
    // A named colour takes the first digit that matches, which is shorter than its components.
    for (int d = 0; d < 10; d++)
        if (QtfDigitColor(d) == c)
            return String(char('0' + d), 1);
    String out = "(";
    out << c.GetRed();
    // Equal components are written once: a grey of level 77 is "(77)", while 10, 20, 30 is
    // "(10.20.30)".
    if (c.GetGreen() != c.GetRed() || c.GetBlue() != c.GetRed())
        out << "." << c.GetGreen() << "." << c.GetBlue();
    out << ")";
    return out;
}

void WriteQtfLanguage(String& out, int newLanguage, int oldLanguage)
{
    if (newLanguage != oldLanguage)
        WriteLanguageForm(out, newLanguage);
}

void WriteQtfParaFormat(String& out, const RichParaFormat& format, const RichParaFormat& base)
{
    // An alignment without an entry in the table writes nothing.
    if (format.alignment != base.alignment && CodeOf(alignments, format.alignment))
        out.AppendChar(CodeOf(alignments, format.alignment));
    WriteQtfNumberChange(out, 'l', base.leftMargin, format.leftMargin);
    WriteQtfNumberChange(out, 'r', base.rightMargin, format.rightMargin);
    WriteQtfNumberChange(out, 'i', base.firstIndent, format.firstIndent);
    WriteQtfNumberChange(out, 'H', base.ruleThickness, format.ruleThickness);
    if (format.ruleColor != base.ruleColor)
        out << "h" << WriteQtfColor(format.ruleColor);
    WriteQtfNumberChange(out, 'b', base.spaceBefore, format.spaceBefore);
    WriteQtfNumberChange(out, 'a', base.spaceAfter, format.spaceAfter);
    // These four flags have codes without a value, so the same letter is written whether the flag
    // is switched on or off against the base.
    if (format.pageBreakBefore != base.pageBreakBefore)
        out << "P";
    if (format.keepTogether != base.keepTogether)
        out << "k";
    if (format.keepWithNext != base.keepWithNext)
        out << "K";
    if (format.allowOrphans != base.allowOrphans)
        out << "Q";
    if (format.lineSpacing != base.lineSpacing)
        out << (format.lineSpacing == RichParaFormat::SPACING_DOUBLE         ? "pd"
                : format.lineSpacing == RichParaFormat::SPACING_ONE_AND_HALF ? "ph" : "po");
    if (format.bulletKind != base.bulletKind) {
        int code = CodeOf(bulletKinds, format.bulletKind);
        out << "O";
        out.AppendChar(code ? code : '0');
        out << ";";
    }
    // Compared with an empty text, not with the base: a label is written out even when the base
    // has the same one.
    if (QtfOperandsDiffer(format.labelText, String()))
        out << ":" << QtfEscapeOperand(format.labelText) << ":";
    if (NumberingDiffers(format, base))
        WriteNumbering(out, format, base);
    WriteQtfUnsignedChange(out, 't', base.tabWidth, format.tabWidth);
    if (!SameTabStops(format.tabStops, base.tabStops))
        WriteTabStops(out, format.tabStops);
}

void WriteQtfCharFormat(String& out, const RichCharFormat& base, const RichCharFormat& format)
{
    for (const CodeValue& f : fontFlags)
        if ((format.font.flags ^ base.font.flags) & f.value)
            out.AppendChar(f.code);
    if (format.smallCaps != base.smallCaps)
        out << "c";
    if (format.dashedUnderline != base.dashedUnderline)
        out << "d";
    if (format.verticalPosition != base.verticalPosition) {
        // The codes toggle: the new position names its own code, and a return to normal the old one's.
        int v = format.verticalPosition ? format.verticalPosition : base.verticalPosition;
        if (v == RichCharFormat::SUPERSCRIPT)
            out << "`";
        else if (v == RichCharFormat::SUBSCRIPT)
            out << ",";
    }
    if (format.font.face != base.font.face) {
        // Faces 0 to 4 have a letter each, 0 being 'G'; the others are written by name between
        // exclamation marks.
        if (format.font.face < 5)
            out.AppendChar("GRACS"[format.font.face]);
        else
            out << "!" << format.font.FaceName() << "!";
    }
    if (QtfOperandsDiffer(format.linkTarget, base.linkTarget))
        out << "^" << QtfEscapeOperand(format.linkTarget) << "^";
    // The reader decodes the entry from UTF-8, in which a character 0 is a byte 0.
    if (format.indexEntry != base.indexEntry &&
        QtfOperandsDiffer(ToUtf8(format.indexEntry), ToUtf8(base.indexEntry)))
        out << "I" << QtfEscapeOperand(ToUtf8(format.indexEntry)) << ";";
    if (format.inkColor != base.inkColor)
        out << "@" << WriteQtfColor(format.inkColor);
    if (format.paperColor != base.paperColor)
        out << "$" << WriteQtfColor(format.paperColor);
    int height = format.font.PixelHeight();
    if (height != base.font.PixelHeight()) {
        // The position in the table is the digit, so height 100 is written as '3'.
        const int* digit = std::find(QtfHeightDigits, QtfHeightDigits + 10, height);
        if (digit != QtfHeightDigits + 10) {
            // An ink or paper colour written just before may end in a digit. Black ink and then
            // height 100 must give "@0;3", not "@03".
            AppendSemicolonAfterDigit(out);
            out.AppendChar(int('0' + (digit - QtfHeightDigits)));
        }
        else
            out << "+" << height;
    }
}

}
