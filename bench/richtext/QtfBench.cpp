// The QTF reader and writer on a long generated document: about 1 MB of prose with a format group
// every few words (bold, italic, red ink, a larger height) and a table, no objects; the same text
// and formats written as RTF for the rich-edit control.
//   qtfread   the reader's own throughput, parsing alone and parsing with the layout of the document
//             on a page (RichText::GetHeight(page)); then the same against riched20's "RichEdit20W":
//             EM_STREAMIN of the RTF, then every page of the same size laid out with EM_FORMATRANGE.
//             Under Wine that control is Wine's own reimplementation, not the one of Windows: its
//             rows are named so.
//   qtfwrite  WriteQtf of the document against a String of its plain text built paragraph by
//             paragraph (the floor).
//   qtflinear 100 KB of "[" and of "@$41;" against the long document, per byte.
//   qtfobjects WriteQtf of a paragraph of 10^4 objects against one of 10^3, per object, for objects of
//             1 and of 50 bytes of data: the growth of the whole time with ten times the objects
//             (x10 is linear), and a check that the text written reads back as those objects.
#include "Bench.h"
#include "RichEditBaseline.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"

#include "foundation/Utf8.h"

#include <cstdio>
#include <string>

namespace {

using namespace JovBench;
using namespace Jov;

const int DOCUMENT_BYTES = 1 << 20;
// A page of 3968 x 6074 dots (600 per inch), in twips for the control.
const int PAGE_CX = 3968, PAGE_CY = 6074;
const int TWIPS_PER_DOT_NUM = 12, TWIPS_PER_DOT_DEN = 5;

struct BenchDocument {
    std::string qtf;
    std::string rtf;
    int         paragraphs = 0;
};

struct Group {
    const char* qtf;
    const char* rtf;
};

const Group groups[] = { { "[* ", "{\\b " }, { "[/ ", "{\\i " }, { "[@6 ", "{\\cf1 " }, { "[+120 ", "{\\fs29 " } };

class Words {
public:
    std::string Next()
    {
        std::string w;
        int length = 2 + Below(9);
        for (int i = 0; i < length; i++)
            w += char('a' + Below(26));
        return w;
    }
    int Below(int n)
    {
        state_ = state_ * 1103515245 + 12345;
        return int((state_ >> 16) % unsigned(n));
    }

private:
    unsigned state_ = 20261212;
};

void AddTable(BenchDocument& d, Words& words)
{
    d.qtf += "{{1:1:1 ";
    d.rtf += "\\par\n";
    for (int r = 0; r < 40; r++) {
        d.rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000 ";
        for (int c = 0; c < 3; c++) {
            std::string text = words.Next() + " " + words.Next();
            d.qtf += (r || c ? ":: " : "") + text;
            d.rtf += "\\intbl " + text + "\\cell ";
        }
        d.rtf += "\\row\n";
    }
    d.qtf += "}}";
    d.rtf += "\\pard ";
}

BenchDocument MakeDocument()
{
    BenchDocument d;
    Words words;
    d.rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24\n";
    bool table = false;
    while (int(d.qtf.size()) < DOCUMENT_BYTES) {
        int length = 60 + words.Below(40);
        for (int w = 0; w < length;) {
            int plain = 3 + words.Below(4);
            for (int i = 0; i < plain && w < length; i++, w++) {
                std::string word = words.Next() + " ";
                d.qtf += word;
                d.rtf += word;
            }
            const Group& g = groups[words.Below(4)];
            d.qtf += g.qtf;
            d.rtf += g.rtf;
            int formatted = 2 + words.Below(3);
            for (int i = 0; i < formatted && w < length; i++, w++) {
                std::string word = words.Next();
                d.qtf += (i ? " " : "") + word;
                d.rtf += (i ? " " : "") + word;
            }
            d.qtf += "] ";
            d.rtf += "} ";
        }
        d.qtf += "&";
        d.rtf += "\\par\n";
        d.paragraphs++;
        if (!table && d.qtf.size() > DOCUMENT_BYTES / 2) {
            AddTable(d, words);
            table = true;
        }
    }
    d.rtf += "}";
    return d;
}

const BenchDocument& Document()
{
    static BenchDocument d = MakeDocument();
    return d;
}

}

JOV_BENCH(qtfread)
{
    const BenchDocument& d = Document();
    double bytes = double(d.qtf.size());
    double megabytes = bytes / 1048576;
    int parts = 0, laidOutParts = 0;
    int height = 0;
    Timing parse = NsPerOpPair(1, [&] { parts = ParseQtf(d.qtf.c_str()).GetPartCount(); }, [&] {
        RichText text = ParseQtf(d.qtf.c_str());
        height = text.GetHeight(Rect(0, 0, PAGE_CX, PAGE_CY)).y;
        laidOutParts = text.GetPartCount();
    });
    RequireWork(parts > 0 && parts == laidOutParts && height > 0, "reading the QTF document");
    Note("%.2f MB of QTF, %d paragraphs and a table: %d parts", megabytes, d.paragraphs, parts);
    Note("the QTF reader: %.1f MB/s parsing alone, %.1f MB/s parsing with the layout", megabytes / (parse.ns / 1e9),
         megabytes / (parse.baselineNs / 1e9));
    double layout = parse.baselineNs;

    RichEditBaseline control;
    if (!control.IsOpen()) {
        Note("riched20's RichEdit20W is not available here: no baseline");
        return;
    }
    // Wine's control answers EM_FORMATRANGE without laying out a page (tried on a small text first);
    // the position of the last character then makes it lay out the whole text at its own width.
    // Its reading of a long RTF text is slow: it is timed once.
    const int pageCx = PAGE_CX * TWIPS_PER_DOT_NUM / TWIPS_PER_DOT_DEN;
    const int pageCy = PAGE_CY * TWIPS_PER_DOT_NUM / TWIPS_PER_DOT_DEN;
    control.StreamIn("{\\rtf1\\ansi one page\\par}");
    bool formatRange = control.FormatPages(pageCx, pageCy) > 0;
    double start = Seconds();
    control.StreamIn(d.rtf);
    double streamIn = (Seconds() - start) * 1e9;
    int pages = 0;
    int lastY = 0;
    if (formatRange)
        pages = control.FormatPages(pageCx, pageCy);
    else
        lastY = control.LastCharY();
    double formatted = (Seconds() - start) * 1e9;
    RequireWork(control.GetLength() > 0 && (pages > 0 || lastY > 0), "the rich-edit control read and laid out the RTF");
    if (formatRange)
        Note("Wine's RichEdit20W: %d characters laid out on %d pages by EM_FORMATRANGE", control.GetLength(), pages);
    else
        Note("Wine's RichEdit20W: %d characters; EM_FORMATRANGE lays out nothing here, EM_POSFROMCHAR of the last "
             "one did (y %d)", control.GetLength(), lastY);
    Report("ParseQtf and layout, per byte of QTF", layout / bytes, "Wine's riched20 RTF in, laid out", formatted / bytes);
    Report("ParseQtf alone, per byte of QTF", parse.ns / bytes, "Wine's riched20 RTF in only", streamIn / bytes);
}

JOV_BENCH(qtfwrite)
{
    const BenchDocument& d = Document();
    RichText text = ParseQtf(d.qtf.c_str());
    int written = 0;
    int plainLength = 0;
    Timing t = NsPerOpPair(1, [&] { written = WriteQtf(text).GetLength(); }, [&] {
        String s;
        for (int i = 0; i < text.GetPartCount(); i++)
            if (text.IsPara(i)) {
                s.Append(ToUtf8(text.GetPara(i, text.styles).GetText()));
                s.AppendChar('\n');
            }
        plainLength = s.GetLength();
    });
    RequireWork(written > 0 && plainLength > 0, "writing the document");
    Note("WriteQtf: %d bytes; the plain text %d bytes", written, plainLength);
    Report("WriteQtf, per paragraph", t.ns / d.paragraphs, "plain text", t.baselineNs / d.paragraphs);
}

JOV_BENCH(qtflinear)
{
    const BenchDocument& d = Document();
    int parts = 0, repeatParts = 0;
    auto document = [&] { parts = ParseQtf(d.qtf.c_str()).GetPartCount(); };
    struct Repeat {
        const char* name;
        const char* unit;
    };
    const Repeat repeats[] = { { "ParseQtf of 100 KB of \"[\", per byte", "[" },
                               { "ParseQtf of 100 KB of \"@$41;\", per byte", "@$41;" } };
    for (const Repeat& r : repeats) {
        std::string text;
        while (text.size() < 100 * 1024)
            text += r.unit;
        Timing t = NsPerOpPair(1, [&] { repeatParts = ParseQtf(text.c_str()).GetPartCount(); }, document);
        RequireWork(parts > 0 && repeatParts > 0, r.name);
        Report(r.name, t.ns / double(text.size()), "the long document", t.baselineNs / double(d.qtf.size()));
    }
}

namespace {

// A paragraph of count objects of a kind nobody registered, each with the same stored data.
RichText ObjectsDocument(int count, const std::string& data)
{
    std::string qtf;
    for (int i = 0; i < count; i++)
        qtf += "@@:40&40`" + data + "`";
    return ParseQtf(qtf.c_str());
}

int ObjectCount(const RichText& text)
{
    int count = 0;
    for (const RichRun& run : text.GetPara(0, text.styles).runs)
        count += run.IsObject();
    return count;
}

}

// Objects of one byte, the text the quadratic writing was found with, and of 50 bytes. 10^3 objects
// of one byte write 16 KB, which the heap serves from memory it keeps; 10^4 write 160 KB into blocks
// that come fresh from the system, whose first touch costs 20 to 120 us a page here: the time grows
// by more than the work. The note sets beside it the growth of a String that receives the same
// bytes by plain appends, which pays the same memory and nothing else; with 50 bytes both sides
// write into fresh blocks.
JOV_BENCH(qtfobjects)
{
    const int few = 1000, many = 10000;
    for (int bytes : { 1, 50 }) {
        std::string data(bytes, 'a');
        RichText fewObjects = ObjectsDocument(few, data);
        RichText manyObjects = ObjectsDocument(many, data);
        RequireWork(ObjectCount(fewObjects) == few && ObjectCount(manyObjects) == many, "reading the objects");
        String fewText, manyText;
        Timing t = NsPerOpPair(many, [&] { manyText = WriteQtf(manyObjects); }, few,
                               [&] { fewText = WriteQtf(fewObjects); });
        // The written text holds every object and reads back as a document that writes it again.
        RichText back = ParseQtf(manyText);
        RequireWork(ObjectCount(back) == many && WriteQtf(back) == manyText && ObjectCount(ParseQtf(fewText)) == few,
                    "writing the objects");
        // The memory's share: a String that receives as many bytes by plain appends.
        int perObject = manyText.GetLength() / many;
        String fewAppended, manyAppended;
        auto append = [&](String& s, int count) {
            s.Clear();
            for (int i = 0; i < count; i++)
                s.Append(manyText.Begin() + i * perObject, perObject);
        };
        Timing memory = NsPerOpPair(many, [&] { append(manyAppended, many); }, few, [&] { append(fewAppended, few); });
        RequireWork(manyAppended.GetLength() == many * perObject, "appending the bytes");
        Note("WriteQtf of %d objects of %d bytes takes x%.1f the time of %d (x10 is linear; %d KB written); "
             "a String appended as many bytes x%.1f", many, bytes, t.ns * many / (t.baselineNs * few), few,
             manyText.GetLength() / 1024, memory.ns * many / (memory.baselineNs * few));
        char row[80];
        snprintf(row, sizeof(row), "WriteQtf of 10^4 objects of %d bytes, per object", bytes);
        Report(row, t.ns, "of 10^3 objects", t.baselineNs);
    }
}
