// The formatting engine: the formatter registry and the reading of template items.

#include "services/Format.h"

#include "foundation/CharClass.h"
#include "foundation/Maps.h"
#include "foundation/NumberFormat.h"
#include "foundation/StringBuilder.h"
#include "services/FormatInternal.h"
#include "services/Translate.h"

#include <climits>

namespace Jov {

namespace {

typedef HashMap<FormatterKey, ValueFormatter> FormatterMap;

FormatterMap& FormatterRegistry()
{
    static FormatterMap registry;
    return registry;
}

// The length of the longest registered id: letters of an item's id beyond it can match nothing.
int& LongestFormatterId()
{
    static int longest = 0;
    return longest;
}

void RegisterForTypes(const int* types, int count, const char* id, ValueFormatter fn)
{
    for (int i = 0; i < count; i++)
        RegisterFormatter(types[i], id, fn);
}

// The int's decimal text, INT_MIN written in full (the number formatters would give Null's "").
String FullDecimal(int v)
{
    return v == INT_MIN ? String("-2147483648") : FormatIntDecimal(v);
}

// One item as read from the template.
struct ItemText {
    FormatItem  item;
    String      nullText;
    bool        hasNullText = false;
    int         align = 0;          // '<', '>', '=' or 0 for none
    int         width = 0;
    bool        starMissing = false;
    int         starCursor = 0;     // the cursor of the first '*' that found no argument
};

// Digit runs saturate instead of overflowing.
inline int AddDigit(int n, int c)
{
    return n >= 100000000 ? n : 10 * n + (c - '0');
}

// Takes the int of a '*' and what follows it; returns the position after the '*' part.
const char* ReadStar(const char* s, ItemText& t, int& cursor, const Value* const* args, int count)
{
    // A '*' without an argument consumes nothing: the item becomes the missing-argument text.
    bool have = cursor >= 0 && cursor < count;
    int v = 0;
    if (have)
        v = args[cursor++]->ToInt();
    else if (!t.starMissing) {
        t.starMissing = true;
        t.starCursor = cursor;
    }
    int c = *s;
    if (c == ':' || c == '$') {
        if (have)
            cursor = v == INT_MIN ? INT_MIN : v - 1;
        return s + 1;
    }
    if (c == '<' || c == '>' || c == '=') {
        if (have) {
            t.align = c;
            t.width = v;
        }
        return s + 1;
    }
    if (have)
        t.item.format.Append(FullDecimal(v));
    return s;
}

// Reads the item after a '%' up to its id; returns the position after the id.
const char* ReadItem(const char* s, ItemText& t, int& cursor, const Value* const* args, int count)
{
    int n = 0;
    const char* pending = s;
    String& format = t.item.format;
    for (;;) {
        int c = byte(*s);
        if (c >= '0' && c <= '9') {
            n = AddDigit(n, c);
            s++;
            continue;
        }
        switch (c) {
        case ':':
        case '$':
            cursor = n - 1;
            n = 0;
            pending = ++s;
            continue;
        case '<':
        case '>':
        case '=':
            t.align = c;
            t.width = n;
            n = 0;
            pending = ++s;
            continue;
        case '*':
            format.Append(pending, int(s - pending));
            pending = s = ReadStar(s + 1, t, cursor, args, count);
            continue;
        case '[': {
            format.Append(pending, int(s - pending));
            const char* close = strchr(s + 1, ']');
            if (!close) {
                format.Append(s + 1);
                return s + strlen(s);
            }
            format.Append(s + 1, int(close - s - 1));
            pending = s = close + 1;
            // Only a letter or a '~' goes on with the item; anything else ends it with no id.
            if (*s == '~' || IsAlpha(byte(*s)))
                continue;
            return s;
        }
        case '~':
            t.nullText = format;
            t.hasNullText = true;
            format.Clear();
            pending = ++s;
            continue;
        default:
            break;
        }
        if (c == 0 || c == '`' || IsAlpha(c)) {
            format.Append(pending, int(s - pending));
            const char* id = s;
            while (IsAlpha(byte(*s)))
                s++;
            t.item.id = String(id, int(s - id));
            return s;
        }
        n = 0;
        s++;
    }
}

// Calls the formatter of the item's id, dropping trailing letters of the id while nothing is found;
// each dropped letter moves the reading position s back so that it is copied as plain text.
String CallFormatter(FormatItem& item, const char*& s)
{
    const FormatterMap& map = FormatterRegistry();
    int type = int(item.arg.TypeNumber());
    // A template's run of letters can be as long as the template; the letters no id can reach are
    // dropped at once rather than one lookup at a time.
    int excess = item.id.GetLength() - LongestFormatterId();
    if (excess > 0) {
        item.id.Truncate(LongestFormatterId());
        s -= excess;
    }
    for (;;) {
        const ValueFormatter* fn = map.Lookup(FormatterKey { item.id, type });
        if (!fn)
            fn = map.Lookup(FormatterKey { item.id, FORMAT_ANY_TYPE });
        if (fn && *fn)
            return (*fn)(item);
        if (fn || item.id.IsEmpty())
            return FormatNotAvailable(item.id, type);
        item.id.Truncate(item.id.GetLength() - 1);
        s--;
    }
}

void Align(String& text, int align, int width)
{
    if (!align)
        return;
    int length = text.GetLength();
    if (length >= width) {
        text = text.Left(width);
        return;
    }
    if (width > FormatWidthLimit)
        width = length > FormatWidthLimit ? length : int(FormatWidthLimit);
    int pad = width - length;
    if (align == '<')
        text.Append(' ', pad);
    else if (align == '>')
        text.Insert(0, String(' ', pad));
    else {
        text.Insert(0, String(' ', pad / 2));
        text.Append(' ', pad - pad / 2);
    }
}

void AppendArgPos(StringBuilder& out, int cursor)
{
    out.Append("!!ARGPOS=");
    out.Append(FullDecimal(cursor));
}

}

String FormatNotAvailable(const String& id, int type)
{
    String s = "<N/A '";
    s << id << "' for type " << FullDecimal(type) << ">";
    return s;
}

void RegisterFormatter(int type, const char* id, ValueFormatter fn)
{
    FormatterMap& map = FormatterRegistry();
    FormatterKey key { String(id), type };
    if (map.Find(key) >= 0)
        return;
    map.Add(key, fn);
    int& longest = LongestFormatterId();
    if (key.id.GetLength() > longest)
        longest = key.id.GetLength();
}

void RegisterFormatterForNumbers(const char* id, ValueFormatter fn)
{
    static const int types[] = { DOUBLE_VALUE, INT64_VALUE, INT_VALUE, BOOL_VALUE, VOID_VALUE, ERROR_VALUE };
    RegisterForTypes(types, 6, id, fn);
}

void RegisterFormatterForText(const char* id, ValueFormatter fn)
{
    static const int types[] = { WSTRING_VALUE, STRING_VALUE, VOID_VALUE, ERROR_VALUE };
    RegisterForTypes(types, 4, id, fn);
}

void RegisterFormatterForDates(const char* id, ValueFormatter fn)
{
    static const int types[] = { TIME_VALUE, DATE_VALUE, VOID_VALUE, ERROR_VALUE };
    RegisterForTypes(types, 4, id, fn);
}

void RegisterFormatterForNull(const char* id, ValueFormatter fn)
{
    static const int types[] = { VOID_VALUE, ERROR_VALUE };
    RegisterForTypes(types, 2, id, fn);
}

void RegisterFormatterForAny(const char* id, ValueFormatter fn)
{
    RegisterFormatter(FORMAT_ANY_TYPE, id, fn);
}

String FormatCore(int language, const char* text, const Value* const* args, int count)
{
    RegisterStandardFormatters();
    if (!text)
        return String();
    StringBuilder out;
    int cursor = 0;
    const char* s = text;
    for (;;) {
        const char* p = s;
        while (*p && *p != '%')
            p++;
        out.Append(s, int(p - s));
        if (*p == 0)
            break;
        s = p + 1;
        if (*s == '%') {
            out.Append('%');
            s++;
            continue;
        }
        ItemText t;
        t.item.language = language;
        s = ReadItem(s, t, cursor, args, count);
        if (t.starMissing || cursor < 0 || cursor >= count) {
            AppendArgPos(out, t.starMissing ? t.starCursor : cursor);
            if (*s == '`')
                s++;
            continue;
        }
        t.item.arg = *args[cursor++];
        String result;
        if (t.hasNullText && t.item.arg.IsNull())
            result = t.nullText;
        else
            result = CallFormatter(t.item, s);
        Align(result, t.align, t.width);
        out.Append(result);
        if (*s == '`')
            s++;
    }
    return String(out);
}

String FormatCoreCurrent(const char* text, const Value* const* args, int count)
{
    return FormatCore(CurrentLanguage(), text, args, count);
}

String FormatValueVector(int language, const char* text, const Vector<Value>& args)
{
    int count = args.GetCount();
    Vector<const Value*> pointers;
    for (int i = 0; i < count; i++)
        pointers.Add(&args[i]);
    return FormatCore(language, text, pointers.Begin(), count);
}

String Format(const char* text, const Vector<Value>& args)
{
    return FormatValueVector(CurrentLanguage(), text, args);
}

String FormatInLanguage(int language, const char* text, const Vector<Value>& args)
{
    return FormatValueVector(language, text, args);
}

String FormatValues(const char* text, const Vector<Value>& args)
{
    return FormatValueVector(CurrentLanguage(), text, args);
}

}
