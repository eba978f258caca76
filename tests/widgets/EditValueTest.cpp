// Typed edit fields: what each instance reads from its text (empty, Null allowed or not, out of range,
// junk), the characters typing lets in, the ranges of EditMinMax, the invalid paper, and a dialog's
// Accept stopping at a field whose text does not parse.
#include "EditFieldSupport.h"
#include "Pixels.h"

#include "services/DisplayError.h"
#include "services/ErrorValue.h"
#include "widgets/EditValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Jov;
using namespace JovTest;

namespace {

// Drives typed edit fields through their text and checks the value they read, the characters they
// accept, the paper they paint and how a dialog's Accept treats them. MakeField builds the field a
// table row asks for and returns a base pointer, while the caller's unique_ptr owns the object.
// The Accept test puts RecordError into the shared error hook, which gathers messages in the
// string behind Shown(), and puts the earlier hook back at its end.
enum Kind { K_INT, K_INT64, K_DOUBLE, K_STRING };

struct ParseCase {
    Kind        kind;
    bool        notNull;
    const char* text;
    Value       value;      // void: an error is expected
};

// The integer rows sit on the edges of the range: 2147483647 reads, one more is an error, and
// -2147483648 is an error too, in line with the default minimum of -2147483647 checked further
// down. An empty text reads as Null unless the field refuses Null; a string field gives an empty
// String instead.
const ParseCase parseCases[] = {
    { K_INT,    false, "",            Value(Null) },
    { K_INT,    true,  "",            Value() },
    { K_INT,    false, "-12",         Value(-12) },
    { K_INT,    false, "2147483647",  Value(2147483647) },
    { K_INT,    false, "2147483648",  Value() },
    { K_INT,    false, "-2147483648", Value() },
    { K_INT64,  false, "",            Value(Null) },
    { K_INT64,  false, "9223372036854775807", Value(int64(9223372036854775807LL)) },
    { K_INT64,  false, "-9223372036854775808", Value() },
    { K_DOUBLE, false, "",            Value(Null) },
    { K_DOUBLE, true,  "",            Value() },
    { K_DOUBLE, false, "2.5",         Value(2.5) },
    { K_DOUBLE, false, "1e308",       Value() },
    { K_STRING, false, "",            Value(String()) },
    { K_STRING, false, "text",        Value(String("text")) },
};

// SetNotNull is called on the concrete type before the pointer is reduced to EditField, so each
// kind needs its own branch. The returned pointer is valid only as long as the holder keeps the
// field.
EditField* MakeField(Kind kind, bool notNull, std::unique_ptr<EditField>& holder)
{
    switch (kind) {
    case K_INT: {
        auto* f = new EditValue<int, ConvertInt>;
        f->SetNotNull(notNull);
        holder.reset(f);
        break;
    }
    case K_INT64: {
        auto* f = new EditValue<long long, ConvertInt64>;
        f->SetNotNull(notNull);
        holder.reset(f);
        break;
    }
    case K_DOUBLE: {
        auto* f = new EditValue<double, ConvertDouble>;
        f->SetNotNull(notNull);
        holder.reset(f);
        break;
    }
    case K_STRING: {
        auto* f = new EditString;
        f->SetNotNull(notNull);
        holder.reset(f);
        break;
    }
    }
    return holder.get();
}

// The string is built on first use and keeps its content between calls, so a test clears it before
// each step whose messages it wants to see alone.
std::string& Shown()
{
    static std::string shown;
    return shown;
}

// Returns false and records nothing for a value that is no error. Each error adds its text and a
// semicolon, so several messages from one step stay apart.
bool RecordError(const Value& v)
{
    if (!v.IsError())
        return false;
    Shown() += ErrorValueText(v).Begin();
    Shown() += ";";
    return true;
}

} // namespace

TEST(EditValue, WhatEachInstanceReads)
{
    for (const ParseCase& c : parseCases) {
        std::unique_ptr<EditField> holder;
        EditField* f = MakeField(c.kind, c.notNull, holder);
        f->SetText(c.text);
        Value v = f->GetData();
        // The kind appears as its enum number, so a failure labelled 2 '1e308' is the double row.
        std::string what = std::to_string(c.kind) + " '" + c.text + "'";
        // A failed read gives an error value, not a void one, so a void expectation is tested with
        // IsError and never compared for equality.
        if (IsVoidValue(c.value))
            EXPECT_TRUE(v.IsError()) << what;
        else {
            EXPECT_FALSE(v.IsError()) << what;
            EXPECT_EQ(v, c.value) << what;
        }
    }
}

TEST(EditValue, TypingLetsInOnlyWhatTheConvertPasses)
{
    struct TypeCase { Kind kind; const char* typed; const char* text; };
    // Typing filters single characters, not the form of the number: "-12+" gets through although
    // it is no integer. The double field also maps, turning the comma into a point and e into E,
    // while x is dropped.
    const TypeCase cases[] = {
        { K_INT,    "a-1b2+",  "-12+" },
        { K_DOUBLE, "1,5e3x",  "1.5E3" },
        { K_STRING, "a-1,b",   "a-1,b" },
    };
    for (const TypeCase& c : cases) {
        std::unique_ptr<EditField> holder;
        EditField* f = MakeField(c.kind, false, holder);
        f->SetRect(0, 0, 100, 20);
        for (const char* p = c.typed; *p; p++)
            f->Key(byte(*p), 1);
        EXPECT_EQ(f->GetNarrowText(), c.text) << c.typed;
    }
    // With a minimum of 0 the minus sign is not let in, so of the two keys only the 3 arrives.
    EditMinMax<int, ConvertInt> positive(0, 10);
    positive.Key('-', 1);
    positive.Key('3', 1);
    EXPECT_EQ(positive.GetNarrowText(), "3");
}

TEST(EditValue, MinMaxRangesAndDefaults)
{
    EditMinMax<int, ConvertInt> ints(1, 10);
    EXPECT_EQ(ints.GetMin(), 1);
    EXPECT_EQ(ints.GetMax(), 10);
    ints.SetText("11");
    EXPECT_TRUE(ints.GetData().IsError());
    ints.SetText("10");
    EXPECT_EQ(ints.GetData(), Value(10));
    EditMinMax<long long, ConvertInt64> longs(-5, 5);
    longs.SetText("-6");
    EXPECT_TRUE(longs.GetData().IsError());
    EditMinMax<double, ConvertDouble> doubles(0.5, 1.5);
    doubles.SetText("1.6");
    EXPECT_TRUE(doubles.GetData().IsError());
    // Without arguments the range is symmetric and leaves out the lowest int.
    EditMinMax<int, ConvertInt> open;
    EXPECT_EQ(open.GetMin(), -2147483647);
    EXPECT_EQ(open.GetMax(), 2147483647);
    EditValue<double, ConvertDouble> d;
    EXPECT_EQ(d.GetPattern(), "%.10g");
    // The field is its own convert, so the pattern and limits set on the field are the ones its
    // reading and display use.
    EXPECT_EQ(&d.GetConvert(), static_cast<const Convert*>(&d));
    // Ten significant digits hide the binary rounding of 0.1, which seventeen would show as
    // 0.10000000000000001.
    d.SetData(0.1);
    EXPECT_EQ(d.GetNarrowText(), "0.1");
}

TEST(EditValue, AnUnparsableTextShowsTheInvalidPaperWhileEnabled)
{
    EditMinMax<int, ConvertInt> f(1, 10);
    f.SetRect(0, 0, 100, EditField::StandardHeight());
    f.SetText("11");
    const EditFieldStyle& st = f.GetStyle();
    Image m = PaintImage(f.GetSize(), [&](Draw& w) { f.Paint(w); });
    EXPECT_EQ(PixelAt(m, 0, 0), st.invalidPaper);
    // The text is still 11 and still out of range, so this shows that the disabled paper takes
    // precedence over the invalid one.
    f.Disable();
    m = PaintImage(f.GetSize(), [&](Draw& w) { f.Paint(w); });
    EXPECT_EQ(PixelAt(m, 0, 0), st.disabledPaper);
}

TEST(EditValue, AssigningTextToAnEditStringWithTheFocusSelectsIt)
{
    FieldWindow w;
    EditString s;
    w.host.AddChild(&s);
    s.SetRect(10, 40, 100, 20);
    // The selection checked below depends on the field having the focus at the moment of the
    // assignment.
    ASSERT_TRUE(s.SetFocus());
    s = WString("assigned");
    EXPECT_EQ(s.GetNarrowText(), "assigned");
    // Anchor 0 and cursor 8 span all eight letters of the new text.
    EXPECT_EQ(s.GetAnchor(), 0);
    EXPECT_EQ(s.GetCursor(), 8);
}

// EditField and ConvertString both keep a maximum length; the plain call sets the one that stops
// typing, and the convert's, called by its name, lets the text in and makes the value an error.
TEST(EditValue, AnEditStringsMaxLengthStopsTypingWhileTheConvertsMakesAnError)
{
    EditString s;
    s.SetRect(0, 0, 100, 20);
    EXPECT_EQ(&s.SetMaxLength(3), &s);
    EXPECT_EQ(s.GetMaxLength(), 3);
    for (const char* p = "abcd"; *p; p++)
        s.Key(byte(*p), 1);
    EXPECT_EQ(s.GetNarrowText(), "abc");
    EXPECT_EQ(s.GetData(), Value(String("abc")));
    // The qualified name reaches the limit that is checked on conversion. The three letters
    // already in the field stay, and exceed the limit of 2 only when the value is read.
    s.ConvertString::SetMaxLength(2);
    EXPECT_EQ(s.GetNarrowText(), "abc");
    EXPECT_TRUE(s.GetData().IsError());
}

TEST(EditValue, AcceptStopsAtTheFieldThatDoesNotParseAndFocusesIt)
{
    DisplayErrorFn old = DisplayErrorHookSlot();
    DisplayErrorHookSlot() = RecordError;
    Shown().clear();
    FieldWindow w;
    EditMinMax<int, ConvertInt> range(1, 10);
    EditValue<int, ConvertInt> required;
    required.SetNotNull();
    w.host.AddChild(&range);
    w.host.AddChild(&required);
    range.SetRect(10, 40, 100, 20);
    required.SetRect(10, 65, 100, 20);
    w.field.SetText("anything");
    range.SetText("11");
    // Both fields would fail here, since 11 is outside 1 to 10 and the required one is empty. The
    // focus lands on the one added first, and the message names the limit it broke.
    EXPECT_FALSE(w.host.Accept());
    EXPECT_TRUE(range.HasFocus());
    EXPECT_NE(Shown().find("10"), std::string::npos) << Shown();

    // With 5 the first field passes, so Accept gets as far as the empty required field. Clearing
    // the record first proves that the message comes from this call.
    range.SetText("5");
    Shown().clear();
    EXPECT_FALSE(w.host.Accept());
    EXPECT_TRUE(required.HasFocus());
    EXPECT_FALSE(Shown().empty());

    required.SetText("3");
    Shown().clear();
    EXPECT_TRUE(w.host.Accept());
    EXPECT_TRUE(Shown().empty());
    DisplayErrorHookSlot() = old;
}
