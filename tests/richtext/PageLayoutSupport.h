// Support for the tests of layout on pages: cached line layouts set by hand (so that the page rules
// run over known heights), a page sink that records every page on a Draw of its own, a tracer that
// writes what the painters report as lines of text, and documents built from short texts.
#pragma once

#include "richtext/Document.h"

#include "draw/DrawingDraw.h"
#include "foundation/OwningVector.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace RichTest {

// The cached layout of a paragraph as Sync would leave it for a page `width` wide.
struct CachedLines {
    std::vector<int> heights;
    int  ruler = 0;
    int  before = 0;
    int  after = 0;
    bool newPage = false;
    bool keep = false;
    bool keepNext = false;
    bool orphan = false;
};

// Gives paragraph i of the body that layout, as laid out for the width and not stale.
void SetCachedLines(const Jov::RichTxt& body, int i, int width, const CachedLines& lines);

// Records each page on its own DrawingDraw, made on first use.
class RecordingPages : public Jov::PageDraw {
public:
    explicit RecordingPages(int flags = 0) : flags_(flags) {}

    Jov::Draw& ForPage(int page) override;
    int        GetPageCount() const                  { return draws_.GetCount(); }
    // The commands recorded on the page; none for a page never asked for.
    Jov::Vector<Jov::DrawingCommand> Commands(int page);
    // The texts drawn on the page, in order.
    std::vector<std::wstring> Texts(int page);

private:
    int                                flags_;
    Jov::OwningVector<Jov::DrawingDraw> draws_;
};

// What the painters report, one line per event: "para 0:120", "endpara 1:80", "table 0:0",
// "row 2 1:40", "cell 0 1 1:40 end 1:300", ...
class TraceLog : public Jov::RichTextLayoutTracer {
public:
    std::vector<std::string> events;
    std::vector<Jov::PagePos> paraStarts, paraEnds;
    std::vector<Jov::Rect>    cellRects;

    void BeginPara(const Jov::Rect& page, Jov::PagePos start, const Jov::RichParagraph& paragraph) override;
    void EndPara(Jov::PagePos end) override;
    void BeginTable(const Jov::Rect& page, Jov::PagePos start, const Jov::RichTable& table) override;
    void EndTable(Jov::PagePos end) override;
    void BeginRow(const Jov::Rect& page, Jov::PagePos start, int row, const Jov::RichTable& table) override;
    void EndRow(Jov::PagePos end) override;
    void BeginCell(const Jov::Rect& cell, Jov::PagePos start, int row, int column, const Jov::RichTable& table,
                   Jov::PagePos spanEnd) override;
};

std::string Text(Jov::PagePos p);

// A document of one paragraph per text in the format.
Jov::RichText Doc(std::initializer_list<const wchar_t*> texts,
                  const Jov::RichParaFormat& format = Jov::RichParaFormat());
// A paragraph of the text in the format.
Jov::RichParagraph FormattedPara(const wchar_t* text, const Jov::RichParaFormat& format);
// The height of one line of the body font.
int LineHeight();

}
