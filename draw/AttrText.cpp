// AttrText's constructors and its Value form.
#include "AttrText.h"

#include "foundation/Charset.h"
#include "services/Convert.h"
#include "services/ValueRep.h"

namespace Jov {

void AttrText::Reset()
{
    // Runs in each constructor except where another AttrText is copied whole; align and
    // imageSpacing are plain ints that hold no defined value until this sets them.
    font = Null;
    ink = Null;
    normalInk = Null;
    paper = Null;
    align = Null;
    image.Clear();
    imageSpacing = 0;
}

AttrText::AttrText(const char* s) : text(ToUnicode(s, SafeStrLen(s), 0)) { Reset(); }

AttrText::AttrText(const wchar* s) : text(s) { Reset(); }

AttrText::AttrText(const String& s) : text(ToUnicode(s, 0)) { Reset(); }

AttrText::AttrText(const WString& s) : text(s) { Reset(); }

AttrText::AttrText(const Value& v)
{
    // The copy brings every attribute with it, so this path must return before Reset, which would
    // wipe them.
    if (const AttrText* t = FindAttrText(v)) {
        *this = *t;
        return;
    }
    text = DisplayText(v);
    Reset();
}

AttrText::operator Value() const
{
    return MakeRawValueRep(*this);
}

const AttrText* FindAttrText(const Value& v)
{
    // The static_cast below checks nothing, so this type test has to come first.
    if (!IsValueOfType<AttrText>(v))
        return nullptr;
    // The pointer leads into the rep that v refers to and must not outlive it.
    return &static_cast<const RawValueRep<AttrText>*>(v.GetRep())->Get();
}

WString DisplayText(const Value& v)
{
    if (IsStringValue(v))
        return v.ToWString();
    return ToUnicode(FormatValue(v), 0);
}

}
