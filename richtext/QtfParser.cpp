// The QTF reader's main loop, its text and paragraph steps, the error paragraph and the entry points.
#include "QtfParser.h"
#include "QtfText.h"

#include "foundation/CharClass.h"
#include "foundation/Charset8.h"
#include "foundation/InternedId.h"
#include "foundation/NumberScan.h"

#include <cstring>

namespace Jov {

// InitQtfWordChars must run before any parsing, because Literal looks up the table to decide how
// far a run of text goes.
RichQtfParser::RichQtfParser(intptr_t context)
    : context_(context), term_(""), textLength_(0), tablePending_(false), breakPage_(false), accessKey_(0),
      charset_(GetDefaultCharset()), styleCount_(0), variableTable_(false)
{
    target.Clear();
    InitQtfWordChars();
}

// A case that recognises its code moves term_ past it and continues; one that breaks, such as a
// single '{' or '|', falls to the end of the loop, where the byte is read as text, or skipped when
// below 32. A null qtf reads as empty. Errors leave by throwing Exc, so a caller has to catch it.
void RichQtfParser::Parse(const char* qtf, int accesskey)
{
    accessKey_ = accesskey;
    term_ = qtf ? qtf : "";
    textLength_ = int(strlen(term_));
    while (*term_) {
        int c = byte(*term_);
        int next = byte(term_[1]);
        switch (c) {
        case '[':
            FormatGroup();
            continue;
        case ']':
            // The collected text must be flushed before the format is restored, since FlushText
            // gives it whatever format_ holds at that moment.
            FlushText();
            term_++;
            if (formatStack_.IsEmpty())
                Error("Unmatched ']'");
            format_ = formatStack_.Top().format;
            charset_ = formatStack_.Top().charset;
            formatStack_.DropLast();
            continue;
        case '{':
            if (next == ':') {
                Field();
                continue;
            }
            if (next == '{') {
                OpenFixedTable();
                continue;
            }
            break;
        case '}':
            if (next == '}') {
                term_ += 2;
                if (variableTable_)
                    Error("}} in ++ table");
                NextCell();
                EndTable();
                continue;
            }
            break;
        case '+':
            if (next == '+') {
                term_ += 2;
                if (variableTable_)
                    EndVariableTable();
                else
                    OpenVariableTable();
                continue;
            }
            break;
        case '|':
            if (next == '|') {
                term_ += 2;
                NextCell();
                continue;
            }
            break;
        case '-':
            if (next == '-') {
                term_ += 2;
                NextCell();
                tables_.Top().rowCells.Add(0);
                continue;
            }
            if (next == '|') {
                term_ += 2;
                PlacePendingTable();
                SetFormat();
                text_.AppendChar(9);
                continue;
            }
            break;
        case ':':
            if (next == ':') {
                term_ += 2;
                if (!variableTable_)
                    NextCell();
                ReadCellFormat(variableTable_);
                continue;
            }
            break;
        case '^':
            if (next == '^') {
                term_ += 2;
                // The part before the break is closed first; the flag then waits for the next
                // paragraph that EndPart writes. A pending table placed in between leaves the flag
                // set.
                EndPart();
                breakPage_ = true;
                continue;
            }
            break;
        case '@':
            if (next == '$') {
                HexChar();
                continue;
            }
            if (next == '@') {
                ReadObject();
                continue;
            }
            break;
        case '&':
            term_++;
            // The paragraph takes the format in force at its end, so paragraph codes may stand
            // anywhere before the '&'.
            paragraph_.format = format_;
            EndPart();
            continue;
        case '$':
            if (next == '$') {
                DefineStyle();
                continue;
            }
            break;
        case '_':
            term_++;
            PlacePendingTable();
            SetFormat();
            text_.AppendChar(0xA0);
            continue;
        case 1:
            Verbatim();
            continue;
        case '`':
        case '\\':
            // The next byte is text whatever it is; a control byte there is skipped like any other.
            term_++;
            if (byte(*term_) >= 32)
                Literal();
            else if (*term_)
                term_++;
            continue;
        }
        if (c < 32)
            term_++;
        else
            Literal();
    }
    // Tables the text left open are closed here, the variable table first and then the stack from
    // its top, before the last part is ended. Empty input still hands one empty paragraph to the
    // body.
    if (variableTable_)
        EndVariableTable();
    while (!tables_.IsEmpty()) {
        NextCell();
        EndTable();
    }
    EndPart();
    ResolveNextStyles();
}

// The first byte is taken without a test, which is how an escaped code character, or a code
// character that began no code, becomes text. The run then goes on through word characters and
// bytes from 128 up, and returns to Parse at anything that could be a code.
void RichQtfParser::Literal()
{
    SetFormat();
    do {
        PlacePendingTable();
        int ch = DecodeChar();
        if (ch >= 0)
            AddChar(ch);
    } while (byte(*term_) >= 0x80 || QtfWordChars[byte(*term_)]);
}

// Returns the Unicode code and moves past its bytes, or -1 when the text ends right after a
// two-byte lead, which Literal then drops. In UTF-8 the bytes C3 A9 give 3 << 6 | 0x29 = 0xE9.
// Leads from F0 up are refused, so a code fits in 16 bits.
int RichQtfParser::DecodeChar()
{
    int c = byte(*term_);
    if (c < 0x80 || charset_ != CHARSET_UTF8) {
        term_++;
        return c < 0x80 ? c : ToUnicode(c, charset_);
    }
    // The error points at the byte that breaks the sequence, so that the end of the text cutting a
    // three-byte character short ends the message in ".".
    if (c < 0xC0 || c >= 0xF0)
        Error("Invalid UTF-8 sequence");
    int following = c < 0xE0 ? 1 : 2;
    int code = c & (following == 1 ? 0x1F : 0x0F);
    term_++;
    for (int i = 0; i < following; i++) {
        int b = byte(*term_);
        if (b == 0 && following == 1)
            return -1;
        if (b < 0x80)
            Error("Invalid UTF-8 sequence");
        code = code << 6 | (b & 0x3F);
        term_++;
    }
    return code;
}

// Runs to the next byte 1 or the end of the text, with each line feed ending a paragraph. The
// characters go straight into text_, so codes have no effect here and the access key is not looked
// for. A final 0 is left in place for the loop in Parse to stop at.
void RichQtfParser::Verbatim()
{
    PlacePendingTable();
    SetFormat();
    term_++;
    for (;;) {
        const char* start = term_;
        while (byte(*term_) >= 2 && *term_ != '\n')
            term_++;
        text_ += ToUnicode(start, int(term_ - start), charset_);
        if (*term_ != '\n')
            break;
        term_++;
        EndPart();
    }
    if (*term_ == 1)
        term_++;
}

void RichQtfParser::HexChar()
{
    PlacePendingTable();
    term_ += 2;
    const char* end;
    unsigned code = unsigned(ScanUnsigned(term_, &end, 16));
    // "@$41;" adds 'A'. Without digits, or with a code below 32, nothing is added but the code is
    // still consumed; the semicolon is optional.
    if (end != term_ && code >= 32)
        AddChar(int(code & 0xFFFF));
    term_ = end;
    if (*term_ == ';')
        term_++;
    SetFormat();
}

void RichQtfParser::Field()
{
    PlacePendingTable();
    // Text read so far must enter the paragraph first, or the field would stand before it.
    FlushText();
    term_ += 2;
    String type = ReadText(':');
    String param = ReadText(':');
    if (*term_ == '}')
        term_++;
    // Find, not intern: a name nobody interned has no kind, and hostile text must not grow the
    // process-wide registry.
    int id = InternedId::Find(type);
    if (id > 0 && RichFieldTypeRegistry().Find(id) >= 0)
        paragraph_.AddField(id, param, format_.CharFormat());
}

// The first character matching the access key's letter, in either case, becomes a run of its own
// with the underline toggled, so in underlined text it is the one letter without it. Clearing
// accessKey_ keeps later matches plain. The flushes on both sides keep the toggled format off the
// neighbouring text.
void RichQtfParser::AddChar(int ch)
{
    if (accessKey_ && ToUpper(ch < 2048 ? ToAscii(ch) : 0) == (accessKey_ & 0xFF)) {
        FlushText();
        format_.font.flags ^= Font::UNDERLINE;
        text_.AppendChar(ch);
        FlushText();
        format_.font.flags ^= Font::UNDERLINE;
        accessKey_ = 0;
        return;
    }
    text_.AppendChar(ch);
}

// text_ holds characters of a single format, so whoever changes format_ has to call this first.
void RichQtfParser::FlushText()
{
    if (text_.IsEmpty())
        return;
    paragraph_.AddText(text_, format_.CharFormat());
    text_.Clear();
}

// Ends whatever is in progress: a pending table is added to the body in place of a paragraph,
// otherwise the collected text becomes one, even when empty. The new paragraph starts out with the
// current format.
void RichQtfParser::EndPart()
{
    if (tablePending_) {
        Body().CatTable(table_);
        tablePending_ = false;
        return;
    }
    FlushText();
    if (breakPage_)
        paragraph_.format.pageBreakBefore = true;
    Body().CatPara(paragraph_, target.styles);
    // StoreStyle later asks this set whether a paragraph already refers to the style.
    usedStyles_.FindOrAdd(paragraph_.format.styleId);
    paragraph_.runs.Clear();
    paragraph_.format = format_;
    breakPage_ = false;
}

// A style names its successor by number, possibly one defined further on, so the numbers can be
// turned into ids only after reading stops. A number outside 0 to styleCount_ - 1 leaves the style
// alone; one in range without a definition gives a default Uuid.
void RichQtfParser::ResolveNextStyles()
{
    for (int i = 0; i < styleNumbers_.GetCount(); i++) {
        const StyleNumber& s = styleNumbers_[i];
        if (s.next < 0 || s.next >= styleCount_)
            continue;
        const StyleNumber* next = styleNumbers_.Lookup(s.next);
        RichParaStyle style = target.GetStyle(s.id);
        style.next = next ? next->id : Uuid();
        StoreStyle(s.id, style);
    }
}

// A style already used by a paragraph goes through SetStyle; an unused one is written straight
// into the table, made to refer to its own id and stripped of language and page break.
void RichQtfParser::StoreStyle(const Uuid& id, const RichParaStyle& style)
{
    if (usedStyles_.Find(id) >= 0) {
        target.SetStyle(id, style);
        return;
    }
    RichParaStyle& stored = target.styles.GetAdd(id);
    stored = style;
    stored.format.styleId = id;
    stored.format.languageCode = 0;
    stored.format.pageBreakBefore = false;
}

// Does not return. The message is followed by up to 20 bytes of the unread text, control bytes
// left out: "a]b" gives "ERROR: Unmatched ']': b".
void RichQtfParser::Error(const char* msg)
{
    RichCharFormat f;
    f.font = Font(2, Font::BOLD | Font::UNDERLINE, 84, 0);
    f.inkColor = Maroon();
    String text = "ERROR: ";
    text << msg;
    if (*term_) {
        text << ": ";
        for (int i = 0; i < 20 && term_[i]; i++)
            if (byte(term_[i]) >= 32)
                text.AppendChar(term_[i]);
    }
    else
        text << ".";
    paragraph_.AddText(text.Begin(), f);
    // Added to the document itself rather than to Body(), so the message shows even when the error
    // lies inside a table. The throw skips the closing steps of Parse, hence the separate call to
    // ResolveNextStyles.
    static_cast<RichTxt&>(target).CatPara(paragraph_, target.styles);
    ResolveNextStyles();
    throw Exc();
}

// Malformed text is not reported to the caller: the result holds what was read up to the error,
// then the error paragraph.
RichText ParseQtf(const char* qtf, int accesskey, void* context)
{
    RichQtfParser parser(reinterpret_cast<intptr_t>(context));
    try {
        parser.Parse(qtf, accesskey);
    }
    catch (RichQtfParser::Exc) {
    }
    return RichText(static_cast<RichText&&>(parser.target));
}

void RichTable::SetCellQtf(int row, int col, const char* qtf)
{
    RichText text = ParseQtf(qtf);
    SetCellText(row, col, text);
}

}
