// The base entry handle: every setter does nothing, so the nil item and any entry kind that lacks a
// feature answer chained calls harmlessly.
#include "widgets/Bar.h"

namespace Jov {

Bar::Item& Bar::Item::SetText(const char*)        { return *this; }
Bar::Item& Bar::Item::SetKey(dword)               { return *this; }
Bar::Item& Bar::Item::SetRepeat(bool)             { return *this; }
Bar::Item& Bar::Item::SetImage(const Image&)      { return *this; }
Bar::Item& Bar::Item::SetCheck(bool)              { return *this; }
Bar::Item& Bar::Item::SetRadio(bool)              { return *this; }
Bar::Item& Bar::Item::SetEnabled(bool)            { return *this; }
Bar::Item& Bar::Item::SetTip(const char*)         { return *this; }
Bar::Item& Bar::Item::SetHelpLine(const char*)    { return *this; }
Bar::Item& Bar::Item::SetHelpTopic(const char*)   { return *this; }
Bar::Item& Bar::Item::SetDescription(const char*) { return *this; }
void       Bar::Item::FinishSetup()               {}

// FIXME: a ToolButton (run-time type test) takes the text and shows it right of its image
// (placement 1); the tool button is not built yet.
Bar::Item& Bar::Item::SetLabelRight(const char*)  { return *this; }
// FIXME: the same with the label below the image (placement 2).
Bar::Item& Bar::Item::SetLabelBelow(const char*)  { return *this; }

Bar::Item& Bar::NilItem()
{
    static Item nil;
    return nil;
}

}
