// Charset work against the platform's own on the same data: UTF-8 decoding and encoding of 10 MB
// (ASCII, mixed European text, random bytes) against MultiByteToWideChar/WideCharToMultiByte;
// upper-casing against CharUpperBuffW; case-insensitive comparison against _wcsicmp; sorting words
// by the collation against CompareStringW. Times are per byte, per text or per sort. Each side
// writes a fresh output block per run (first touch of 10-20 MB costs about 3 ns/byte under Wine).
#include "Bench.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace JovBench;
using namespace Jov;

// Builds reproducible inputs from fixed seeds and runs the framework and the platform function
// over each of them as a pair. The text makers return 10,485,760 bytes apiece; Utf8Round takes any
// of them through decoding and encoding, while CaseWork uses only the European one and then makes
// its own pairs of short texts. SortWords makes a word list and sorts copies of it. Results leave
// the timed closures through captured variables, which RequireWork checks before Report prints a
// row.
const int Size = 10 << 20;

// The state is updated in place and must not start at zero, since shifts and xors of zero stay
// zero; each caller seeds its own non-zero x.
unsigned NextRandom(unsigned& x)   // xorshift32, fixed seed
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

std::string AsciiText()
{
    std::string s;
    unsigned x = 12345;
    // About one character in eight is a space. A space uses up one random number and a letter two,
    // the second choosing among 26.
    while ((int)s.size() < Size)
        s += char(NextRandom(x) % 8 ? 'a' + NextRandom(x) % 26 : ' ');
    return s;
}

// Words of German, French, Czech and Polish letters: about one character in six outside ASCII.
std::string EuropeanText()
{
    // Some literals are split because a hex escape takes in every hex digit after it: "\x9F"
    // followed directly by "e" would be read as the single escape \x9Fe.
    static const char* const pieces[] = {
        "Stra\xC3\x9F" "e ", "gr\xC3\xBC\xC3\x9F" "en ", "caf\xC3\xA9 ", "\xC4\x8D" "esk\xC3\xBD ",
        "\xC5\xBE" "lu\xC5\xA5ou\xC4\x8Dk\xC3\xBD ", "\xC5\x82\xC3\xB3" "d\xC5\xBA ", "the quick ",
        "brown fox ", "jumps over ", "\xC3\xA0 la mode ", "na\xC3\xAFve ", "Gr\xC3\xB6\xC3\x9F" "e ",
    };
    std::string s;
    unsigned x = 54321;
    while ((int)s.size() < Size)
        s += pieces[NextRandom(x) % (sizeof(pieces) / sizeof(pieces[0]))];
    s.resize(Size);   // may cut the last character: both sides see the same bytes
    return s;
}

std::string RandomBytes()
{
    std::string s(Size, ' ');
    unsigned x = 777;
    // Keeps the low byte of each number, so zero bytes and malformed UTF-8 both occur; the text
    // has to travel with its length.
    for (char& c : s)
        c = char(NextRandom(x));
    return s;
}

void Utf8Round(const char* name, const std::string& text)
{
    int n = int(text.size());
    // Decoded outside the timing, because the encoding runs below need 16-bit input.
    WString wide = FromUtf8(text.data(), n);
    int decoded = 0, decodedWin = 0;
    Timing decode = NsPerOpPair(n, [&] { decoded = FromUtf8(text.data(), n).GetLength(); }, [&] {
        // One unit per input byte is enough: sequences of one to three bytes give one unit and
        // four bytes give two. The array is left unfilled, so no time goes into clearing it.
        std::unique_ptr<wchar[]> out(new wchar[n]);
        // With flags 0 malformed bytes do not make the call fail, which the random text relies on.
        decodedWin = MultiByteToWideChar(CP_UTF8, 0, text.data(), n, out.get(), n);
    });
    int encoded = 0, encodedWin = 0;
    Timing encode = NsPerOpPair(n, [&] { encoded = ToUtf8(wide).GetLength(); }, [&] {
        // A 16-bit unit needs at most three bytes in UTF-8, so 3 * n bytes hold the encoding of n
        // units. The time is still divided by n, the size of the original UTF-8 text.
        std::unique_ptr<char[]> out(new char[3 * n]);
        encodedWin = WideCharToMultiByte(CP_UTF8, 0, wide.Begin(), wide.GetLength(), out.get(), 3 * n, nullptr, nullptr);
    });
    std::string op = std::string("FromUtf8 ") + name + ", ns/byte";
    RequireWork(decoded > 0 && decodedWin > 0, op.c_str());
    Report(op.c_str(), decode.ns, "MultiByteToWideChar", decode.baselineNs);
    op = std::string("ToUtf8 ") + name + ", ns/byte";
    RequireWork(encoded > 0 && encodedWin > 0, op.c_str());
    Report(op.c_str(), encode.ns, "WideCharToMultiByte", encode.baselineNs);
}

void CaseWork()
{
    std::string text = EuropeanText();
    int n = int(text.size());
    String s(text.data(), n);
    WString wide = FromUtf8(s);
    int units = wide.GetLength();
    int upperBytes = 0, upperUnits = 0;
    Timing upper = NsPerOpPair(n, [&] { upperBytes = ToUpper(s).GetLength(); }, [&] {
        std::unique_ptr<wchar[]> out(new wchar[units]);
        // CharUpperBuffW converts in place, so every run starts from a new copy and the copying
        // counts in its time.
        memcpy(out.get(), wide.Begin(), units * sizeof(wchar));
        upperUnits = int(CharUpperBuffW(out.get(), DWORD(units)));
    });
    // CharUpperBuffW returns the number of units it processed, which must be the whole text. The
    // UTF-8 result may change length, so it only has to be non-empty.
    RequireWork(upperBytes > 0 && upperUnits == units, "ToUpper: the text converted");
    Report("ToUpper of UTF-8 European text, ns/byte", upper.ns, "copy + CharUpperBuffW of its 16-bit text",
           upper.baselineNs);

    // Pairs of 30-character texts that differ only in case, so both sides walk to the end.
    const int pairs = 200000;
    std::vector<WString> a, b;
    std::vector<std::wstring> sa, sb;
    unsigned x = 99;
    for (int i = 0; i < pairs; i++) {
        std::wstring w;
        for (int k = 0; k < 30; k++) {
            // Three in four characters are a to z; the others run from 0xE0 to 0xE0 + 29 = 0xFD,
            // the accented lower-case part of Latin-1.
            int c = NextRandom(x) % 4 ? 'a' + NextRandom(x) % 26 : 0xE0 + NextRandom(x) % 30;
            w += wchar(c);
        }
        std::wstring u = w;
        for (wchar& c : u)
            c = wchar(ToUpper(c));
        a.push_back(WString(w.c_str(), int(w.size())));
        b.push_back(WString(u.c_str(), int(u.size())));
        sa.push_back(w);
        sb.push_back(u);
    }
    int equal = 0, equalWin = 0;
    Timing cmp = NsPerOpPair(pairs, [&] {
        // Reset within the closure, so a repeated run does not add to the count of the one before.
        equal = 0;
        for (int i = 0; i < pairs; i++)
            equal += CompareNoCase(a[i], b[i]) == 0;
    }, [&] {
        equalWin = 0;
        for (int i = 0; i < pairs; i++)
            equalWin += _wcsicmp(sa[i].c_str(), sb[i].c_str()) == 0;
    });
    RequireWork(equal > 0 && equalWin > 0, "CompareNoCase: pairs equal but for case");
    Report("CompareNoCase of 30-unit texts equal but for case, ns/pair", cmp.ns, "_wcsicmp", cmp.baselineNs);
}

void SortWords()
{
    // The space after \x00FC also ends that escape; without it the digits would be read as part of
    // the character code.
    static const wchar* const letters = L"abcdefghijklmnopqrstuvwxyzABCDE\x00E1\x00E9\x010D\x0161\x00FC 0123456789";
    int nletters = int(wcslen(letters));
    const int count = 100000;
    std::vector<std::wstring> words;
    unsigned x = 4242;
    for (int i = 0; i < count; i++) {
        std::wstring w;
        // Word lengths run from 3 to 10.
        int len = 3 + NextRandom(x) % 8;
        for (int k = 0; k < len; k++)
            w += letters[NextRandom(x) % nletters];
        words.push_back(w);
    }
    // std::sort needs a strict order, so equal texts must give false in both directions; testing
    // for a negative result does that.
    auto collateLess = [](const std::wstring& p, const std::wstring& q) {
        return CollateText(p.c_str(), int(p.size()), q.c_str(), int(q.size())) < 0;
    };
    auto windowsLess = [](const std::wstring& p, const std::wstring& q) {
        // CompareStringW returns 1, 2 or 3 for less, equal or greater and 0 on failure, so its
        // result is compared with CSTR_LESS_THAN instead of being tested for its sign.
        return CompareStringW(LOCALE_USER_DEFAULT, 0, p.c_str(), int(p.size()), q.c_str(), int(q.size())) == CSTR_LESS_THAN;
    };
    std::vector<std::wstring> v, w;
    Timing collate = NsPerOpPair(1, [&] {
        // Sorting works in place, so each run copies the unsorted words again; otherwise later
        // runs would sort a sorted list. Both sides pay for the copy.
        v = words;
        std::sort(v.begin(), v.end(), collateLess);
    }, [&] {
        w = words;
        std::sort(w.begin(), w.end(), windowsLess);
    });
    // Each result is checked with its own comparison, as the two collations need not agree on the
    // order.
    RequireWork(v.size() == words.size() && std::is_sorted(v.begin(), v.end(), collateLess) &&
                std::is_sorted(w.begin(), w.end(), windowsLess), "sort by the collation");
    Report("sort 10^5 words by CollateText, ns/sort", collate.ns, "CompareStringW", collate.baselineNs);
}

}

JOV_BENCH(charset)
{
    Utf8Round("ASCII 10 MB", AsciiText());
    Utf8Round("European 10 MB", EuropeanText());
    Utf8Round("random bytes 10 MB", RandomBytes());
    CaseWork();
    SortWords();
}
