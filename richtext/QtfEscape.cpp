// QtfEscape and QtfEscapeLines. Text of another script is characters of one, two and three bytes in
// no order a branch predictor could learn, and the bytes of ASCII text that take a backtick come at
// no fixed distance: a loop that branches on each byte's kind mispredicts several times a character.
// So the text is taken eight bytes at a time, with no branch on its bytes in the common case: one load
// judges, with the arithmetic of one word, whether the bytes from 128 up are the UTF-8 that is copied;
// then the block is stored as it is when none of its bytes changes, or written byte by byte from a
// table that gives each byte's output and how far the output moves (a backtick put in, a control
// byte of QtfEscapeLines left out, a line feed made "&"). A block whose UTF-8 is broken, and the last
// bytes before a page's end, go through the escape of one byte or character at a time, which decides
// the output alone.
//
// Sections: the escape of one byte or character; the judgement of eight bytes; the escape.
#include "QtfText.h"

#include "foundation/Charset.h"
#include "foundation/Charset8.h"
#include "foundation/Panic.h"
#include "foundation/StringBuilder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace Jov {

namespace {

// ---- One byte or character at a time ----

// What the escape of text does with a byte.
enum TextAction : byte {
    COPY,        // copied as it is
    BACKTICK,    // copied after a backtick
    DROP,        // left out: a byte below 32 of QtfEscapeLines, which text would ignore
    LINE_END,    // a line feed of QtfEscapeLines: a paragraph end
    MULTIBYTE,   // from 128 up, read as UTF-8: see CharacterBytes
    END,         // the terminating 0
};

constexpr bool IsAsciiAlnum(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A backtick goes before every ASCII character that begins a code or ends an operand, and before the
// byte 1: in text it would start a verbatim block, which takes the codes after it as characters.
// After a backtick it is a byte like any other, which text leaves out.
constexpr TextAction ActionOf(int c, bool lines, bool utf8)
{
    if (c == 0)
        return END;
    if (c >= 0x80)
        return utf8 ? MULTIBYTE : COPY;
    if (c < 32 && lines)
        return c == '\n' ? LINE_END : DROP;
    return c == 1 || (c > ' ' && !IsAsciiAlnum(c)) ? BACKTICK : COPY;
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

// The escape of the byte or character at p, written at out; false at the text's end. An if-chain,
// not a switch: compiled to a jump through a table, a switch was mispredicted so much more often in
// text of broken UTF-8 that the whole escape took twice as long.
template <bool LINES>
inline bool EscapeOne(const byte*& p, char*& out, const byte* action)
{
    const int c = *p;
    const int a = action[c];
    if (a == COPY) {
        *out++ = char(c);
        p++;
    }
    else if (a == BACKTICK) {
        out[0] = '`';
        out[1] = char(c);
        out += 2;
        p++;
    }
    else if (a == MULTIBYTE) {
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
    else if (a == END)
        return false;
    else {
        if (a == LINE_END)
            *out++ = '&';
        p++;
    }
    return true;
}

// The most a byte of the text becomes: its raw-byte code.
const int MOST_PER_BYTE = 7;
// The most one byte or character writes: the raw-byte codes of a lead's window of three bytes.
const int MAX_ONE_BYTES = 3 * MOST_PER_BYTE;

// ---- Eight bytes at a time ----
// The bytes of a 64-bit word are judged each in its own lane: a lane's flag is its bit 7, and each
// sum below stays within its lane, so no carry reaches the next.

const uint64 ONES = 0x0101010101010101ull;
const uint64 HIGH = 0x8080808080808080ull;

// Where a lane of x, whose lanes are all below 128, is not 0.
inline uint64 NonZero(uint64 x)
{
    return (x + 0x7F * ONES) & HIGH;
}

// Where w has a byte 0: exact up to the first one, which is all that is used.
inline uint64 ZeroBytes(uint64 w)
{
    return (w - ONES) & ~w & HIGH;
}

// Where a byte is copied unchanged by both escapes whatever the bytes around it: a letter, a digit,
// the space, or a byte from 128 up (whose UTF-8 is judged apart).
inline uint64 Plain(uint64 w)
{
    const uint64 x = w & 0x7F * ONES;
    const uint64 folded = x | 0x20 * ONES;
    const uint64 letter = (folded + (0x80 - 'a') * ONES) & ~(folded + (0x80 - 'z' - 1) * ONES);
    const uint64 digit = (x + (0x80 - '0') * ONES) & ~(x + (0x80 - '9' - 1) * ONES);
    const uint64 space = ~NonZero(x ^ ' ' * ONES);
    return (letter | digit | space | w) & HIGH;
}

// What a block hands on to the next, in the next one's lanes: which of its first two bytes must
// continue a character begun in this one, and whether its first byte is the second after a lead E0
// or after EE.
struct Carry {
    uint64 expected = 0;
    uint64 afterE0 = 0;
    uint64 afterEE = 0;
};

// The bytes of w that break the UTF-8 of the characters CharacterBytes takes: a lead C2-DF or E0-EF
// and as many continuation bytes 80-BF, but none from 80 to 9F after E0 (an overlong form) and none
// from B8 to BB after EE (the form of a raw-byte escape). A lead C0, C1 or F0-FF, a continuation byte
// where none is due and any other byte where one is due break it. Each bit 7 of a lane of w << k is
// bit 7 - k of that lane's byte.
inline uint64 BrokenUtf8(uint64 w, const Carry& carry, Carry& next)
{
    const uint64 high = w & HIGH;
    const uint64 bit5 = w << 2, bit4 = w << 3;
    const uint64 lead = (w << 1) & high;       // C0-FF
    const uint64 continuation = high ^ lead;   // 80-BF
    const uint64 lead3Up = bit5 & lead;        // E0-FF
    const uint64 lead3 = lead3Up & ~bit4;      // E0-EF
    const uint64 lead4Up = lead3Up ^ lead3;    // F0-FF
    const uint64 c0c1 = (lead ^ lead3Up) & ~NonZero(w & 0x1E * ONES);
    const uint64 nibble = w & 0x0F * ONES;
    const uint64 e0 = lead3 & ~NonZero(nibble);
    const uint64 ee = lead3 & ~NonZero(nibble ^ 0x0E * ONES);
    const uint64 expected = lead << 8 | lead3 << 16 | carry.expected;
    const uint64 afterE0 = e0 << 8 | carry.afterE0;
    const uint64 afterEE = ee << 8 | carry.afterEE;
    next.expected = lead >> 56 | lead3 >> 48;
    next.afterE0 = e0 >> 56;
    next.afterEE = ee >> 56;
    const uint64 b8ToBb = bit5 & bit4 & w << 4 & ~(w << 5);
    return (continuation ^ expected) | lead4Up | c0c1 | (afterE0 & ~bit5) | (afterEE & b8ToBb);
}

// ---- The escape ----

// What each byte does, for QtfEscape and QtfEscapeLines: the action of the escape of one byte or
// character (under an 8-bit charset and under UTF-8), and the step of a block, whose low 16 bits are
// the bytes written at the byte's place (the byte, a backtick and the byte, or "&") and whose bits
// above are how far the next place moves besides one byte: 1 after a backtick, -1 for a byte left
// out (the byte 0 too, which ends the last block). A block's bytes from 128 up are copied: it holds
// no broken UTF-8.
struct Tables {
    byte  action[2][2][256];
    int64 step[2][256];

    constexpr Tables() : action(), step()
    {
        for (int lines = 0; lines < 2; lines++)
            for (int c = 0; c < 256; c++) {
                action[lines][0][c] = ActionOf(c, lines, false);
                action[lines][1][c] = ActionOf(c, lines, true);
                const TextAction a = ActionOf(c, lines, false);
                const int64 bytes = a == BACKTICK ? '`' | c << 8 : a == LINE_END ? '&' : c;
                const int64 move = a == BACKTICK ? 1 : a == DROP || a == END ? -1 : 0;
                step[lines][c] = bytes | move * 65536;
            }
    }
};

constexpr Tables TABLES;

// A load of eight bytes from p reads past the text's end when it ends among them, but never past
// the page of p's byte (the smallest page of every processor Windows runs on): memory the process
// reads. The bytes past the end are masked off. A block that would pass its page's end is escaped a
// byte or character at a time.
const uintptr_t PAGE = 4096;

// Where the text ends: its terminating 0 at or after p, looked for eight bytes at a time. Each load
// is aligned, so it reads nothing of a page that holds no byte of the text.
const byte* TextEnd(const byte* p)
{
    const uintptr_t skew = uintptr_t(p) & 7;
    const byte* at = p - skew;
    uint64 w;
    memcpy(&w, at, 8);
    // The bytes before p read as not 0.
    w |= (uint64(1) << (8 * skew)) - 1;
    uint64 zero;
    while (!(zero = ZeroBytes(w))) {
        at += 8;
        memcpy(&w, at, 8);
    }
    return at + __builtin_ctzll(zero) / 8;
}

// The escaped text is written first into a buffer on the stack (below the size at which a frame is
// probed page by page), which holds the escape of a short text. The escape of a longer text goes on
// in a String with room for the rest of the text escaped as the part before it was, and a sixteenth
// more, and is written there once: no piece of it is copied again, and no block larger than it needs
// is filled, whose memory, fresh from the system for a long text, costs more to touch the first time
// than escaping the text. Room it does not write is never touched. A text that needs more moves to a
// block estimated again from all it has escaped and at least half as large again, or as large as the
// rest could need, with every byte a raw-byte code. A step may write ROOM bytes from where it begins:
// a block with a backtick before each byte, or the longest escape of one byte or character, and a
// byte more (each step of a block stores two bytes); a block has room for the last step and for one
// more beyond what was written when it was taken. A character that a block leaves open and the next
// shows to be broken is taken back from what was written.
const int STACK = 2048;
const int ROOM = 2 * 8 + MAX_ONE_BYTES + 1;
// The longest escaped text: what a String holds, less a margin for its block's header.
const double LARGEST = INT_MAX - 65536;

class Output {
public:
    Output() : base_(buffer_), limit_(buffer_ + STACK) {}

    char* Begin() { return buffer_; }

    // Whether a step at out could pass the end of the room there is.
    bool IsFull(const char* out) const { return out >= limit_; }

    // Moves what was written up to out, the escape of the text from start to p, to a block with room
    // for the rest; returns where the next byte goes.
    char* Grow(const char* out, const byte* start, const byte* p)
    {
        const int64 written = out - base_;
        if (!end_)
            end_ = TextEnd(p);
        const double remaining = double(end_ - p);
        const double perByte = double(written) / double(std::max<int64>(p - start, 1));
        double rest = remaining * perByte + remaining / 16;
        if (base_ != buffer_)
            rest = std::max(rest, 1.5 * double(limit_ + ROOM - base_) - double(written));
        rest = std::min(rest, remaining * MOST_PER_BYTE);
        const double capacity = std::min(double(written) + rest + 2 * ROOM, LARGEST);
        if (capacity < double(written + 2 * ROOM))
            PanicOutOfMemory();
        StringBuilder block(static_cast<int>(capacity));
        memcpy(block.Begin(), base_, written);
        text_ = String(block);
        base_ = text_.Unshare();
        limit_ = base_ + text_.GetLength() - ROOM;
        return base_ + written;
    }

    String Finish(const char* out)
    {
        const int length = int(out - base_);
        if (base_ == buffer_)
            return String(buffer_, length);
        text_.Truncate(length);
        return std::move(text_);
    }

private:
    char        buffer_[STACK + ROOM];
    String      text_;
    char*       base_;
    char*       limit_;
    const byte* end_ = nullptr;
};

template <bool LINES, bool UTF8>
String EscapeText(const byte* p)
{
    const byte* action = TABLES.action[LINES][UTF8];
    const int64* step = TABLES.step[LINES];
    const byte* const start = p;
    Output output;
    char* out = output.Begin();
    // Up to here the escape of one byte or character at a time; from here the blocks, with what the
    // last one handed on.
    const byte* oneByOne = p;
    Carry carry;
    for (;;) {
        if (output.IsFull(out))
            out = output.Grow(out, start, p);
        if (p < oneByOne) {
            if (!EscapeOne<LINES>(p, out, action))
                return output.Finish(out);
            continue;
        }
        // Where the bytes go one by one up to, when this block does not go on as a block.
        const byte* blockEnd = nullptr;
        const uintptr_t inPage = uintptr_t(p) & (PAGE - 1);
        uint64 w = 0, zero = 0;
        if (inPage > PAGE - 8)
            blockEnd = p + (PAGE - inPage);
        else {
            memcpy(&w, p, 8);
            zero = ZeroBytes(w);
            // The text ends where the last block did, with no character left open.
            if ((zero & 0x80) && !carry.expected)
                return output.Finish(out);
            if (zero)
                w &= zero ^ (zero - 1);
            if (UTF8 && ((w & HIGH) | carry.expected)) {
                Carry next;
                if (BrokenUtf8(w, carry, next))
                    blockEnd = p + 8;
                else
                    carry = next;
            }
        }
        if (blockEnd) {
            // The bytes of a character begun in the last block are taken back and escaped again.
            if (carry.expected) {
                const int begun = IsContinuation(p[-1]) ? 2 : 1;
                out -= begun;
                p -= begun;
            }
            oneByOne = blockEnd;
            carry = Carry();
            continue;
        }
        // A block of bytes copied as they are: text of another script, which takes no backtick.
        if ((w & HIGH) == HIGH || (UTF8 && (w & HIGH) && Plain(w) == HIGH)) {
            memcpy(out, &w, 8);
            out += 8;
            p += 8;
            continue;
        }
        // The last block's bytes past the end are 0, and each is left out.
        byte last[8];
        const byte* bytes = p;
        if (zero) {
            memcpy(last, &w, 8);
            bytes = last;
        }
#pragma GCC unroll 8
        for (int i = 0; i < 8; i++) {
            const int64 s = step[bytes[i]];
            const word written = word(s);
            memcpy(out + i, &written, 2);
            out += s >> 16;
        }
        out += 8;
        if (zero)
            return output.Finish(out);
        p += 8;
    }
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
