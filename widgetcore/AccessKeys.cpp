// Access keys: parsing the marked letter of a label, picking a free one, matching Alt+letter, and the
// masks and the underline state of a whole window.
#include "AccessKeys.h"
#include "CtrlGlobals.h"
#include "InputState.h"
#include "Keys.h"

#include "draw/LookVars.h"
#include "foundation/CharClass.h"

namespace Jov {

int ParseAccessKey(const char* text, String& label)
{
    label = String();
    int key = 0;
    // A leading byte 1 marks QTF. It is copied to the label too, so it counts in the positions.
    bool qtf = *text == 1;
    for (const char* s = text; *s; s++) {
        bool marker = (*s == '&' && !qtf) || *s == '\b';
        if (marker && s[1] && s[1] != '&') {
            // The label's length before the letter is added gives its position: "E&xit" yields
            // 0x20058.
            key = ((label.GetLength() + 1) << 16) | (ToAscii(ToUpper(byte(s[1]))) & 0xFF);
            continue;
        }
        label.AppendChar(byte(*s));
    }
    return key;
}

static bool LetterUsed(int letter, dword used)
{
    return used & Ctrl::AccessKeyMask(dword(letter));
}

int PickAccessKey(const char* text, dword used)
{
    // Capitals go first: "Save As" with S used gives 0x60041, the A at position 6.
    for (const char* s = text; *s; s++) {
        int c = byte(*s);
        if (c >= 'A' && c <= 'Z' && !LetterUsed(c, used))
            return (int(s - text + 1) << 16) | c;
    }
    for (int pass = 0; pass < 2; pass++)
        for (const char* s = text; *s; s++) {
            int c = ToUpper(byte(*s));
            if (c < 'A' || c > 'Z' || LetterUsed(c, used))
                continue;
            if (pass == 0 && (c == 'I' || c == 'L'))
                continue;
            return c;
        }
    return 0;
}

bool MatchAccessKey(int accesskey, dword key)
{
    // The position bits are masked off, so 0x10053 matches 0x90053. The first test keeps 0 from
    // matching a bare 0x90000.
    return accesskey && dword(ToUpper(accesskey & 0xFF) + 0x90000) == key;
}

dword Ctrl::AccessKeyMask(dword key)
{
    dword c = key & 0xFF;
    // A to Z take bits 1 to 26; other nonzero codes share bit 0.
    if (c >= 'A' && c <= 'Z')
        return dword(1) << (c - 'A' + 1);
    return c ? 1 : 0;
}

dword Ctrl::GetAccessKeysDeep() const
{
    dword used = GetAccessKeys();
    for (const Ctrl* c = firstchild_; c; c = c->next_)
        used |= c->GetAccessKeysDeep();
    return used;
}

void Ctrl::AssignAccessKeysTree()
{
    AssignAccessKeys(GetAccessKeysDeep());
}

bool Ctrl::AccessKeysVisible() const
{
    if (!LookAltRevealsAccessKeys())
        return true;
    return IsAltDown() && GetTopCtrl() == GetActiveCtrl();
}

void Ctrl::ShowAccessKeysDeep(bool show)
{
    // An unchanged state returns early and spares the tree a repaint.
    if (!LookAltRevealsAccessKeys() || akv_ == show)
        return;
    akv_ = show;
    RefreshAccessKeys();
}

void Ctrl::RefreshAccessKeys()
{
    if (GetAccessKeys())
        Refresh();
    for (Ctrl* c = firstchild_; c; c = c->next_) {
        c->RefreshAccessKeys();
        // A child left without a parent by its refresh ends the walk, since its next_ may no
        // longer lead to a sibling.
        if (!c->parent_)
            break;
    }
}

}
