/*
 * Checks the byte form of stored Values and how loading behaves on good, unknown, cut off and too
 * deeply nested data. Store and Load wrap a StringStream, so a test can compare exact bytes or
 * feed bytes written by hand. A stored value is its type number plus one, followed by the payload
 * that the type's factory reads back. When no value can be made the target becomes void, and the
 * stream's error state tells a stored void from a failed load.
 */
#include "services/ValueRep.h"

#include "services/Date.h"
#include "services/MemStream.h"
#include "services/Uuid.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;

namespace {

String Store(Value v)
{
    StringStream out;
    out.SetStoring();
    v.Serialize(out);
    // A failed write is reported here, so callers can compare the bytes without checking the
    // stream.
    EXPECT_TRUE(out.IsOK());
    return out.GetText();
}

// Loads one value from the bytes; the stream is left for inspection.
Value Load(StringStream& in)
{
    in.SetLoading();
    // Starts with content, so that a load which left its target untouched would not pass for a
    // void result.
    Value v = "previous content";
    v.Serialize(in);
    return v;
}

struct StoreCase { const char* name; Value v; String bytes; };

std::vector<StoreCase> StoreCases()
{
    // The first byte is the type number plus one: int (1) gives 02 and Rect (76) gives 4D. Numbers
    // are stored low byte first, and text follows its length, so "ab" is 04 02 and the two
    // letters. The literals are split before letters such as "ab" because a hex escape would take
    // them as further digits, and lengths are explicit because of the zero bytes.
    return {
        { "void",    Value(),                    String("\x01", 1) },
        { "int",     Value(5),                   String("\x02\x05\x00\x00\x00", 5) },
        { "Null",    Value(Null),                String("\x02\x00\x00\x00\x80", 5) },
        { "double",  Value(1.0),                 String("\x03\x00\x00\x00\x00\x00\x00\xF0\x3F", 9) },
        { "String",  Value("ab"),                String("\x04\x02" "ab", 4) },
        { "Date",    Value(Date(2011, 9, 16)),   String("\x05\x10\x09\xDB\x07", 5) },
        { "Time",    Value(Time(2011, 9, 16, 13, 5, 7)), String("\x06\x10\x09\xDB\x07\x0D\x05\x07", 8) },
        { "WString", Value(WString(L"a\x1234")), String("\x09\x02" "a\x00\x34\x12", 6) },
        { "int64",   Value(int64(-2)),           String("\x0B\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 9) },
        { "bool",    Value(true),                String("\x0C\x01", 2) },
        { "Uuid",    MakeRichValueRep(Uuid(1, 2, 3, 0xFEDCBA98)),
                     String("\x33\x01\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x98\xBA\xDC\xFE", 18) },
        { "Size",    Value(Size(1, -1)),         String("\x47\x01\x00\x00\x00\xFF\xFF\xFF\xFF", 9) },
        { "Point",   Value(Point(2, 3)),         String("\x4A\x02\x00\x00\x00\x03\x00\x00\x00", 9) },
        { "Rect",    Value(Rect(1, 2, 3, 4)),
                     String("\x4D\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x04\x00\x00\x00", 17) },
        { "Sizef",   Value(Sizef(1, 2)),
                     String("\x49\x00\x00\x00\x00\x00\x00\xF0\x3F\x00\x00\x00\x00\x00\x00\x00\x40", 17) },
        { "Point64", Value(Point64(1, 2)),
                     String("\x51\x01\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00", 17) },
    };
}

TEST(ValueSerialize, StoresTheTypeNumberPlusOneThenThePayload)
{
    for (const StoreCase& c : StoreCases())
        EXPECT_EQ(Store(c.v), c.bytes) << c.name;
}

TEST(ValueSerialize, LoadsBackEveryStandardType)
{
    std::vector<Value> values = {
        Value(), Value(5), Value(Null), Value(1.5), Value("text"), Value(Date(2011, 9, 16)),
        Value(Time(2011, 9, 16, 13, 5, 7)), Value(WString(L"wide \x1234")), Value(int64(1) << 40),
        Value(false), MakeRichValueRep(Uuid(1, 2, 3, 4)), Value(Size(1, 2)), Value(Sizef(0.5, 2)),
        Value(Size64(1, 2)), Value(Point(1, 2)), Value(Pointf(1, 2.5)), Value(Point64(-1, 2)),
        Value(Rect(1, 2, 3, 4)), Value(Rectf(0, 0, 1, 1)), Value(Rect64(1, 2, 3, 4)),
    };
    for (const Value& v : values) {
        StringStream in(Store(v));
        Value loaded = Load(in);
        EXPECT_TRUE(in.IsOK()) << v.TypeNumber();
        EXPECT_EQ(loaded.TypeNumber(), v.TypeNumber());
        EXPECT_TRUE(loaded == v) << v.TypeNumber();
        // The load must use up exactly the bytes that were stored; a leftover would be taken for
        // the start of the next value in a longer stream.
        EXPECT_TRUE(in.IsEof()) << v.TypeNumber();
    }
}

TEST(ValueSerialize, StoredVoidAndErrorLoadQuietlyAsVoid)
{
    // The bytes are type 0 (void) and type 6 (error), each plus one. An error value is not
    // restored as an error.
    for (const char* bytes : { "\x01", "\x07" }) {
        StringStream in(String(bytes, 1));
        Value v = Load(in);
        EXPECT_TRUE(IsVoidValue(v)) << int(bytes[0]);
        EXPECT_TRUE(in.IsOK()) << int(bytes[0]);
    }
}

TEST(ValueSerialize, UnregisteredTypeLoadsVoidAndMarksALoadError)
{
    // 0x0E is 14, which stands for type 13, a number without a factory.
    StringStream in(String("\x0E", 1));
    Value v = Load(in);
    EXPECT_TRUE(IsVoidValue(v));
    EXPECT_TRUE(in.IsError());
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
}

TEST(ValueSerialize, StreamAlreadyInErrorLoadsVoidWithoutAnotherError)
{
    // The bytes are a valid int 5, so the void result can only come from the error set beforehand,
    // whose code must survive.
    StringStream in(String("\x02\x05\x00\x00\x00", 5));
    in.SetError(123);
    Value v = Load(in);
    EXPECT_TRUE(IsVoidValue(v));
    EXPECT_EQ(in.GetError(), 123);
}

TEST(ValueSerialize, RawValueStoresItsNumberWithoutPayloadAndDoesNotLoad)
{
    struct Look { int a; };
    Value raw = WrapAsValue(Look{ 1 });
    dword stored = RawTypeNumber<Look>() + 1;
    String expected("\xFF", 1);
    // The four bytes are copied from memory, so the expected text matches on a machine that stores
    // the low byte first.
    expected.Append(reinterpret_cast<const char*>(&stored), 4);
    EXPECT_EQ(Store(raw), expected);

    StringStream in(expected);
    Value v = Load(in);
    EXPECT_TRUE(IsVoidValue(v));
    // No factory is registered for the raw number, so it fails like any unknown type.
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
}

TEST(ValueSerialize, TruncatedPayloadMarksTheStream)
{
    // An int needs four bytes and only two follow the type byte. The type was already known, so
    // the result is still an int, and only the stream tells that its content cannot be used.
    StringStream in(String("\x02\x05\x00", 3));
    Value v = Load(in);
    EXPECT_TRUE(in.IsError());
    EXPECT_EQ(v.TypeNumber(), INT_VALUE);
}

TEST(ValueSerialize, ThrowingStreamLeavesTheValueVoid)
{
    // The text claims five bytes but only two follow, so the exception comes in the middle of the
    // payload, after the type was read.
    StringStream in(String("\x04\x05" "ab", 4));
    in.SetThrowing();
    in.SetLoading();
    Value v = "previous content";
    EXPECT_THROW(v.Serialize(in), LoadingError);
    // The old text must be gone as well: after the exception the target holds neither previous nor
    // half loaded content.
    EXPECT_TRUE(IsVoidValue(v));
}

}

TEST(ValueSerialize, NestingDeeperThanAnyRealDataFailsTheLoadInsteadOfTheStack)
{
    // 9,000 arrays each holding the next one, innermost an int: enough to overflow the stack.
    String data;
    // Each pair opens one more array inside the last; 0A is the array type 9 plus one.
    for (int i = 0; i < 9000; i++)
        data.Append("\x0A\x02", 2);
    data.AppendChar(1);
    StringStream in(data);
    Value v;
    v.Serialize(in);
    // The depth limit is reported through the stream like other load errors, so the caller needs
    // no special handling.
    EXPECT_TRUE(in.IsError());
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);

    // Nesting a real program stores loads as before.
    String shallow;
    for (int i = 0; i < 100; i++)
        shallow.Append("\x0A\x02", 2);
    // The innermost element is the int 7: type byte 02, then four bytes.
    shallow.Append("\x02\x07\x00\x00\x00", 5);
    StringStream ok(shallow);
    Value w;
    w.Serialize(ok);
    EXPECT_FALSE(ok.IsError());
    EXPECT_EQ(w.TypeNumber(), 9u);
}
