// Shared by the formatting engine, the standard formatters and the templates read ahead: the bound on
// widths and digit counts taken from a template, the key of the formatter registry and its cached
// lookup, the reading of a template item by item, how an item formats an argument of one type, and
// the printf conversions the engine writes without calling through a formatter.
#pragma once

#include "foundation/Hash.h"
#include "foundation/String.h"
#include "services/Format.h"

namespace Jov {

class StringBuilder;

// Templates come from translation files: a width, precision or digit count read from one never
// makes a text grow past this many characters.
enum { FormatWidthLimit = 4096 };

// The key of the formatter registry: equal when type and id are; hashed type first, then the id.
struct FormatterKey {
    String id;
    int    type;
};

inline bool operator==(const FormatterKey& a, const FormatterKey& b) { return a.type == b.type && a.id == b.id; }
inline bool operator!=(const FormatterKey& a, const FormatterKey& b) { return !(a == b); }
inline unsigned HashOf(const FormatterKey& key) { return HashCombiner(key.type, key.id); }

// The number of registered keys. The registry only grows, so an unchanged count means that every
// lookup still gives what it gave.
int FormatterRegistryCount();

// The formatter for an argument of the type and the item's id, the any-type entry standing in:
// letters are dropped from the end of id until an entry is found, and s moves back over each, so
// that they are copied as plain text. Null when the entry found has no function or none is found;
// the item's text is then FormatNotAvailable of what is left of id.
ValueFormatter FindFormatter(int type, String& id, const char*& s);

// "<N/A 'id' for type N>".
String FormatNotAvailable(const String& id, int type);

// --- the printf conversions of the standard formatters ---------------------------------------------

// A decimal number at s, saturating at FormatWidthLimit; s moves past the digits.
int ReadLimited(const char*& s);

String IntPrintfFormatter(const FormatItem& item);      // ints and the number types taken as int
String Int64PrintfFormatter(const FormatItem& item);
String DoublePrintfFormatter(const FormatItem& item);
String TextPrintfFormatter(const FormatItem& item);
// The double conversion "%.<precision>g".
String GConversion(double x, int precision);
// "%s" without a format text: the text up to its first zero byte, as the run time copies it.
String PlainText(const Value& arg);

// A "d" or "i" conversion, written by the engine itself with the C run time's result.
struct IntConversion {
    bool left;        // '-'
    bool plus;        // '+'
    bool space;       // ' '
    bool zero;        // '0'
    int  width;       // -1 when not given
    int  precision;   // -1 when not given
};

// True when IntPrintfFormatter serves the item with a conversion that AppendIntConversion writes.
bool ReadIntConversion(const FormatItem& item, IntConversion& c);
void AppendIntConversion(StringBuilder& out, int v, const IntConversion& c);

// A double conversion as DoublePrintfFormatter makes it of the item.
struct DoubleConversion {
    char text[32];    // for the run time
    int  gPrecision;  // a plain "%.<gPrecision>g" when not -1
};

// True when DoublePrintfFormatter serves the item (its text is then DoubleConversionText's).
bool ReadDoubleConversion(const FormatItem& item, DoubleConversion& c);
String DoubleConversionText(double x, const DoubleConversion& c);

// --- reading templates ---------------------------------------------------------------------------

// One item as read from the template, up to its id.
struct ItemText {
    FormatItem  item;
    String      nullText;
    bool        hasNullText = false;
    int         align = 0;          // '<', '>', '=' or 0 for none
    int         width = 0;
    bool        starMissing = false;
    int         starCursor = 0;     // the cursor of the first '*' that found no argument

    // Ready for the next item; the argument is left to be replaced.
    void Reset()
    {
        item.format.Clear();
        item.id.Clear();
        nullText.Clear();
        hasNullText = false;
        align = 0;
        width = 0;
        starMissing = false;
        starCursor = 0;
    }
};

// What reading a template hands on, in order: the text between items, an item whose argument index
// lies outside the arguments (its "!!ARGPOS=" text), and each other item with its argument's index.
// Item finds the formatter, which may move s back over letters of the id.
class TemplateReader {
public:
    virtual void Text(const char* text, int length) = 0;
    virtual void MissingArgument(int cursor) = 0;
    virtual void Item(ItemText& t, int argument, const char*& s) = 0;

protected:
    ~TemplateReader() {}
};

// The text of an item whose argument index lies outside the arguments: "!!ARGPOS=" and the index.
void AppendMissingArgument(StringBuilder& out, int cursor);

// Reads the template for count arguments. A '*' takes its int from args, which may be null only
// when the template holds no '*'.
void ReadTemplate(const char* text, const Value* const* args, int count, TemplateReader& reader);
// Formats the rest of a template as the engine does, from the end of an item (the position Item
// left) with the argument cursor after it.
void FormatTemplateRest(StringBuilder& out, int language, const char* s, int cursor, const Value* const* args,
                        int count);

// --- items -----------------------------------------------------------------------------------------

// How an item formats an argument of one type: the formatter found for it, and for the standard
// integer, double and plain text conversions the conversion itself, written without calling through
// the formatter and reading its format text again.
struct ItemPlan {
    enum Kind { CALL, NOT_AVAILABLE, INT, DOUBLE, TEXT };

    Kind             kind;
    int              type;
    ValueFormatter   fn;
    IntConversion    intConversion;
    DoubleConversion doubleConversion;
};

// Finds the formatter of the item for an argument of the type (s moves back over letters of the id
// it gives back) and how it is called.
void PlanItem(ItemText& t, int type, const char*& s, ItemPlan& p);
// Appends the item's text for an argument of the planned type: the Null text for a Null argument
// when the item has one, else the formatter's text; then aligned.
void AppendItem(StringBuilder& out, const ItemText& t, const ItemPlan& p, const Value& arg, int language);
// The same for an int argument of a plan made for INT_VALUE.
void AppendItem(StringBuilder& out, const ItemText& t, const ItemPlan& p, int arg, int language);

}
