// The info text (five parts joined by 0x7F), the application title and the debug descriptions
// written into user-log lines.
#include "Ctrl.h"
#include "TopWindow.h"

#include "foundation/TextSplit.h"
#include "services/Format.h"
#include "services/Startup.h"

#include <typeinfo>

namespace Jov {

static const char INFO_SEPARATOR = 0x7F;

Ctrl& Ctrl::SetInfoPart(int i, const char* text)
{
    if (i < 0)
        return *this;
    Vector<String> parts = SplitByChar(info_, INFO_SEPARATOR, false);
    while (parts.GetCount() <= i)
        parts.Add(String());
    parts[i] = text;
    info_ = JoinStrings(parts, String(INFO_SEPARATOR, 1));
    return *this;
}

String Ctrl::GetInfoPart(int i) const
{
    Vector<String> parts = SplitByChar(info_, INFO_SEPARATOR, false);
    return i >= 0 && i < parts.GetCount() ? parts[i] : String();
}

static String& AppTitleText()
{
    static String title;
    return title;
}

String Ctrl::AppTitle()
{
    String& title = AppTitleText();
    if (title.IsEmpty())
        title = ExeTitle();
    return title;
}

void Ctrl::SetAppTitle(const String& title)
{
    AppTitleText() = title;
}

// The name the type information gives, mangled as the compiler stores it.
static String DynamicTypeName(const Ctrl* c)
{
    const char* name = typeid(*c).name();
    return String(*name == '*' ? name + 1 : name);
}

String Ctrl::DebugDescription(const Ctrl* c)
{
    if (!c)
        return "NULL";
    String text = DynamicTypeName(c);
    String description = c->GetDescription();
    if (!description.IsEmpty())
        text << " \"" << description << "\"";
    else if (c->parent_ && c->prev_) {
        String label = c->prev_->GetDescription();
        if (!label.IsEmpty())
            text << " <<\"" << label << "\">>";
    }
    const TopWindow* top = c->GetTopWindow();
    if (top && top != c) {
        String name = top->GetDescription();
        text << " (" << (name.IsEmpty() ? DynamicTypeName(top) : "\"" + name + "\"") << ")";
    }
    return text;
}

// The whole address on both targets; on i686 that is what "0x%x" of the pointer gives.
static String AddressText(const void* p)
{
    return Format("0x%x", int64(uintptr_t(p)));
}

String Ctrl::DebugAddressDescription(const Ctrl* c)
{
    if (!c)
        return "NULL";
    String text = DynamicTypeName(c) + " : " + AddressText(c);
    if (c->parent_)
        text << "(parent " << DynamicTypeName(c->parent_) << ")";
    else
        text << Format("(hwnd 0x%x)", int64(uintptr_t(c->GetHWND())));
    return text;
}

}
