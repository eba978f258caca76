/*
 * Turns a parsed document into one line of text that tests can compare as a string. DescribeBody
 * walks the parts of a body and hands tables to DescribeTable, which calls DescribeBody again for
 * the content of its cells, so nested tables come out in the same notation. The attribute
 * describers compare a format with a default-constructed one and gather the differences through
 * Item. Styles are passed down the whole way, because paragraphs hold style ids that are shown by
 * name. The order of the checks is the order of the output, so moving one changes the expected
 * strings of the tests.
 */
#include "QtfDescribe.h"

#include "richtext/RichTable.h"

#include "foundation/InternedId.h"
#include "foundation/Utf8.h"
#include "services/Language.h"

namespace RichTest {

using namespace Jov;

namespace {

std::string Str(const String& s)
{
    return std::string(s.Begin(), s.GetLength());
}

std::string Num(int v)
{
    return std::to_string(v);
}

// A null colour gets its own text, so it can't be mistaken for black, which gives "(0,0,0)".
std::string ColorText(Color c)
{
    if (c.IsNull())
        return "(Null)";
    return "(" + Num(c.GetRed()) + "," + Num(c.GetGreen()) + "," + Num(c.GetBlue()) + ")";
}

// Puts a space before each item but the first, so an empty result means that nothing differed and
// callers can leave out the brackets.
void Item(std::string& out, const std::string& item)
{
    if (!out.empty())
        out += " ";
    out += item;
}

// An id that the styles don't hold gives "?" and its hex digits, so a dangling reference shows up
// in the comparison instead of failing the lookup.
std::string StyleName(const RichStyles& styles, const Uuid& id)
{
    int i = styles.Find(id);
    return i >= 0 ? Str(styles[i].name) : "?" + Str(FormatUuidHex(id));
}

// A run is tested for an object first, then for a field, and is taken as text otherwise. Bold text
// x gives <b>"x", while a run with default attributes has no angle brackets at all.
std::string DescribeRun(const RichRun& run)
{
    std::string attrs = DescribeChar(run.format);
    std::string out = attrs.empty() ? "" : "<" + attrs + ">";
    if (run.IsObject()) {
        const RichEmbed& o = run.embed;
        // The sign between the sizes carries keepRatio: 100 by 50 is written 100&50 when the ratio
        // is kept and 100*50 when it isn't.
        out += "@" + Str(o.GetTypeName()) + ":" + Num(o.size.cx) + (o.keepRatio ? "&" : "*") + Num(o.size.cy);
        if (o.yDelta)
            out += "/" + Num(o.yDelta);
        // An object without a type has no writer to call, so its raw data value is turned into
        // text instead.
        out += "\"" + Str(o.type ? o.type->WriteData(o.data) : o.data.ToString()) + "\"";
    }
    else if (run.fieldId)
        out += "{:" + Str(InternedId::TextOf(run.fieldId)) + ":" + Str(run.fieldParam) + "}";
    else
        out += "\"" + Str(ToUtf8(run.text)) + "\"";
    return out;
}

std::string DescribeCell(const RichCellFormat& f)
{
    RichCellFormat d;
    std::string out;
    // The border is compared as a whole, so one changed side prints all four, in the order left,
    // top, right, bottom.
    if (f.border != d.border)
        Item(out, "border(" + Num(f.border.left) + "," + Num(f.border.top) + "," + Num(f.border.right) + "," +
                  Num(f.border.bottom) + ")");
    if (f.margin != d.margin)
        Item(out, "margin(" + Num(f.margin.left) + "," + Num(f.margin.top) + "," + Num(f.margin.right) + "," +
                  Num(f.margin.bottom) + ")");
    if (f.align != d.align)
        Item(out, "align=" + Num(f.align));
    if (f.min_height != d.min_height)
        Item(out, "minh=" + Num(f.min_height));
    if (f.color != d.color)
        Item(out, "color" + ColorText(f.color));
    if (f.border_color != d.border_color)
        Item(out, "bcolor" + ColorText(f.border_color));
    if (f.keep)
        Item(out, "keep");
    return out;
}

// Column widths come first, joined by colons, then the table attributes, then the cells row by
// row. Two columns of 1 and 2 start with "{{1:2".
std::string DescribeTable(const RichTable& t, const RichStyles& styles)
{
    RichTableFormat d;
    const RichTableFormat& f = t.format;
    std::string out = "{{";
    for (int c = 0; c < f.column.GetCount(); c++)
        out += (c ? ":" : "") + Num(f.column[c]);
    std::string attrs;
    const struct { const char* name; int value, standard; } numbers[] = {
        { "before", f.before, d.before }, { "left", f.left_margin, d.left_margin },
        { "right", f.right_margin, d.right_margin }, { "after", f.after, d.after },
        { "frame", f.frame, d.frame }, { "grid", f.grid, d.grid }, { "header", f.header, d.header },
    };
    for (const auto& n : numbers)
        if (n.value != n.standard)
            Item(attrs, std::string(n.name) + "=" + Num(n.value));
    if (f.frame_color != d.frame_color)
        Item(attrs, "fcolor" + ColorText(f.frame_color));
    if (f.grid_color != d.grid_color)
        Item(attrs, "gcolor" + ColorText(f.grid_color));
    if (f.keep)
        Item(attrs, "keep");
    if (!attrs.empty())
        out += " <" + attrs + ">";
    for (int r = 0; r < t.GetRows(); r++) {
        out += r ? " // " : " ";
        for (int c = 0; c < t.cell[r].GetCount(); c++) {
            if (c)
                out += " ; ";
            // A cell covered by a span is written as "~" and skipped, but keeps its place between
            // the separators, so the column positions still line up.
            if (!t.IsMaster(r, c)) {
                out += "~";
                continue;
            }
            const RichTableCell& cell = t.cell[r][c];
            std::string cf = DescribeCell(cell.format);
            if (!cf.empty())
                out += "<" + cf + ">";
            // Either span being nonzero prints both, so a cell with hspan 1 and vspan 0 reads
            // "span(1,0)".
            if (cell.hspan || cell.vspan)
                out += "span(" + Num(cell.hspan) + "," + Num(cell.vspan) + ")";
            out += DescribeBody(cell.text, styles);
        }
    }
    return out + "}}";
}

}

std::string DescribeChar(const RichCharFormat& f)
{
    RichCharFormat d;
    std::string out;
    const struct { int flag; const char* name; } flags[] = {
        { Font::BOLD, "b" }, { Font::ITALIC, "i" }, { Font::UNDERLINE, "u" }, { Font::STRIKEOUT, "s" },
        { Font::NON_ANTI_ALIASED, "T" },
    };
    // Flags are listed when they are set, whatever the default format holds, and in the order of
    // this table.
    for (const auto& x : flags)
        if (f.font.flags & x.flag)
            Item(out, x.name);
    if (f.smallCaps)
        Item(out, "caps");
    if (f.dashedUnderline)
        Item(out, "dash");
    // Positions 1 and 2 have names; any other nonzero value is written as "vpos3".
    if (f.verticalPosition)
        Item(out, f.verticalPosition == 1 ? "sup" : f.verticalPosition == 2 ? "sub" : "vpos3");
    if (f.font.face != d.font.face)
        Item(out, "face=" + Num(f.font.face));
    if (f.font.height != d.font.height)
        Item(out, "h=" + Num(f.font.height));
    if (f.font.width != d.font.width)
        Item(out, "w=" + Num(f.font.width));
    if (f.languageCode != d.languageCode)
        Item(out, "lang=" + Str(LanguageCodeText(f.languageCode)));
    if (f.inkColor != d.inkColor)
        Item(out, "ink" + ColorText(f.inkColor));
    if (f.paperColor != d.paperColor)
        Item(out, "paper" + ColorText(f.paperColor));
    if (!f.linkTarget.IsEmpty())
        Item(out, "link=" + Str(f.linkTarget));
    if (!f.indexEntry.IsEmpty())
        Item(out, "index=" + Str(ToUtf8(f.indexEntry)));
    return out;
}

// Numbers appear when they differ from the default, while the flags below appear when they are on.
// Texts such as the label are left out when empty.
std::string DescribePara(const RichParaFormat& f, const RichStyles& styles)
{
    RichParaFormat d;
    std::string out;
    const struct { const char* name; int value, standard; } numbers[] = {
        { "align", f.alignment, d.alignment }, { "rule", f.ruleThickness, d.ruleThickness },
        { "before", f.spaceBefore, d.spaceBefore }, { "left", f.leftMargin, d.leftMargin },
        { "indent", f.firstIndent, d.firstIndent }, { "right", f.rightMargin, d.rightMargin },
        { "after", f.spaceAfter, d.spaceAfter }, { "tab", f.tabWidth, d.tabWidth },
        { "bullet", f.bulletKind, d.bulletKind }, { "spacing", f.lineSpacing, d.lineSpacing },
    };
    for (const auto& n : numbers)
        if (n.value != n.standard)
            Item(out, std::string(n.name) + "=" + Num(n.value));
    if (f.ruleColor != d.ruleColor)
        Item(out, "rcolor" + ColorText(f.ruleColor));
    const struct { bool on; const char* name; } flags[] = {
        { f.pageBreakBefore, "pagebreak" }, { f.keepTogether, "keep" }, { f.keepWithNext, "keepnext" },
        { f.allowOrphans, "orphans" },
    };
    for (const auto& x : flags)
        if (x.on)
            Item(out, x.name);
    if (!f.tabStops.IsEmpty()) {
        std::string tabs;
        // Each stop is written as position/alignment/fill, so stops at 500 and 900 with zeros
        // elsewhere give "500/0/0,900/0/0".
        for (const RichTabStop& t : f.tabStops)
            tabs += (tabs.empty() ? "" : ",") + Num(t.position) + "/" + Num(t.alignment) + "/" + Num(t.fill);
        Item(out, "tabs=" + tabs);
    }
    if (!f.labelText.IsEmpty())
        Item(out, "label=" + Str(f.labelText));
    if (!f.prefixText.IsEmpty())
        Item(out, "prefix=" + Str(f.prefixText));
    if (!f.suffixText.IsEmpty())
        Item(out, "suffix=" + Str(f.suffixText));
    if (f.restartNumbering)
        Item(out, "restart");
    // One character per level, made by adding the style number to '0', so styles 0 to 9 read as
    // digits. The comparison below expects exactly eight levels; with another LEVELS the all-zero
    // string would no longer match and every paragraph would list its levels.
    std::string levels;
    for (int i = 0; i < RichNumberFormat::LEVELS; i++)
        levels += char('0' + f.levelStyle[i]);
    if (levels != "00000000")
        Item(out, "levels=" + levels);
    if (f.styleId != Uuid())
        Item(out, "style=" + StyleName(styles, f.styleId));
    return out;
}

std::string DescribeBody(const RichTxt& body, const RichStyles& styles)
{
    std::string out;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (i)
            out += " | ";
        if (body.IsTable(i)) {
            out += DescribeTable(body.GetTable(i), styles);
            continue;
        }
        // The styles are needed to fetch the paragraph, so a body must be described with the
        // styles of its own document.
        RichParagraph p = body.GetPara(i, styles);
        std::string para = DescribePara(p.format, styles);
        // A paragraph's own character format is its last run's; only an empty one shows it.
        if (p.runs.IsEmpty()) {
            std::string own = DescribeChar(p.format);
            // The character format goes inside the paragraph brackets, so an empty bold paragraph
            // reads "P(<b>)" and differs from one with a bold run.
            if (!own.empty())
                Item(para, "<" + own + ">");
        }
        out += para.empty() ? "P" : "P(" + para + ")";
        for (const RichRun& run : p.runs)
            out += " " + DescribeRun(run);
    }
    return out;
}

std::string Describe(const RichText& text)
{
    return DescribeBody(text, text.styles);
}

std::string DescribeStyles(const RichText& text)
{
    std::string out;
    for (int i = 0; i < text.styles.GetCount(); i++) {
        const RichParaStyle& s = text.styles[i];
        if (i)
            out += " | ";
        // The id is printed beside the name, so two styles sharing a name stay distinct, and the
        // next style is resolved in the same map.
        out += Str(s.name) + "#" + Str(FormatUuidHex(text.styles.GetKey(i))) + " next=" + StyleName(text.styles, s.next);
        std::string own = DescribeChar(s.format);
        std::string para = DescribePara(s.format, text.styles);
        if (!para.empty())
            out += " (" + para + ")";
        if (!own.empty())
            out += " <" + own + ">";
    }
    return out;
}

}
