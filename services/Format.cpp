// The formatting engine: the formatter registry, its cached lookup and the reading of template items.

#include "services/Format.h"

#include "foundation/CharClass.h"
#include "foundation/Maps.h"
#include "foundation/NumberFormat.h"
#include "foundation/StringBuilder.h"
#include "services/FormatInternal.h"
#include "services/FormatPlan.h"
#include "services/Translate.h"

#include <climits>
#include <cstring>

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

// The registry's count, kept beside it: every template item asks for it, and the registry itself is
// reached through its first-use guard.
int registeredFormatters = 0;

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
            if (s > pending)
                format.Append(pending, int(s - pending));
            const char* id = s;
            while (IsAlpha(byte(*s)))
                s++;
            t.item.id.Append(id, int(s - id));
            return s;
        }
        n = 0;
        s++;
    }
}

// The registry's entry for the id, the any-type entry standing in, dropping letters from the end of
// the id until an entry is found.
ValueFormatter LookUpFormatter(int type, String& id)
{
    const FormatterMap& map = FormatterRegistry();
    for (;;) {
        const ValueFormatter* fn = map.Lookup(FormatterKey { id, type });
        if (!fn)
            fn = map.Lookup(FormatterKey { id, FORMAT_ANY_TYPE });
        if (fn || id.IsEmpty())
            return fn ? *fn : nullptr;
        id.Truncate(id.GetLength() - 1);
    }
}

// What a lookup found for a type and an id as the item read it. Every template item looks its
// formatter up, most of them with the same few ids, so the last finding per slot is kept; the
// registry's count tells whether it still holds.
struct FoundFormatter {
    int            count = -1;   // the registry's count when found
    int            type;
    int            length;       // of the id as read
    char           id[16];
    int            kept;         // letters of the id the entry was found with
    ValueFormatter fn;
};

const int FOUND_SLOTS = 64;
const int FOUND_ID_MAX = 15;

// Ids are a few letters: compared here rather than through a library call.
bool SameId(const char* a, const char* b, int length)
{
    for (int i = 0; i < length; i++)
        if (a[i] != b[i])
            return false;
    return true;
}

FoundFormatter& FoundSlot(int type, const char* id, int length)
{
    static FoundFormatter slots[FOUND_SLOTS];
    unsigned h = unsigned(type) * 31 + unsigned(length);
    for (int i = 0; i < length; i++)
        h = h * 31 + byte(id[i]);
    return slots[(h ^ h >> 6) & (FOUND_SLOTS - 1)];
}

// Just past the item's end: a backquote right after the id only separates it from the text.
const char* ItemEnd(const char* s)
{
    return *s == '`' ? s + 1 : s;
}

void ReadTemplateFrom(const char* s, int cursor, const Value* const* args, int count, TemplateReader& reader)
{
    ItemText t;
    for (;;) {
        const char* p = s;
        while (*p && *p != '%')
            p++;
        if (p > s)
            reader.Text(s, int(p - s));
        if (*p == 0)
            return;
        s = p + 1;
        if (*s == '%') {
            reader.Text(s, 1);
            s++;
            continue;
        }
        t.Reset();
        s = ReadItem(s, t, cursor, args, count);
        if (t.starMissing || cursor < 0 || cursor >= count)
            reader.MissingArgument(t.starMissing ? t.starCursor : cursor);
        else
            reader.Item(t, cursor++, s);
        s = ItemEnd(s);
    }
}

// The text of an item that is not written straight into the result.
String ItemResult(const ItemText& t, const ItemPlan& p, const Value& arg, int language)
{
    switch (p.kind) {
    case ItemPlan::INT: {
        StringBuilder text;
        AppendIntConversion(text, arg.ToInt(), p.intConversion);
        return String(text);
    }
    case ItemPlan::DOUBLE:
        return DoubleConversionText(arg.ToDouble(), p.doubleConversion);
    case ItemPlan::TEXT:
        return PlainText(arg);
    case ItemPlan::NOT_AVAILABLE:
        return FormatNotAvailable(t.item.id, p.type);
    default: {
        FormatItem item = t.item;
        item.language = language;
        item.arg = arg;
        return p.fn(item);
    }
    }
}

// Aligns text to the width as the item's '<', '>' or '=' asks; cuts a longer text to the width.
void AlignItemText(String& text, int align, int width)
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

void AppendText(StringBuilder& out, String text, const ItemText& t)
{
    if (t.align)
        AlignItemText(text, t.align, t.width);
    out.Append(text);
}

// The engine's own reading: each item is formatted as it is read.
class FormatNow : public TemplateReader {
public:
    FormatNow(StringBuilder& out, int language, const Value* const* args)
        : out_(out), language_(language), args_(args) {}

    void Text(const char* text, int length) override { out_.Append(text, length); }
    void MissingArgument(int cursor) override        { AppendMissingArgument(out_, cursor); }
    void Item(ItemText& t, int argument, const char*& s) override
    {
        const Value& arg = *args_[argument];
        // A Null argument shown by the Null text looks up no formatter: the id keeps all its letters.
        if (t.hasNullText && arg.IsNull()) {
            AppendText(out_, t.nullText, t);
            return;
        }
        ItemPlan p;
        PlanItem(t, int(arg.TypeNumber()), s, p);
        AppendItem(out_, t, p, arg, language_);
    }

private:
    StringBuilder&      out_;
    int                 language_;
    const Value* const* args_;
};

}

void PlanItem(ItemText& t, int type, const char*& s, ItemPlan& p)
{
    p.type = type;
    p.fn = FindFormatter(type, t.item.id, s);
    if (!p.fn)
        p.kind = ItemPlan::NOT_AVAILABLE;
    else if (p.fn == IntPrintfFormatter && ReadIntConversion(t.item, p.intConversion))
        p.kind = ItemPlan::INT;
    else if (p.fn == DoublePrintfFormatter && ReadDoubleConversion(t.item, p.doubleConversion))
        p.kind = ItemPlan::DOUBLE;
    else if (p.fn == TextPrintfFormatter && t.item.format.IsEmpty())
        p.kind = ItemPlan::TEXT;
    else
        p.kind = ItemPlan::CALL;
}

void AppendItem(StringBuilder& out, const ItemText& t, const ItemPlan& p, const Value& arg, int language)
{
    if (t.hasNullText && arg.IsNull())
        AppendText(out, t.nullText, t);
    else if (p.kind == ItemPlan::INT && !t.align)
        AppendIntConversion(out, arg.ToInt(), p.intConversion);
    else
        AppendText(out, ItemResult(t, p, arg, language), t);
}

void AppendItem(StringBuilder& out, const ItemText& t, const ItemPlan& p, int arg, int language)
{
    if (p.kind == ItemPlan::INT && !t.align && !(t.hasNullText && arg == INT_MIN))
        AppendIntConversion(out, arg, p.intConversion);
    else
        AppendItem(out, t, p, Value(arg), language);
}

void AppendMissingArgument(StringBuilder& out, int cursor)
{
    out.Append("!!ARGPOS=");
    out.Append(FullDecimal(cursor));
}

int FormatterRegistryCount()
{
    return registeredFormatters;
}

ValueFormatter FindFormatter(int type, String& id, const char*& s)
{
    // A template's run of letters can be as long as the template; the letters no id can reach are
    // dropped at once rather than one lookup at a time.
    int longest = LongestFormatterId();
    int excess = id.GetLength() - longest;
    if (excess > 0) {
        id.Truncate(longest);
        s -= excess;
    }
    int length = id.GetLength();
    int count = FormatterRegistryCount();
    FoundFormatter* found = nullptr;
    if (length <= FOUND_ID_MAX) {
        found = &FoundSlot(type, id.Begin(), length);
        if (found->count == count && found->type == type && found->length == length &&
            SameId(found->id, id.Begin(), length)) {
            if (found->kept < length) {
                id.Truncate(found->kept);
                s -= length - found->kept;
            }
            return found->fn;
        }
    }
    if (found)
        memcpy(found->id, id.Begin(), length);
    ValueFormatter fn = LookUpFormatter(type, id);
    s -= length - id.GetLength();
    if (found) {
        found->count = count;
        found->type = type;
        found->length = length;
        found->kept = id.GetLength();
        found->fn = fn;
    }
    return fn;
}

void ReadTemplate(const char* text, const Value* const* args, int count, TemplateReader& reader)
{
    ReadTemplateFrom(text, 0, args, count, reader);
}

void FormatTemplateRest(StringBuilder& out, int language, const char* s, int cursor, const Value* const* args,
                        int count)
{
    FormatNow now(out, language, args);
    ReadTemplateFrom(ItemEnd(s), cursor, args, count, now);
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
    registeredFormatters = map.GetCount();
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
    if (!FormatRemembered(out, language, text, args, count)) {
        FormatNow now(out, language, args);
        ReadTemplate(text, args, count, now);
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
