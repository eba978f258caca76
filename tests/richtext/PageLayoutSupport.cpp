/*
 * Lets page layout tests run without real line breaking and check what was painted as plain
 * values. SetCachedLines puts known heights into a body's cache, RecordingPages collects drawing
 * commands page by page, and TraceLog turns the painters' reports into text lines, keeping some
 * positions and rectangles beside them. The document builders give the paragraphs that such a test
 * lays out.
 */
#include "PageLayoutSupport.h"

#include "BodyBuild.h"

#include "draw/FontMetrics.h"

using namespace Jov;

namespace RichTest {

// Writes through a const body, as the cached layout can change there. The cache must be marked
// clean and carry the same width as the page, or a later layout would have reason to replace it.
void SetCachedLines(const RichTxt& body, int i, int width, const CachedLines& lines)
{
    const RichTxt::Para& p = body.parts[i].Get<RichTxt::Para>();
    p.cx = width;
    p.dirty = false;
    p.line_heights.Clear();
    p.lines_height = 0;
    for (int h : lines.heights) {
        p.line_heights.Add(h);
        p.lines_height += h;
    }
    p.ruler = lines.ruler;
    p.before = lines.before;
    p.after = lines.after;
    p.new_page = lines.newPage;
    p.keep = lines.keep;
    p.keep_next = lines.keepNext;
    p.orphan = lines.orphan;
}

// Fills the gap up to the page asked for: asking for page 3 first makes four Draws, so the page
// count becomes 4.
Draw& RecordingPages::ForPage(int page)
{
    while (draws_.GetCount() <= page)
        draws_.Add(new DrawingDraw(100000, 100000, flags_));
    return draws_[page];
}

// Tests the count instead of calling ForPage, so that looking at a page does not create it.
Vector<DrawingCommand> RecordingPages::Commands(int page)
{
    return page < draws_.GetCount() ? draws_[page].GetCommands() : Vector<DrawingCommand>();
}

std::vector<std::wstring> RecordingPages::Texts(int page)
{
    std::vector<std::wstring> texts;
    for (const DrawingCommand& c : Commands(page))
        if (c.opcode == DRAWING_TEXT)
            texts.push_back(std::wstring(c.text));
    return texts;
}

std::string Text(PagePos p)
{
    return std::to_string(p.page) + ":" + std::to_string(p.y);
}

void TraceLog::BeginPara(const Rect&, PagePos start, const RichParagraph&)
{
    events.push_back("para " + Text(start));
    paraStarts.push_back(start);
}

void TraceLog::EndPara(PagePos end)
{
    events.push_back("endpara " + Text(end));
    paraEnds.push_back(end);
}

void TraceLog::BeginTable(const Rect&, PagePos start, const RichTable&)
{
    events.push_back("table " + Text(start));
}

void TraceLog::EndTable(PagePos end)
{
    events.push_back("endtable " + Text(end));
}

void TraceLog::BeginRow(const Rect&, PagePos start, int row, const RichTable&)
{
    events.push_back("row " + std::to_string(row) + " " + Text(start));
}

void TraceLog::EndRow(PagePos end)
{
    events.push_back("endrow " + Text(end));
}

void TraceLog::BeginCell(const Rect& cell, PagePos start, int row, int column, const RichTable&, PagePos spanEnd)
{
    events.push_back("cell " + std::to_string(row) + " " + std::to_string(column) + " " + Text(start) + " end " +
                     Text(spanEnd));
    cellRects.push_back(cell);
}

RichParagraph FormattedPara(const wchar_t* text, const RichParaFormat& format)
{
    RichParagraph p;
    p.format = format;
    // An empty text leaves the paragraph without any run, not with an empty one.
    if (*text)
        p.AddText(WString(text), format.CharFormat());
    return p;
}

RichText Doc(std::initializer_list<const wchar_t*> texts, const RichParaFormat& format)
{
    RichText doc;
    for (const wchar_t* t : texts)
        doc.CatPara(FormattedPara(t, format), doc.GetStyles());
    return doc;
}

int LineHeight()
{
    const FontMetrics& m = RichCharFormat().font.Metrics();
    return m.ascent + m.descent + m.externalLeading;
}

}
