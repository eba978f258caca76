// The text readers: the lexer, UTF-8, lines and characters of a stream, the number scanners, Uuid and
// language codes, hexadecimal and printable forms, ScanValue and Format templates. Seeds are texts the
// library formats itself, except Format templates, which only a program writes.
#include "Hostile.h"
#include "ReadersInternal.h"
#include "SlowStream.h"

#include "foundation/DoubleDigits.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberScan.h"
#include "foundation/TextEncode.h"
#include "foundation/Utf8.h"
#include "services/CParser.h"
#include "services/Date.h"
#include "services/ErrorValue.h"
#include "services/Format.h"
#include "services/Language.h"
#include "services/MemStream.h"
#include "services/Uuid.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

namespace JovHostile {

using namespace Jov;

namespace {

// The number texts the formatters give, the seeds of several readers.
void NumberSeeds(Vector<String>& seeds)
{
    // Includes zero, a value near the smallest normal double and the largest finite one, so the
    // formatted texts reach both ends of the range.
    const double doubles[] = { 0, -0.5, 1e-300, 1.7976931348623157e308, 123456.789, -2.5e-7 };
    for (double x : doubles) {
        seeds.Add(FormatDouble(x));
        seeds.Add(FormatDoubleScientific(x, 17));
        seeds.Add(FormatDoubleFixed(x, 3));
    }
    const int ints[] = { 0, -1, INT_MAX, INT_MIN, 1000000 };
    for (int x : ints) {
        seeds.Add(FormatInt(x));
        seeds.Add(FormatIntHex(x));
        seeds.Add(FormatIntOctal(x));
        // The cast turns negative values into large unsigned ones: -1 is written as 4294967295 in
        // base 36.
        seeds.Add(FormatIntegerBase(dword(x), 36));
    }
    seeds.Add(FormatInt64(INT64_MIN));
    seeds.Add(FormatUnsigned64(~uint64(0)));
    // White space, a plus and a comma in one text; FromCharsForm has to turn it into "12.5e3"
    // before std::from_chars can read it.
    seeds.Add("  +12,5e3");
    // Exponents past every double, at and beyond the widths of the machine's words.
    for (const char* exponent : { "4294967297", "-4294967295", "2147483648", "-2147483649", "18446744073709551617",
                                  "000000000000000000000000001" })
        seeds.Add(String("1e") + exponent);
    // Even with the 29 places of the mantissa counted in, the exponent is -2147483679 + 29 =
    // -2147483650, still below the smallest 32-bit int.
    seeds.Add("123456789012345678901234567890e-2147483679");
    // The large exponent cancels the zeros: the first 1 stands at place 401, so the value is
    // 1e-401 * 1e400 = 0.1, an ordinary number that must not end as 0 or infinity.
    seeds.Add("0." + String('0', 400) + "1e400");
}

void LexerSeeds(Vector<String>& seeds)
{
    // The text to quote holds a tab, quotes, a control byte, a high byte and a line end, so the
    // literal needs several kinds of escape.
    String quoted = QuoteAsCLiteral("tab\there \"quoted\" \x01\xFF\n line", 20, "\n  ", 2);
    String code = "struct Item { int count = ";
    code << FormatInt(-42) << "; double x = " << FormatDoubleScientific(6.02e23, 10) << "; const char* s = "
         << quoted << "; char c = '\\n'; Map<int, Vector<String>> m; a::b::c(0x1F, 077, 'x'); } // end\n"
         << "/* a comment\n over two lines */ name \"joined\" \"text\"";
    seeds.Add(code);
    seeds.Add(quoted);
    // 1e-320 is a subnormal double, and 12345678901234567890 is past the largest signed 64-bit
    // value but still fits an unsigned one.
    seeds.Add("'\\x41' '\\101' \"\\u20AC\" 1e308 1e-320 .5 0. 12345678901234567890");
    NumberSeeds(seeds);
}

// Reads whatever token the cursor stands on until the end or the first lexer error; every step must
// move the cursor.
bool RunLexer(const String& input)
{
    CParser p(input.Begin(), "hostile.txt", 1);
    // The input's length picks the read variants together with the step, so one input takes the
    // same way on every run. With length 10 at step 3 the sum is 13: checkEnd is true and a number
    // goes to ReadInt (13 % 4 = 1).
    int mode = input.GetLength();
    for (int step = 0; !p.IsEof(); step++) {
        // Kept from before the read, because the test for movement after it needs the old
        // position.
        const char* before = p.GetPosition().cur;
        try {
            int c = byte(*before);
            bool checkEnd = (mode + step) & 1;
            if (p.IsChar('"'))
                p.ReadString(checkEnd);
            else if (p.IsChar('\''))
                p.ReadOneString('\'', checkEnd);
            else if (p.IsIntStart()) {
                switch ((mode + step) % 4) {
                case 0:  p.ReadDouble(); break;
                case 1:  p.ReadInt(); break;
                case 2:  p.ReadIntInRange(-1000, 1000); break;
                default: p.IsDigitOf(16) ? p.ReadNumber64(16) : p.ReadDouble(); break;
                }
            }
            else if (c == '_' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'))
                (mode + step) & 1 ? p.ReadTypeName() : p.ReadId();
            else
                p.SkipToken();
            p.GetColumn();
            p.GetLine();
        }
        catch (const CParser::Error& e) {
            // A lexer error is a valid end for hostile text, provided its message holds a '(',
            // taken here as the sign that a position is given.
            if (e.Find('(') < 0)
                HostileFail("a lexer error without its position");
            return false;
        }
        // Without this stop, a read that consumes nothing would repeat on the same token forever.
        if (p.GetPosition().cur == before) {
            HostileFail("the lexer did not move");
            return false;
        }
        // Standing exactly on End() is allowed, since that is where the last token leaves the
        // cursor.
        if (p.GetPosition().cur > input.End()) {
            HostileFail("the lexer read past the end of the text");
            return false;
        }
    }
    return true;
}

void Utf8Seeds(Vector<String>& seeds)
{
    // Stands on both sides of each change in encoded length: 0x7F and 0x80 (one and two bytes),
    // 0x7FF and 0x800 (two and three). 0xD800 with 0xDC00 is the surrogate pair of U+10000. The
    // closing 0 ends the text, as no length is passed.
    const wchar units[] = { 'A', 0x7F, 0x80, 0x7FF, 0x800, 0xD800, 0xDC00, 0xEE41, 0xEEFF, 0xFFFF, 0x20AC, 0 };
    seeds.Add(ToUtf8(units));
    seeds.Add(ToUtf8(WString(L"Grüße, \x4E16\x754C")));
    // The sequences stand for U+1F600, U+0000 in two bytes, U+D800, and U+110000, which is one
    // past the last code point.
    seeds.Add("\xF0\x9F\x98\x80 four bytes \xC0\x80 overlong \xED\xA0\x80 surrogate \xF4\x90\x80\x80 high");
}

// Decoding is lossless for any bytes, and the counts agree with the conversions.
bool RunUtf8(const String& input)
{
    int n = input.GetLength();
    WString w = FromUtf8(input.Begin(), n);
    if (w.GetLength() != Utf8Length(input.Begin(), n))
        HostileFail("Utf8Length differs from the units FromUtf8 gives");
    // The round trip must hold for malformed input too; whether the bytes were valid UTF-8 decides
    // only the return value.
    String back = ToUtf8(w);
    if (back != input)
        HostileFail("ToUtf8(FromUtf8(x)) is not x");
    if (Utf8ByteCount(w.Begin(), w.GetLength()) != n)
        HostileFail("Utf8ByteCount differs from the bytes ToUtf8 gives");
    // Runs the overload that takes no length as well; its result is not compared, since the input
    // may hold a zero byte.
    FromUtf8(input.Begin());
    return IsValidUtf8(input.Begin(), n);
}

void LineSeeds(Vector<String>& seeds)
{
    seeds.Add("first\r\nsecond\n\nfourth\r\r\nlast without end");
    // A line far longer than any window SlowStream uses, so GetLine has to join it from many
    // pieces.
    seeds.Add(String('x', 5000) + "\n");
    seeds.Add("\n");
    Utf8Seeds(seeds);
}

// The lines joined with their count; every stream over the same bytes must give the same.
String ReadLines(Stream& s, int n)
{
    String all;
    int lines = 0;
    int64 total = 0;
    for (;;) {
        String line = s.GetLine();
        if (line.IsVoid())
            break;
        total += line.GetLength();
        // Each line end takes a byte, so n bytes give at most n ended lines and one without an
        // end. The bound also stops a GetLine that never reports the end with a void String.
        if (++lines > n + 1 || total > n) {
            HostileFail("GetLine gives more than the stream holds");
            break;
        }
        // The length in front keeps the line boundaries visible: "ab", "c" gives "2:ab1:c", while
        // "a", "bc" gives "1:a2:bc".
        all << FormatInt(line.GetLength()) << ":" << line;
    }
    return all;
}

bool RunGetLine(const String& input)
{
    StringStream s(input);
    // The StringStream's lines are the reference for the other two streams. Each stream is read
    // once from its start, so none needs a Seek.
    String lines = ReadLines(s, input.GetLength());
    MemReadStream m(input.Begin(), input.GetLength());
    SlowStream slow(input, SlowWindowFor(input));
    if (ReadLines(m, input.GetLength()) != lines || ReadLines(slow, input.GetLength()) != lines)
        HostileFail("GetLine gives other lines through another stream window");
    return true;
}

// Continuation bytes are taken as they come, so any int may result; each call must consume a byte.
String ReadUtf8Chars(Stream& s)
{
    String all;
    while (!s.IsEof()) {
        int64 before = s.GetPos();
        // The left side of << is evaluated first, so IsError reports the state after this
        // character's read. The mark is part of the compared text: both streams must show an error
        // at the same character.
        all << FormatInt(s.GetUtf8Char()) << (s.IsError() ? "E " : " ");
        if (s.GetPos() == before) {
            HostileFail("GetUtf8Char did not move");
            break;
        }
    }
    return all;
}

bool RunGetUtf8Char(const String& input)
{
    MemReadStream m(input.Begin(), input.GetLength());
    String chars = ReadUtf8Chars(m);
    SlowStream slow(input, SlowWindowFor(input));
    if (ReadUtf8Chars(slow) != chars)
        HostileFail("GetUtf8Char gives other characters through another stream window");
    return m.IsOK();
}

template <class C>
void CheckEnd(const C* text, const C* end, int length, const char* scanner)
{
    // The end may equal text + length, the place of the terminator, when the scanner took the
    // whole text.
    if (end < text || end > text + length) {
        String what = scanner;
        what << " sets its end pointer outside the text";
        HostileFail(what);
    }
}

// The number a double scan read, in the form std::from_chars takes: no white space or '+' before it,
// a '0' before a leading separator, '.' as the separator, no white space after the 'e', and no 'e'
// (nor its sign) when no digit follows.
template <class C>
std::string FromCharsForm(const C* s, const C* end)
{
    // The lower bound 1 stops the loop at the terminator, and also at high bytes where char is
    // signed.
    while (*s >= 1 && *s <= 32)
        s++;
    std::string form;
    if (*s == '-' || *s == '+')
        if (*s++ == '-')
            form += '-';
    // Turns ".5" into "0.5" and "-,5" into "-0.5".
    if (*s < '0' || *s > '9')
        form += '0';
    for (; s < end && *s != 'e' && *s != 'E'; s++)
        form += *s == ',' ? '.' : char(*s);
    // Reading end[-1] needs a non-empty number, which CheckAgainstFromChars makes sure of by
    // returning early when end equals text. A last character that is no digit means that the
    // exponent has none, so "1e" becomes "1".
    if (s == end || end[-1] < '0' || end[-1] > '9')
        return form;
    form += 'e';
    for (s++; *s >= 1 && *s <= 32; s++)
        ;
    // A '+' of the exponent may stay: std::from_chars refuses a plus only in front of the whole
    // number.
    form.append(s, end);
    return form;
}

// Whether the number in from_chars form is out of range the way its exponent's sign says, because
// the exponent outweighs every mantissa of the text's length: then it is infinity or 0 for sure.
// Nearer exponents leave the way open (a long mantissa can carry a negative exponent past the
// largest double).
bool FarExponent(const std::string& form, bool& negative)
{
    size_t e = form.find('e');
    if (e == std::string::npos)
        return false;
    e++;
    negative = form[e] == '-';
    e += form[e] == '-' || form[e] == '+';
    // Leading zeros must not count as length, or the seed with 26 zeros before its 1 would pass
    // for a huge exponent.
    while (e < form.size() && form[e] == '0')
        e++;
    // More than 12 digits are far beyond any text length here, and returning now keeps std::stoll
    // below from throwing on a number too long for it.
    if (form.size() - e > 12)
        return true;
    // The form's size bounds how far the mantissa can shift the value, and 400 exceeds the decimal
    // range of a double. For "1e4294967297" the test is 4294967297 > 12 + 400, so the exponent
    // decides; for "1e400" it is 400 > 5 + 400, so it does not.
    return e < form.size() && std::stoll(form.substr(e)) > int64(form.size()) + 400;
}

// Where std::from_chars finds the number out of range, the scan must give infinity or 0 with the
// number's sign (and which of them, where the exponent decides it); elsewhere the same double.
template <class C>
void CheckAgainstFromChars(const C* text, const C* end, double x, const char* scanner)
{
    if (end == text)
        return;
    std::string form = FromCharsForm(text, end);
    double expected;
    std::from_chars_result r = std::from_chars(form.data(), form.data() + form.size(), expected);
    String what = scanner;
    // Both must agree on where the number ends, or the values compared below would belong to
    // different texts.
    if (r.ptr != form.data() + form.size()) {
        HostileFail(what << " reads a number that std::from_chars does not read whole");
        return;
    }
    // This case has to come before the comparison, because std::from_chars leaves expected unset
    // when the number is out of range.
    if (r.ec == std::errc::result_out_of_range) {
        bool tiny;
        bool sound = FarExponent(form, tiny) ? (tiny ? x == 0 : std::isinf(x)) : (std::isinf(x) || x == 0);
        // The sign counts for 0 as well: "-1e-4294967295" must give -0.0, which std::signbit tells
        // from 0.0.
        if (!sound || std::signbit(x) != (form[0] == '-'))
            HostileFail(what << " reads a number out of range as neither the infinity nor the 0 it is");
        return;
    }
    // Comparing the bytes also tells -0.0 from 0.0, which == would not.
    if (memcmp(&x, &expected, sizeof(x)) != 0)
        HostileFail(what << " reads another number than std::from_chars");
}

bool RunNumbers(const String& input)
{
    const char* t = input.Begin();
    // The scanners get no length and stop at the terminator, so the bound is strlen; the input
    // itself may go on after a zero byte.
    int n = int(strlen(t));
    const char* end;
    for (unsigned base : { 2u, 8u, 10u, 16u, 36u }) {
        ScanUnsigned(t, &end, base);
        CheckEnd(t, end, n, "ScanUnsigned");
        ScanUnsigned64(t, &end, base);
        CheckEnd(t, end, n, "ScanUnsigned64");
        ScanInt(t, &end, base);
        CheckEnd(t, end, n, "ScanInt");
        ScanInt64(t, &end, base);
        CheckEnd(t, end, n, "ScanInt64");
    }
    bool number = false;
    for (bool comma : { false, true }) {
        double x = ScanDouble(t, &end, comma);
        // The last pass decides, so the result says whether a number was found with the comma
        // allowed as separator.
        number = x != -1e308;
        CheckEnd(t, end, n, "ScanDouble");
        // A text can read as the Null itself ("-1e308"), so only the other way round holds: an end
        // left at the start means that no number was found.
        if (end == t && x != -1e308)
            HostileFail("ScanDouble left its end pointer at the start but read a number");
        CheckAgainstFromChars(t, end, x, "ScanDouble");
        const char* exactEnd;
        double exact = ScanDoubleExactly(t, &exactEnd, comma);
        // Value and end pointer must both match: the quick way may save time but must not change
        // what is read.
        if (memcmp(&x, &exact, sizeof(x)) != 0 || end != exactEnd)
            HostileFail("ScanDouble's quick road reads another number than its exact engine");
    }
    // The same text in 16-bit units goes through the other instances of the scanner templates,
    // with the bounds now counted in units of w.
    WString w = FromUtf8(t);
    const wchar* wt = w.Begin();
    const wchar* wend;
    for (unsigned base : { 2u, 10u, 16u, 36u }) {
        ScanUnsigned(wt, &wend, base);
        CheckEnd(wt, wend, w.GetLength(), "ScanUnsigned (16-bit)");
        ScanInt(wt, &wend, base);
        CheckEnd(wt, wend, w.GetLength(), "ScanInt (16-bit)");
    }
    double x = ScanDouble(wt, &wend, true);
    CheckEnd(wt, wend, w.GetLength(), "ScanDouble (16-bit)");
    CheckAgainstFromChars(wt, wend, x, "ScanDouble (16-bit)");
    const wchar* exactEnd;
    double exact = ScanDoubleExactly(wt, &exactEnd, true);
    if (memcmp(&x, &exact, sizeof(x)) != 0 || wend != exactEnd)
        HostileFail("ScanDouble's quick road reads another number than its exact engine (16-bit)");
    // The cast to byte hands over high characters as 128 to 255 instead of negative values.
    for (int i = 0; i < n; i++)
        CharDigitValue(byte(t[i]));
    return number;
}

void UuidSeeds(Vector<String>& seeds)
{
    Uuid u(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);
    seeds.Add(u.ToText());
    seeds.Add(u.ToDashedText());
    seeds.Add(UuidDumpText(u));
    seeds.Add(FormatUuidDashed(Uuid(0, 0, 0, 1)));
}

bool RunUuid(const String& input)
{
    Uuid u = ParseUuid(input.Begin());
    // Holds for any input: whatever ParseUuid makes of a text must survive being written with
    // dashes and parsed again. A result equal to Uuid() counts as not accepted.
    if (ParseUuid(u.ToDashedText()) != u)
        HostileFail("a parsed Uuid does not parse back from its text");
    return u != Uuid();
}

void HexSeeds(Vector<String>& seeds)
{
    const char bytes[] = "\x00\x01\x7F\x80\xFF hex";
    // sizeof less one drops the terminator and gives 9 bytes; strlen would give 0, as the first
    // byte is zero.
    seeds.Add(BytesToHex(bytes, sizeof(bytes) - 1, 0, ' '));
    seeds.Add(BytesToHex(bytes, sizeof(bytes) - 1, 2, ':'));
    seeds.Add(BytesToHex(String('\xA5', 200), 4));
}

bool RunHex(const String& input)
{
    String bytes = HexToBytes(input.Begin(), input.End());
    // Two digits make one byte, so an input of 7 characters may give at most 3.
    if (bytes.GetLength() > input.GetLength() / 2)
        HostileFail("HexToBytes gives more bytes than the digit pairs");
    ParseHex8(input.Begin());
    return !bytes.IsEmpty();
}

void PrintableSeeds(Vector<String>& seeds)
{
    seeds.Add(EncodePrintable(String()));
    seeds.Add(EncodePrintable("a"));
    // The length is given because the text begins with a zero byte.
    seeds.Add(EncodePrintable(String("\x00\x01\x02\xFF\xFE", 5)));
    seeds.Add(EncodePrintable(String('\x80', 300)));
}

bool RunPrintable(const String& input)
{
    String out = DecodePrintable(input);
    if (out.GetLength() > input.GetLength())
        HostileFail("DecodePrintable gives more bytes than its text");
    // Only an input that decoding changes counts as accepted, since DecodePrintable gives no other
    // sign of success here.
    return out != input;
}

void LanguageSeeds(Vector<String>& seeds)
{
    seeds.Add(LanguageCodeText(LNG_ENGLISH_US));
    seeds.Add(LanguageCodeText(SetLanguageCharset(MakeLanguageCode('C', 'S', 'C', 'Z'), 255)));
    seeds.Add(LanguageCodeText(MakeLanguageCode('D', 'E', '@', '@')));
    // These two are written by hand, to add lower case, an underscore and a missing separator to
    // the formatted codes.
    seeds.Add("en_us");
    seeds.Add("ENUS");
}

bool RunLanguage(const String& input)
{
    int code = ParseLanguageCode(input.Begin());
    // Only the low 28 bits may be set; the code then goes back through LanguageCodeText, which
    // must cope with whatever came out of the parse.
    if (code & ~0x0FFFFFFF)
        HostileFail("ParseLanguageCode sets bits above the charset");
    LanguageCodeText(code);
    return code != 0;
}

void ScanValueSeeds(Vector<String>& seeds)
{
    NumberSeeds(seeds);
    seeds.Add(Value(Date(2026, 12, 12)).ToText());
    seeds.Add(Value(Time(2026, 12, 12, 10, 44, 34)).ToText());
    seeds.Add(Value(Date(1, 1, 1)).ToText());
    seeds.Add("");
}

bool RunScanValue(const String& input)
{
    const dword types[] = { INT_VALUE, INT64_VALUE, DOUBLE_VALUE, BOOL_VALUE, STRING_VALUE, WSTRING_VALUE,
                            DATE_VALUE, TIME_VALUE, VALUEMAP_VALUE };
    const Value bases[] = { Value(), Value(Date(2026, 12, 12)), Value(Time(2000, 2, 29, 23, 59, 59)) };
    bool accepted = false;
    // Every type meets every base, 27 scans for one input, so a date base is also tried with types
    // that have nothing to do with dates.
    for (dword type : types)
        for (const Value& base : bases) {
            Value v = ScanValue(type, input, base);
            // Only the 64-bit integer scan decides acceptance; a STRING_VALUE scan, for one, would
            // say little about the input.
            accepted |= type == INT64_VALUE && !v.IsVoidOrError();
            if (IsValueContainer(v))
                HostileFail("ScanValue gives a container");
            v.ToText();
        }
    TextToInt64Value(input.Begin()).ToText();
    TextToDoubleValue(input.Begin()).ToText();
    return accepted;
}

void FormatSeeds(Vector<String>& seeds)
{
    const char* templates[] = {
        "%d items of %s", "%2:s before %1:d", "%-10s|%10s|", "%[none]~d", "%.3f and %e", "%lang",
        "%d%%", "%+05d %#x %o", "%`", "%[a;b;c]s", "%<20s>", "%2^3ne", "%v %!nf",
    };
    for (const char* t : templates)
        seeds.Add(t);
}

bool RunFormat(const String& input)
{
    const char* t = input.Begin();
    // Seven arguments of mixed types, a null Value among them, let a changed template pair a
    // conversion with an argument it does not fit.
    Format(t, 12, -3.5, "text", Date(2026, 12, 12), Value(), int64(1) << 40, true).GetLength();
    FormatValues(t, Value(), 7).GetLength();
    Vector<Value> none;
    // With no arguments each reference to one points past the list. A result without '!' counts as
    // accepted.
    return Format(t, none).Find('!') < 0;
}

// The closing nullptr in these lists marks their end, as a plain pointer carries no count.
const char* const lexerTokens[] = { "\"", "'", "\\", "\\x", "\\u", "\\0", "/*", "*/", "//", "0x", "1e", "e-", ".",
                                    "::", "<", ">", "\n", nullptr };
// Ten nines exceed 4294967295, so one token is enough to overflow a 32-bit integer.
const char* const numberTokens[] = { "-", "+", ".", ",", "e", "E", "e-", "e+", "0x", "\x80", " ", "9999999999",
                                     nullptr };
// The long numbers ask for an argument far beyond those RunFormat passes, and for huge widths and
// precisions.
const char* const formatTokens[] = { "%", "%d", "%s", "%1:", "%999999999:", "%[", "]", "`", "~", "<", ">", "^",
                                     "!", "%lang", "%-", "%0", "%999999999", ".999999999", ";", nullptr };
const char* const utf8Tokens[] = { "\xC0", "\xE0\x80", "\xED\xA0\x80", "\xF0\x90\x80\x80", "\x80", "\xFF", nullptr };

}

// Readers with nullptr for their tokens have no list of their own. "utf8" and "getutf8char" share
// seeds and tokens, so a change to either list reaches both.
void AddTextReaders(Vector<Reader>& readers)
{
    readers.Add({ "lexer",       LexerSeeds,     RunLexer,       lexerTokens,  64 });
    readers.Add({ "utf8",        Utf8Seeds,      RunUtf8,        utf8Tokens,   64 });
    readers.Add({ "getline",     LineSeeds,      RunGetLine,     nullptr,      64 });
    readers.Add({ "getutf8char", Utf8Seeds,      RunGetUtf8Char, utf8Tokens,   64 });
    readers.Add({ "numbers",     NumberSeeds,    RunNumbers,     numberTokens, 64 });
    readers.Add({ "uuid",        UuidSeeds,      RunUuid,        nullptr,      64 });
    readers.Add({ "hex",         HexSeeds,       RunHex,         nullptr,      64 });
    readers.Add({ "printable",   PrintableSeeds, RunPrintable,   nullptr,      64 });
    readers.Add({ "language",    LanguageSeeds,  RunLanguage,    nullptr,      64 });
    readers.Add({ "scanvalue",   ScanValueSeeds, RunScanValue,   numberTokens, 64 });
    readers.Add({ "format",      FormatSeeds,    RunFormat,      formatTokens, 64 });
}

}
