// Splitting the command line, the argument and environment stores and their narrowed caches.
#include "CommandLine.h"

#include "foundation/CharClass.h"
#include "foundation/Charset.h"
#include "foundation/StringBuilder.h"
#include "services/Startup.h"

#include <windows.h>
#include <cstdlib>
#include <cwchar>

namespace Jov {

namespace {

bool IsSeparatorByte(char c)
{
    // The cast keeps bytes from 0x80 up from counting as separators where char is signed; the
    // space and control characters do count.
    return byte(c) < '!';
}

}

// For example, x "a ""b"" c" y gives three words: x, then a "b" c, then y.
Vector<WString> SplitCommandLine(const char* text)
{
    Vector<WString> words;
    if (!text)
        return words;
    const char* s = text;
    for (;;) {
        while (*s && IsSeparatorByte(*s))
            s++;
        if (!*s)
            return words;
        StringBuilder word;
        if (*s == '"') {
            s++;
            while (*s) {
                if (*s != '"') {
                    word.Append(*s++);
                    continue;
                }
                // Reading s[1] is in bounds, since s stands on a quote and not on the ending zero.
                // The lone quote closes the word even when text follows at once: "a"b gives a and
                // b, and "" gives an empty word.
                if (s[1] != '"') {
                    s++;
                    break;
                }
                word.Append('"');
                s += 2;
            }
        }
        else {
            // A quote inside an unquoted word is an ordinary byte.
            while (*s && !IsSeparatorByte(*s))
                word.Append(*s++);
        }
        words.Add(ToUnicode(String(word), CHARSET_DEFAULT));
    }
}

Vector<WString>& CommandLineArgs()
{
    static Vector<WString> args;
    return args;
}

const Vector<String>& CommandLine()
{
    // Owning: a reference handed out earlier stays valid when another charset is added.
    static OwningHashMap<int, Vector<String>> byCharset;
    int charset = GetDefaultCharset();
    if (Vector<String>* done = byCharset.Lookup(charset))
        return *done;
    Vector<String>& args = byCharset.Add(charset);
    for (const WString& arg : CommandLineArgs())
        args.Add(arg.ToNarrow());
    return args;
}

HashMap<WString, WString>& EnvironmentMap()
{
    static HashMap<WString, WString> map;
    return map;
}

const HashMap<String, String>& Environment()
{
    static OwningHashMap<int, HashMap<String, String>> byCharset;
    int charset = GetDefaultCharset();
    if (HashMap<String, String>* done = byCharset.Lookup(charset))
        return *done;
    HashMap<String, String>& env = byCharset.Add(charset);
    const HashMap<WString, WString>& wide = EnvironmentMap();
    // An index can belong to an unlinked entry, which must not reach the narrow map.
    for (int i = 0; i < wide.GetCount(); i++)
        if (!wide.IsUnlinked(i))
            env.Add(wide.GetKey(i).ToNarrow(), wide[i].ToNarrow());
    return env;
}

void InitEnvironment()
{
    if (wchar_t* block = GetEnvironmentStringsW()) {
        HashMap<WString, WString>& map = EnvironmentMap();
        // The block is a row of zero-terminated entries closed by an empty one.
        for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
            // The search starts at the second character: the per-drive entries ("=C:=C:\x") have
            // a leading '=' that belongs to the name.
            const wchar_t* eq = wcschr(entry + 1, L'=');
            // An entry without '=' is kept as a name with an empty value.
            const wchar_t* nameEnd = eq ? eq : entry + wcslen(entry);
            // Lookups in this map must use upper-cased names too.
            WString name = ToUpper(WString(entry, nameEnd));
            map.GetAdd(name) = eq ? WString(eq + 1) : WString();
        }
        FreeEnvironmentStringsW(block);
    }
    CommonStartup();
}

String GetEnv(const char* name)
{
    if (!name)
        return String();
    WString wide = ToUnicode(name, int(strlen(name)), CHARSET_DEFAULT);
    // _wgetenv searches the run time's own table, so this works without InitEnvironment, and it
    // ignores letter case. The returned pointer belongs to the run time, so the text is converted
    // at once.
    const wchar_t* value = _wgetenv(wide.Begin());
    return value ? WString(value).ToNarrow() : String();
}

}
