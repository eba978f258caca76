/*
 * Checks that a Ref, a typed handle on a variable that lives elsewhere, reads, clears and writes
 * that variable by way of Value. The tests bind a Ref to a local, act through it and then look at
 * the local itself, so a write that stayed inside the handle would show. The later tests call
 * RefManager and RawRef adaptors directly and pass them the variable's address, to pin down the
 * defaults and the conversion of mismatched types.
 */
#include "services/ValueRef.h"

#include "services/ErrorValue.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;

TEST(Ref, IntReadsTestsClearsAndConverts)
{
    int x = 5;
    Ref r(x);
    EXPECT_EQ(r.GetType(), 1);
    Value v = r.GetValue();
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
    EXPECT_EQ(v, Value(5));
    EXPECT_FALSE(r.IsNull());
    r.SetNull();
    EXPECT_EQ(x, INT_MIN);
    EXPECT_TRUE(r.IsNull());
    EXPECT_TRUE(r.GetValue().IsNull());
    // The written Value is converted to the variable's own type, here by truncation: 2.7 leaves 2.
    r.SetValue(2.7);
    EXPECT_EQ(x, 2);
}

TEST(Ref, TypeNumbersAndNullsOfEveryVariableType)
{
    Date d(2020, 1, 2);
    Time t(2020, 1, 2, 3, 4, 5);
    String s = "abc";
    WString w = L"w";
    double f = 1.5;
    int i = 1;
    int64 l = 2;
    Value v = 3;
    struct Case { Ref r; int type; };
    Case cases[] = { { d, 4 }, { t, 5 }, { s, 3 }, { w, 8 }, { f, 2 }, { i, 1 }, { l, 10 }, { v, 7 } };
    for (Case& c : cases) {
        EXPECT_EQ(c.r.GetType(), c.type);
        EXPECT_FALSE(c.r.IsNull()) << c.type;
        // A Value variable has type 7 as a variable, but reading it gives the Value it holds, here
        // the int 3, so type 1 is expected for it.
        EXPECT_EQ(c.r.GetValue().TypeNumber(), dword(c.type == 7 ? 1 : c.type));
        c.r.SetNull();
        EXPECT_TRUE(c.r.IsNull()) << c.type;
        EXPECT_TRUE(c.r.GetValue().IsNull()) << c.type;
    }
    EXPECT_EQ(d.day, 0);
    EXPECT_EQ(d.month, 0);
    EXPECT_EQ(d.year, -32768);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.year, -32768);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(w.IsEmpty());
    EXPECT_EQ(f, -1e308);
    EXPECT_EQ(l, INT64_MIN);
    // Clearing a Value variable leaves the int null in it, not a void Value.
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
    EXPECT_EQ(v.ToInt(), INT_MIN);
}

TEST(Ref, StringTakesTextOfOtherTextTypes)
{
    String s = "abc";
    Ref r(s);
    r.SetNull();
    EXPECT_TRUE(s.IsEmpty());
    r.SetValue(Value(WString(L"x")));
    EXPECT_EQ(s, "x");
    WString w;
    Ref(w).SetValue(Value("y"));
    EXPECT_EQ(w, WString(L"y"));
}

TEST(Ref, ValueVariableSharesTheRep)
{
    Value v = "text";
    Ref r(v);
    Value read = r.GetValue();
    EXPECT_EQ(read.GetRep(), v.GetRep());
    // The two owners are v and read; the Ref adds no reference of its own.
    EXPECT_EQ(v.GetRep()->GetRefCount(), 2);
    r.SetValue(v);
    EXPECT_EQ(v.GetRep(), read.GetRep());
    r.SetValue(7);
    EXPECT_EQ(v, Value(7));
    r.SetNull();
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
    EXPECT_TRUE(r.IsNull());
}

TEST(Ref, DateTakesTheDateOfATimeAndNullOfNull)
{
    Date d(2000, 5, 6);
    Ref r(d);
    r.SetValue(Value(Time(2011, 9, 16, 13, 5, 7)));
    EXPECT_EQ(d, Date(2011, 9, 16));
    r.SetValue(Value(Null));
    EXPECT_TRUE(d.IsNull());
    // Refill the date, so that the null checked next can only come from the int64 and not from the
    // write before it.
    d = Date(2000, 5, 6);
    r.SetValue(Value(int64(123456789)));   // no date in it
    EXPECT_TRUE(d.IsNull());
    Time t;
    Ref(t).SetValue(Value(Date(2001, 2, 3)));
    EXPECT_EQ(t, Time(2001, 2, 3));
}

namespace {

struct DefaultsOnly : RefManager {
    int TypeNumber() const override { return 99; }
};

}

TEST(RefManager, DefaultsReadNullAndChangeNothing)
{
    DefaultsOnly m;
    int x = 4;
    // The default read ignores the variable: x holds 4 and the result is still the int null.
    Value v = m.GetValue(&x);
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
    EXPECT_EQ(v.ToInt(), INT_MIN);
    EXPECT_FALSE(m.IsNull(&x));
    m.SetValue(&x, 8);
    m.SetNull(&x);
    EXPECT_EQ(x, 4);
}

TEST(RawRef, ReadsRawRepAndKeepsNullDefaults)
{
    RawRef<int> m;
    int x = INT_MIN;
    Value v = m.GetValue(&x);
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
    // The raw adaptor applies no null test of its own type, so even INT_MIN reads as a value that
    // is not null.
    EXPECT_FALSE(v.IsNull());
    EXPECT_FALSE(m.IsNull(&x));
    m.SetNull(&x);
    EXPECT_EQ(x, INT_MIN);
    m.SetValue(&x, 9);
    EXPECT_EQ(x, 9);
}

// Writing a Value of another type through a raw adaptor converts it instead of reading its payload
// as a T.
TEST(RawRef, MismatchedValueIsConvertedNotReinterpreted)
{
    RawRef<String> ms;
    String s = "keep";
    ms.SetValue(&s, MakeErrorValue("message"));
    EXPECT_EQ(s, "");
    ms.SetValue(&s, Value(WString(L"wide")));
    EXPECT_EQ(s, "wide");
    RawRef<double> md;
    double f = 0;
    // Text is not read as a number and leaves the double null, while the int 3 below converts to
    // 3.0.
    md.SetValue(&f, Value("not a number payload"));
    EXPECT_TRUE(IsNull(f));
    md.SetValue(&f, Value(3));
    EXPECT_EQ(f, 3.0);
    RawRef<Date> mdate;
    Date d;
    mdate.SetValue(&d, Value(Time(2011, 9, 16, 13, 5, 7)));
    EXPECT_EQ(d, Date(2011, 9, 16));
    mdate.SetValue(&d, Value("2011"));
    EXPECT_TRUE(d.IsNull());
}
