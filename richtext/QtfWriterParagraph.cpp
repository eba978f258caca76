// The QTF writer's paragraphs: codes against the base, then the runs: text character by character
// (with the line wrapping of long paragraphs), control characters in the forms the reader takes back,
// fields and objects with their data.
#include "QtfWriter.h"
#include "QtfCodes.h"

#include "foundation/Charset8.h"
#include "foundation/InternedId.h"
#include "services/Format.h"

#include <algorithm>

namespace Jov {

namespace {

// The characters below 32 but the tab, which goes as "-|".
bool IsControl(int c)
{
    return c < 32 && c != 9;
}

// A verbatim block ("\1" ... "\1") reads bytes 2 to 31 as themselves in every charset; 0 and 1 would
// end it, and a line feed in it ends the paragraph.
bool InVerbatimBlock(int c)
{
    return c >= 2 && c != '\n';
}

bool HoldsControlByte(const String& s)
{
    for (const char* p = s.Begin(); p < s.End(); p++)
        if (byte(*p) < 32)
            return true;
    return false;
}

// Writes the content of one paragraph, counting the length of the current line for the wrapping.
struct ContentWriter {
    String& out;
    byte    charset;
    bool    wrap;
    int     line;
    // Object data was the last thing written. The reader takes a byte of 128 or more that follows
    // packed data for more data (and skips the control bytes there), and a backtick right after
    // quoted data for a backtick in it; a line break, with wrap on, keeps quoted data apart.
    enum { TEXT, PACKED_DATA, QUOTED_DATA } after;

    ContentWriter(String& out, byte charset, bool wrap, int line)
        : out(out), charset(charset), wrap(wrap), line(line), after(TEXT) {}

    void LineBreak()
    {
        if (wrap)
            out << "\r\n";
    }

    void Codes(const char* text)
    {
        out << text;
        after = TEXT;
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
            // The reader's other escape, where a backtick would join the quoted data before it.
            out.AppendChar(after == QUOTED_DATA ? '\\' : '`');
            out.AppendChar(c);
            line += 2;
        }
        after = TEXT;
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
        else if (after == PACKED_DATA)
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
        after = TEXT;
        if (wrap && line > 80) {
            out << "\r\n";
            line = 0;
        }
    }

    // The control characters from s[i] on, up to the first other character; gives its index. Each is
    // written in a form the reader takes back: in a verbatim block where one can hold it, else (0, 1
    // and the line feed) as the two bytes C0, 80 + c, which the reader's UTF-8 decodes to c. None is
    // left out: a paragraph is stored as UTF-8 in which a raw-byte escape is its byte alone, so with
    // a control character gone from between a raw byte and what follows, the two could read back as
    // other characters (E4 and then ']' as two raw bytes).
    int Controls(const wchar* s, int i, int n)
    {
        int end = i;
        bool utf8Form = false;
        for (; end < n && IsControl(s[end]); end++)
            utf8Form |= !InVerbatimBlock(s[end]);
        // Under another charset the two-byte forms need a group that reads UTF-8; after packed object
        // data, which takes the bytes below 32 and from 128 up as its own, the group's '[' ends the data.
        bool toUtf8 = utf8Form && charset != CHARSET_UTF8;
        bool group = toUtf8 || after == PACKED_DATA;
        int start = out.GetLength();
        if (group)
            out << (toUtf8 ? "[{_} " : "[ ");
        bool verbatim = false;
        for (; i < end; i++) {
            int c = s[i];
            if (InVerbatimBlock(c) != verbatim) {
                out.AppendChar(1);
                verbatim = !verbatim;
            }
            if (verbatim)
                out.AppendChar(c);
            else {
                out.AppendChar(0xC0);
                out.AppendChar(0x80 | c);
            }
        }
        if (verbatim)
            out.AppendChar(1);
        if (group)
            out << "]";
        line += out.GetLength() - start;
        after = TEXT;
        return end;
    }

    void Text(const WString& text)
    {
        int n = text.GetLength();
        const wchar* s = text.Begin();
        for (int i = 0; i < n;) {
            if (IsControl(s[i]))
                i = Controls(s, i, n);
            else {
                if (s[i] < 128)
                    AsciiChar(s[i], i + 1 < n ? s[i + 1] : 0);
                else
                    WideChar(s[i]);
                i++;
            }
        }
    }

    void Field(const RichRun& run)
    {
        LineBreak();
        out << "{:" << QtfEscapeOperand(InternedId::TextOf(run.fieldId)) << ":" << QtfEscapeOperand(run.fieldParam)
            << ":}";
        LineBreak();
        after = TEXT;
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
        // The reader skips control bytes between the backticks, and a NUL would end the text there:
        // textual data that holds one goes packed, which keeps every byte.
        if (object.GetType().IsTextual(object.data) && !HoldsControlByte(data)) {
            out << "`";
            for (const char* p = data.Begin(); p < data.End(); p++) {
                if (*p == '`')
                    out << "`";
                out.AppendChar(*p);
            }
            out << "`";
            after = wrap ? TEXT : QUOTED_DATA;
        }
        else {
            PackedData(data);
            after = PACKED_DATA;
        }
        LineBreak();
        line = 0;
    }
};

}

void WriteQtfParagraph(String& out, const RichParagraph& paragraph, const RichParaFormat& base, byte charset,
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
