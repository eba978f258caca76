// The base entry handle: every setter does nothing, so the nil item and any entry kind that lacks a
// feature answer chained calls harmlessly.
#include "widgets/Bar.h"

#include "widgets/ToolButton.h"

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

// Only a tool button shows a label beside its image; on every other entry these do nothing.
Bar::Item& Bar::Item::SetLabelRight(const char* text)
{
    if (ToolButton* button = dynamic_cast<ToolButton*>(this))
        button->SetLabel(text, 1);
    return *this;
}

Bar::Item& Bar::Item::SetLabelBelow(const char* text)
{
    if (ToolButton* button = dynamic_cast<ToolButton*>(this))
        button->SetLabel(text, 2);
    return *this;
}

Bar::Item& Bar::NilItem()
{
    static Item nil;
    return nil;
}

}
