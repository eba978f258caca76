#include "QtfGenerator.h"

#include "richtext/QtfText.h"
#include "richtext/RichTable.h"

#include "foundation/InternedId.h"

#include <climits>

namespace JovHostile {

using namespace Jov;

const char* const QTF_TEXTUAL_KIND = "hostile_text";
// A byte 1 in the name: the writer escapes the name as it escapes every operand.
const char* const QTF_FIELD_KIND = "hostile\x01" "field";

namespace {

class TextualKind : public RichObjectType {
public:
    String GetTypeName(const Value&) override { return QTF_TEXTUAL_KIND; }
    bool   IsTextual(const Value&) override   { return true; }
};

class EchoField : public RichFieldType {
public:
    OwningVector<RichRun> Evaluate(const String& param, const HashMap<String, Value>&,
                                   const RichCharFormat& f) override
    {
        OwningVector<RichRun> runs;
        RichRun& r = runs.AddNew();
        r.text = param.ToWide();
        r.format = f;
        return runs;
    }
};

const int numbers[] = { 0, 1, -1, 7, 150, -150, 9999, 32767, 70000, INT_MAX, INT_MIN };

const char* const names[] = { "Heading", "a:b]c`d", "", "x y", "\xC3\xA9", "a\x01]b" };

}

int QtfFieldKindId()
{
    static int id = [] {
        static TextualKind textual;
        static EchoField field;
        RichEmbed::RegisterType(QTF_TEXTUAL_KIND, textual);
        int number = InternedId(QTF_FIELD_KIND).GetNumber();
        RegisterRichFieldType(number, field);
        return number;
    }();
    return id;
}

String HostileFieldQtf(const char* param)
{
    QtfFieldKindId();
    return "{:" + QtfEscape(QTF_FIELD_KIND) + ":" + param + ":}";
}

unsigned QtfDocumentGenerator::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

RichParagraph QtfDocumentGenerator::Paragraph(const Vector<Uuid>& styles)
{
    RichParagraph p = paragraphs_.Paragraph(2);
    p.format.styleId = styles.IsEmpty() || Chance(20) ? Uuid(Next(), 1, 2, 3) : styles[Below(styles.GetCount())];
    int extra = Below(3);
    for (int i = 0; i < extra; i++) {
        RichCharFormat f;
        f.font.flags = word(Below(2) ? Font::BOLD : 0);
        int what = Below(4);
        if (what == 0) {
            String data;
            int n = Below(40);
            for (int k = 0; k < n; k++)
                data.AppendChar(Below(256));
            RichEmbed object;
            object.ReadNamed(Chance(50) ? "blob" : "image", data, Size(numbers[Below(11)], Below(5000)), 0);
            object.keepRatio = Chance(50);
            object.yDelta = Chance(30) ? numbers[Below(11)] : 0;
            p.AddObject(object, f);
        }
        else if (what == 1) {
            RichEmbed object;
            object.ReadNamed(QTF_TEXTUAL_KIND, "text`with ``marks`` and \xC3\xA9", Size(100, 100), 0);
            p.AddObject(object, f);
        }
        else if (what == 2)
            p.AddField(QtfFieldKindId(), Chance(50) ? "param:`x`\x01" : "", f);
        else
            p.AddText(WString(L"\u00E9 after"), f);
    }
    return p;
}

RichTable QtfDocumentGenerator::Table(const RichStyles& styles, const Vector<Uuid>& ids, int depth)
{
    RichTable t;
    int rows = 1 + Below(3);
    int columns = 1 + Below(3);
    for (int c = 0; c < columns; c++)
        t.AddColumn(1 + Below(5));
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            RichTxt body;
            Body(body, styles, ids, depth + 1);
            t.SetCellText(r, c, body);
            RichCellFormat f;
            if (Chance(40)) {
                f.border = Rect(Below(5), numbers[Below(11)], Below(3), Below(3));
                f.margin = Rect(numbers[Below(11)], Below(50), Below(50), -Below(5));
                f.align = Below(5);
                f.min_height = numbers[Below(11)];
                f.color = Color(Below(256), Below(256), Below(256));
                f.border_color = Chance(50) ? Color() : Color(Below(256), 0, 0);
                f.keep = byte(Chance(30));
            }
            t.SetCellFormat(r, c, f);
            if (Chance(25))
                t.SetSpan(r, c, Below(3), Below(3));
        }
    RichTableFormat& f = t.format;
    if (Chance(50)) {
        f.before = numbers[Below(11)];
        f.left_margin = numbers[Below(11)];
        f.right_margin = Below(100);
        f.after = Below(100);
        f.frame = numbers[Below(11)];
        f.grid = Below(20) - 5;
        f.frame_color = Color(Below(256), 0, 0);
        f.grid_color = Color();
        f.header = Below(3) - 1;
        f.keep = byte(Chance(30));
    }
    return t;
}

void QtfDocumentGenerator::Body(RichTxt& body, const RichStyles& styles, const Vector<Uuid>& ids, int depth)
{
    int parts = 1 + Below(depth ? 2 : 6);
    for (int i = 0; i < parts; i++) {
        if (depth < 2 && Chance(20)) {
            RichTable t = Table(styles, ids, depth);
            body.CatTable(t);
        }
        else
            body.CatPara(Paragraph(ids), styles);
    }
}

RichText QtfDocumentGenerator::Document()
{
    RichText text;
    Vector<Uuid> ids;
    int styles = Below(4);
    for (int i = 0; i < styles; i++) {
        RichParaStyle s;
        s.format = paragraphs_.Style();
        s.name = names[Below(int(sizeof(names) / sizeof(names[0])))];
        Uuid id = i == 0 && Chance(40) ? Uuid() : Uuid(Next(), Next(), Next(), Next());
        if (!ids.IsEmpty() && Chance(50))
            s.next = ids[Below(ids.GetCount())];
        text.SetStyle(id, s);
        ids.Add(id);
    }
    Body(text, text.styles, ids, 0);
    return text;
}

}
