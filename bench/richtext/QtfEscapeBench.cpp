// QtfEscape and QtfEscapeLines per byte of a 16 KB text, against a plain loop over the same bytes that
// copies each into a StringBuilder and makes the String of it: the least an escape does, which must
// look at every byte and write it. The texts: ASCII prose with QTF codes among the words (a backtick
// goes before about one byte in ten), mixed valid UTF-8 (accented Latin and Cyrillic letters of two
// bytes, ideographs and the euro sign of three, among ASCII letters, in a random order that no branch
// predictor learns), each also broken into lines for QtfEscapeLines; and text of a windows-1252
// program, escaped under that default charset by both.
#include "Bench.h"

#include "richtext/QtfText.h"

#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"

namespace {

using namespace JovBench;
using namespace Jov;

const int TEXT_BYTES = 16 * 1024;

class Random {
public:
    int Below(int n)
    {
        state_ = state_ * 1103515245 + 12345;
        return int((state_ >> 16) % unsigned(n));
    }

private:
    unsigned state_ = 20261214;
};

const char* const CODES[] = { "[", "]", "&", "`", "_", "-|", "@$", "{", "}", "::", "^", "*", "\\", "~" };
const char* const WIDE[] = { "\xC3\xA9", "\xC3\xBC", "\xC3\xB1", "\xD0\xB4", "\xD0\xB6", "\xE4\xB8\xAD",
                             "\xE6\x96\x87", "\xE2\x82\xAC" };
const char* const LATIN1[] = { "\xE9", "\xFC", "\xF1", "\xC4", "\xDF", "\x80", "\xA9" };

enum Kind { ASCII_CODES, MIXED_UTF8, WINDOWS_1252 };

// Words of 2 to 9 characters separated by spaces, a line feed after about 70 bytes when lines.
String MakeText(Kind kind, bool lines)
{
    Random r;
    String text;
    int lineStart = 0;
    while (text.GetLength() < TEXT_BYTES) {
        int length = 2 + r.Below(8);
        for (int i = 0; i < length; i++) {
            int pick = r.Below(8);
            if (kind == MIXED_UTF8 && pick < 4)
                text << WIDE[r.Below(8)];
            else if (kind == WINDOWS_1252 && pick < 2)
                text << LATIN1[r.Below(7)];
            else
                text.AppendChar('a' + r.Below(26));
        }
        if (kind == ASCII_CODES && r.Below(2) == 0)
            text << CODES[r.Below(14)];
        if (lines && text.GetLength() - lineStart > 70) {
            text.AppendChar('\n');
            lineStart = text.GetLength();
        }
        else
            text.AppendChar(r.Below(6) ? ' ' : ',');
    }
    return text;
}

// The plain loop: every byte looked at and written once.
String CopyBytes(const char* s)
{
    StringBuilder b;
    for (; *s; s++)
        b.Append(*s);
    return String(b);
}

struct Row {
    const char* name;
    Kind        kind;
    bool        lines;
    const char* charset;
};

const Row rows[] = {
    { "QtfEscape, ASCII with QTF codes, per byte", ASCII_CODES, false, "UTF-8" },
    { "QtfEscape, mixed UTF-8, per byte", MIXED_UTF8, false, "UTF-8" },
    { "QtfEscapeLines, ASCII with QTF codes, per byte", ASCII_CODES, true, "UTF-8" },
    { "QtfEscapeLines, mixed UTF-8, per byte", MIXED_UTF8, true, "UTF-8" },
    { "QtfEscape, windows-1252 text and charset, per byte", WINDOWS_1252, false, "windows-1252" },
    { "QtfEscapeLines, windows-1252 text and charset, per byte", WINDOWS_1252, true, "windows-1252" },
};

}

JOV_BENCH(qtfescape)
{
    const byte saved = GetDefaultCharset();
    for (const Row& row : rows) {
        SetDefaultCharset(byte(CharsetByName(row.charset)));
        const String text = MakeText(row.kind, row.lines);
        String escaped, copy;
        Timing t = NsPerOpPair(text.GetLength(),
                               [&] { escaped = row.lines ? QtfEscapeLines(text.Begin()) : QtfEscape(text.Begin()); },
                               [&] { copy = CopyBytes(text.Begin()); });
        RequireWork(copy == text && escaped.GetLength() >= text.GetLength(), row.name);
        Report(row.name, t.ns, "a plain byte loop", t.baselineNs);
    }
    SetDefaultCharset(saved);
}
