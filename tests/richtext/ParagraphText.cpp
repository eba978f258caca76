/*
 * Turns formats, runs and byte strings into plain text that tests can compare and print. A
 * paragraph's text is its format followed by one line per run, and each run ends with its own
 * character format. Runs calls itself for the runs held in a field, so nested content is compared
 * too.
 */
#include "ParagraphText.h"

#include <cstdio>

using namespace Jov;

namespace RichTest {

namespace {

// The wide parameter lets bytes, flags and raw colors be passed alike and come out as decimal
// digits.
std::string Num(long long v)
{
    return std::to_string(v);
}

std::string Text(const WString& s)
{
    std::string out = "\"";
    for (int i = 0; i < s.GetLength(); i++) {
        int c = s[i];
        if (c >= 32 && c < 127 && c != '\\' && c != '"')
            out += char(c);
        else {
            char buf[16];
            snprintf(buf, sizeof(buf), "\\u%04X", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string Runs(const OwningVector<RichRun>& runs, bool withSerials)
{
    std::string out;
    for (const RichRun& r : runs) {
        out += "\n  [";
        if (r.IsObject()) {
            const RichEmbed& e = r.embed;
            out += "object " + Std(e.GetTypeName()) + " data=" + Std(e.data.ToString()) + " size=" +
                   Num(e.size.cx) + "x" + Num(e.size.cy) + " phys=" + Num(e.physicalSize.cx) + "x" +
                   Num(e.physicalSize.cy) + " px=" + Num(e.pixelSize.cx) + "x" + Num(e.pixelSize.cy) +
                   " y=" + Num(e.yDelta) + " ratio=" + Num(e.keepRatio);
            // Zooming renews an object's serial even at a ratio of one, so serials would make
            // otherwise equal paragraphs differ.
            if (withSerials)
                out += " serial=" + Num((long long)e.serial);
        }
        else if (r.fieldId)
            out += "field " + Num(r.fieldId) + " " + Std(r.fieldParam) + " {" + Runs(r.fieldRuns, withSerials) + "}";
        else
            out += "text " + Text(r.text);
        out += " " + Dump(r.format) + "]";
    }
    return out;
}

}

std::string Std(const String& s)
{
    // Passing the length keeps zero bytes that lie inside the string.
    return std::string(s.Begin(), size_t(s.GetLength()));
}

std::string Hex(const String& s)
{
    std::string out;
    for (int i = 0; i < s.GetLength(); i++) {
        char buf[4];
        // Without the cast a negative char would widen to eight hex digits and be cut off by the
        // buffer, which has room for two digits and the terminator.
        snprintf(buf, sizeof(buf), "%02X", byte(s[i]));
        if (i)
            out += ' ';
        out += buf;
    }
    return out;
}

// Taking ints lets a list hold values above 127, such as 0xE9, without a cast for each.
String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s.AppendChar(b);
    return s;
}

std::string Dump(const RichCharFormat& f)
{
    return "font=" + Num(f.font.face) + "/" + Num(f.font.flags) + "/" + Num(f.font.height) + "/" +
           Num(f.font.width) + " lang=" + Num(f.languageCode) + " ink=" + Num(f.inkColor.GetRaw()) +
           " paper=" + Num(f.paperColor.GetRaw()) + " link=" + Std(f.linkTarget) + " index=" +
           Text(f.indexEntry) + " vp=" + Num(f.verticalPosition) + " sc=" + Num(f.smallCaps) + " du=" +
           Num(f.dashedUnderline);
}

std::string Dump(const RichParaFormat& f)
{
    std::string tabs;
    for (const RichTabStop& t : f.tabStops)
        tabs += " " + Num(t.position) + "/" + Num(t.alignment) + "/" + Num(t.fill);
    std::string levels;
    for (byte b : f.levelStyle)
        levels += Num(b) + ",";
    // The four page flags are printed as adjacent digits, so keepTogether alone reads 0100.
    return "align=" + Num(f.alignment) + " rule=" + Num(f.ruleThickness) + " before=" + Num(f.spaceBefore) +
           " left=" + Num(f.leftMargin) + " indent=" + Num(f.firstIndent) + " right=" + Num(f.rightMargin) +
           " after=" + Num(f.spaceAfter) + " rulecolor=" + Num(f.ruleColor.GetRaw()) + " tabw=" +
           Num(f.tabWidth) + " bullet=" + Num(f.bulletKind) + " spacing=" + Num(f.lineSpacing) + " flags=" +
           Num(f.pageBreakBefore) + Num(f.keepTogether) + Num(f.keepWithNext) + Num(f.allowOrphans) +
           " tabs=[" + tabs + "] label=" + Std(f.labelText) + " style=" + Std(f.styleId.ToText()) +
           " num=" + Std(f.prefixText) + "|" + Std(f.suffixText) + "|" + Num(f.restartNumbering) + "|" +
           levels + " own: " + Dump(f.CharFormat());
}

std::string Dump(const RichParagraph& p, bool withSerials)
{
    return Dump(p.format) + Runs(p.runs, withSerials);
}

}
