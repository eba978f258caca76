// Format: text templates with '%' items filled from typed Value arguments. Unlike printf, each item
// picks its argument by position or in turn, may align the text to a width, substitute a text for
// a Null argument, and names a formatter id that is looked up by the argument's Value type number
// in a process-wide registry, so new types and ids plug in without touching the engine. A bad item
// never fails the call: it leaves a marker text ("!!ARGPOS=", "<N/A '") inside the result.
#pragma once

#include "foundation/Vector.h"
#include "services/Value.h"

#include <type_traits>

namespace Jov {

// What a formatter receives for one item.
struct FormatItem {
    int    language;   // the language code of the call
    Value  arg;        // the selected argument
    String format;     // the item's format text: printf flags, width, precision, a bracketed text
    String id;         // the id that found the formatter
};

typedef String (*ValueFormatter)(const FormatItem& item);

// The type number of formatters that serve any type, reached when nothing is registered for the
// argument's own type. It is the value-reference type's number, which no argument has when it is
// formatted, so the number is free to stand for any type.
enum : int { FORMAT_ANY_TYPE = VALUEREF_VALUE };

// The first registration of a (type, id) key wins; later ones are ignored.
void RegisterFormatter(int type, const char* id, ValueFormatter fn);
// The same for a group of types, in the order listed; all but the last group end with VOID_VALUE
// and ERROR_VALUE.
void RegisterFormatterForNumbers(const char* id, ValueFormatter fn);   // DOUBLE_VALUE, INT64_VALUE,
                                                                       // INT_VALUE, BOOL_VALUE
void RegisterFormatterForText(const char* id, ValueFormatter fn);      // WSTRING_VALUE, STRING_VALUE
void RegisterFormatterForDates(const char* id, ValueFormatter fn);     // TIME_VALUE, DATE_VALUE
void RegisterFormatterForNull(const char* id, ValueFormatter fn);      // only those two
void RegisterFormatterForAny(const char* id, ValueFormatter fn);       // FORMAT_ANY_TYPE alone

// The standard ids for one value type: printf conversions, choices, names, the 12-hour clock.
void RegisterNumberFormatters(int type);
// Installs every standard formatter; its body runs once per process.
void RegisterStandardFormatters();

// The engine. args holds count pointers; the standard formatters are registered first.
String FormatCore(int language, const char* text, const Value* const* args, int count);
String FormatCoreCurrent(const char* text, const Value* const* args, int count);

String FormatValueVector(int language, const char* text, const Vector<Value>& args);

namespace FormatDetail {

// Binds to a Value argument as it is; any other argument becomes a temporary Value that lives to
// the end of the caller's full expression.
inline const Value* Address(const Value& v) { return &v; }

template <class... A>
constexpr bool AreValues = (std::is_convertible<const A&, Value>::value && ...);

template <int N>
String Call(int language, bool current, const char* text, const Value* const (&args)[N])
{
    return current ? FormatCoreCurrent(text, args, N) : FormatCore(language, text, args, N);
}

}

// Format: the current language, 1 to 20 arguments; FormatInLanguage: the given language.
template <class... A, class = std::enable_if_t<FormatDetail::AreValues<A...>>>
String Format(const char* text, const A&... args)
{
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 20, "1 to 20 arguments");
    return FormatDetail::Call(0, true, text, { FormatDetail::Address(args)... });
}

template <class... A, class = std::enable_if_t<FormatDetail::AreValues<A...>>>
String FormatInLanguage(int language, const char* text, const A&... args)
{
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 20, "1 to 20 arguments");
    return FormatDetail::Call(language, false, text, { FormatDetail::Address(args)... });
}

// The same as Format and FormatInLanguage, for 1 to 10 arguments.
template <class... A, class = std::enable_if_t<FormatDetail::AreValues<A...>>>
String FormatValues(const char* text, const A&... args)
{
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 10, "1 to 10 arguments");
    return FormatDetail::Call(0, true, text, { FormatDetail::Address(args)... });
}

template <class... A, class = std::enable_if_t<FormatDetail::AreValues<A...>>>
String FormatValuesInLanguage(int language, const char* text, const A&... args)
{
    static_assert(sizeof...(A) >= 1 && sizeof...(A) <= 10, "1 to 10 arguments");
    return FormatDetail::Call(language, false, text, { FormatDetail::Address(args)... });
}

String Format(const char* text, const Vector<Value>& args);
String FormatInLanguage(int language, const char* text, const Vector<Value>& args);
String FormatValues(const char* text, const Vector<Value>& args);

}
