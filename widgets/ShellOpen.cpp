// The one shell call of the widget library: opening a link in the user's browser or mail program.
#include "widgets/Prompt.h"

#include <windows.h>
#include <shellapi.h>

namespace Jov {

void OpenInBrowser(const String& link)
{
    if (IsBrowserLink(link))
        ShellExecuteA(nullptr, "open", link, nullptr, ".", SW_SHOWDEFAULT);
}

}
