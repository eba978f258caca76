/*
 * Builds small documents, styles and styled paragraphs and boils a body down to a short string;
 * the number given to Id comes back from Shape as the style digit.
 */
#include "DocumentBuild.h"

using namespace Jov;

namespace RichTest {

Uuid Id(int n)
{
    return Uuid(n, 0, 0, 0);
}

RichParaStyle Style(const char* name, int height)
{
    RichParaStyle s;
    s.name = name;
    s.format.font.height = int16_t(height);
    return s;
}

RichText Doc(std::initializer_list<const wchar_t*> paragraphs)
{
    RichText text;
    for (const wchar_t* p : paragraphs)
        text.CatPara(Para(p));
    return text;
}

RichParagraph ParaOf(const RichText& text, int i)
{
    return text.GetPara(i, text.styles);
}

RichParagraph Para(const RichText& text, const wchar_t* s, int style, int alignment)
{
    // The style's format is read now, so the style has to be in the document before the paragraph
    // is made.
    RichParagraph p = Para(s, text.GetStyle(Id(style)).format);
    p.format.styleId = Id(style);
    p.format.alignment = alignment;
    return p;
}

std::string Shape(const RichTxt& body, const RichStyles& styles)
{
    std::string s;
    for (int i = 0; i < body.GetPartCount(); i++) {
        if (i > 0)
            s += ' ';
        if (body.IsTable(i)) {
            s += 't';
            continue;
        }
        RichParagraph p = body.GetPara(i, styles);
        // Alignments 1 to 4 index the letters; a value outside that range prints "?".
        s += "?LRCJ"[p.format.alignment >= 1 && p.format.alignment <= 4 ? p.format.alignment : 0];
        // One character per style, so only numbers 0 to 9 print as digits.
        s += char('0' + p.format.styleId.w0);
    }
    return s;
}

uint64 SerialOf(const RichTxt& body, int i)
{
    return body.parts[i].Get<RichTxt::Para>().serial;
}

}
