/*
 * Checks error values, which are Nulls carrying a message, and the scanning functions that return
 * them for text that does not parse. Integer scans run from one table through both ScanValue and
 * TextToInt64Value, and ExpectScan judges each result by the kind its row names. The display tests
 * swap the hook that ShowErrorValue calls for one that records its argument, then put the saved
 * hook back.
 */
#include "services/ErrorValue.h"

#include "services/Date.h"
#include "services/DisplayError.h"
#include "services/MemStream.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace Jov;

TEST(ErrorValue, CarriesItsMessageInText)
{
    struct Case { Value v; const char* message; };
    const Case cases[] = {
        { MakeErrorValue("bad"),            "bad" },
        { MakeErrorValue(String("also")),   "also" },
        { MakeErrorValue((const char*)nullptr), "" },
        { MakeErrorValue(),                 "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.TypeNumber(), ERROR_VALUE);
        EXPECT_TRUE(c.v.IsError());
        EXPECT_EQ(ErrorValueText(c.v), c.message);
        EXPECT_EQ(c.v.ToText(), "<error: '" + String(c.message) + "'>");
    }
    // Asking a value that is not an error gives an empty message, even when the value holds text.
    EXPECT_EQ(ErrorValueText(Value("not an error")), "");
}

TEST(ErrorValue, IsNullAndEqualToEveryNull)
{
    Value a = MakeErrorValue("one");
    Value b = MakeErrorValue("two");
    // An error behaves as Null in comparison, hashing and conversion, so two errors with different
    // messages are equal. Only IsError tells an error from a plain Null.
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(a.Hash(), 0u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Value());
    EXPECT_EQ(a, Value(Null));
    EXPECT_EQ(a, Value(String()));
    EXPECT_NE(a, Value("one"));
    EXPECT_EQ(a.ToString(), "");
    EXPECT_EQ(a.ToInt(), INT_MIN);
}

TEST(ErrorValue, StoresAsTypeNumberAloneAndLoadsAsVoid)
{
    StringStream out;
    Value e = MakeErrorValue("message");
    e.Serialize(out);
    String bytes = out.GetText();
    // The message is not written, so a round trip loses it and yields a void value instead of an
    // error.
    EXPECT_EQ(bytes, String("\x07", 1));
    StringStream in(bytes);
    in.SetLoading();
    // Starts as a number so that the check for void passes only if loading really replaced the
    // value.
    Value back = 5;
    back.Serialize(in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_TRUE(IsVoidValue(back));
}

TEST(ErrorValue, NullNotAllowedErrorMessage)
{
    EXPECT_EQ(ErrorValueText(NullNotAllowedError()), "Null value not allowed.");
}

namespace {

const Value NullResult = Value(Null);

// Expected result: an int64 value, Null (not an error) or the error of the message.
struct ScanCase { dword type; const char* text; int kind; int64 number; const char* message; };
enum { NUMBER, NULLV, ERROR };

// Leading blanks are skipped, then come an optional sign and the digits, and whatever follows the
// digits is ignored: " -12abc" gives -12. A digit must come directly after the sign, so "- 1"
// fails. Empty text is a plain Null, while text of blanks alone is an error.
const ScanCase integerCases[] = {
    { INT_VALUE,   " -12abc",               NUMBER, -12, "" },
    { INT_VALUE,   "+7",                    NUMBER, 7, "" },
    { BOOL_VALUE,  "1",                     NUMBER, 1, "" },
    { INT64_VALUE, "\x80\x1f 42",           NUMBER, 42, "" },           // bytes up to 0x20 as signed
    { INT64_VALUE, "9223372036854775807",   NUMBER, INT64_MAX, "" },
    { INT64_VALUE, "-9223372036854775807",  NUMBER, -INT64_MAX, "" },
    { INT64_VALUE, "-0",                    NUMBER, 0, "" },
    { INT_VALUE,   "",                      NULLV, 0, "" },
    { INT_VALUE,   "abc",                   ERROR, 0, "Invalid number !" },
    { INT_VALUE,   "- 1",                   ERROR, 0, "Invalid number !" },
    { INT_VALUE,   "  ",                    ERROR, 0, "Invalid number !" },
    { INT64_VALUE, "-9223372036854775808",  ERROR, 0, "Invalid number !" },  // the int64 Null
    { INT64_VALUE, "18446744073709551615",  ERROR, 0, "Invalid number !" },
    // Text beyond the int64 range is an error rather than a number wrapped modulo 2^64.
    { INT64_VALUE, "18446744073709551616",  ERROR, 0, "Invalid number !" },
    { INT64_VALUE, "99999999999999999999",  ERROR, 0, "Invalid number !" },
    { INT64_VALUE, "9223372036854775808",   ERROR, 0, "Invalid number !" },
    { INT64_VALUE, "18446744073709551614",  ERROR, 0, "Invalid number !" },
    { INT64_VALUE, "-18446744073709551617", ERROR, 0, "Invalid number !" },
};

// The type must be INT64_VALUE whichever integer type was asked for, as INT_VALUE and BOOL_VALUE
// rows scan to int64 too. An error is also Null, so the NULLV case has to rule out IsError
// separately.
void ExpectScan(const Value& v, const ScanCase& c)
{
    switch (c.kind) {
    case NUMBER:
        EXPECT_EQ(v.TypeNumber(), INT64_VALUE) << c.text;
        EXPECT_EQ(v.ToInt64(), c.number) << c.text;
        break;
    case NULLV:
        EXPECT_FALSE(v.IsError()) << c.text;
        EXPECT_TRUE(v.IsNull()) << c.text;
        break;
    case ERROR:
        EXPECT_TRUE(v.IsError()) << c.text;
        EXPECT_EQ(ErrorValueText(v), c.message) << c.text;
        break;
    }
}

}

TEST(ScanValue, IntegerTypesScanToInt64OrInvalidNumber)
{
    for (const ScanCase& c : integerCases) {
        ExpectScan(ScanValue(c.type, c.text, Value()), c);
        ExpectScan(TextToInt64Value(c.text), c);
    }
    EXPECT_EQ(ScanValue(INT_VALUE, "abc", Value()).ToText(), "<error: 'Invalid number !'>");
    // A null pointer counts as empty text: Null, but no error.
    EXPECT_TRUE(TextToInt64Value(nullptr).IsNull());
    EXPECT_FALSE(TextToInt64Value(nullptr).IsError());
}

TEST(ScanValue, DoubleScansOrGivesInvalidNumber)
{
    Value v = ScanValue(DOUBLE_VALUE, "2.5xyz", Value());
    EXPECT_EQ(v.TypeNumber(), DOUBLE_VALUE);
    EXPECT_EQ(v.ToDouble(), 2.5);
    EXPECT_EQ(ScanValue(DOUBLE_VALUE, "-1e3", Value()).ToDouble(), -1000.0);
    Value empty = ScanValue(DOUBLE_VALUE, "", Value());
    EXPECT_TRUE(empty.IsNull());
    EXPECT_FALSE(empty.IsError());
    // "-1e308" is well formed and fits a double, yet it is refused like "abc", just as the lowest
    // int64 is refused among the integers.
    for (const char* text : { "abc", "-1e308" }) {
        Value e = ScanValue(DOUBLE_VALUE, text, Value());
        EXPECT_TRUE(e.IsError()) << text;
        EXPECT_EQ(ErrorValueText(e), "Invalid number !") << text;
    }
    // An exponent past every double gives infinity or 0, not a power of what it is modulo 2^32.
    EXPECT_EQ(ScanValue(DOUBLE_VALUE, "1e4294967297", Value()).ToDouble(), HUGE_VAL);
    // Overflow is not symmetric: a huge positive number gives infinity, a huge negative one gives
    // an error.
    EXPECT_EQ(ErrorValueText(ScanValue(DOUBLE_VALUE, "-1e2147483648", Value())), "Invalid number !");
    // Modulo 2^32 the exponent -4294967295 would become 1 and the result 10 instead of 0.
    EXPECT_EQ(ScanValue(DOUBLE_VALUE, "1e-4294967295", Value()).ToDouble(), 0.0);
    // This exponent lies 31 below the lowest 32-bit int, so wrapping would turn it into the large
    // positive 2147483617.
    EXPECT_EQ(TextToDoubleValue("123456789012345678901234567890e-2147483679").ToDouble(), 0.0);
    EXPECT_TRUE(TextToDoubleValue(nullptr).IsNull());
    EXPECT_FALSE(TextToDoubleValue(nullptr).IsError());
    EXPECT_EQ(ErrorValueText(TextToDoubleValue("x")), "Invalid number !");
}

TEST(ScanValue, TextTypesGiveAStringValueOfTheUnchangedText)
{
    // A wide string type also yields STRING_VALUE, and the blanks that a number scan would skip
    // are kept.
    for (dword type : { STRING_VALUE, WSTRING_VALUE }) {
        Value v = ScanValue(type, " abc ", Value());
        EXPECT_EQ(v.TypeNumber(), STRING_VALUE) << type;
        EXPECT_EQ(v.ToString(), " abc ") << type;
    }
}

TEST(ScanValue, OtherTypesGiveNull)
{
    // A type that cannot be scanned gives a plain Null and no error message, although "123" itself
    // is a valid number.
    for (dword type : { 0u, 6u, 7u, 9u, 12u, 13u, 150u }) {
        Value v = ScanValue(type, "123", Value());
        EXPECT_TRUE(v.IsNull()) << type;
        EXPECT_FALSE(v.IsError()) << type;
    }
}

TEST(ScanValue, EmptyDateAndTimeTextGiveTheirNulls)
{
    // The Null keeps the requested type, so the results are a Null date and a Null time and not an
    // untyped Null.
    Value d = ScanValue(DATE_VALUE, "", Value());
    EXPECT_EQ(d.TypeNumber(), DATE_VALUE);
    EXPECT_TRUE(d.IsNull());
    Value t = ScanValue(TIME_VALUE, "", Value());
    EXPECT_EQ(t.TypeNumber(), TIME_VALUE);
    EXPECT_TRUE(t.IsNull());
}

namespace {

// Holds the address and not a copy, which lets the test prove that the hook received the caller's
// own object. It is meaningful only while that object lives.
const Value* shownValue;

bool RecordingHook(const Value& v)
{
    shownValue = &v;
    return v.IsError();
}

}

TEST(DisplayError, ShowErrorValueCallsTheInstalledHook)
{
    // The slot outlives this test, so the default hook must be back in place at the end. EXPECT
    // macros do not leave the function on failure, so the restoring line is still reached.
    DisplayErrorFn saved = DisplayErrorHookSlot();
    EXPECT_EQ(saved, &ShowErrorMessageBox);
    DisplayErrorHookSlot() = &RecordingHook;
    Value e = MakeErrorValue("x");
    EXPECT_TRUE(ShowErrorValue(e));
    EXPECT_EQ(shownValue, &e);
    EXPECT_FALSE(ShowErrorValue(Value(1)));
    DisplayErrorHookSlot() = saved;
}

TEST(DisplayError, DefaultShowsNothingForOtherValues)
{
    // The default hook is called directly here; a message box would halt the run until someone
    // closed it.
    for (const Value& v : { Value(), Value(Null), Value("text") })
        EXPECT_FALSE(ShowErrorMessageBox(v));
}
