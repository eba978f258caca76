#include "widgets/Prompt.h"

#include "richtext/QtfText.h"
#include "services/DisplayError.h"
#include "services/ErrorValue.h"
#include "services/Translate.h"

namespace Jov {

String DisplayErrorQtf(const Value& v)
{
    String text = ErrorValueText(v);
    if (text.IsEmpty())
        text = Translate("Invalid data.");
    // An error carries plain text, often the very characters the user typed: as QTF they would be
    // read as format codes, so they are escaped as MessageException escapes its text.
    return QtfEscape(text);
}

bool DisplayErrorPrompt(const Value& v)
{
    if (!v.IsError())
        return false;
    MessageExclamation(DisplayErrorQtf(v));
    return true;
}

void InstallDisplayErrorHook()
{
    DisplayErrorHookSlot() = DisplayErrorPrompt;
}

}
