// The QTF reader: RichQtfParser turns QTF text into a RichText in one pass, left to right, building
// paragraphs, tables, objects, fields and styles directly in the document. Malformed text never
// throws out of ParseQtf: a reading error ends the document with an error paragraph ("ERROR: " and
// the message) and everything stored before it stays. Unlike a validating parser it takes unknown
// codes as nothing and keeps reading.
#pragma once

#include "richtext/Document.h"

#include <cstdint>

namespace Jov {

class RichQtfParser : NoCopy {
public:
    // What Error throws once the error paragraph is stored; ParseQtf swallows it.
    struct Exc {};

    // context is handed to the object kinds that read object data.
    explicit RichQtfParser(intptr_t context);

    // Reads the text into target. accesskey (its low 8 bits, an upper-case ASCII letter) underlines
    // the first character of that letter; 0 none. Throws Exc when the text is malformed.
    void Parse(const char* qtf, int accesskey);

    // The document being built; ParseQtf moves it out.
    RichText target;

private:
    // Style numbers beyond this are ignored: a number costs nothing but its entry, yet a text that
    // numbers its styles in the billions is not a document.
    enum { MAX_STYLE_NUMBER = 65535 };
    // Tables nest no deeper: every walk through a document (copies, layout, the writer) recurses
    // once per level.
    enum { MAX_TABLE_DEPTH = 64 };

    struct SavedFormat {
        RichParaFormat format;
        byte           charset;
    };

    // One table being read, innermost last.
    struct OpenTable {
        RichCellFormat cellFormat;
        int            vspan;       // in a variable table the rows covered
        int            hspan;       // in a variable table the cell's relative width
        RichTxt        cellText;    // the body of the cell being read
        RichTable      table;
        int            cellIndex;   // cells finished in a fixed-column table
        Vector<int>    rowCells;    // cells per row of a variable table; the last is the current row

        OpenTable() : vspan(0), hspan(0), cellIndex(0) {}
    };

    // A style number of the text: its Uuid and the number of its next style.
    struct StyleNumber : Moveable<StyleNumber> {
        Uuid id;
        int  next;
    };

    // Literal text: one character and the word characters after it.
    void Literal();
    // One character; -1 for a two-byte UTF-8 lead that the end of the text cuts off.
    int  DecodeChar();
    void Verbatim();
    void HexChar();
    void FormatGroup();
    void FormatCode(int c);
    void Language();
    void Charset();
    void TabStop();
    void Numbering();
    void UseStyle();
    void DefineStyle();
    void Field();

    String ReadText(int term);
    int    ReadSignedNumber();
    int    ReadNumber();
    // Optional digits, then optionally "/" and a signed number ("/" alone gives 0).
    void   ReadPair(int& a, bool& hasA, int& b, bool& hasB);
    Color  ReadColor();
    void   ReadCellFormat(bool variable);
    // The border widths and margins of the sides (SIDE_* bits) from a pair of numbers.
    void   ReadSides(RichCellFormat& f, int sides);
    void   ReadObject();
    void   SkipControls();
    String QuotedData();
    String PackedData();

    void AddChar(int ch);
    void FlushText();
    void SetFormat()                         { paragraph_.format = format_; }
    void PlacePendingTable()                 { if (tablePending_) EndPart(); }
    void EndPart();
    RichTxt& Body()                          { return tables_.IsEmpty() ? target : tables_.Top().cellText; }

    void OpenFixedTable();
    void OpenVariableTable();
    void NextCell();
    void EndTable();
    void EndVariableTable();
    void CheckNesting();
    // The innermost open table; "Not in table" when none.
    OpenTable& Innermost();

    // RichText::SetStyle, whose walk over the paragraphs is left out while no stored paragraph has
    // the style: it would only renew serials, and a text could make every definition walk them all.
    void StoreStyle(const Uuid& id, const RichParaStyle& style);
    void ResolveNextStyles();
    [[noreturn]] void Error(const char* msg);

    intptr_t                   context_;
    const char*                term_;
    int                        textLength_;   // bytes of the whole text, for the table size bound
    WString                    text_;         // characters not yet added to paragraph_
    RichParagraph              paragraph_;
    RichTable                  table_;        // a finished fixed-column table not yet placed
    bool                       tablePending_;
    bool                       breakPage_;    // the next stored paragraph begins a new page
    int                        accessKey_;
    RichParaFormat             format_;
    byte                       charset_;
    OwningVector<SavedFormat>  formatStack_;
    // Sparse: a style number defined alone costs one entry, not an array up to it.
    HashMap<int, StyleNumber>  styleNumbers_;
    int                        styleCount_;   // the highest number defined + 1
    HashIndex<Uuid>            usedStyles_;   // the styles of the paragraphs stored so far
    OwningVector<OpenTable>    tables_;
    bool                       variableTable_;
};

// The document a QTF text gives (never throws; a malformed text gives what was read before the
// error and the error paragraph). context is handed to the object kinds.
RichText ParseQtf(const char* qtf, int accesskey = 0, void* context = nullptr);

}
