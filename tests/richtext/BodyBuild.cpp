/*
 * Builds small rich-text bodies and tables from wide strings and flattens them back into
 * single-line strings that are easy to compare.
 */
#include "BodyBuild.h"

using namespace Jov;

namespace RichTest {

const RichStyles& NoStyles()
{
    // Static, so the returned reference stays valid after the call.
    static const RichStyles none;
    return none;
}

RichParagraph Para(const wchar_t* text, const RichCharFormat& f)
{
    RichParagraph p;
    if (*text)
        p.AddText(WString(text), f);
    return p;
}

RichTxt Body(const wchar_t* text)
{
    RichTxt body;
    body.CatPara(Para(text), NoStyles());
    return body;
}

RichTable Table(int rows, int columns, std::initializer_list<const wchar_t*> texts)
{
    RichTable t;
    for (int c = 0; c < columns; c++)
        t.AddColumn(1);
    const wchar_t* const* text = texts.begin();
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            // Texts fill the cells row by row; when they run out, the rest get an empty paragraph:
            // 2 x 2 with three texts leaves (1, 1) empty.
            RichTxt body = Body(text != texts.end() ? *text++ : L"");
            t.SetCellText(r, c, body);
        }
    return t;
}

std::string Plain(const RichTxt& body)
{
    std::string s;
    // A line break becomes '|', so "a\nb" gives "a|b".
    for (wchar_t c : std::wstring(body.GetPlainText(false)))
        s += c == '\n' ? '|' : char(c);
    return s;
}

std::string CellText(const RichTable& t, int row, int col)
{
    return Plain(t.GetCell(row, col).text);
}

}
