/*
 * Edits text in a modal dialog that lives on the stack for one call. All the overloads end in the
 * first, which works on wide text: the forms without a filter pass TextCharFilter, and the 8-bit
 * form edits a wide copy.
 */
#include "widgets/PromptEditText.h"

#include "widgets/DialogLayout.h"
#include "widgets/EditStringLayout.h"

#include "foundation/CharFilter.h"

namespace Jov {

bool PromptEditText(WString& s, const char* title, const char* label, int (*filter)(int), int maxlen)
{
    WithEditStringLayout<TopWindow> dialog;
    LayoutWithOkCancel(dialog, title);
    dialog.lbl.SetText(label);
    dialog.text.SetData(Value(s));
    dialog.text.SetFilter(filter);
    if (maxlen) {
        dialog.text.EditField::SetMaxLength(maxlen);
        dialog.text.Refresh();
    }
    if (dialog.RunAndClose() != TopWindow::ACTION_OK)
        return false;
    s = dialog.text.GetText();
    return true;
}

bool PromptEditText(WString& s, const char* title, const char* label, int maxlen)
{
    return PromptEditText(s, title, label, TextCharFilter, maxlen);
}

bool PromptEditText(String& s, const char* title, const char* label, int (*filter)(int), int maxlen)
{
    WString text = s.ToWide();
    // The edit goes to the local copy, and s is converted back only after ok, so a cancel never
    // passes it through the charset.
    if (!PromptEditText(text, title, label, filter, maxlen))
        return false;
    s = text.ToNarrow();
    return true;
}

bool PromptEditText(String& s, const char* title, const char* label, int maxlen)
{
    return PromptEditText(s, title, label, TextCharFilter, maxlen);
}

}
