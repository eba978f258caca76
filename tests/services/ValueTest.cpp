/*
 * Pins down how Value behaves for its standard types: type numbers, nulls, equality, hashes,
 * conversions, text and sharing of reps. Most tests walk a table of named cases, and the name is
 * printed with a failure to identify the row. The central rule is that values equal across types
 * must also hash alike, because a HashIndex finds a key by both. The remaining tests count
 * references to show when a rep is shared and when it is let go. The text tests depend on the
 * default charset, which is state of the whole process.
 */
#include "services/ValueRep.h"

#include "foundation/Charset8.h"
#include "foundation/HashIndex.h"
#include "services/Date.h"
#include "services/Uuid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using namespace Jov;

namespace {

// A stand-in for the error value: type 6, Null, carrying nothing.
struct TestErrorRep : Value::Void {
    dword TypeNumber() const override { return ERROR_VALUE; }
};

Value ErrorValue()
{
    // The Value takes over the new rep, so nothing here deletes it.
    return Value::AdoptRep(new TestErrorRep);
}

// A value with the type number and null state expected of it.
struct TypeCase { const char* name; Value v; dword type; bool null; };

std::vector<TypeCase> TypeCases()
{
    // Null is a matter of content, not only of type: INT_MIN, an empty text and an all-zero Uuid
    // are null, while 0 and false are not. For doubles it is a range, with -2e307 still null and
    // -1e307 an ordinary number. One null coordinate makes a Size or Rect null, and so does an
    // inverted Rectf, but a Rectf of four zeros is a real value.
    return {
        { "void",           Value(),                          0,  true  },
        { "Null",           Value(Null),                      1,  true  },
        { "int",            Value(5),                         1,  false },
        { "int 0",          Value(0),                         1,  false },
        { "INT_MIN",        Value(INT_MIN),                   1,  true  },
        { "double",         Value(1.5),                       2,  false },
        { "double -1e308",  Value(-1e308),                    2,  true  },
        { "double -2e307",  Value(-2e307),                    2,  true  },
        { "double -1e307",  Value(-1e307),                    2,  false },
        { "String",         Value("abc"),                     3,  false },
        { "empty String",   Value(String()),                  3,  true  },
        { "null char*",     Value((const char*)nullptr),      3,  true  },
        { "Date",           Value(Date(2011, 9, 16)),         4,  false },
        { "Null Date",      Value(Date()),                    4,  true  },
        { "Time",           Value(Time(2011, 9, 16, 1, 2, 3)), 5, false },
        { "Null Time",      Value(Time()),                    5,  true  },
        { "error",          ErrorValue(),                     6,  true  },
        { "WString",        Value(WString(L"abc")),           8,  false },
        { "wchar*",         Value(L"abc"),                    8,  false },
        { "empty WString",  Value(WString()),                 8,  true  },
        { "int64",          Value(int64(7)),                  10, false },
        { "INT64_MIN",      Value(INT64_MIN),                 10, true  },
        { "false",          Value(false),                     11, false },
        { "true",           Value(true),                      11, false },
        { "Uuid",           MakeRichValueRep(Uuid(1, 2, 3, 4)), 50, false },
        { "zero Uuid",      MakeRichValueRep(Uuid()),         50, true  },
        { "Size",           Value(Size(1, 2)),                70, false },
        { "Null Size",      Value(Size(INT_MIN, 2)),          70, true  },
        { "Sizef",          Value(Sizef(1, 2)),               72, false },
        { "Null Sizef",     Value(Sizef(-1e308, 2)),          72, true  },
        { "Point",          Value(Point(1, 2)),               73, false },
        { "Pointf",         Value(Pointf(0.5, 2)),            75, false },
        { "Rect",           Value(Rect(1, 2, 3, 4)),          76, false },
        { "Null Rect",      Value(Rect(INT_MIN, 2, 3, 4)),    76, true  },
        { "Rectf",          Value(Rectf(0, 0, 0, 0)),         78, false },
        { "inverted Rectf", Value(Rectf(0, 0, -1, 5)),        78, true  },
        { "Size64",         Value(Size64(1, 2)),              79, false },
        { "Null Size64",    Value(Size64(INT64_MIN, 2)),      79, true  },
        { "Point64",        Value(Point64(1, 2)),             80, false },
        { "Rect64",         Value(Rect64(1, 2, 3, 4)),        81, false },
        { "Null Rect64",    Value(Rect64(INT64_MIN, 2, 3, 4)), 81, true },
    };
}

TEST(Value, EachTypeHasItsFixedNumberAndNullTest)
{
    for (const TypeCase& c : TypeCases()) {
        EXPECT_EQ(c.v.TypeNumber(), c.type) << c.name;
        EXPECT_EQ(c.v.IsNull(), c.null) << c.name;
        EXPECT_EQ(IsNull(c.v), c.null) << c.name;
        EXPECT_EQ(c.v.IsError(), c.type == 6) << c.name;
        // Value(Null) is an int null of type 1, so it is null without being void.
        EXPECT_EQ(c.v.IsVoidOrError(), c.type == 0 || c.type == 6) << c.name;
        EXPECT_EQ(IsVoidValue(c.v), c.type == 0) << c.name;
        EXPECT_EQ(IsStringValue(c.v), c.type == 3 || c.type == 8) << c.name;
        EXPECT_FALSE(IsValueContainer(c.v)) << c.name;
    }
}

TEST(Value, EveryNullEqualsEveryOtherNullAndHashesToZero)
{
    std::vector<TypeCase> cases = TypeCases();
    for (const TypeCase& a : cases) {
        if (a.null) {
            EXPECT_EQ(a.v.Hash(), 0u) << a.name;
        }
        for (const TypeCase& b : cases) {
            // Pairs of two non-null values are skipped here, since their equality depends on the
            // types and is covered by the equality table.
            if (a.null && b.null) {
                EXPECT_TRUE(a.v == b.v) << a.name << " == " << b.name;
            } else if (a.null != b.null) {
                EXPECT_TRUE(a.v != b.v) << a.name << " != " << b.name;
            }
        }
    }
}

// Two values and whether they are equal; the test compares them in both directions.
struct EqualCase { const char* name; Value a, b; bool equal; };

std::vector<EqualCase> EqualCases()
{
    // A NaN is not equal to itself, so its row expects false even though both sides are the same
    // number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Numbers compare by value across types, with true as 1, so the int 2 does not equal true. The
    // wide int64 is 2 to the power 32, whose low 32 bits are zero; it would equal the int 0 if it
    // were cut to an int first. Texts compare over their full length, so a zero byte does not end
    // them. A Date equals a Time only at midnight, and geometry of different types is never equal
    // here, even with the same numbers.
    return {
        { "int int",               Value(1), Value(1),                      true  },
        { "int int differ",        Value(1), Value(2),                      false },
        { "int double",            Value(1), Value(1.0),                    true  },
        { "int fraction",          Value(1), Value(1.5),                    false },
        { "int int64",             Value(1), Value(int64(1)),               true  },
        { "int bool",              Value(1), Value(true),                   true  },
        { "int 2 bool",            Value(2), Value(true),                   false },
        { "int 0 bool",            Value(0), Value(false),                  true  },
        { "int64 wide int",        Value(int64(4294967296)), Value(0),      false },
        { "int64 double",          Value(int64(3)), Value(3.0),             true  },
        { "int64 bool",            Value(int64(1)), Value(true),            true  },
        { "bool double",           Value(true), Value(1.0),                 true  },
        { "bool bool",             Value(false), Value(true),               false },
        { "zero minus zero",       Value(0.0), Value(-0.0),                 true  },
        { "int minus zero",        Value(0), Value(-0.0),                   true  },
        { "NaN NaN",               Value(nan), Value(nan),                  false },
        { "String WString",        Value("abc"), Value(WString(L"abc")),    true  },
        { "String WString differ", Value("abc"), Value(WString(L"abd")),    false },
        { "String String",         Value("abc"), Value(String("abc")),      true  },
        { "String with zero",      Value(String("a\0b", 3)), Value("a"),    false },
        { "zeros both widths",     Value(String("a\0b", 3)), Value(WString(L"a\0b", 3)), true },
        { "String int",            Value("1"), Value(1),                    false },
        { "Date Time midnight",    Value(Date(2011, 9, 16)), Value(Time(2011, 9, 16)), true },
        { "Date Time 00:00:01",    Value(Date(2011, 9, 16)), Value(Time(2011, 9, 16, 0, 0, 1)), false },
        { "Date Date",             Value(Date(2011, 9, 16)), Value(Date(2011, 9, 17)), false },
        { "Time Time",             Value(Time(2011, 9, 16, 1)), Value(Time(2011, 9, 16, 1)), true },
        { "Date int",              Value(Date(2011, 9, 16)), Value(734761), false },
        { "Uuid Uuid",             MakeRichValueRep(Uuid(1, 2, 3, 4)), MakeRichValueRep(Uuid(1, 2, 3, 4)), true },
        { "Uuid differ",           MakeRichValueRep(Uuid(1, 2, 3, 4)), MakeRichValueRep(Uuid(1, 2, 3, 5)), false },
        { "Point Point",           Value(Point(1, 2)), Value(Point(1, 2)),  true  },
        { "Point Size",            Value(Point(1, 2)), Value(Size(1, 2)),   false },
        { "Point Pointf",          Value(Point(1, 2)), Value(Pointf(1, 2)), false },
        { "Pointf minus zero",     Value(Pointf(0, 1)), Value(Pointf(-0.0, 1)), true },
        { "Rect Rect",             Value(Rect(1, 2, 3, 4)), Value(Rect(1, 2, 3, 4)), true },
        { "Rect differ",           Value(Rect(1, 2, 3, 4)), Value(Rect(1, 2, 3, 5)), false },
        { "Rect64 Rect64",         Value(Rect64(1, 2, 3, 4)), Value(Rect64(1, 2, 3, 4)), true },
        { "Sizef minus zero",      Value(Sizef(-0.0, 2)), Value(Sizef(0, 2)), true },
    };
}

// Equality is symmetric, and equal values hash alike, whatever their types.
TEST(Value, EqualityAcrossTypesIsSymmetricAndEqualValuesHashAlike)
{
    for (const EqualCase& c : EqualCases()) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        // Only equal values must share a hash. Unequal ones may collide, so nothing is required of
        // them.
        if (c.equal) {
            EXPECT_EQ(c.a.Hash(), c.b.Hash()) << c.name;
        }
    }
}

TEST(Value, HashIndexFindsAKeyThroughAnEqualValueOfAnotherType)
{
    // Find returns the position in order of adding, from 0, or -1 if there is no such key. It can
    // succeed only if the sought value has the same hash as the key and also compares equal to it.
    HashIndex<Value> index;
    index.Add(Value(1));
    index.Add(Value("abc"));
    index.Add(Value(Date(2011, 9, 16)));
    index.Add(Value(0.0));
    // The bool true finds the int 1 at position 0, since both hash as the double 1.0.
    EXPECT_EQ(index.Find(Value(true)), 0);
    EXPECT_EQ(index.Find(Value(int64(1))), 0);
    EXPECT_EQ(index.Find(Value(WString(L"abc"))), 1);
    EXPECT_EQ(index.Find(Value(Time(2011, 9, 16))), 2);
    // This works only because Value hashes both zeros alike.
    EXPECT_EQ(index.Find(Value(-0.0)), 3);
    EXPECT_EQ(index.Find(Value(2)), -1);
}

TEST(Value, MinusZeroHashesLikeZeroWhileHashOfDoubleKeepsItsBytes)
{
    EXPECT_EQ(Value(-0.0).Hash(), Value(0.0).Hash());
    EXPECT_EQ(Value(-0.0).Hash(), HashOf(0.0));
    // The two zeros compare equal but differ in their sign bit, and HashOf works on the bytes. A
    // Value therefore has to turn -0.0 into 0.0 before hashing, or equal values would have
    // different hashes.
    EXPECT_NE(HashOf(-0.0), HashOf(0.0));
}

// The String hash is HashBytes of its widened text whatever its length, bytes and the default charset.
TEST(Value, StringHashesAsItsWidenedTextUnderEveryDefaultCharset)
{
    // The plain texts run through lengths 0 to 5. The others hold bytes above 7F: valid UTF-8, a
    // lone high byte at the end, and two bytes that UTF-8 never uses.
    const char* texts[] = { "", "a", "ab", "abc", "abcd", "abcde", "\xC3\xA9t\xC3\xA9", "ab\xE9", "\xFF\xFE" };
    // The default charset belongs to the whole process, so it is saved here and put back after the
    // loop; other tests expect UTF-8.
    byte saved = GetDefaultCharset();
    for (const char* name : { "UTF-8", "windows-1252" }) {
        int charset = CharsetByName(name);
        ASSERT_GT(charset, 0) << name;
        // Widening depends on this setting: the bytes C3 A9 are one character in UTF-8 and two in
        // windows-1252. The hash of a text beyond ASCII therefore depends on the charset in force
        // when it is computed.
        SetDefaultCharset(byte(charset));
        for (const char* text : texts)
            EXPECT_EQ(RichValueTraits<String>::HashValue(text), HashOf(String(text).ToWide()))
                << name << " " << text;
    }
    SetDefaultCharset(saved);
    // The length is passed because the constructor would otherwise stop at the first zero byte.
    // The hash must cover all five characters.
    String zeros("a\0b\0c", 5);
    EXPECT_EQ(Value(zeros).Hash(), HashOf(WString(L"a\0b\0c", 5)));
}

struct HashCase { const char* name; Value v; unsigned hash; };

TEST(Value, HashesFollowTheFixedFormulas)
{
    // Numbers hash as doubles, which lets an int, an int64 and a bool of equal value agree. A Date
    // hashes like a Time at midnight: the Time formula multiplies by 16, 32 and 32 for hour,
    // minute and second, which together is the shift by 14. For 2011-09-16 the date part is (2011
    // * 8 + 9) * 32 + 16 = 515120. The shifted number exceeds 32 bits and wraps, in both forms
    // alike, because the arithmetic is unsigned.
    const HashCase cases[] = {
        { "int",     Value(7),                 HashOf(7.0) },
        { "bool",    Value(true),              HashOf(1.0) },
        { "false",   Value(false),             HashOf(0.0) },
        { "int64",   Value(int64(1) << 40),    HashOf(double(int64(1) << 40)) },
        { "double",  Value(2.5),               HashOf(2.5) },
        { "String",  Value("abc"),             HashOf(WString(L"abc")) },
        { "WString", Value(WString(L"abc")),   HashOf(WString(L"abc")) },
        { "Date",    Value(Date(2011, 9, 16)), ((2011u * 8 + 9) * 32 + 16) << 14 },
        { "Time",    Value(Time(2011, 9, 16, 13, 5, 7)),
                     ((((2011u * 8 + 9) * 32 + 16) * 16 + 13) * 32 + 5) * 32 + 7 },
        { "Uuid",    MakeRichValueRep(Uuid(1, 2, 3, 4)), ((((1 ^ 0xE2F62FF2u) * 17) ^ 2) * 17 ^ 3) * 17 ^ 4 },
        { "Size",    Value(Size(6, 3)),        6u ^ 3u },
        { "Rect",    Value(Rect(1, 2, 4, 8)),  1u ^ 2u ^ 4u ^ 8u },
        { "Pointf",  Value(Pointf(0.5, 2)),    HashOf(0.5) ^ HashOf(2.0) },
        { "Size64",  Value(Size64(5, 9)),      HashOf(int64(5)) ^ HashOf(int64(9)) },
        { "Rect64",  Value(Rect64(1, 2, 3, 4)),
                     HashOf(int64(1)) ^ HashOf(int64(2)) ^ HashOf(int64(3)) ^ HashOf(int64(4)) },
        { "Rectf",   Value(Rectf(1, 2, 3, 4)), HashOf(1.0) ^ HashOf(2.0) ^ HashOf(3.0) ^ HashOf(4.0) },
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(c.v.Hash(), c.hash) << c.name;
        EXPECT_EQ(HashOf(c.v), c.hash) << c.name;
    }
}

struct NumberCase { const char* name; Value v; int i; int64 i64; double d; bool b; };

TEST(Value, NumberConversionsFollowTheTable)
{
    // An int64 is cut to its low 32 bits for an int, so 4294967296 gives 0 and 0x100000005 gives
    // 5, and its bool follows that result. A double is truncated toward zero, so 0.5 is false. If
    // it does not fit it gives the null of the target: 2147483648.0 is one too large for int but
    // fits int64. A double out of range is still true, and any double in the null range, such as
    // -5e307, comes back as -1e308.
    const NumberCase cases[] = {
        { "void",        Value(),                 INT_MIN, INT64_MIN, -1e308, false },
        { "Null",        Value(Null),             INT_MIN, INT64_MIN, -1e308, false },
        { "error",       ErrorValue(),            INT_MIN, INT64_MIN, -1e308, false },
        { "empty text",  Value(""),               INT_MIN, INT64_MIN, -1e308, false },
        { "int",         Value(-7),               -7,      -7,        -7.0,   true  },
        { "int 0",       Value(0),                0,       0,         0.0,    false },
        { "true",        Value(true),             1,       1,         1.0,    true  },
        { "false",       Value(false),            0,       0,         0.0,    false },
        { "int64 wide",  Value(int64(4294967296)), 0,      4294967296, 4294967296.0, false },
        { "int64 low",   Value(int64(0x100000005)), 5,     0x100000005, double(0x100000005), true },
        { "int64 neg",   Value(int64(-3)),        -3,      -3,        -3.0,   true  },
        { "double 2.9",  Value(2.9),              2,       2,         2.9,    true  },
        { "double -2.9", Value(-2.9),             -2,      -2,        -2.9,   true  },
        { "double 0.5",  Value(0.5),              0,       0,         0.5,    false },
        { "double 1e20", Value(1e20),             INT_MIN, INT64_MIN, 1e20,   true  },
        { "double -1e20", Value(-1e20),           INT_MIN, INT64_MIN, -1e20,  true  },
        { "double 2^31", Value(2147483648.0),     INT_MIN, 2147483648LL, 2147483648.0, true },
        { "double Null", Value(-5e307),           INT_MIN, INT64_MIN, -1e308, false },
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.v.ToInt(), c.i) << c.name;
        EXPECT_EQ(c.v.ToInt64(), c.i64) << c.name;
        EXPECT_EQ(c.v.ToDouble(), c.d) << c.name;
        EXPECT_EQ(c.v.ToBool(), c.b) << c.name;
    }
    // NaN stays out of the table because EXPECT_EQ would fail even on a correct result: a NaN
    // equals nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Value(nan).ToInt(), INT_MIN);
    EXPECT_EQ(Value(nan).ToInt64(), INT64_MIN);
    EXPECT_TRUE(std::isnan(Value(nan).ToDouble()));
    EXPECT_TRUE(Value(nan).ToBool());   // a NaN is no Null, and its truncation is not 0
}

TEST(Value, TextConversionsWidenAndNarrowThroughTheDefaultCharset)
{
    struct TextCase { const char* name; Value v; String narrow; WString wide; };
    // The rows assume UTF-8 as the default charset. The accented text is five bytes narrow and
    // three characters wide, and must convert correctly in both directions. Void and null give
    // empty text.
    const TextCase cases[] = {
        { "void",    Value(),                         "",                 WString()             },
        { "Null",    Value(Null),                     "",                 WString()             },
        { "String",  Value("abc"),                    "abc",              WString(L"abc")       },
        { "UTF-8",   Value("\xC3\xA9t\xC3\xA9"),      "\xC3\xA9t\xC3\xA9", WString(L"\x00E9t\x00E9") },
        { "WString", Value(WString(L"\x00E9t\x00E9")), "\xC3\xA9t\xC3\xA9", WString(L"\x00E9t\x00E9") },
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.v.ToString(), c.narrow) << c.name;
        EXPECT_EQ(c.v.ToWString(), c.wide) << c.name;
        EXPECT_EQ(RenderValueAsString(c.v), c.narrow) << c.name;
    }
}

TEST(Value, DateAndTimeConvertToEachOther)
{
    // A Date becomes the Time at its midnight, and a Time loses its time of day when it becomes a
    // Date.
    Value date = Date(2011, 9, 16);
    Value time = Time(2011, 9, 16, 13, 5, 7);
    EXPECT_EQ(date.ToDate(), Date(2011, 9, 16));
    EXPECT_EQ(date.ToTime(), Time(2011, 9, 16, 0, 0, 0));
    EXPECT_EQ(time.ToDate(), Date(2011, 9, 16));
    EXPECT_EQ(time.ToTime(), Time(2011, 9, 16, 13, 5, 7));
    // A value with no date in it converts to the null Date or Time, whether it is void, a null of
    // any of these types or an error.
    for (const Value& v : { Value(), Value(Null), Value(Date()), Value(Time()), ErrorValue() }) {
        EXPECT_TRUE(v.ToDate().IsNull());
        EXPECT_TRUE(v.ToTime() == Time());
    }
}

TEST(Value, TextFormsOfTheStandardTypes)
{
    struct TextCase { const char* name; Value v; const char* text; };
    // Points are written in brackets and sizes in parentheses. A rectangle shows its two corners
    // and then its size, so 1, 2, 11, 22 ends in (11 - 1, 22 - 2) = (10, 20). Every null gives an
    // empty text, including the double -1e308.
    const TextCase cases[] = {
        { "void",    Value(),                   ""                               },
        { "Null",    Value(Null),               ""                               },
        { "int",     Value(-12),                "-12"                            },
        { "double",  Value(1.5),                "1.5"                            },
        { "double Null", Value(-1e308),         ""                               },
        { "bool",    Value(true),               "true"                           },
        { "false",   Value(false),              "false"                          },
        { "int64",   Value(int64(1) << 40),     "1099511627776"                  },
        { "String",  Value("abc"),              "abc"                            },
        { "WString", Value(WString(L"\x00E9")), "\xC3\xA9"                       },
        { "Uuid",    MakeRichValueRep(Uuid(0x01234567, 0x89ABCDEF, 1, 0xFEDCBA98)),
                     "0123456789ABCDEF00000001FEDCBA98" },
        { "Point",   Value(Point(3, -4)),       "[3, -4]"                        },
        { "Sizef",   Value(Sizef(0.5, 2)),      "(0.5, 2)"                       },
        { "Rect",    Value(Rect(1, 2, 11, 22)), "[1, 2] - [11, 22] : (10, 20)"   },
        { "Rect64",  Value(Rect64(1, 2, 11, 22)), "[1, 2] - [11, 22] : (10, 20)" },
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.v.ToText(), c.text) << c.name;
        EXPECT_EQ(ToTextOf(c.v), c.text) << c.name;
        // The text starts with a character so that the operator must append to the String and not
        // replace it.
        String s = "<";
        s << c.v;
        EXPECT_EQ(s, String("<") + c.text) << c.name;
    }
}

TEST(Value, CopiesShareTheRepAndTheLastReleaseFreesIt)
{
    Value a = String(100, 'x');
    // This bare pointer does not count as a reference, so the count is 1 for a alone. It may be
    // read only while a holds the rep.
    const Value::Void* rep = a.GetRep();
    EXPECT_EQ(rep->GetRefCount(), 1);
    {
        Value b = a;
        Value c;
        c = b;
        EXPECT_EQ(b.GetRep(), rep);
        EXPECT_EQ(c.GetRep(), rep);
        // The owners are a, b and c; the void rep that c held before has been let go.
        EXPECT_EQ(rep->GetRefCount(), 3);
        // Assigning a value to itself must neither drop the rep nor leave an extra reference
        // behind.
        c = c;
        EXPECT_EQ(rep->GetRefCount(), 3);
    }
    // The end of the block destroyed b and c and gave back exactly their two references.
    EXPECT_EQ(rep->GetRefCount(), 1);
}

TEST(Value, DefaultValuesShareTheVoidRep)
{
    Value a, b;
    // The pointers are equal, so a default Value refers to one common rep instead of making its
    // own.
    EXPECT_EQ(a.GetRep(), b.GetRep());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.ToText(), "");
}

// Assigning a value held inside the target's own content: the new reference is taken before the old
// content is released.
TEST(Value, AssignmentFromInsideTheOldContentKeepsTheSourceAlive)
{
    struct Box { Value inner; };
    Value v = WrapAsValue(Box{ Value(String(100, 'y')) });
    // This reference points into the rep that v owns, so it is valid only as long as that rep
    // lives.
    const Value& inner = static_cast<const RawValueRep<Box>*>(v.GetRep())->Get().inner;
    // The assignment drops the last reference to the Box and destroys inner with it. If the old
    // rep were released first, the source would be gone before it was read.
    v = inner;
    EXPECT_EQ(v.TypeNumber(), STRING_VALUE);
    EXPECT_EQ(v.ToString(), String(100, 'y'));
    // The reference that inner held went away with the Box, so v is the only owner left.
    EXPECT_EQ(v.GetRep()->GetRefCount(), 1);
}

TEST(Value, WStringConvertsToAValueOfType8)
{
    // A variable, a constant and a temporary may each select a different constructor, and all
    // three must end up as type 8 rather than as another type.
    WString text = L"abc";
    const WString fixed = L"def";
    Value a = text;
    Value b = fixed;
    Value c = WString(L"ghi");
    EXPECT_EQ(a.TypeNumber(), WSTRING_VALUE);
    EXPECT_EQ(b.TypeNumber(), WSTRING_VALUE);
    EXPECT_EQ(c.ToWString(), WString(L"ghi"));
    EXPECT_EQ(a.ToString(), "abc");
}

TEST(Value, FirstNonNullFallsBackOnlyForNull)
{
    Value a = 0, b = 5;
    // The addresses are compared because the function returns a reference to one of its arguments,
    // not a copy. The result is therefore valid only as long as that argument. The first value is
    // 0, which is not null and must be kept.
    EXPECT_EQ(&FirstNonNull(a, b), &a);
    Value n = Null;
    EXPECT_EQ(&FirstNonNull(n, b), &b);
    Value e = ErrorValue();
    // An error value counts as null here, so the fallback also replaces errors.
    EXPECT_EQ(&FirstNonNull(e, b), &b);
}

}
