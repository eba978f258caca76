// "qtf-keeps": what the reader made of any text, written by WriteQtf and read again, must hold every
// character and object it held, and write the same text again. Seeds are the texts that broke this
// (a ']' after raw bytes and a control byte came back as a raw byte; a wholly transparent PNG object
// was written without its data and lost; a run of height -1 came back joined to the run before it),
// a byte 1 in every operand the writer escapes, and generated texts of the same ingredients. The
// document of each text is written once more with a byte 0 put into every operand, which the writer
// must leave out so that the text it writes, read back, writes the same text again.
#include "QtfGenerator.h"
#include "QtfKeep.h"

#include "richtext/QtfParser.h"
#include "richtext/QtfWriter.h"
#include "richtext/RichTable.h"

#include "services/Format.h"

namespace JovHostile {

using namespace Jov;

namespace {

void HeldBody(String& out, const RichTxt& body, const RichStyles& styles);

void HeldRuns(String& out, const OwningVector<RichRun>& runs)
{
    for (const RichRun& r : runs) {
        if (r.IsObject()) {
            const RichEmbed& o = r.embed;
            String data = o.type ? o.type->WriteData(o.data) : o.data.ToString();
            out << " @" << o.GetTypeName() << ":" << o.size.cx << "x" << o.size.cy << "/" << o.yDelta << "`"
                << data << "` ";
        }
        else if (r.fieldId)
            out << " {:" << r.fieldId << ":" << r.fieldParam << "} ";
        else
            for (const wchar* c = r.text.Begin(); c < r.text.End(); c++)
                out << Format("%04X ", int(*c));
    }
}

void HeldBody(String& out, const RichTxt& body, const RichStyles& styles)
{
    for (int i = 0; i < body.GetPartCount(); i++) {
        out << (i ? " | " : "");
        if (body.IsPara(i)) {
            HeldRuns(out, body.GetPara(i, styles).runs);
            continue;
        }
        const RichTable& t = body.GetTable(i);
        out << "{{";
        for (int row = 0; row < t.GetRows(); row++)
            for (int c = 0; c < t.cell[row].GetCount(); c++) {
                out << (row || c ? " ; " : "");
                HeldBody(out, t.cell[row][c].text, styles);
            }
        out << "}}";
    }
}

}

String HeldContent(const RichText& text)
{
    String out;
    HeldBody(out, text, text.styles);
    return out;
}

const char* QtfKeepFault(const String& qtf, bool& complete)
{
    RichQtfParser first(0);
    complete = true;
    try {
        first.Parse(qtf, 0);
    }
    catch (RichQtfParser::Exc) {
        complete = false;
    }
    String written = WriteQtf(first.target);
    RichQtfParser second(0);
    try {
        second.Parse(written, 0);
    }
    catch (RichQtfParser::Exc) {
        return "the writer's text stops the reader at an error";
    }
    if (HeldContent(second.target) != HeldContent(first.target))
        return "read again, the writer's text does not hold what the first reading held";
    if (WriteQtf(second.target) != written)
        return "what was read from the writer's text writes another text";
    return nullptr;
}

namespace {

// A byte 0 before the operand and one in its middle: an empty operand becomes two byte 0s.
void PutZeros(String& s)
{
    int middle = s.GetLength() / 2;
    s = String("\0", 1) + s.Left(middle) + String("\0", 1) + s.Mid(middle);
}

// A character 0, which the writer writes as a byte 0 of the entry's UTF-8.
void PutZeros(WString& s)
{
    int middle = s.GetLength() / 2;
    WString zero;
    zero.AppendChar(0);
    s = zero + s.Left(middle) + zero + s.Mid(middle);
}

void PutZeros(RichCharFormat& f)
{
    PutZeros(f.linkTarget);
    PutZeros(f.indexEntry);
}

void PutZeros(RichParaFormat& f)
{
    PutZeros(f.labelText);
    PutZeros(f.prefixText);
    PutZeros(f.suffixText);
    PutZeros(static_cast<RichCharFormat&>(f));
}

void PutZeros(RichTxt& body, const RichStyles& styles)
{
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (body.IsTable(i)) {
            RichTable t(body.GetTable(i), 0);
            for (int row = 0; row < t.GetRows(); row++)
                for (int c = 0; c < t.cell[row].GetCount(); c++)
                    PutZeros(t.GetCell(row, c).text, styles);
            body.SetTable(i, t);
            continue;
        }
        RichParagraph p = body.GetPara(i, styles);
        PutZeros(p.format);
        for (RichRun& r : p.runs) {
            PutZeros(r.format);
            if (r.fieldId)
                PutZeros(r.fieldParam);
        }
        body.SetPara(i, p, styles);
    }
}

// A QTF text cannot hold a byte 0, and the writer leaves it out of every operand: what the writer
// wrote for a document with a byte 0 in each operand (style names and formats, paragraph formats,
// runs and fields, in tables too), read back, must write the same text again.
const char* ZeroOperandsFault(RichText& doc)
{
    Vector<Uuid> ids;
    for (int i = 0; i < doc.styles.GetCount(); i++)
        ids.Add(doc.styles.GetKey(i));
    for (const Uuid& id : ids) {
        RichParaStyle style = doc.GetStyle(id);
        PutZeros(style.name);
        PutZeros(style.format);
        doc.SetStyle(id, style);
    }
    PutZeros(doc, doc.styles);
    String written = WriteQtf(doc);
    RichQtfParser back(0);
    try {
        back.Parse(written, 0);
    }
    catch (RichQtfParser::Exc) {
        return "the writer's text for operands with a byte 0 stops the reader at an error";
    }
    if (WriteQtf(back.target) != written)
        return "what was read from the writer's text for operands with a byte 0 writes another text";
    return nullptr;
}

void QtfKeepSeeds(Vector<String>& seeds)
{
    seeds.Add(String("``\x01\xE4\x17\xE4\x15]", 8));
    seeds.Add(String("\x01\xE4\x17\xE4\x15]", 6));
    seeds.Add(TransparentPngObjectQtf(Size(23, 1), 0, 3));
    seeds.Add(TransparentPngObjectQtf(Size(2, 2), 38, 32767) + "]");
    seeds.Add("[{CP1250} " + TransparentPngObjectQtf(Size(1, 5), 60, 1343) + "\x01\x15\x01\xC3");
    seeds.Add("\x01\xE4\x01\xC0\x8A\x01]\x01\xC0\x80\xC0\x81");
    // A run of height -1, stored at the style's height, was a run of its own: two runs of one format,
    // which the writer can only write as one.
    seeds.Add("[/ a[+-1 b]]");
    seeds.Add("[+-1 x:]:y");
    // A byte 1 in every operand the writer escapes: a style name, the numbering texts, a label, a
    // link, an index entry, and (HostileFieldQtf) a field's kind and parameter.
    seeds.Add("[ $$1,1#0123456789ABCDEF0123456789ABCDEF:n`\x01`]][s1:l`\x01:na`\x01;ma\x01;N1;^k`\x01^Ii\x01; x]");
    seeds.Add(HostileFieldQtf("p`\x01`]"));
    QtfKeepGenerator g(20261212);
    for (int i = 0; i < 30; i++)
        seeds.Add(g.Text());
}

bool RunQtfKeeps(const String& input)
{
    bool complete;
    if (const char* fault = QtfKeepFault(input, complete))
        HostileFail(fault);
    RichText doc = ParseQtf(input);
    if (const char* fault = ZeroOperandsFault(doc))
        HostileFail(fault);
    return complete;
}

const char* const keepTokens[] = {
    "\x01", "\x15", "\r", "\n", "\xE4", "\xC3", "]", "[", "`", " ", "\xC0\x80", "\xC0\x8A", "[{_} ", "[{1} ",
    "@@", "@$", "[:", ":", "[%cs-CZ ", "&", "[+-1 ", "[^", "^", "[I", ";", nullptr,
};

}

void AddQtfKeepReaders(Vector<Reader>& readers)
{
    readers.Add({ "qtf-keeps", QtfKeepSeeds, RunQtfKeeps, keepTokens, 1024 });
}

}
