// "qtf": ParseQtf with an access key on any text, then the document laid out on a page and its first
// two pages painted into recordings, and the text painted into a small image as a viewer shows it.
// The document must nest its tables no deeper than the reader's bound, and a reading stopped by an
// error must end with an error run of a known message. "qtf-roundtrip": what the reader made,
// written by WriteQtf, must read back without stopping at an error, and from the second writing on
// give the same text again. Seeds are the writer's output of generated documents under several
// charsets and option flags, hand-made texts (deep nesting, huge numbers, broken and oversized
// tables, every error, a text reaching far past a small target) and objects of every standard kind.
#include "ReadersRichText.h"
#include "QtfGenerator.h"
#include "QtfKeep.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "richtext/Document.h"
#include "richtext/PageDraw.h"

#include "draw/DrawingDraw.h"
#include "draw/ImageDraw.h"
#include "draw/NilDraw.h"

#include "foundation/Charset.h"

#include <algorithm>
#include <cstring>

namespace JovHostile {

using namespace Jov;

namespace {

const int MAX_DEPTH = 64;
const Size VIEW(160, 160);

const char* const messages[] = {
    "Unmatched ']'", "Unexpected end of text in cell format", "Unexpected end of text", "Invalid face number",
    "Invalid UUID !", "Invalid UTF-8 sequence", "Expected number", "Not in table", "{{ in ++ table",
    "}} in ++ table", "Invalid cell format", "table", "Nesting too deep", "Table too large",
};

int TableDepth(const RichTxt& body)
{
    int depth = 0;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (!body.IsTable(i))
            continue;
        const RichTable& t = body.GetTable(i);
        for (int r = 0; r < t.GetRows(); r++)
            for (int c = 0; c < t.cell[r].GetCount(); c++)
                depth = std::max(depth, 1 + TableDepth(t.cell[r][c].text));
    }
    return depth;
}

// The pixels the objects declare at a paint of 1/1, tables included.
int64 ObjectArea(const RichTxt& body, const RichStyles& styles)
{
    int64 area = 0;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (body.IsPara(i)) {
            for (const RichRun& r : body.GetPara(i, styles).runs)
                if (r.IsObject())
                    area += int64(r.embed.size.cx) * r.embed.size.cy;
            continue;
        }
        const RichTable& t = body.GetTable(i);
        for (int row = 0; row < t.GetRows(); row++)
            for (int c = 0; c < t.cell[row].GetCount(); c++)
                area += ObjectArea(t.cell[row][c].text, styles);
    }
    return area;
}

bool IsErrorFormat(const RichCharFormat& f)
{
    return f.font.face == 2 && f.font.flags == (Font::BOLD | Font::UNDERLINE) && f.font.height == 84 &&
           f.inkColor == Maroon();
}

// False when the document ends with an error run; a run of that look that names no known message
// is a failure.
bool CheckDocument(const RichText& text)
{
    if (TableDepth(text) > MAX_DEPTH)
        HostileFail("tables nest deeper than the reader's bound");
    int last = text.GetPartCount() - 1;
    if (last < 0 || !text.IsPara(last))
        return true;
    RichParagraph p = text.GetPara(last, text.styles);
    if (p.runs.IsEmpty() || !IsErrorFormat(p.runs.Top().format))
        return true;
    String run = FromUnicode(p.runs.Top().text, CHARSET_UTF8);
    if (!run.StartsWith("ERROR: "))
        return true;
    for (const char* m : messages) {
        int n = int(strlen(m));
        if (run.GetLength() > 7 + n && memcmp(run.Begin() + 7, m, n) == 0 &&
            (run[7 + n] == ':' || run[7 + n] == '.'))
            return false;
    }
    HostileFail("the reading stopped with an error run of no known message");
    return false;
}

void QtfSeeds(Vector<String>& seeds)
{
    struct Way {
        byte  charset;
        dword flags;
    };
    const Way ways[] = {
        { CHARSET_UTF8, QTF_BODY | QTF_LINE_BREAKS }, { CHARSET_UTF8, QTF_BODY }, { 17, QTF_BODY | QTF_LINE_BREAKS | QTF_NO_CHARSET },
        { CHARSET_UTF8, QTF_BODY | QTF_NO_STYLES | QTF_NO_LANGUAGE }, { 16, QTF_BODY | 0x02 }, { CHARSET_UTF8, 0 },
    };
    QtfDocumentGenerator g(20261212);
    for (int i = 0; i < 10; i++) {
        RichText text = g.Document();
        const Way& w = ways[i % 6];
        seeds.Add(i % 2 ? WriteQtfWithOptions(text, w.charset, w.flags) : WriteQtf(text));
    }
    String deep, alternating;
    for (int i = 0; i < 70; i++) {
        deep << "{{1 ";
        alternating << (i % 2 ? "{{1:1 x::" : "++A||");
    }
    seeds.Add(deep + "x");
    seeds.Add(alternating);
    const char* const made[] = {
        "[+99999999999l-99999999999~99999999999 x]@$FFFFFFFFFF;@$10000;",
        "@@x:99999999999&99999999999`d`@@#99999999999x",
        "{{99999999999:99999999999:0-2147483648|2147483647 a}}",
        "[ $$2000000000][ $$65535,70000#0123456789ABCDEF0123456789ABCDEF:a][s65535 x][s2000000000 y]",
        "++::0 A++++::--5 A||--||++++::-99999999999 A||::99999999999 B--C||D||E--::2 F++",
        "++A||B--::2 C||D||E--F||G||H||I--J++{{1:2:3|2-1 a::b||c}}",
        "}}||::--{{1 ++{{",
        "[* $$0,0#00000000000000000000000000000000:Default][{2}%cs-CZ \xE9][s'Default' \xC3\xA9\x01verbatim\nline\x01]",
        "[N1aAiI0-!nA;mB;~>.500~=-_>20ph:label:^link^Ientry; text]{:x:y:}@@image:10*10/-5\x80\xC1\xE9",
        "\xC3\xE0\x80\xF0\x80[.99999 x]",
    };
    for (const char* m : made)
        seeds.Add(m);
    seeds.Add(StandardObjectsQtf());
    seeds.Add(FarReachingQtf());
}

namespace {

// The first two pages into recordings, later ones into nothing.
struct FirstPagesDraw : PageDraw {
    DrawingDraw first, second;
    NilDraw     rest;

    explicit FirstPagesDraw(Size page) : first(page), second(page) {}
    Draw& ForPage(int page) override { return page == 0 ? first : page == 1 ? (Draw&)second : rest; }
};

}

bool RunQtf(const String& input)
{
    RichText text = ParseQtf(input, 'A', nullptr);
    const Rect page(0, 0, 3968, 6074);
    text.GetHeight(page);
    FirstPagesDraw pages(page.GetSize());
    RichPaintParams pi;
    // An object may be an image of the size the text declares, which the reader's bound does not
    // cover (the "rich-objects" reader paints the kinds); past 64 pixels per input byte, a quarter of
    // the bound at four bytes a pixel, they are boxes.
    pi.objects_as_boxes = ObjectArea(text, text.styles) > 64 * int64(input.GetLength());
    text.Paint(pages, page, pi);
    // As a small viewer shows it: what reaches past the target must cost nothing.
    ImageDraw view(VIEW);
    text.Paint(view, 0, 0, VIEW.cx);
    return CheckDocument(text);
}

bool RunQtfRoundTrip(const String& input)
{
    RichQtfParser first(0);
    bool complete = true;
    try {
        first.Parse(input, 0);
    }
    catch (RichQtfParser::Exc) {
        complete = false;
    }
    String qtf = WriteQtf(first.target);
    RichQtfParser second(0);
    try {
        second.Parse(qtf, 0);
    }
    catch (RichQtfParser::Exc) {
        HostileFail("the writer's text of a document the reader made stops the reader at an error");
    }
    // The first writing may lose what QTF cannot say (an empty label against a style that has one, a
    // paragraph's language apart from its last run's, the standard height); from the second on, what
    // the reader makes of the text must write the same text again.
    String again = WriteQtf(second.target);
    RichQtfParser third(0);
    try {
        third.Parse(again, 0);
    }
    catch (RichQtfParser::Exc) {
        HostileFail("the writer's text of a document the reader made stops the reader at an error");
    }
    if (WriteQtf(third.target) != again)
        HostileFail("a document read from the writer's text writes another text");
    return complete;
}

const char* const qtfTokens[] = {
    "[", "]", "{{", "}}", "||", "--", "::", "++", "@@", "@$", "`", "\x01", "$$", "#", "0", "7", "99999999999",
    "-", "&", "{:", nullptr,
};

}

String FarReachingQtf()
{
    static const char text[] =
        "\xc3\xa9t\xc3\xa9[ [O1x+2395%nIi1355 $$2164][@@s2360;@(43.2737.2755) [@(1117"
        ")m1[l-1P~<1444QnA%CS-CZ x[{x}~~a-878H-1l2682O3t65535   aaaaaaaaa"
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "aaaaaaaaaaaaaaaaaaaaaaaaaax]]W\xc3""12[O3H2306l2986H1697l2776Ia;b;Iid"
        "x; @@#744 {{5:8:5;-724G(2147483648.1280.1058) \xe4\xb8\xad\xe6\x96\x87[H1144l768 +"
        "+[~=2613@(-1.32768.1696)l-1@(159.177.96)~.291+2147483647 \x03\xe4\xb8\xad\xe6\x96\x87"
        "\xe4\xb8\xad\xe6\x96\x87&a-b]::{:x:[&oka-2139^^b2469 $$355#82A3AD2125CBC5FE1F28702"
        "3FB4C930:N\xc3\xa1zev][~.1724@@$(191)Iidx;~=1105@@ $$32767]a-b\x0d\x0a--;-13"
        "56@(180.142.15)|1855[H1830l323%EN-US%EN-USIa;b;~=206~=8 \x83@$1;\xe4\xb8\xad"
        "\xe6\x96\x87][   ][P32768~~ {:VALUE:a:b}::]++]}}]]]";
    return String(text, int(sizeof(text)) - 1);
}

void AddQtfReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf", QtfSeeds, RunQtf, qtfTokens, 1024 });
    readers.Add({ "qtf-roundtrip", QtfSeeds, RunQtfRoundTrip, qtfTokens, 1024 });
    AddQtfKeepReaders(readers);
    AddQtfEscapeReaders(readers);
}

}
