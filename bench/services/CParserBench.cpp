// CParser tokenising a 10 MB ".tr"-like text (a language header, comment lines, entries of a key
// string, an integer, a floating-point number and a translation split into joined literals),
// against a minimal hand-written lexer over the same text with strtol and strtod. Both check the
// same structure, track lines, decode the same escapes and build a string per literal.
#include "Bench.h"

#include "services/CParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Jov;

namespace {

// Whole entries are appended until the size is reached, so the text ends after a complete entry
// and may run slightly past the size asked for.
std::string MakeText(size_t bytes)
{
    std::string text = "LANGUAGE \"de-de\";\r\n";
    char entry[400];
    for (int i = 0; text.size() < bytes; i++) {
        if (i % 16 == 0)
            text += "// block of entries\r\n";
        // Entry 5 carries the integer 35 and the number 5.005e1, which is 50.05. Its translation
        // is two literals on separate lines, which the readers must join into one string.
        snprintf(entry, sizeof(entry),
                 "\"Key text number %d with a\\ttab and \\\"quotes\\\"\",\r\n"
                 "\t%d, %d.%03de1,\r\n"
                 "\t\"Uebersetzung %d mit \\\"Anfuehrung\\\" \"\r\n\t\"und Fortsetzung\\n\";\r\n\r\n",
                 i, i * 7, i % 1000, i % 997, i);
        text += entry;
    }
    return text;
}

// Both readers add in the same order, so the sums of doubles can be compared exactly: they agree
// when each number converts to the same bits. The integers need 64 bits, since i * 7 over tens of
// thousands of entries adds up past the 32-bit range.
struct Checksum {
    long long strings = 0;
    long long ints = 0;
    double    doubles = 0;
};

Checksum ParseWithCParser(const char* text)
{
    Checksum sum;
    CParser p(text, "bench.tr", 1);
    p.ExpectId("LANGUAGE");
    sum.strings += p.ReadString().GetLength();
    p.ExpectChar(';');
    while (p.IsChar('\"')) {
        sum.strings += p.ReadString().GetLength();
        p.ExpectChar(',');
        sum.ints += p.ReadInt();
        p.ExpectChar(',');
        sum.doubles += p.ReadDouble();
        p.ExpectChar(',');
        sum.strings += p.ReadString().GetLength();
        p.ExpectChar(';');
    }
    // The loop stops at the first token that is no string, so only the end of the text is accepted
    // here.
    if (!p.IsEof())
        p.ThrowError("unexpected text");
    return sum;
}

// The hand loop: the least a lexer for this text must do.
class HandLexer {
public:
    // Skipping at once sets up the rule the other methods rely on: between calls p_ stands on the
    // first character of a token or on the terminating zero. Each reading method restores it by
    // calling Skip last.
    explicit HandLexer(const char* text) : p_(text), line_(1) { Skip(); }

    bool IsEof() const      { return *p_ == 0; }
    bool IsChar(char c) const { return *p_ == c; }
    void Expect(char c)     { if (*p_ != c) Fail(); p_++; Skip(); }
    void ExpectId(const char* id)
    {
        size_t n = strlen(id);
        if (strncmp(p_, id, n) != 0)
            Fail();
        p_ += n;
        Skip();
    }
    // The outer loop joins literals with only blanks or comments between them, because Skip has
    // already moved to the next token when the quote is tested.
    std::string ReadString()
    {
        std::string s;
        do {
            if (*p_++ != '\"')
                Fail();
            for (;;) {
                char c = *p_++;
                if (c == '\"')
                    break;
                if (c == 0)
                    Fail();
                if (c == '\\') {
                    c = *p_++;
                    // A character other than t and n stands for itself, so an escaped quote is
                    // added to the string and doesn't end the literal.
                    c = c == 't' ? '\t' : c == 'n' ? '\n' : c;
                }
                s += c;
            }
            Skip();
        } while (*p_ == '\"');
        return s;
    }
    long ReadInt()
    {
        char* end;
        long v = strtol(p_, &end, 10);
        // strtol leaves end at the start when it converted nothing, which tells a missing number
        // from a zero.
        if (end == p_)
            Fail();
        p_ = end;
        Skip();
        return v;
    }
    double ReadDouble()
    {
        char* end;
        double v = strtod(p_, &end);
        if (end == p_)
            Fail();
        p_ = end;
        Skip();
        return v;
    }

private:
    const char* p_;
    int         line_;

    [[noreturn]] void Fail() { printf("hand lexer: syntax error at line %d\n", line_); exit(1); }
    // Stops a comment at its line feed without taking it, so that the next round counts the line.
    void Skip()
    {
        for (;;) {
            char c = *p_;
            if (c == '\n') {
                line_++;
                p_++;
            }
            else if (c == '/' && p_[1] == '/')
                while (*p_ && *p_ != '\n')
                    p_++;
            else if (c != 0 && (signed char)c <= 32)
                p_++;
            else
                return;
        }
    }
};

// Makes the same sequence of reads as ParseWithCParser, so that the sums and the work can be
// compared.
Checksum ParseByHand(const char* text)
{
    Checksum sum;
    HandLexer p(text);
    p.ExpectId("LANGUAGE");
    sum.strings += p.ReadString().size();
    p.Expect(';');
    while (p.IsChar('\"')) {
        sum.strings += p.ReadString().size();
        p.Expect(',');
        sum.ints += p.ReadInt();
        p.Expect(',');
        sum.doubles += p.ReadDouble();
        p.Expect(',');
        sum.strings += p.ReadString().size();
        p.Expect(';');
    }
    return sum;
}

}

JOV_BENCH(lexer)
{
    std::string text = MakeText(10 << 20);
    double mb = double(text.size()) / (1 << 20);
    Checksum a, b;
    // One operation is the whole text, so the times are divided by mb below to give nanoseconds
    // per megabyte.
    JovBench::Timing t = JovBench::NsPerOpPair(1, [&] { a = ParseWithCParser(text.c_str()); },
                                               [&] { b = ParseByHand(text.c_str()); });
    double jov = t.ns, hand = t.baselineNs;
    // The sums are printed before the check below, so a mismatch shows which kind of token
    // differs; 17 digits are enough to tell any two doubles apart.
    if (a.strings != b.strings || a.ints != b.ints || a.doubles != b.doubles)
        JovBench::Note("strings %lld/%lld ints %lld/%lld doubles %.17g/%.17g", a.strings, b.strings, a.ints, b.ints,
                       a.doubles, b.doubles);
    JovBench::RequireWork(a.strings > 0 && a.strings == b.strings && a.ints == b.ints && a.doubles == b.doubles,
                          "both lexers read the same entries");
    JovBench::Report("tokenise 10 MB .tr-like text (per MB)", jov / mb, "hand strtol/strtod", hand / mb);
    // Bytes are counted in units of 1 << 20 and nanoseconds turned into seconds: 10 MB in
    // 50,000,000 ns is 0.05 s, or 200 MB/s.
    JovBench::Note("CParser %.1f MB/s, hand loop %.1f MB/s (%.2f MB)", mb / (jov * 1e-9), mb / (hand * 1e-9), mb);
}
