// CParser: a lexer for C-like text (identifiers, integers, numbers in a base, floating-point numbers,
// quoted strings with C escapes, single characters). Unlike a tokenizer that copies its input, it
// reads straight out of a zero-terminated 8-bit text that the caller keeps alive and unchanged, with
// no token buffer: the caller asks for the tokens in order. White space and // and /* */ comments are
// skipped after every token; every error is a CParser::Error whose text carries the line and column.
#pragma once

#include "foundation/String.h"
#include "services/Exc.h"

namespace Jov {

class CParser {
public:
    // The whole message: file name, "(line,column): ", then the text of the failure.
    class Error : public Exc {
    public:
        Error(const String& message) : Exc(message) {}
    };

    struct Position {
        const char* cur;
        const char* lineStart;
        int         line;
        String      fileName;
    };

    // text must not be null; a null text reads as the empty text.
    CParser(const char* text);
    // A null fileName counts as empty; line is the number of the text's first line.
    CParser(const char* text, const char* fileName, int line = 1);
    // No text: only Reset makes the parser usable.
    CParser();

    // As the constructors, on an existing parser; whether spaces are skipped stays as it is.
    void Reset(const char* text);
    void Reset(const char* text, const char* fileName, int line = 1);

    // Skips white space (bytes 1-32 and 0x80-0xFF) and comments; false when the cursor stood on a
    // byte from 33 to 127 that starts no comment.
    bool SkipSpaces();
    // Whether white space and comments are skipped after each token (on after every constructor).
    void SetSkipSpaces(bool on)              { skipSpaces_ = on; }
    bool IsSkipSpaces() const                { return skipSpaces_; }

    Position GetPosition() const;
    void     SetPosition(const Position& pos);
    // The column of the cursor, 1 for the first byte of the line; tabs advance to the next stop.
    int      GetColumn(int tabSize = 4) const;
    int      GetLine() const                 { return line_; }

    // Queries of the byte at the cursor; they consume nothing.
    bool IsEof() const                       { return *cur_ == 0; }
    bool IsChar(char c) const                { return c != 0 && *cur_ == c; }
    bool IsDigitOf(int base) const;
    bool IsIntStart() const;

    // The byte at the cursor (0-255), consumed without skipping; 0 at the end of the text.
    int  TakeChar();

    bool TakeId(const char* id);
    void ExpectId(const char* id);
    void ExpectChar(char c);
    void ExpectChars(char c1, char c2);
    void ExpectChars(char c1, char c2, char c3);

    String ReadId();
    // An identifier with scopes and template arguments: "Map<int, String>" or "a::b".
    String ReadTypeName();
    int    ReadInt();
    int    ReadIntInRange(int min, int max);
    // Unsigned digits of a base from 2 to 36, no sign; the 32-bit pattern is returned as int.
    int    ReadNumber(int base = 10);
    int64  ReadNumber64(int base = 10);
    double ReadDouble();

    // One literal between delimiters. checkEnd makes bytes below 32 or from 0x80 up (and the end of
    // the text) an "Unterminated string"; without it the end of the text ends the literal.
    String ReadOneString(int delimiter, bool checkEnd = false);
    String ReadOneString(bool checkEnd = false)  { return ReadOneString('\"', checkEnd); }
    // Consecutive literals joined into one text.
    String ReadStringJoined(int delimiter, bool checkEnd = false);
    String ReadString(bool checkEnd = false)     { return ReadStringJoined('\"', checkEnd); }

    void SkipToken();

    [[noreturn]] void ThrowError(const char* message);

private:
    const char* cur_;
    const char* lineStart_;
    int         line_;
    String      fileName_;
    bool        skipSpaces_;

    // The skip that follows every token: only when skipping is on and a space or '/' is next.
    void AutoSkip()
    {
        if (skipSpaces_ && (byte(*cur_) < 33 || *cur_ == '/'))
            SkipSpaces();
    }
    void NewLineAt(const char* next)         { line_++; lineStart_ = next; }
    void ReadLiteral(StringBuilder& out, byte delimiter, bool checkEnd);
    void ReadEscape(StringBuilder& out, bool checkEnd);
    // Where a number token starts, so that an error can point at it.
    struct TokenStart {
        const char* cur;
        const char* lineStart;
        int         line;
    };
    TokenStart Here() const                  { return { cur_, lineStart_, line_ }; }
    // Takes an optional sign and the spaces after it; a missing digit is an error. True for '-'.
    bool   BeginSignedNumber();
    uint64 ReadUnsigned(int base, uint64 max);
    [[noreturn]] void ThrowAt(const TokenStart& token, const char* message);
};

}
