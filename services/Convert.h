// Converters: the two-way bridge between a stored Value and what the user sees and types. Format
// gives the displayed Value (as a rule a String), Parse turns edited text back into a typed Value,
// Null, or an error Value whose message the widget layer shows, and FilterChar accepts, maps (the
// character to use) or rejects (0) each typed character. Unlike a std::formatter pair, failures are
// values, never exceptions, and every message is translated when the failure happens.
#pragma once

#include "foundation/Maps.h"
#include "foundation/OwningVector.h"
#include "services/Date.h"
#include "services/Value.h"

namespace Jov {

// The default converter: Format gives the display text of any Value, Parse and FilterChar pass
// through.
class Convert {
public:
    virtual ~Convert() {}

    // Void and Null give the empty String; numbers their decimal text (a double with 10 decimals),
    // texts are returned as they are, dates and times their texts, any other type its text form.
    virtual Value Format(const Value& v) const;
    virtual Value Parse(const Value& v) const    { return v; }
    virtual int   FilterChar(int chr) const      { return chr; }
};

// The default Format of v as a String: how values are shown throughout the system.
String FormatValue(const Value& v);

// Integers in [minval, maxval] typed as decimal text. Parse takes the number at the start of the
// text and ignores what follows it, without a word: "5-" is 5 and "12abc" is 12, while a text that
// starts with no number (after white space and one sign) is "Invalid number !". An accepted number
// comes back as an int Value when it fits in 32 bits (and is not the int Null), else as an int64.
class ConvertInt : public Convert {
public:
    ConvertInt(int minval = -2147483647, int maxval = 2147483647, bool notnull = false)
        : minval_(minval), maxval_(maxval), notnull_(notnull) {}

    Value Parse(const Value& v) const override;
    // Digits; '+' and '-' only when negative numbers are allowed.
    int   FilterChar(int chr) const override;

    ConvertInt& SetMinMax(int64 minval, int64 maxval) { minval_ = minval; maxval_ = maxval; return *this; }
    ConvertInt& SetMin(int64 minval)                  { minval_ = minval; return *this; }
    ConvertInt& SetMax(int64 maxval)                  { maxval_ = maxval; return *this; }
    ConvertInt& SetNotNull(bool b = true)             { notnull_ = b; return *this; }
    int64 GetMin() const                              { return minval_; }
    int64 GetMax() const                              { return maxval_; }
    bool  IsNotNull() const                           { return notnull_; }

protected:
    ConvertInt(int64 minval, int64 maxval, bool notnull, int)
        : minval_(minval), maxval_(maxval), notnull_(notnull) {}

private:
    int64 minval_;
    int64 maxval_;
    bool  notnull_;
};

// ConvertInt with a 64-bit range; the int64 Null lies outside the default one.
class ConvertInt64 : public ConvertInt {
public:
    ConvertInt64(int64 minval = -INT64_MAX, int64 maxval = INT64_MAX, bool notnull = false)
        : ConvertInt(minval, maxval, notnull, 0) {}
};

// Doubles in [minval, maxval]; shown through a Format pattern of one argument, initially "%.10g".
// Parse takes the number at the start of the text and ignores what follows it, without a word:
// "1.2.3" is 1.2 and "5-" is 5.
class ConvertDouble : public Convert {
public:
    ConvertDouble(double minval = -1e307, double maxval = 1e307, bool notnull = false);

    // Null stays the Null Value; a number is the pattern's text.
    Value Format(const Value& v) const override;
    Value Parse(const Value& v) const override;
    // Digits, '+', '-', '.' and 'E'; ',' becomes '.', 'e' becomes 'E'.
    int   FilterChar(int chr) const override;

    ConvertDouble& SetMinMax(double minval, double maxval) { minval_ = minval; maxval_ = maxval; return *this; }
    ConvertDouble& SetMin(double minval)                   { minval_ = minval; return *this; }
    ConvertDouble& SetMax(double maxval)                   { maxval_ = maxval; return *this; }
    ConvertDouble& SetNotNull(bool b = true)               { notnull_ = b; return *this; }
    ConvertDouble& SetPattern(const char* pattern)         { pattern_ = pattern; return *this; }
    double        GetMin() const                           { return minval_; }
    double        GetMax() const                           { return maxval_; }
    bool          IsNotNull() const                        { return notnull_; }
    const String& GetPattern() const                       { return pattern_; }

private:
    double minval_;
    double maxval_;
    bool   notnull_;
    String pattern_;
};

// Text of at most maxlen bytes (a WString: characters), optionally trimmed of white space at
// either end after the length test. Parse works on the Value itself and gives a String Value.
class ConvertString : public Convert {
public:
    ConvertString(int maxlen = 2147483647, bool notnull = false)
        : maxlen_(maxlen), notnull_(notnull), trimleft_(false), trimright_(false) {}

    Value Parse(const Value& v) const override;

    ConvertString& SetMaxLength(int maxlen)   { maxlen_ = maxlen; return *this; }
    ConvertString& SetNotNull(bool b = true)  { notnull_ = b; return *this; }
    ConvertString& SetTrimLeft(bool b = true) { trimleft_ = b; return *this; }
    ConvertString& SetTrimRight(bool b = true) { trimright_ = b; return *this; }
    ConvertString& SetTrimBoth(bool b = true) { trimleft_ = trimright_ = b; return *this; }
    int  GetMaxLength() const                 { return maxlen_; }
    bool IsNotNull() const                    { return notnull_; }
    bool IsTrimLeft() const                   { return trimleft_; }
    bool IsTrimRight() const                  { return trimright_; }

private:
    int  maxlen_;
    bool notnull_;
    bool trimleft_;
    bool trimright_;
};

// Dates in [minval, maxval] in the current date format; fields the text leaves out come from the
// base date (Null: today). The text is read by ParseDate, so a year below 100 is a two-digit year:
// 0-19 are 2000-2019 and 20-99 are 1920-1999 ("3/4/26" is 4 March 1926 in the scan order "mdy"),
// and the range is checked on that year. The date ends with the last field of the scan order; after
// it the text may hold anything but a digit, which would be a number dropped unread: with the scan
// order "ymd", "2026-12-04x" is 4 December 2026 and "2026-12-04 7" is "Invalid date !".
class ConvertDate : public Convert {
public:
    ConvertDate(Date minval = Date(-4000, 1, 1), Date maxval = Date(4000, 1, 1), bool notnull = false)
        : minval_(minval), maxval_(maxval), notnull_(notnull) {}

    // A Date or a Time shows its date only; other Values as by the default.
    Value Format(const Value& v) const override;
    Value Parse(const Value& v) const override;
    int   FilterChar(int chr) const override;

    ConvertDate& SetMinMax(Date minval, Date maxval) { minval_ = minval; maxval_ = maxval; return *this; }
    ConvertDate& SetMin(Date minval)                 { minval_ = minval; return *this; }
    ConvertDate& SetMax(Date maxval)                 { maxval_ = maxval; return *this; }
    ConvertDate& SetNotNull(bool b = true)           { notnull_ = b; return *this; }
    ConvertDate& SetBase(Date base)                  { base_ = base; return *this; }
    Date GetMin() const                              { return minval_; }
    Date GetMax() const                              { return maxval_; }
    Date GetBase() const                             { return base_; }
    bool IsNotNull() const                           { return notnull_; }

private:
    Date minval_;
    Date maxval_;
    Date base_;
    bool notnull_;
};

// Times in [minval, maxval]: a date followed by hour, minute and second; the date is read as
// ConvertDate reads it, a year below 100 included.
class ConvertTime : public Convert {
public:
    ConvertTime(Time minval = Time(-4000, 1, 1), Time maxval = Time(4000, 1, 1), bool notnull = false)
        : minval_(minval), maxval_(maxval), notnull_(notnull), seconds_(true) {}

    // Void and Null give the empty String; a Time shows its seconds when the flag is set.
    Value Format(const Value& v) const override;
    Value Parse(const Value& v) const override;
    // Space, '.', digits and ':'; ',' becomes '.'; the rest as the date filter decides.
    int   FilterChar(int chr) const override;

    ConvertTime& SetMinMax(Time minval, Time maxval) { minval_ = minval; maxval_ = maxval; return *this; }
    ConvertTime& SetMin(Time minval)                 { minval_ = minval; return *this; }
    ConvertTime& SetMax(Time maxval)                 { maxval_ = maxval; return *this; }
    ConvertTime& SetNotNull(bool b = true)           { notnull_ = b; return *this; }
    ConvertTime& SetSeconds(bool b = true)           { seconds_ = b; return *this; }
    Time GetMin() const                              { return minval_; }
    Time GetMax() const                              { return maxval_; }
    bool IsNotNull() const                           { return notnull_; }
    bool IsSeconds() const                           { return seconds_; }

private:
    Time minval_;
    Time maxval_;
    bool notnull_;
    bool seconds_;
};

// Shows a Value through a Format template: the elements of a ValueArray, the values of a ValueMap,
// or the Value alone are the arguments.
class FormatConvert : public Convert {
public:
    Value Format(const Value& v) const override;

    void          SetPattern(const char* pattern) { pattern_ = pattern; }
    const String& GetPattern() const              { return pattern_; }

private:
    String pattern_;
};

// Shows the elements of an array as one text: literal texts and elements, each element formatted
// by a converter of its own. An element the array does not have is shown as Null. The converters
// are held by pointer and must outlive this one.
class JoinConvert : public Convert {
public:
    JoinConvert() {}
    // Copies copy the items: the source keeps its own.
    JoinConvert(const JoinConvert& c) : items_(c.items_, 0) {}
    JoinConvert& operator=(const JoinConvert& c) { items_ <<= c.items_; return *this; }

    Value Format(const Value& v) const override;

    JoinConvert& AddText(const char* text);
    // Element pos, through the default converter or the given one.
    JoinConvert& AddArgument(int pos);
    JoinConvert& AddArgument(int pos, const Convert& convert);
    // The element after the one of the last argument item (0 when there is none).
    JoinConvert& AddNext();
    JoinConvert& AddNext(const Convert& convert);

private:
    struct Item {
        int            pos;       // -1 for a text item
        const Convert* convert;
        String         text;
    };

    OwningVector<Item> items_;

    int NextPos() const;
};

// Shows the Value stored for the first key equal to the given Value, Null when no key matches.
class MapConvert : public Convert {
public:
    MapConvert() {}
    // Copies copy the map: the source keeps its own.
    MapConvert(const MapConvert& c) : map_(c.map_, 0) {}
    MapConvert& operator=(const MapConvert& c) { map_ <<= c.map_; return *this; }

    Value Format(const Value& v) const override;

    MapConvert& Add(const Value& key, const Value& value) { map_.Add(key, value); return *this; }
    void        Clear()                                  { map_.Clear(); }
    int         GetCount() const                         { return map_.GetCount(); }

private:
    HashMap<Value, Value> map_;
};

// Passes values through unchanged, without making text of them.
class NoConvertClass : public Convert {
public:
    Value Format(const Value& v) const override { return v; }
};

// Rejects every text: Parse gives an error Value without a message.
class ErrorConvertClass : public Convert {
public:
    Value Parse(const Value& v) const override;
};

// Language codes as their text ("EN-US", "CS-CZ UTF-8") and back.
class LangConvertClass : public Convert {
public:
    Value Format(const Value& v) const override;
    // Null gives 0; text that is no language code an error Value.
    Value Parse(const Value& v) const override;
    // Space, '-' and digits; ASCII letters as upper case.
    int   FilterChar(int chr) const override;
};

// The shared standard converters, built on first use and destroyed at exit; all but the last two
// are also built at start-up.
const Convert&           DefaultConvertInstance();
const ConvertInt&        IntConvertInstance();           // -2147483647 .. 2147483647
const ConvertInt&        IntNotNullConvertInstance();
const ConvertDouble&     DoubleConvertInstance();        // -1e307 .. 1e307
const ConvertDouble&     DoubleNotNullConvertInstance();
const ConvertDate&       DateConvertInstance();          // 1 January -4000 .. 1 January 4000
const ConvertDate&       DateNotNullConvertInstance();   // day 0, month 0, year 0 .. 31 December 3000
const ConvertTime&       TimeConvertInstance();          // 1 January -4000 .. 1 January 4000, 00:00:00
const ConvertTime&       TimeNotNullConvertInstance();   // the same range
const ConvertString&     StringConvertInstance();
const ConvertString&     StringNotNullConvertInstance();
const NoConvertClass&    NoConvertInstance();
const ErrorConvertClass& ErrorConvertInstance();
const LangConvertClass&  LangConvertInstance();

}
