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

uint64 SerialOf(const RichTxt& body, int i)
{
    return body.parts[i].Get<RichTxt::Para>().serial;
}

}
