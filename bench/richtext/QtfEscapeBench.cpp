// QtfEscape and QtfEscapeLines per byte, on texts from 16 bytes to a megabyte, against two baselines
// measured in the same run: a plain loop that copies every byte into a std::string (the least an
// escape does, which must look at every byte and write it), and the escape of one byte or character
// at a time that came before (tests/richtext/QtfEscapeByBytes.cpp). The texts: ASCII prose with QTF
// codes among the words (a backtick before about one byte in ten); characters of two bytes, of three
// bytes, and of both, in a random order that no branch predictor learns; mixed UTF-8 (words of ASCII
// letters, accented Latin and Cyrillic letters, ideographs and the euro sign); ASCII whose every
// eighth byte takes a backtick; invalid UTF-8 (stray continuation bytes among ASCII letters, each
// written as a seven-byte code); and text of a windows-1252 program under that default charset. Each
// is broken into lines for QtfEscapeLines. From 64 KB up every side takes its text's memory fresh
// from the system on each call, and on these machines the first touch of that memory costs more
// than the work: those rows measure mostly how much fresh memory each side touches.
#include "Bench.h"

#include "tests/richtext/QtfEscapeByBytes.h"
#include "richtext/QtfText.h"

#include "foundation/Charset.h"
#include "foundation/Charset8.h"

#include <algorithm>
#include <string>

namespace {

using namespace JovBench;
using namespace Jov;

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
const char SPECIALS[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

enum Kind { ASCII_CODES, TWO_BYTE, THREE_BYTE, TWO_THREE, MIXED_UTF8, SPECIAL_EIGHTH, INVALID_UTF8, WINDOWS_1252 };

struct KindRow {
    Kind        kind;
    const char* name;
    const char* charset;
};

const KindRow kinds[] = {
    { ASCII_CODES, "ASCII with QTF codes", "UTF-8" },
    { TWO_BYTE, "two-byte", "UTF-8" },
    { THREE_BYTE, "three-byte", "UTF-8" },
    { TWO_THREE, "two- and three-byte", "UTF-8" },
    { MIXED_UTF8, "mixed UTF-8", "UTF-8" },
    { SPECIAL_EIGHTH, "every 8th byte special", "UTF-8" },
    { INVALID_UTF8, "invalid UTF-8", "UTF-8" },
    { WINDOWS_1252, "windows-1252", "windows-1252" },
};

struct Size {
    int         bytes;
    const char* name;
};

const int LARGEST = 1 << 20;
const Size sizes[] = { { 16, "16 B" }, { 256, "256 B" }, { 4096, "4 KB" }, { 65536, "64 KB" }, { LARGEST, "1 MB" } };

void AppendUtf8(String& s, int u)
{
    if (u < 0x800)
        s.AppendChar(0xC0 | u >> 6);
    else {
        s.AppendChar(0xE0 | u >> 12);
        s.AppendChar(0x80 | (u >> 6 & 63));
    }
    s.AppendChar(0x80 | (u & 63));
}

// A character of three bytes that FromUtf8 decodes: no surrogate, none of the raw-byte escapes.
int ThreeByteCharacter(Random& r)
{
    for (;;) {
        int u = 0x800 + r.Below(0x10000 - 0x800);
        if ((u < 0xD800 || u > 0xDFFF) && (u >> 8) != 0xEE)
            return u;
    }
}

// The next word or character of a text of the kind.
void AppendPiece(String& text, Kind kind, Random& r)
{
    switch (kind) {
    case ASCII_CODES:
    case MIXED_UTF8:
    case WINDOWS_1252:
        for (int i = 2 + r.Below(8); i > 0; i--) {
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
        text.AppendChar(r.Below(6) ? ' ' : ',');
        break;
    case TWO_BYTE:
        AppendUtf8(text, 0x80 + r.Below(0x800 - 0x80));
        break;
    case THREE_BYTE:
        AppendUtf8(text, ThreeByteCharacter(r));
        break;
    case TWO_THREE:
        AppendUtf8(text, r.Below(2) ? 0x80 + r.Below(0x800 - 0x80) : ThreeByteCharacter(r));
        break;
    case SPECIAL_EIGHTH:
        for (int i = 0; i < 7; i++)
            text.AppendChar('a' + r.Below(26));
        text.AppendChar(SPECIALS[r.Below(int(sizeof(SPECIALS)) - 1)]);
        break;
    case INVALID_UTF8:
        text.AppendChar(r.Below(2) ? 'a' + r.Below(26) : 0x80 + r.Below(0x40));
        break;
    }
}

// A text of the kind as long as the largest size, with a line feed after about 70 bytes when lines.
String MakeText(Kind kind, bool lines)
{
    Random r;
    String text;
    int lineStart = 0;
    while (text.GetLength() <= LARGEST) {
        AppendPiece(text, kind, r);
        if (lines && text.GetLength() - lineStart > 70) {
            text.AppendChar('\n');
            lineStart = text.GetLength();
        }
    }
    return text;
}

// The text's first bytes, at most size of them, ending before a character of UTF-8 rather than in
// one (but anywhere in the text of broken UTF-8, which is no characters).
String Prefix(const String& text, Kind kind, int size)
{
    if (kind != INVALID_UTF8 && kind != WINDOWS_1252)
        while ((byte(text[size]) & 0xC0) == 0x80)
            size--;
    return text.Left(size);
}

// The plain loop: every byte looked at and written once.
std::string CopyBytes(const char* s)
{
    std::string out;
    for (; *s; s++)
        out += *s;
    return out;
}

// The escape, the escape of one byte or character at a time and the plain loop, timed in turns so
// that a change of the machine's load reaches all three alike.
struct Timings {
    double escape, byBytes, loop;
};

template <class F, class G, class H>
Timings TimeInTurns(long long bytes, F escape, G byBytes, H loop)
{
    TimedRuns a, b, c;
    while (!a.Enough(3) || !b.Enough(3) || !c.Enough(3)) {
        a.Run(escape);
        b.Run(byBytes);
        c.Run(loop);
    }
    return { a.BestNsPerOp(bytes), b.BestNsPerOp(bytes), c.BestNsPerOp(bytes) };
}

}

JOV_BENCH(qtfescape)
{
    const byte saved = GetDefaultCharset();
    for (bool lines : { false, true })
        for (const KindRow& k : kinds) {
            SetDefaultCharset(byte(CharsetByName(k.charset)));
            const String text = MakeText(k.kind, lines);
            for (const Size& size : sizes) {
                const String s = Prefix(text, k.kind, size.bytes);
                // Short texts are escaped many times a run, so that a run is long enough to time.
                const int calls = std::max(1, 65536 / s.GetLength());
                String escaped, byBytes;
                std::string copy;
                auto escape = [&] {
                    for (int i = 0; i < calls; i++)
                        escaped = lines ? QtfEscapeLines(s.Begin()) : QtfEscape(s.Begin());
                };
                auto reference = [&] {
                    for (int i = 0; i < calls; i++)
                        byBytes = lines ? RichTest::QtfEscapeLinesByBytes(s.Begin()) : RichTest::QtfEscapeByBytes(s.Begin());
                };
                auto loop = [&] {
                    for (int i = 0; i < calls; i++)
                        copy = CopyBytes(s.Begin());
                };
                const Timings t = TimeInTurns(int64(calls) * s.GetLength(), escape, reference, loop);
                String name;
                name << (lines ? "QtfEscapeLines, " : "QtfEscape, ") << k.name << ", " << size.name;
                RequireWork(escaped == byBytes && copy == std::string(s.Begin(), s.GetLength()), name.Begin());
                Report(name.Begin(), t.escape, "std::string loop", t.loop);
                Report("  one byte at a time", t.byBytes, "std::string loop", t.loop);
            }
        }
    SetDefaultCharset(saved);
}
