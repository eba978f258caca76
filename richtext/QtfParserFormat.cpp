// The QTF reader's format groups: the format codes, their operands (numbers, text, colours,
// languages, charsets, tab stops, numbering) and the paragraph styles.
#include "QtfParser.h"
#include "QtfCodes.h"

#include "draw/FontFace.h"
#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "foundation/NumberScan.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Jov {

namespace {

bool IsDigitChar(int c)
{
    return c >= '0' && c <= '9';
}

// Numbers saturate instead of overflowing: a hostile "+99999999999" is the largest int.
int64 ReadDigits(const char*& p, int64 limit)
{
    int64 v = 0;
    // The clamp sits inside the loop, so digits past the limit are still consumed and the reader
    // resumes after the whole number. With limits near INT_MAX, v * 10 + 9 stays far inside int64.
    for (; IsDigitChar(byte(*p)); p++)
        v = std::min(v * 10 + (*p - '0'), limit);
    return v;
}

bool EqualNoCase(const char* a, const char* b)
{
    for (; *a && *b; a++, b++)
        if (ToLower(byte(*a)) != ToLower(byte(*b)))
            return false;
    // The loop also stops at the end of the shorter string, so this is true only when both ended
    // together; a mere prefix is no match.
    return *a == *b;
}

struct CharValue {
    char c;
    int  value;
};

// "O" and its character; any other character is bullet 1.
const CharValue bulletKinds[] = { { '_', 0 }, { '1', 2 }, { '2', 3 }, { '3', 4 }, { '9', 5 } };

struct LetterColor {
    char  letter;
    Color (*color)();
};

// Case matters: 'b' is Navy but 'B' is Blue. Both 'n' and 'N' give the null colour.
const LetterColor letterColors[] = {
    { 'b', Navy },  { 'c', Teal },   { 'g', Green },       { 'k', Black }, { 'l', Silver },
    { 'm', Violet }, { 'n', NullColor }, { 'o', Olive },   { 'r', Maroon }, { 'w', LightSilver },
    { 'y', Yellow }, { 'B', Blue },  { 'C', Aqua },        { 'G', Lime },  { 'K', Gray },
    { 'L', LightSilver }, { 'M', Magenta }, { 'N', NullColor }, { 'O', Olive }, { 'R', Red },
    { 'Y', PaleYellow },
};

}

// Collects text up to term and consumes term. A backtick takes the next character literally, so
// with term ';' the input "a`;b;" gives "a;b". When the text ends first, what was collected is
// returned without an error.
String RichQtfParser::ReadText(int term)
{
    String s;
    for (;;) {
        int c = byte(*term_);
        if (c == 0)
            break;
        term_++;
        if (c == '`') {
            // A backtick as the very last character is dropped; taking a character after it would
            // move term_ past the terminating zero.
            if (*term_ == 0)
                break;
            s.AppendChar(*term_++);
        }
        else if (c == term)
            break;
        else
            s.AppendChar(c);
    }
    return s;
}

int RichQtfParser::ReadSignedNumber()
{
    bool negative = *term_ == '-';
    if (negative)
        term_++;
    // The limit is one above INT_MAX so that "-2147483648" can be reached; a positive number is
    // cut back to INT_MAX below. No digits at all give 0, and a lone "-" is consumed and also
    // gives 0.
    int64 v = ReadDigits(term_, int64(INT_MAX) + 1);
    return int(negative ? -v : std::min(v, int64(INT_MAX)));
}

int RichQtfParser::ReadNumber()
{
    if (!IsDigitChar(byte(*term_)))
        Error("Expected number");
    return int(ReadDigits(term_, INT_MAX));
}

// An operand that is absent leaves a or b unassigned, so the caller must test hasA and hasB before
// using them. "5/-3" gives 5 and -3, while "/2" sets only b.
void RichQtfParser::ReadPair(int& a, bool& hasA, int& b, bool& hasB)
{
    hasA = IsDigitChar(byte(*term_));
    if (hasA)
        a = ReadNumber();
    hasB = *term_ == '/';
    if (hasB) {
        term_++;
        b = ReadSignedNumber();
    }
}

Color RichQtfParser::ReadColor()
{
    int c = byte(*term_);
    // The end of the text is left to the code loop, which reports it.
    if (c == 0)
        return Maroon();
    term_++;
    if (c == '(') {
        int r = ReadSignedNumber();
        // One component is a grey: "(128)" gives 128 for all three. "(255.128)" gives red 255,
        // green 128 and blue 0, and the closing bracket may be absent.
        Color color(r, r, r);
        if (*term_ == '.') {
            term_++;
            int g = ReadSignedNumber();
            int b = 0;
            if (*term_ == '.') {
                term_++;
                b = ReadSignedNumber();
            }
            color = Color(r, g, b);
        }
        if (*term_ == ')')
            term_++;
        return color;
    }
    if (IsDigitChar(c))
        return QtfDigitColor(c - '0');
    for (const LetterColor& l : letterColors)
        if (l.letter == c)
            return l.color();
    // A letter missing from the table gives White, and any other character Maroon, so a bad colour
    // code costs one character and reading goes on.
    return IsAlpha(c) ? White() : Maroon();
}

void RichQtfParser::FormatGroup()
{
    // The pending text must be stored before any code changes format_, or it would take on the new
    // look. The format and charset are then saved together, so that the end of the group can bring
    // both back.
    FlushText();
    formatStack_.Add(new SavedFormat{ format_, charset_ });
    term_++;
    for (;;) {
        int c = byte(*term_);
        if (c == 0)
            Error("Unexpected end of text");
        term_++;
        // One space or newline ends the codes and is consumed with them; a second space already
        // belongs to the text.
        if (c == ' ' || c == '\n')
            break;
        FormatCode(c);
    }
    SetFormat();
}

void RichQtfParser::FormatCode(int c)
{
    RichParaFormat& f = format_;
    switch (c) {
    case '+':  f.font = f.font(ReadSignedNumber()); break;
    case '*':  f.font.flags ^= Font::BOLD; break;
    case '/':  f.font.flags ^= Font::ITALIC; break;
    case '_':  f.font.flags ^= Font::UNDERLINE; break;
    case '-':  f.font.flags ^= Font::STRIKEOUT; break;
    case 'T':  f.font.flags ^= Font::NON_ANTI_ALIASED; break;
    // Position 1 and position 2 exclude each other: each code switches its own on or back to 0,
    // and using one while the other is set replaces it.
    case '`':  f.verticalPosition = f.verticalPosition == 1 ? 0 : 1; break;
    case ',':  f.verticalPosition = f.verticalPosition == 2 ? 0 : 2; break;
    case 'c':  f.smallCaps = !f.smallCaps; break;
    case 'd':  f.dashedUnderline = !f.dashedUnderline; break;
    case 'A':  f.font.face = 2; break;
    case 'R':  f.font.face = 1; break;
    case 'C':  f.font.face = 3; break;
    case 'G':  f.font.face = 0; break;
    case 'S':  f.font.face = 4; break;
    case '.': {
        int face = ReadSignedNumber();
        // The range is checked on the int, before the cast to word could wrap a negative or large
        // number into a valid face.
        if (face < 0 || face >= FaceCount())
            Error("Invalid face number");
        f.font.face = word(face);
        break;
    }
    case '!': {
        String name = ReadText('!');
        int face = FindFaceIndex(name);
        // Index 0 is ambiguous: it is accepted only for the name "STDFONT", and any other name
        // that yields 0 falls back to face 2, the one code 'A' selects.
        f.font.face = word(face || name == "STDFONT" ? face : 2);
        break;
    }
    case '@':  f.inkColor = ReadColor(); break;
    case '$':  f.paperColor = ReadColor(); break;
    case '^':  f.linkTarget = ReadText('^'); break;
    case 'I':  f.indexEntry = FromUtf8(ReadText(';')); break;
    case '%':  Language(); break;
    case '{':  Charset(); break;
    case '<':  f.alignment = RichParaFormat::ALIGN_LEFT; break;
    case '>':  f.alignment = RichParaFormat::ALIGN_RIGHT; break;
    case '=':  f.alignment = RichParaFormat::ALIGN_CENTER; break;
    case '#':  f.alignment = RichParaFormat::ALIGN_JUSTIFY; break;
    case 'b':  f.spaceBefore = ReadSignedNumber(); break;
    case 'a':  f.spaceAfter = ReadSignedNumber(); break;
    case 'l':  f.leftMargin = ReadSignedNumber(); break;
    case 'r':  f.rightMargin = ReadSignedNumber(); break;
    case 'i':  f.firstIndent = ReadSignedNumber(); break;
    case 'H':  f.ruleThickness = ReadSignedNumber(); break;
    case 'h':  f.ruleColor = ReadColor(); break;
    case 't':
        // Without digits the width stays as it was; calling ReadNumber unconditionally would turn
        // a bare 't' into an error.
        if (IsDigitChar(byte(*term_)))
            f.tabWidth = ReadNumber();
        break;
    case '~':  TabStop(); break;
    case 'O': {
        int k = byte(*term_);
        if (k == 0)
            Error("Unexpected end of text");
        term_++;
        f.bulletKind = 1;
        for (const CharValue& b : bulletKinds)
            if (b.c == k)
                f.bulletKind = b.value;
        break;
    }
    case 'o':
        f.bulletKind = 1;
        f.firstIndent = 150;
        break;
    case 'N':  Numbering(); break;
    case 'n':  f.prefixText = ReadText(';'); break;
    case 'm':  f.suffixText = ReadText(';'); break;
    case 'p': {
        int k = byte(*term_);
        if (k == 0)
            Error("Unexpected end of text");
        term_++;
        f.lineSpacing = k == 'd' ? RichParaFormat::SPACING_DOUBLE
                      : k == 'h' ? RichParaFormat::SPACING_ONE_AND_HALF : RichParaFormat::SPACING_SINGLE;
        break;
    }
    case 'P':  f.pageBreakBefore = !f.pageBreakBefore; break;
    case 'k':  f.keepTogether = !f.keepTogether; break;
    case 'K':  f.keepWithNext = !f.keepWithNext; break;
    case 'Q':  f.allowOrphans = !f.allowOrphans; break;
    case ':':  f.labelText = ReadText(':'); break;
    case 's':  UseStyle(); break;
    default:
        // A digit code selects its font operand from a table, whereas '+' takes the number from
        // the text. Any other unknown code is skipped.
        if (IsDigitChar(c))
            f.font = f.font(QtfHeightDigits[c - '0']);
        break;
    }
}

void RichQtfParser::Language()
{
    int& language = format_.languageCode;
    if (*term_ == '-' || *term_ == '%') {
        language = *term_++ == '-' ? 0 : QTF_ENGLISH_US;
        return;
    }
    // Exactly five characters, whatever they are: a language name is always written in full.
    char name[6];
    int n = 0;
    // Stops at the terminating zero, so a name cut off by the end of the text is passed on short
    // and term_ stays inside the text.
    while (n < 5 && term_[n]) {
        name[n] = term_[n];
        n++;
    }
    name[n] = 0;
    term_ += n;
    language = ParseLanguageCode(name);
}

void RichQtfParser::Charset()
{
    String name = ReadText('}');
    // A one-character name is a code and is not looked up among the charset names; a character
    // outside the listed ranges leaves the charset unchanged, as does a longer name that matches
    // nothing.
    if (name.GetLength() == 1) {
        int c = byte(name[0]);
        if (c == '_')
            charset_ = CHARSET_UTF8;
        else if (c >= '0' && c <= '8')
            charset_ = byte(c - 33);
        else if (c >= 'A' && c <= 'Z')
            charset_ = byte(c - 47);
        return;
    }
    int count = CharsetCount();
    for (int i = 0; i < count; i++)
        if (EqualNoCase(name, CharsetName(byte(i)))) {
            // Number 0 goes by the default's name; keep the charset it stands for now.
            charset_ = ResolveCharset(byte(i));
            return;
        }
}

void RichQtfParser::TabStop()
{
    if (*term_ == '~') {
        term_++;
        format_.tabStops.Clear();
        return;
    }
    // The optional marks are tested one after another in a fixed order: alignment, fill, then the
    // edge to measure from. They are not alternatives, so ">=" ends up centred because the later
    // mark overwrites the earlier one.
    RichTabStop stop;
    if (*term_ == '<')
        term_++;
    if (*term_ == '>') {
        term_++;
        stop.alignment = RichTabStop::RIGHT;
    }
    if (*term_ == '=') {
        term_++;
        stop.alignment = RichTabStop::CENTER;
    }
    static const char fills[] = ".-_";
    for (int fill = 1; fill <= 3; fill++)
        if (*term_ == fills[fill - 1]) {
            term_++;
            stop.fill = byte(fill);
        }
    // A '>' at this point means the distance runs from the right edge. ">100" is a right-aligned
    // stop at 100, since its '>' was taken as alignment, while "=>100" is a centred stop 100 from
    // the right.
    bool fromRight = *term_ == '>';
    if (fromRight)
        term_++;
    // The edge is kept as a flag bit within the position itself. The number is mandatory, so marks
    // without digits are an error.
    stop.position = ReadNumber() | (fromRight ? RichTabStop::FROM_RIGHT : 0);
    format_.tabStops.Add(stop);
}

void RichQtfParser::Numbering()
{
    static const char kinds[] = "-10aAiI";   // the level style is the character's position
    // Numbering is replaced as a whole: levels the code does not mention go back to style 0, and
    // an earlier restart mark is dropped.
    memset(format_.levelStyle, 0, sizeof(format_.levelStyle));
    format_.restartNumbering = false;
    // The test for the end of the text is needed because strchr also finds the terminating zero of
    // kinds and would give a style of 7. "1a!" sets level 0 to 1 and level 1 to 3, then restarts
    // the numbering.
    for (int level = 0; level < RichNumberFormat::LEVELS && *term_; level++) {
        const char* k = strchr(kinds, *term_);
        if (!k)
            break;
        format_.levelStyle[level] = byte(k - kinds);
        term_++;
    }
    if (*term_ == '!') {
        term_++;
        format_.restartNumbering = true;
    }
}

// Takes a style by quoted name or by number and replaces the whole current format with it, except
// for the language and the page break, which belong to the place in the text. A number not defined
// so far leaves id at its default value.
void RichQtfParser::UseStyle()
{
    Uuid id;
    int quote = byte(*term_);
    if (quote == '"' || quote == '\'') {
        term_++;
        id = target.GetStyleId(ReadText(quote));
    }
    else {
        int number = ReadNumber();
        if (number > MAX_STYLE_NUMBER)
            return;
        const StyleNumber* s = styleNumbers_.Lookup(number);
        if (s)
            id = s->id;
    }
    int language = format_.languageCode;
    bool pageBreak = format_.pageBreakBefore;
    format_ = GetStyle(target.styles, id);
    format_.languageCode = language;
    format_.pageBreakBefore = pageBreak;
    format_.styleId = id;
}

void RichQtfParser::DefineStyle()
{
    // Text read so far goes out under the current format before the group is closed further down.
    FlushText();
    term_ += 2;
    int number = ReadSignedNumber();
    // A style without an explicit successor is followed by itself.
    int next = number;
    if (*term_ == ',') {
        term_++;
        next = ReadSignedNumber();
    }
    Uuid id;
    if (*term_ == '#') {
        term_++;
        // The digits are counted before parsing, so the id must be a run of exactly 32 hex digits;
        // 31 or 33 are an error. The unsigned comparison makes a negative digit value end the run
        // too.
        int digits = 0;
        while (unsigned(CharDigitValue(byte(term_[digits]))) < 16)
            digits++;
        if (digits != 32)
            Error("Invalid UUID !");
        id = ParseUuid(term_);
        term_ += 32;
    }
    else if (number != 0)
        id.Generate();
    RichParaStyle style;
    // The style is whatever the codes earlier in the same group have built up, so it must be
    // copied before the saved format is restored below.
    style.format = format_;
    if (*term_ == ':') {
        term_++;
        style.name = ReadText(']');
    }
    // Reading the name has consumed the closing ']', so the group is ended here. This comes before
    // the range check so that a definition with an ignored number still restores the format around
    // it.
    if (!formatStack_.IsEmpty()) {
        format_ = formatStack_.Top().format;
        charset_ = formatStack_.Top().charset;
        formatStack_.DropLast();
    }
    if (number < 0 || number > MAX_STYLE_NUMBER)
        return;
    StoreStyle(id, style);
    StyleNumber& s = styleNumbers_.GetAdd(number);
    s.id = id;
    // Kept as a number, because the next style may be defined later in the text or not at all.
    s.next = next;
    styleCount_ = std::max(styleCount_, number + 1);
    // Redefining the default style also changes the format in force, so the text that follows uses
    // it at once; language and page break are carried over as in UseStyle.
    if (id == Uuid()) {
        int language = format_.languageCode;
        bool pageBreak = format_.pageBreakBefore;
        format_ = style.format;
        format_.languageCode = language;
        format_.pageBreakBefore = pageBreak;
        format_.styleId = Uuid();
    }
}

}
