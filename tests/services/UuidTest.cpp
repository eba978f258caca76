/*
 * Checks that a Uuid survives the trip from four words to text and back, and that fresh
 * identifiers are distinct and hash predictably. The tests share one constant whose third word is
 * 1, so a printer that dropped leading zeros would fail. Parsing reports failure by returning the
 * zero Uuid rather than through a separate flag.
 */
#include "services/Uuid.h"

#include "foundation/HashIndex.h"

#include <gtest/gtest.h>

using namespace Jov;

namespace {

const Uuid sample(0x01234567, 0x89ABCDEF, 0x00000001, 0xFEDCBA98);

}

TEST(Uuid, TextFormsPrintTheWordsInOrder)
{
    struct Case { Uuid u; const char* hex; const char* dashed; };
    const Case cases[] = {
        { sample, "0123456789ABCDEF00000001FEDCBA98", "01234567-89AB-CDEF-0000-0001FEDCBA98" },
        { Uuid(), "00000000000000000000000000000000", "00000000-0000-0000-0000-000000000000" },
        { Uuid(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF),
          "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.u.ToText(), c.hex);
        EXPECT_EQ(FormatUuidHex(c.u), c.hex);
        EXPECT_EQ(c.u.ToDashedText(), c.dashed);
        EXPECT_EQ(FormatUuidDashed(c.u), c.dashed);
    }
    EXPECT_EQ(UuidDumpText(sample), "UUID: 0123456789ABCDEF00000001FEDCBA98");
}

// Digits are collected wherever they stand until there are 32, and a shorter supply yields the
// zero Uuid. A caller therefore can't tell the text of the zero Uuid from unusable input.
TEST(Uuid, ParseTakesTheFirst32HexDigitsOrGivesZero)
{
    struct Case { const char* text; Uuid u; };
    const Case cases[] = {
        { "0123456789ABCDEF00000001FEDCBA98",       sample },
        { "01234567-89AB-CDEF-0000-0001FEDCBA98",   sample },
        { "{01234567-89ab-cdef-0000-0001fedcba98}", sample },   // braces and lower case
        { " 0123 4567 89AB CDEF 0000 0001 FEDC BA98 ", sample },
        { "xx01234567ghij89ABCDEF00000001FEDCBA98", sample },    // non-hex letters are skipped
        { "0123456789ABCDEF00000001FEDCBA98FFFF",   sample },    // further digits are ignored
        { "0123456789ABCDEF00000001FEDCBA9",        Uuid() },    // 31 digits
        { "",                                       Uuid() },
        { "not a uuid at all",                      Uuid() },    // only a few of its letters are digits
        { nullptr,                                  Uuid() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseUuid(c.text), c.u) << (c.text ? c.text : "null");
    // The 'D' of the prefix counts as a digit, so the dump text does not parse back.
    Uuid dumped = ParseUuid(UuidDumpText(sample).Begin());
    EXPECT_NE(dumped, sample);
    // The leading D shifts everything by one digit: the first word becomes D0123456, and the
    // sample's final 8 is the 33rd digit and is dropped.
    EXPECT_EQ(dumped, Uuid(0xD0123456, 0x789ABCDE, 0xF0000000, 0x1FEDCBA9));
}

TEST(Uuid, GeneratedIdentifiersParseBackFromBothForms)
{
    for (int i = 0; i < 100; i++) {
        Uuid u;
        u.Generate();
        EXPECT_EQ(ParseUuid(u.ToText().Begin()), u);
        EXPECT_EQ(ParseUuid(u.ToDashedText().Begin()), u);
    }
}

TEST(Uuid, GenerateGivesDistinctIdentifiers)
{
    HashIndex<Uuid> seen;
    for (int i = 0; i < 1000; i++) {
        Uuid u;
        u.Generate();
        // A negative result means not found. Looking before adding makes a repeat of any earlier
        // identifier fail here.
        EXPECT_LT(seen.Find(u), 0);
        seen.Add(u);
    }
}

TEST(Uuid, HashCombinesTheFourWords)
{
    const unsigned s = 0xE2F62FF2u;   // the combiner's start value times 17
    // Multiplication binds tighter than ^, so each step multiplies the running value by 17 and
    // then mixes in the next word, wrapping as unsigned arithmetic does.
    unsigned expected = (((sample.w0 ^ s) * 17 ^ sample.w1) * 17 ^ sample.w2) * 17 ^ sample.w3;
    EXPECT_EQ(sample.Hash(), expected);
    EXPECT_EQ(HashOf(sample), expected);
    HashIndex<Uuid> index;
    index.Add(Uuid(1, 2, 3, 4));
    index.Add(sample);
    // Find returns the position in order of adding, so the second entry is at 1.
    EXPECT_EQ(index.Find(sample), 1);
    EXPECT_EQ(index.Find(Uuid(1, 2, 3, 5)), -1);
}
