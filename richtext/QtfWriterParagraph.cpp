// The QTF writer's paragraphs: codes against the base, then the runs: text character by character
// (with the line wrapping of long paragraphs), fields and objects with their data; a paragraph whose
// text holds control characters is written as the reader holds it without them.
#include "QtfWriter.h"
#include "QtfCodes.h"

#include "foundation/Charset8.h"
#include "foundation/InternedId.h"
#include "services/Format.h"

#include <algorithm>

namespace Jov {

namespace {

// Writes the content of one paragraph, counting the length of the current line for the wrapping.
struct ContentWriter {
    String& out;
    byte    charset;
    bool    wrap;
    int     line;
    // Packed object data was the last thing written: the reader would take a byte of 128 or more
    // that follows for more data.
    bool    afterPackedData;

    ContentWriter(String& out, byte charset, bool wrap, int line)
        : out(out), charset(charset), wrap(wrap), line(line), afterPackedData(false) {}

    void LineBreak()
    {
        if (wrap)
            out << "\r\n";
    }

    void Codes(const char* text)
    {
        out << text;
        afterPackedData = false;
    }

    void HexChar(int c)
    {
        out << "@$" << Format("%04X", c) << ";";
        line++;
    }

    // The three-byte form for every character from 0x800 on: the raw-byte escapes too, which the
    // core's UTF-8 would give back as their bytes.
    void Utf8Char(int c)
    {
        if (c < 0x800) {
            out.AppendChar(0xC0 | c >> 6);
            out.AppendChar(0x80 | (c & 0x3F));
            line += 2;
            return;
        }
        out.AppendChar(0xE0 | c >> 12);
        out.AppendChar(0x80 | (c >> 6 & 0x3F));
        out.AppendChar(0x80 | (c & 0x3F));
        line += 3;
    }

    void AsciiChar(int c, int next)
    {
        if (c < 128 && QtfWordChars[c]) {
            out.AppendChar(c);
            line++;
        }
        else if (c == 9) {
            out << "-|";
            line++;
        }
        else if (c == ':' && next != ':')
            out << ":";
        else {
            out.AppendChar('`');
            out.AppendChar(c);
            line += 2;
        }
        afterPackedData = false;
        if (wrap && ((line >= 61 && c == ' ') || line > 80)) {
            out << "\r\n";
            line = 0;
        }
    }

    void WideChar(int c)
    {
        if (c == 160) {
            out << "_";
            line++;
        }
        else if (afterPackedData)
            HexChar(c);
        else if (charset == CHARSET_UTF8)
            Utf8Char(c);
        else {
            // A raw-byte escape encodes to its byte, which may read back as another character or
            // as a control byte: only a byte that reads back as c represents it.
            int b = FromUnicode(c, charset, -1);
            if (b < 0 || ToUnicode(b, charset) != c)
                HexChar(c);
            else {
                out.AppendChar(b);
                line++;
            }
        }
        afterPackedData = false;
        if (wrap && line > 80) {
            out << "\r\n";
            line = 0;
        }
    }

    void Text(const WString& text)
    {
        int n = text.GetLength();
        const wchar* s = text.Begin();
        for (int i = 0; i < n; i++) {
            if (s[i] < 128)
                AsciiChar(s[i], i + 1 < n ? s[i + 1] : 0);
            else
                WideChar(s[i]);
        }
    }

    void Field(const RichRun& run)
    {
        LineBreak();
        out << "{:" << QtfEscape(InternedId::TextOf(run.fieldId)) << ":" << QtfEscape(run.fieldParam) << ":}";
        LineBreak();
        afterPackedData = false;
    }

    // Seven bytes to eight, bit 7 set in all: the first carries the seven bits 7 (data byte 0 in
    // bit 0), a short last group has one byte more than its data.
    void PackedData(const String& data)
    {
        LineBreak();
        int n = data.GetLength();
        const byte* s = reinterpret_cast<const byte*>(data.Begin());
        for (int i = 0, group = 1; i < n; i += 7, group++) {
            int m = std::min(7, n - i);
            int high = 0x80;
            for (int k = 0; k < m; k++)
                high |= (s[i + k] >> 7) << k;
            out.AppendChar(high);
            for (int k = 0; k < m; k++)
                out.AppendChar(s[i + k] | 0x80);
            if (wrap && group % 10 == 0)
                out << "\r\n";
        }
    }

    void Object(const RichEmbed& object)
    {
        LineBreak();
        // Sizes are written as the reader reads them: unsigned.
        out << "@@" << object.GetTypeName() << ":" << std::max(object.size.cx, 0)
            << (object.keepRatio ? "&" : "*") << std::max(object.size.cy, 0);
        if (object.yDelta) {
            out << "/";
            AppendQtfNumber(out, object.yDelta);
        }
        String data = object.type ? object.type->WriteData(object.data) : object.data.ToString();
        // Room for the data beyond what is written: the String's own growth, by doubling, keeps the
        // writing of many objects linear.
        out.Reserve(int(int64(data.GetLength()) * 8 / 7) + 16);
        if (object.GetType().IsTextual(object.data)) {
            // The reader drops every control byte between the backticks, and a NUL would end the
            // text there: none is written.
            out << "`";
            for (const char* p = data.Begin(); p < data.End(); p++) {
                if (byte(*p) < 32)
                    continue;
                if (*p == '`')
                    out << "`";
                out.AppendChar(*p);
            }
            out << "`";
            afterPackedData = false;
        }
        else {
            PackedData(data);
            afterPackedData = true;
        }
        LineBreak();
        line = 0;
    }
};

// QTF has no form for a control character but the tab: the reader drops one written with its
// backtick, and a NUL would end the text.
bool IsDropped(int c)
{
    return c < 32 && c != 9;
}

bool HoldsDropped(const RichParagraph& paragraph)
{
    for (const RichRun& run : paragraph.runs)
        if (run.IsText())
            for (const wchar* c = run.text.Begin(); c < run.text.End(); c++)
                if (IsDropped(*c))
                    return true;
    return false;
}

// The paragraph as the reader holds it once its control characters are gone: a text run left empty
// is no run, and the text is stored again. The stored form may join what they kept apart: a run's
// text is stored as UTF-8 in which a raw-byte escape is its byte alone, so U+EEC3 and then U+05F0,
// with no control character between them any more, are stored as C3 D7 B0 and come back as three
// raw-byte escapes. Writing this, and not the paragraph as it is, the text read back writes the
// same text again.
RichParagraph AsReadBack(const RichParagraph& paragraph, const RichParaFormat& base)
{
    RichParagraph kept;
    kept.format = paragraph.format;
    for (const RichRun& run : paragraph.runs) {
        if (!run.IsText()) {
            kept.runs.Add(run);
            continue;
        }
        WString text;
        for (const wchar* c = run.text.Begin(); c < run.text.End(); c++)
            if (!IsDropped(*c))
                text += *c;
        if (!text.IsEmpty())
            kept.AddText(text, run.format);
    }
    OwningVector<RichEmbed> objects;
    String packed = kept.Pack(base, objects);
    RichParagraph back;
    back.Unpack(packed, objects, base);
    // Only the runs change: the format stays the paragraph's, whatever base it was packed against.
    back.format = paragraph.format;
    return back;
}

void WriteParagraph(String& out, const RichParagraph& paragraph, const RichParaFormat& base, byte charset,
                    int language, bool wrap)
{
    int start = out.GetLength();
    WriteQtfParaFormat(out, paragraph.format, base);
    int paraLanguage;
    if (paragraph.runs.GetCount())
        paraLanguage = paragraph.runs.Top().format.languageCode;
    else {
        WriteQtfCharFormat(out, base.CharFormat(), paragraph.format.CharFormat());
        paraLanguage = paragraph.format.languageCode;
    }
    WriteQtfLanguage(out, paraLanguage, language);
    out << " ";
    ContentWriter w(out, charset, wrap, out.GetLength() - start);
    for (const RichRun& run : paragraph.runs) {
        String codes;
        WriteQtfLanguage(codes, run.format.languageCode, paraLanguage);
        WriteQtfCharFormat(codes, base.CharFormat(), run.format);
        if (!codes.IsEmpty()) {
            out << "[";
            w.Codes(codes);
            out << " ";
            w.line += codes.GetLength();
        }
        if (run.IsObject())
            w.Object(run.embed);
        else if (run.fieldId)
            w.Field(run);
        else
            w.Text(run.text);
        if (!codes.IsEmpty()) {
            w.Codes("]");
            w.line++;
        }
    }
}

}

void WriteQtfParagraph(String& out, const RichParagraph& paragraph, const RichParaFormat& base, byte charset,
                       int language, bool wrap)
{
    if (HoldsDropped(paragraph))
        WriteParagraph(out, AsReadBack(paragraph, base), base, charset, language, wrap);
    else
        WriteParagraph(out, paragraph, base, charset, language, wrap);
}

}
