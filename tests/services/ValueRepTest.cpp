/*
 * Checks the reps that a Value can hold and the registry that finds a loading factory by type
 * number. Raw reps carry any payload and compare by identity, while rich reps add the null test,
 * equality, hash, text and serialization of their type. The registry is shared by the whole
 * process and keeps the first factory of a number, so tests that need the application type
 * register it again themselves. A type has to be registered before a stored value of it can be
 * loaded.
 */
#include "services/ValueRep.h"

#include "foundation/Maps.h"
#include "foundation/NumberFormat.h"
#include "services/Date.h"
#include "services/MemStream.h"
#include "services/Uuid.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Jov;

namespace {

struct LookValue {
    int a;
    bool operator==(const LookValue& b) const { return a == b.a; }
};

struct OtherLook { int b; };

TEST(RawValue, IsEqualOnlyToItsOwnCopies)
{
    Value x = WrapAsValue(LookValue{ 1 });
    Value y = WrapAsValue(LookValue{ 1 });
    Value copy = x;
    // The payloads are equal and LookValue has an equality operator, yet the values differ,
    // because a raw value does not consult it. A copy shares the rep and is therefore equal.
    EXPECT_FALSE(x == y);
    EXPECT_TRUE(x == copy);
    EXPECT_FALSE(x.IsNull());
    EXPECT_FALSE(x == Value());
    EXPECT_EQ(x.Hash(), 0u);
    EXPECT_EQ(x.ToText(), "");
}

TEST(RawValue, CarriesTheRawNumberOfItsType)
{
    Value x = WrapAsValue(LookValue{ 1 });
    EXPECT_EQ(x.TypeNumber(), RawTypeNumber<LookValue>());
    // Raw numbers start at 0x8000000, far above the fixed numbers of the standard types, such as
    // 81 for Rect64.
    EXPECT_EQ(RawTypeNumber<LookValue>(), dword(StaticTypeIndex<LookValue>()) + 0x8000000);
    EXPECT_NE(RawTypeNumber<LookValue>(), RawTypeNumber<OtherLook>());
    EXPECT_TRUE(IsValueOfType<LookValue>(x));
    EXPECT_FALSE(IsValueOfType<OtherLook>(x));
    EXPECT_TRUE(IsRawValueOf<LookValue>(x));
    EXPECT_FALSE(IsRawValueOf<OtherLook>(x));
    EXPECT_FALSE(IsRawValueOf<LookValue>(Value()));
    // The cast is valid only for a rep that really holds a LookValue, which is what IsRawValueOf
    // tells.
    EXPECT_EQ(static_cast<const RawValueRep<LookValue>*>(x.GetRep())->Get().a, 1);
}

TEST(RawValue, RichRepsAreRawRepsOfTheirPayload)
{
    EXPECT_TRUE(IsRawValueOf<int>(Value(3)));
    EXPECT_TRUE(IsRawValueOf<Rect>(Value(Rect(1, 2, 3, 4))));
    EXPECT_FALSE(IsRawValueOf<double>(Value(3)));
}

TEST(GeometryValue, ConvertsBackAndGivesNullForNullOrForeignValues)
{
    Value r = Rect(1, 2, 3, 4);
    EXPECT_EQ(Rect(r), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect(Value()), Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN));
    EXPECT_EQ(Rect(Value("text")), Rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN));
    EXPECT_EQ(Point(Value(Point(5, 6))), Point(5, 6));
    EXPECT_TRUE(IsNull(Point(Value())));
    // A width of 1 << 40 does not fit in 32 bits, so a conversion that went through int would show
    // here.
    EXPECT_EQ(Size64(Value(Size64(int64(1) << 40, 2))), Size64(int64(1) << 40, 2));
    EXPECT_TRUE(IsNull(Size64(Value(Null))));
    EXPECT_EQ(Pointf(Value(Pointf(0.5, 1.5))), Pointf(0.5, 1.5));
    EXPECT_TRUE(IsNull(Rectf(Value())));
    EXPECT_EQ(Rectf(Value(Rectf(0, 0, 0, 0))), Rectf(0, 0, 0, 0));
    EXPECT_TRUE(IsNull(Sizef(Value(Null))));
    EXPECT_TRUE(IsNull(Rect64(Value())));
}

TEST(RichValueGet, GivesTheNullOfTheTypeForNullValues)
{
    EXPECT_EQ(RichValueGet<int>(Value(7)), 7);
    EXPECT_EQ(RichValueGet<int>(Value()), INT_MIN);
    EXPECT_EQ(RichValueGet<String>(Value("a")), "a");
    EXPECT_TRUE(RichValueGet<String>(Value(Null)).IsEmpty());
    EXPECT_EQ(RichValueGet<double>(Value()), -1e308);
    EXPECT_TRUE(RichValueGet<Date>(Value()).IsNull());
    EXPECT_EQ(RichValueGet<Uuid>(Value()), Uuid());
    // The addresses are compared: for a null Value the result refers to the shared null object of
    // the type, not to a copy.
    EXPECT_EQ(&RichValueGet<Rect>(Value()), &RichValueNull<Rect>());
}

// A type of an application: its own type number and behaviour, registered for loading.
struct Temperature : AssignValueTypeNo<Temperature, 1000> {
    int tenths = INT_MIN;

    Temperature() {}
    Temperature(NullTag) {}
    explicit Temperature(int t) : tenths(t) {}

    bool operator==(const Temperature& b) const { return tenths == b.tenths; }
    void Serialize(Stream& s)                   { s.SerializeScalar(tenths); }
};

// These free functions give the rich rep its null test, hash and text. For 215 the hash is 215 * 3
// = 645 and the text is T215.
bool     IsNull(const Temperature& t)   { return t.tenths == INT_MIN; }
unsigned HashOf(const Temperature& t)   { return unsigned(t.tenths) * 3; }
String   ToTextOf(const Temperature& t) { return String("T") + FormatInt(t.tenths); }

Value::Void* RefuseToLoad(Stream&) { return nullptr; }

TEST(ValueRegistry, NewTypeGetsItsNumberBehaviourAndLoadingFactory)
{
    RegisterValueFactory<Temperature>();
    Value v = MakeRichValueRep(Temperature(215));
    EXPECT_EQ(v.TypeNumber(), 1000u);
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(v.Hash(), 645u);
    EXPECT_EQ(v.ToText(), "T215");
    EXPECT_TRUE(v == MakeRichValueRep(Temperature(215)));
    EXPECT_FALSE(v == MakeRichValueRep(Temperature(216)));
    EXPECT_TRUE(MakeRichValueRep(Temperature()).IsNull());
    EXPECT_EQ(RichValueGet<Temperature>(Value()).tenths, INT_MIN);

    StringStream out;
    out.SetStoring();
    v.Serialize(out);
    // After the byte FF comes the type number plus one in four bytes, low byte first: 1001 is
    // 0x3E9, stored as E9 03 00 00. The payload 215 follows as D7 00 00 00. The length 9 is passed
    // because the text contains zero bytes.
    EXPECT_EQ(out.GetText(), String("\xFF\xE9\x03\x00\x00\xD7\x00\x00\x00", 9));

    StringStream in(out.GetText());
    in.SetLoading();
    Value loaded;
    loaded.Serialize(in);
    EXPECT_TRUE(in.IsOK());
    EXPECT_EQ(loaded.TypeNumber(), 1000u);
    EXPECT_TRUE(loaded == v);
}

TEST(ValueRegistry, ALaterRegistrationOfANumberKeepsTheFirstFactory)
{
    // Makes the test independent of the others; if the number is already taken, this call changes
    // nothing.
    RegisterValueFactory<Temperature>();
    Value::CreateFn first = Value::GetFactory(1000);
    ASSERT_NE(first, nullptr);
    Value::RegisterType(1000, RefuseToLoad);
    EXPECT_EQ(Value::GetFactory(1000), first);
    Value::RegisterType(INT_VALUE, RefuseToLoad);
    EXPECT_EQ(Value::GetFactory(INT_VALUE), &RichValueRep<int>::Create);
}

TEST(ValueRegistry, StandardAndCoreTypesAreRegisteredAtStartUp)
{
    const dword registered[] = { 1, 2, 3, 4, 5, 8, 10, 11, 50, 70, 72, 73, 75, 76, 78, 79, 80, 81 };
    for (dword type : registered)
        EXPECT_NE(Value::GetFactory(type), nullptr) << type;
    // Void (0) and error (6) have no factory.
    for (dword type : { 0u, 6u, 7u, 13u })
        EXPECT_EQ(Value::GetFactory(type), nullptr) << type;
    // Only a lower bound can be tested, because other tests add types to the same registry.
    EXPECT_GE(Value::TypeRegistry().GetCount(), int(sizeof(registered) / sizeof(registered[0])));
}

TEST(ValueRegistry, TypeNamesAreNumberedInOrderOfFirstUse)
{
    // The names must be new to the process: a name seen before would keep its earlier number, and
    // b would no longer be a + 1.
    int a = RegisterTypeName("ValueRegistryTest name A");
    int b = RegisterTypeName("ValueRegistryTest name B");
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(RegisterTypeName("ValueRegistryTest name A"), a);
}

}
