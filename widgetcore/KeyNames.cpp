// The names of keys for menus and tool tips. The texts with the "key\v" prefix are translated
// through the key-name translations that the widget core registers at start-up; the punctuation
// names are the same in every language.
#include "Keys.h"

#include "foundation/Utf8.h"
#include "services/Format.h"
#include "services/Translate.h"

namespace Jov {

struct KeyName {
    dword       code;
    const char* text;
};

// Codes stand here without Ctrl, Alt or Shift bits, because the lookup runs after those are
// cleared.
static const KeyName keyNames[] = {
    {0x9, "key\vTab"},           {0x20, "key\vSpace"},         {0xD, "key\vEnter"},
    {0x10008, "key\vBackspace"}, {0x10014, "key\vCaps Lock"},  {0x1001B, "key\vEsc"},
    {0x10021, "key\vPage Up"},   {0x10022, "key\vPage Down"},  {0x10023, "key\vEnd"},
    {0x10024, "key\vHome"},      {0x10025, "key\vLeft"},       {0x10026, "key\vUp"},
    {0x10027, "key\vRight"},     {0x10028, "key\vDown"},       {0x1002D, "key\vInsert"},
    {0x1002E, "key\vDelete"},    {0x10003, "key\vBreak"},      {0x1006A, "key\vNum[*]"},
    {0x1006B, "key\vNum[+]"},    {0x1006D, "key\vNum[-]"},     {0x1006F, "key\vNum[/]"},
    {0x10012, "key\vAlt"},       {0x10010, "key\vShift"},      {0x10011, "key\vCtrl"},
    {0x100C0, "[`]"},            {0x100BD, "[-]"},             {0x100BB, "[=]"},
    {0x100DC, "[\\]"},           {0x100DB, "[[]"},             {0x100DD, "[]]"},
    {0x100BA, "[;]"},            {0x100DE, "[']"},             {0x100BC, "[,]"},
    {0x100BE, "[.]"},            {0x100BF, "[/]"},
};

struct KeyPrefix {
    dword       flag;
    const char* text;
};

// The array order is the order in the text: Ctrl, then Alt, then Shift.
static const KeyPrefix keyPrefixes[] = {
    {0x20000, "key\vCtrl+"}, {0x80000, "key\vAlt+"}, {0x40000, "key\vShift+"},
};

// Takes the modifiers off as prefixes, then names what is left by range or by table. For 0x7004E
// the prefixes are Ctrl+ and Shift+, 0x1004E remains, and its letter range yields N.
String KeyDescription(dword key)
{
    if (key == 0)
        return String();
    String desc;
    for (const KeyPrefix& p : keyPrefixes)
        if (key & p.flag)
            desc.Append(Translate(p.text));
    key &= ~dword(0x20000 | 0x80000 | 0x40000);
    // Starts above 0x20 so that Space, like Tab and Enter, reaches the table and gets a word
    // instead of an invisible character.
    if (key >= 0x21 && key <= 0xFFFF)
        return desc + ToUtf8(int(key));
    if (key >= 0x10060 && key <= 0x10069)
        return desc + "Num " + int('0' + key - 0x10060);
    if ((key >= 0x10030 && key <= 0x10039) || (key >= 0x10041 && key <= 0x1005A))
        return desc + int(key - 0x10000);
    // 0x10074 gives 0x74 - 0x70 + 1 = 5, so F5.
    if (key >= 0x10070 && key <= 0x1007B)
        return desc + Format("F%d", int(key - 0x10070 + 1));
    for (const KeyName& k : keyNames)
        if (k.code == key)
            return desc + CachedTranslate(k.text);
    // The release bit 0x100000 is not cleared above, so a code still carrying it ends here in
    // hexadecimal; LogKey removes it before calling.
    return desc + Format("%04x", int(key));
}

}
