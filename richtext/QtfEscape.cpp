// QtfEscape and QtfEscapeLines. Most text needs no escape for long stretches, and in another script
// it is characters of one, two and three bytes in no order a branch predictor could learn: deciding
// byte by byte which kind comes next cost several mispredicted branches a character. So eight bytes
// at a time are judged at once with the arithmetic of one 64-bit word, and copied up to the first
// byte that needs an escape; that byte, and the last few bytes of the text, go through the escape of
// one byte or character, which decides the output alone.
#include "QtfText.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/StringBuilder.h"

#include <cstring>

namespace Jov {

namespace {

// ---- One byte or character at a time ----

// What the escape of text does with a byte.
enum TextAction : byte {
    COPY,       // copied as it is
    BACKTICK,   // copied after a backtick
    DROP,       // left out: a byte below 32 of QtfEscapeLines, which text would ignore
    LINE_END,   // a line feed of QtfEscapeLines: a paragraph end
    UTF8,       // from 128 up, read as UTF-8: see CharacterBytes
};

// A backtick goes before every ASCII character that begins a code or ends an operand, and before the
// byte 1: in text it would start a verbatim block, which takes the codes after it as characters.
// After a backtick it is a byte like any other, which text leaves out.
TextAction ActionOf(int c, bool lines, bool utf8)
{
    if (c >= 0x80)
        return utf8 ? UTF8 : COPY;
    if (c < 32 && lines)
        return c == '\n' ? LINE_END : DROP;
    return c == 1 || (c > ' ' && !IsAlNum(c)) ? BACKTICK : COPY;
}

// The actions of every byte, for QtfEscape and QtfEscapeLines, under UTF-8 and an 8-bit charset.
const byte* Actions(bool lines, bool utf8)
{
    static const struct Tables {
        byte action[2][2][256];
        Tables()
        {
            for (int l = 0; l < 2; l++)
                for (int u = 0; u < 2; u++)
                    for (int c = 0; c < 256; c++)
                        action[l][u][c] = ActionOf(c, l, u);
        }
    } tables;
    return tables.action[lines][utf8];
}

bool IsContinuation(int b)
{
    return (b & 0xC0) == 0x80;
}

// The bytes of the character FromUtf8 decodes from the byte at p, 2 or 3; 0 where it keeps the byte
// as a raw-byte escape. The reader's own UTF-8 takes a lead and the bytes after it without the checks
// of FromUtf8, so such a character reads back as itself (FromUtf8 takes no overlong form and no
// escape's own form). A byte 0 or a line feed is no continuation byte: nothing past the end of the
// text, or of a line, is taken in.
int CharacterBytes(const byte* p)
{
    const int b = p[0];
    if (b >= 0xC2 && b <= 0xDF)
        return IsContinuation(p[1]) ? 2 : 0;
    if (b < 0xE0 || b > 0xEF || !IsContinuation(p[1]) || !IsContinuation(p[2]))
        return 0;
    const int u = (b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    return u >= 0x800 && !IsRawByteEscape(u) ? 3 : 0;
}

// Where no character begins at p, FromUtf8 keeps the bytes of a lead's window as raw-byte escapes
// U+EE00 + byte: a lead of two or three bytes takes in as many whatever they are, up to the end of
// the text (or of the line, for QtfEscapeLines), any other byte stands alone. The reader, which would
// stop at them with an error, takes each as its "@$" code in any charset, which is written at out.
// Returns the number of bytes in the window; each became seven.
int WriteRawBytes(char* out, const byte* p, bool lines)
{
    static const char hex[] = "0123456789ABCDEF";
    const int b = *p;
    const int window = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : 1;
    int n = 0;
    for (; n < window && p[n] && !(lines && p[n] == '\n'); n++) {
        const char code[] = { '@', '$', 'E', 'E', hex[p[n] >> 4], hex[p[n] & 15], ';' };
        memcpy(out + 7 * n, code, sizeof(code));
    }
    return n;
}

// The most one byte or character writes: the raw-byte escapes of a lead's window of three bytes.
const int MAX_ONE_BYTES = 3 * 7;

// ---- Eight bytes at a time ----
// The bytes of a 64-bit word are judged each in its own lane: a lane's flag is its bit 7, and each
// sum below stays within its lane, so no carry reaches the next.

const uint64 ONES = 0x0101010101010101ull;
const uint64 HIGH = 0x8080808080808080ull;

// Where a lane of x, whose lanes are all below 128, is k or more (k from 0 to 128).
uint64 AtLeast(uint64 x, int k)
{
    return (x + uint64(0x80 - k) * ONES) & HIGH;
}

uint64 Within(uint64 x, int lo, int hi)
{
    return AtLeast(x, lo) & ~AtLeast(x, hi + 1);
}

// What a block hands on to the next, in the next one's lanes: which of its first two bytes must
// continue a character begun in this one, and whether its first byte is the second after a lead E0
// or after EE.
struct Carry {
    uint64 expected = 0;
    uint64 afterE0 = 0;
    uint64 afterEE = 0;
};

// What the escape does with the eight bytes of w. stop flags the bytes that need the escape of one
// byte or character, or that do not continue a character begun before them as they must; before the
// first of them every byte is copied as it is, the ASCII bytes flagged in backticks after a backtick.
// expected flags the bytes that continue a character, next is what the following block needs.
struct Block {
    uint64 stop;
    uint64 backticks;
    uint64 expected;
    Carry  next;
};

template <bool LINES, bool UTF8>
Block JudgeBlock(uint64 w, const Carry& carry)
{
    const uint64 high = w & HIGH;
    const uint64 low = w & ~HIGH;
    const uint64 letter = Within(low | 0x20 * ONES, 'a', 'z');
    // Text ignores the bytes below 32 but 0 and 1, so QtfEscape copies them; QtfEscapeLines drops
    // them and ends lines at line feeds. No byte 0 is judged: the blocks end before the text's end.
    const uint64 ascii = LINES ? ~high & AtLeast(low, ' ') : ~high & HIGH;
    const uint64 plain = Within(low, '0', '9') | letter | Within(low, LINES ? ' ' : 2, ' ');
    Block b;
    // ASCII alone, which no character left open reaches into, needs none of the checks of UTF-8.
    if (!UTF8 || !(high | carry.expected)) {
        b.stop = ~(ascii | high) & HIGH;
        b.expected = 0;
    }
    else {
        // A copied character is the UTF-8 of two or three bytes that CharacterBytes takes: a lead
        // C2-DF or E0-EF and as many continuation bytes 80-BF, but none from 80 to 9F after E0 (an
        // overlong form) and none from B8 to BB after EE (the form of a raw-byte escape).
        const uint64 continuation = high & ~AtLeast(low, 0x40);
        const uint64 lead3 = high & Within(low, 0x60, 0x6F);
        const uint64 lead = (high & Within(low, 0x42, 0x5F)) | lead3;
        const uint64 e0 = high & Within(low, 0x60, 0x60);
        const uint64 ee = high & Within(low, 0x6E, 0x6E);
        b.expected = lead << 8 | lead3 << 16 | carry.expected;
        const uint64 refused = ((e0 << 8 | carry.afterE0) & ~AtLeast(low, 0x20)) |
                               ((ee << 8 | carry.afterEE) & Within(low, 0x38, 0x3B));
        const uint64 fit = (b.expected & continuation & ~refused) | (~b.expected & (ascii | lead));
        b.stop = ~fit & HIGH;
        b.next.expected = lead >> 56 | lead3 >> 48;
        b.next.afterE0 = e0 >> 56;
        b.next.afterEE = ee >> 56;
    }
    b.backticks = ascii & ~plain & ((b.stop & -b.stop) - 1);
    return b;
}

// The escaped text gathers in a buffer on the stack and goes to the builder a few kilobytes at a
// time. A stretch of a block is stored as eight bytes before out moves past only those it copied, so
// past its limit the buffer keeps room for a block's seven bytes and seven backticks before a byte
// that stops it, and the longest escape of one byte or character after them (or the eight bytes of
// a stretch). The bytes of a character that a block leaves open are copied before the next block
// shows whether it is one; when it is not, they are taken back, so a hand-over keeps the last two.
const int CHUNK = 4096;
const int ROOM = 2 * 8 + MAX_ONE_BYTES;
const int KEPT = 2;

void Store(char* out, uint64 w)
{
    memcpy(out, &w, 8);
}

template <bool LINES, bool UTF8>
String EscapeText(const byte* p)
{
    const byte* action = Actions(LINES, UTF8);
    const byte* end = p + strlen(reinterpret_cast<const char*>(p));
    StringBuilder escaped;
    char buffer[CHUNK + ROOM];
    char* out = buffer;
    Carry carry;
    // A character the last block left open is taken back even where the text ends with it.
    while (p < end || carry.expected) {
        if (out >= buffer + CHUNK) {
            escaped.Append(buffer, int(out - buffer) - KEPT);
            memmove(buffer, out - KEPT, KEPT);
            out = buffer + KEPT;
        }
        // A block moves on by eight bytes, whatever they hold, unless one needs an escape of its
        // own: nothing a predictor could miss stands between one block and the next.
        if (end - p >= 8) {
            uint64 w;
            memcpy(&w, p, 8);
            const Block block = JudgeBlock<LINES, UTF8>(w, carry);
            // Each stretch up to an ASCII byte that takes a backtick, then the backtick.
            int from = 0;
            for (uint64 b = block.backticks; b; b &= b - 1) {
                const int at = __builtin_ctzll(b) >> 3;
                Store(out, w >> 8 * from);
                out += at - from;
                *out++ = '`';
                from = at;
            }
            Store(out, w >> 8 * from);
            if (!block.stop) {
                out += 8 - from;
                p += 8;
                carry = block.next;
                continue;
            }
            const int first = __builtin_ctzll(block.stop) >> 3;
            out += first - from;
            p += first;
            carry = Carry();
            // The bytes of a character that the first byte which stopped the copy left open are no
            // character: they are taken back and escaped from their lead.
            if (block.expected & block.stop & -block.stop) {
                const int begun = IsContinuation(p[-1]) ? 2 : 1;
                out -= begun;
                p -= begun;
            }
        }
        else if (carry.expected) {
            // The last block left a character open: the escape of one byte or character takes it.
            const int begun = IsContinuation(p[-1]) ? 2 : 1;
            out -= begun;
            p -= begun;
            carry = Carry();
        }
        // The escape of the byte or character at p, written here, where out and p stay in registers.
        const int c = *p;
        switch (action[c]) {
        case COPY:
            *out++ = char(c);
            p++;
            break;
        case BACKTICK:
            out[0] = '`';
            out[1] = char(c);
            out += 2;
            p++;
            break;
        case LINE_END:
            *out++ = '&';
            p++;
            break;
        case DROP:
            p++;
            break;
        default:
            if (const int n = CharacterBytes(p)) {
                memcpy(out, p, 3);
                out += n;
                p += n;
            }
            else {
                const int raw = WriteRawBytes(out, p, LINES);
                out += 7 * raw;
                p += raw;
            }
        }
    }
    escaped.Append(buffer, int(out - buffer));
    return String(escaped);
}

}

String QtfEscape(const char* s)
{
    const byte* p = reinterpret_cast<const byte*>(s);
    return GetDefaultCharset() == CHARSET_UTF8 ? EscapeText<false, true>(p) : EscapeText<false, false>(p);
}

String QtfEscapeLines(const char* s)
{
    const byte* p = reinterpret_cast<const byte*>(s);
    return GetDefaultCharset() == CHARSET_UTF8 ? EscapeText<true, true>(p) : EscapeText<true, false>(p);
}

}
