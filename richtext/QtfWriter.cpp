// The QTF writer's document: the style definitions, the header with the charset and the dominant
// language, the body and its tables.
#include "QtfWriter.h"
#include "QtfCodes.h"

#include "foundation/Charset8.h"

#include <algorithm>

namespace Jov {

namespace {

// The charset of the header: one character where the reader has one for it, else the name.
String CharsetCode(byte charset)
{
    if (charset == CHARSET_UTF8)
        return "_";
    // 15 to 23 become the digits '0' to '8'; 15 gives '0' and 23 gives '8'.
    if (charset >= 15 && charset <= 23)
        return String(char('0' + charset - 15), 1);
    // 1 to 14 included: their one-letter forms would read back as other charsets.
    return CharsetName(charset);
}

// The language used most by the paragraphs among the first 30 parts; on a tie the first seen.
int DominantLanguage(const RichText& text)
{
    // Parallel lists: counts[k] belongs to languages[k], and best is an index into both, negative
    // until a paragraph is met.
    Vector<int> languages;
    Vector<int> counts;
    int best = -1;
    for (int i = 0; i < text.GetPartCount() && i < 30; i++) {
        if (!text.IsPara(i))
            continue;
        int language = text.GetPara(i, text.styles).format.languageCode;
        int k = 0;
        while (k < languages.GetCount() && languages[k] != language)
            k++;
        if (k == languages.GetCount()) {
            languages.Add(language);
            counts.Add(0);
        }
        counts[k]++;
        // The comparison is strict, so the lead passes only when another language overtakes it.
        // For the sequence A, B, B, A the result is B, which reached two first.
        if (best < 0 || counts[k] > counts[best])
            best = k;
    }
    // With only tables among the parts looked at the result is 0, for which the header gets no
    // language code.
    return best < 0 ? 0 : languages[best];
}

// The position of an id in index is the number of its style, the same one that WriteQtfBody puts
// after "s". Each id in index must exist in styles, because the result of Find is used as a
// subscript without a test.
void WriteStyles(String& out, const RichStyles& styles, const HashIndex<Uuid>& index, bool lineBreaks)
{
    RichParaFormat base;
    base.languageCode = QTF_ENGLISH_US;
    // Once the default style is read, the reader applies every later definition to its format;
    // they are written against it so that they read back as they are.
    const RichParaFormat* against = &base;
    for (int k = 0; k < index.GetCount(); k++) {
        const RichParaStyle& style = styles[styles.Find(index[k])];
        out << "[";
        WriteQtfParaFormat(out, style.format, *against);
        WriteQtfCharFormat(out, against->CharFormat(), style.format.CharFormat());
        // A next style that index does not hold is written as number 0.
        out << " $$" << k << "," << std::max(index.Find(style.next), 0) << "#" << FormatUuidHex(index[k]) << ":"
            << QtfEscapeOperand(style.name) << "]";
        if (lineBreaks)
            out << "\r\n";
        // The style with the empty id is itself still written against the previous base; the
        // switch takes effect from the definition after it.
        if (index[k] == Uuid())
            against = &style.format;
    }
}

// Appends what differs from the previous cell. The spans and the keep flag are not handled here;
// WriteTable writes them after this call.
void WriteCellFormat(String& out, const RichCellFormat& f, const RichCellFormat& previous)
{
    if (f.align != previous.align) {
        // The '?' only fills index 0, so that 1, 2 and 3 select '^', 'v' and '='.
        static const char aligns[] = "?^v=";
        if (f.align >= 1 && f.align <= 3)
            out.AppendChar(aligns[f.align]);
    }
    // A pointer to member lets one loop read the same side of both the border and the margin
    // rectangle.
    struct Side {
        char letter;
        int Rect::* field;
    };
    static const Side sides[] = {
        { 'l', &Rect::left }, { 'r', &Rect::right }, { 't', &Rect::top }, { 'b', &Rect::bottom },
    };
    for (const Side& s : sides) {
        bool border = f.border.*s.field != previous.border.*s.field;
        if (!border && f.margin.*s.field == previous.margin.*s.field)
            continue;
        // The margin follows the slash even when only the border changed. A left border going from
        // 0 to 4 gives "l4/" and then the margin; a change of the margin alone gives "l/" and the
        // margin.
        out.AppendChar(s.letter);
        if (border)
            out << std::max(f.border.*s.field, 0);
        out << "/";
        AppendQtfNumber(out, f.margin.*s.field);
    }
    WriteQtfUnsignedChange(out, 'H', previous.min_height, f.min_height);
    if (f.color != previous.color)
        out << "@" << WriteQtfColor(f.color);
    if (f.border_color != previous.border_color)
        out << "R" << WriteQtfColor(f.border_color);
}

void WriteTable(String& out, const RichTable& table, const RichStyles& styles, const HashIndex<Uuid>& index,
                const RichParaFormat& defaultFormat, dword flags, byte charset, int language)
{
    // A default-constructed format is the base for the table's own codes, so a table with standard
    // settings writes little beyond its column list.
    static const RichTableFormat standard;
    const RichTableFormat& f = table.format;
    out << " {{";
    // The column values are joined by colons: 1, 2 and 1 give "1:2:1".
    for (int c = 0; c < f.column.GetCount(); c++) {
        if (c)
            out << ":";
        out << f.column[c];
    }
    WriteQtfUnsignedChange(out, '<', standard.left_margin, f.left_margin);
    WriteQtfUnsignedChange(out, '>', standard.right_margin, f.right_margin);
    WriteQtfUnsignedChange(out, 'B', standard.before, f.before);
    WriteQtfUnsignedChange(out, 'A', standard.after, f.after);
    WriteQtfUnsignedChange(out, 'f', standard.frame, f.frame);
    if (f.keep)
        out << "K";
    if (f.frame_color != standard.frame_color)
        out << "F" << WriteQtfColor(f.frame_color);
    WriteQtfUnsignedChange(out, 'g', standard.grid, f.grid);
    if (f.grid_color != standard.grid_color)
        out << "G" << WriteQtfColor(f.grid_color);
    WriteQtfNumberChange(out, 'h', standard.header, f.header);
    // Declared outside both loops, so the comparison runs on from the last cell of a row to the
    // first cell of the next. The first cell of the table is written against a default format.
    RichCellFormat previous;
    bool first = true;
    for (int r = 0; r < table.GetRows(); r++)
        for (int c = 0; c < table.cell[r].GetCount(); c++) {
            const RichTableCell& cell = table.cell[r][c];
            if (!first) {
                if (flags & QTF_LINE_BREAKS)
                    out << "\r\n";
                // The same mark separates cells within a row and across rows; the end of a row has
                // no code of its own.
                out << "::";
            }
            first = false;
            WriteCellFormat(out, cell.format, previous);
            if (cell.hspan)
                out << "-" << cell.hspan;
            if (cell.vspan)
                out << "|" << cell.vspan;
            // Written for each cell that has the flag, whatever the previous cell had, unlike the
            // codes from WriteCellFormat.
            if (cell.format.keep)
                out << "k";
            out << " ";
            // A cell's content is a body like the document's, so tables nest by recursion. It
            // shares the style numbering and starts with the same language in force.
            WriteQtfBody(out, cell.text, styles, index, defaultFormat, flags, charset, language);
            previous = cell.format;
        }
    out << "}}";
}

}

void WriteQtfBody(String& out, const RichTxt& body, const RichStyles& styles, const HashIndex<Uuid>& index,
                  const RichParaFormat& defaultFormat, dword flags, byte charset, int language)
{
    out << "[";
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (i) {
            // Each part sits in its own bracket group, so the codes of one part end with it and
            // the next is written from its base again.
            out << "&]";
            if (flags & QTF_LINE_BREAKS)
                out << "\r\n";
            out << "[";
        }
        if (body.IsTable(i)) {
            WriteTable(out, body.GetTable(i), styles, index, defaultFormat, flags, charset, language);
            continue;
        }
        // Under QTF_NO_STYLES this stays the base for every paragraph, and no style is looked up.
        const RichParaFormat* base = &defaultFormat;
        if (!(flags & QTF_NO_STYLES)) {
            // A style the document lacks gets no reference: the reader's format is then the default
            // style's, and the paragraph is written against that.
            Uuid id = body.GetParaStyle(i);
            int k = index.Find(id);
            if (k >= 0) {
                out << "s" << k;
                // The number always ends in a digit, so style 12 gives "s12;". Without the
                // semicolon a digit code right after it would be read as part of the number.
                AppendSemicolonAfterDigit(out);
            }
            base = &GetStyle(styles, k >= 0 ? id : Uuid());
        }
        WriteQtfParagraph(out, body.GetPara(i, styles), *base, charset, language, flags & QTF_LINE_BREAKS);
    }
    out << "]";
}

String WriteQtfWithOptions(const RichText& text, byte charset, dword flags)
{
    // Must come before any text is written: the paragraph writer looks up QtfWordChars for each
    // ASCII character.
    InitQtfWordChars();
    String out;
    HashIndex<Uuid> index;
    // Numbers the styles in the order of their keys. WriteStyles and every body, nested ones
    // included, must use this same index, or the references would name other styles.
    for (int i = 0; i < text.styles.GetCount(); i++)
        index.FindOrAdd(text.styles.GetKey(i));
    if (!(flags & QTF_NO_STYLES))
        WriteStyles(out, text.styles, index, flags & QTF_LINE_BREAKS);
    if (text.GetPartCount() == 0 || !(flags & QTF_BODY))
        return out;
    int language = DominantLanguage(text);
    out << "[";
    if (!(flags & QTF_NO_CHARSET))
        out << "{" << CharsetCode(charset) << "}";
    if (!(flags & QTF_NO_LANGUAGE) && language)
        out << "%" << LanguageCodeText(SetLanguageCharset(language, 0));
    out << " ";
    if (flags & QTF_LINE_BREAKS)
        out << "\r\n";
    RichParaFormat defaultFormat;
    defaultFormat.font.height = 100;
    // The header names the charset as it was passed, while the body gets the resolved one, because
    // characters have to be encoded in an actual charset.
    WriteQtfBody(out, text, text.styles, index, defaultFormat, flags, ResolveCharset(charset), language);
    return out;
}

String WriteQtf(const RichText& text)
{
    return WriteQtfWithOptions(text, CHARSET_UTF8, QTF_BODY | QTF_LINE_BREAKS);
}

}
