// The document: construction, transfer and its default style.
#include "Document.h"

namespace Jov {

RichText::RichText()
    : no_link_color(0)
{
    ResetDefaultStyle();
}

RichText::RichText(RichTxt&& body, RichStyles&& given)
    : RichTxt(static_cast<RichTxt&&>(body)), styles(given), no_link_color(0)
{
}

RichText::RichText(const RichText& src, int)
    : RichTxt(src, 0), styles(src.styles, 0), no_link_color(src.no_link_color)
{
}

RichText::RichText(RichText&& src)
    : RichTxt(static_cast<RichTxt&&>(src)), styles(src.styles), footer(src.footer),
      no_link_color(src.no_link_color)
{
}

RichText& RichText::operator=(RichText&& src)
{
    // Picking from itself would free body and styles and then take them over.
    if (&src == this)
        return *this;
    RichTxt::operator=(static_cast<RichTxt&&>(src));
    styles = src.styles;
    footer = src.footer;
    no_link_color = src.no_link_color;
    return *this;
}

RichText& RichText::operator=(const RichText& src)
{
    return *this = static_cast<RichText&&>(const_cast<RichText&>(src));
}

RichText::~RichText()
{
}

void RichText::ResetDefaultStyle()
{
    update_kind = UPDATE_ALL;
    update_first = 0;
    // Cached as 0 only when that is true: a body with parts computes its counts again.
    length = table_count = GetPartCount() == 0 ? 0 : -1;
    reach_back_part = -2;
    styles.GetAdd(Uuid()).name = "Default";
    no_link_color = 0;
}

void RichText::Clear()
{
    RichTxt::Clear();
    styles.Clear();
    ResetDefaultStyle();
}

const RichParaStyle& RichText::GetStyle(const Uuid& id) const
{
    static const RichParaStyle byDefault;
    int i = styles.Find(id);
    return i >= 0 ? styles[i] : byDefault;
}

Uuid RichText::GetStyleId(const String& name) const
{
    for (int i = 0; i < styles.GetCount(); i++)
        if (styles[i].name == name)
            return styles.GetKey(i);
    return Uuid();
}

}
