/*
 * Checks the wide string class by where its text is stored as much as by what it says. Short texts
 * sit in a block of capacity 23 that copies duplicate, while longer ones sit in a
 * reference-counted block that copies share until one of them is written. The helpers build a
 * known alphabet text, both as a WString and as the std::wstring to compare with, and read a
 * block's count. The range check runs in a child process, because the oversized append ends the
 * process it runs in.
 */
#include "foundation/WString.h"
#include "foundation/Charset.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;

namespace {

// Reads the int directly in front of the text, so it depends on the block layout. The tests ask
// for it only on texts of 30 and 40 characters, which are in shared blocks.
int RefCount(const WString& s) { return reinterpret_cast<const int*>(s.Begin())[-1]; }

// The alphabet wraps after 26, so Letters(30) ends in "zabcd". Neighbouring characters differ,
// which makes a text shifted by one place compare unequal.
std::wstring Letters(int n)
{
    std::wstring s;
    for (int i = 0; i < n; i++)
        s += wchar_t(L'a' + i % 26);
    return s;
}

WString Make(int n)
{
    std::wstring s = Letters(n);
    return WString(s.data(), n);
}

// Takes the stored length instead of looking for the terminator, so a wrong length shows up as a
// wrong text.
std::wstring Text(const WString& s) { return std::wstring(s.Begin(), s.GetLength()); }

}

// The copyCapacity applies to copy construction and to assignment alike. A capacity of -1 marks
// the void string.
struct MarkerCase { const char* name; WString (*make)(); int capacity; int copyCapacity; };
const MarkerCase markerCases[] = {
    { "default",       [] { return WString(); },                    0,  0  },
    { "empty text",    [] { return WString(L""); },                 23, 0  },   // copies of empty text are empty
    { "null pointer",  [] { return WString(static_cast<const wchar_t*>(nullptr)); }, 23, 0 },
    { "pointer and 0", [] { return WString(L"abc", 0); },           23, 0  },
    { "void",          [] { return WString::GetVoid(); },           -1, -1 },
    { "23 characters", [] { return Make(23); },                     23, 23 },
    { "24 characters", [] { return Make(24); },                     24, 24 },
};

TEST(WString, CapacityMarksTheStorage)
{
    for (const MarkerCase& c : markerCases) {
        WString s = c.make();
        EXPECT_EQ(s.GetCapacity(), c.capacity) << c.name;
        // The terminator must be readable even for the default and void strings, which hold no
        // characters.
        EXPECT_EQ(s.Begin()[s.GetLength()], 0) << c.name;
        WString copy = s;
        EXPECT_EQ(copy.GetCapacity(), c.copyCapacity) << c.name;
        // Voidness survives a copy, and a merely empty string must not turn void: the default one
        // has capacity 0, not -1.
        EXPECT_EQ(copy.IsVoid(), c.capacity < 0) << c.name;
        EXPECT_TRUE(copy == s) << c.name;
        WString assigned;
        assigned = s;
        EXPECT_EQ(assigned.GetCapacity(), c.copyCapacity) << c.name;
    }
}

TEST(WString, AppendCharFillsPoolBlockThenMovesToHeapBlockOf46)
{
    WString s;
    for (int n = 1; n <= 50; n++) {
        s.AppendChar(L'a' + (n - 1) % 26);
        // past the pool block an insert needs a spare unit, so 46 holds 45 characters
        int expected = n <= 23 ? 23 : n <= 45 ? 46 : 90;
        // Each move doubles the length held before the append: the 24th character turns 23 into
        // 46, and the 46th turns 45 into 90.
        ASSERT_EQ(s.GetCapacity(), expected) << n;
        ASSERT_EQ(s.Begin()[n], 0);
    }
    EXPECT_EQ(Text(s), Letters(50));
}

TEST(WString, CopyDuplicatesPoolBlockAndSharesHeapBlock)
{
    WString pool = Make(20);
    WString poolCopy = pool;
    EXPECT_NE(pool.Begin(), poolCopy.Begin());

    WString heap = Make(30);
    WString heapCopy = heap;
    EXPECT_EQ(heap.Begin(), heapCopy.Begin());
    EXPECT_EQ(RefCount(heap), 2);
    // Writing to one of two holders must first give it a block of its own. The other keeps its
    // text and its count falls back to 1.
    heapCopy.SetChar(0, 'X');
    EXPECT_EQ(Text(heap), Letters(30));
    EXPECT_EQ(Text(heapCopy), L"X" + Letters(30).substr(1));
    EXPECT_EQ(RefCount(heap), 1);
    // The private copy is made at the exact length, without room to grow.
    EXPECT_EQ(heapCopy.GetCapacity(), 30);
}

TEST(WString, EveryWriterCopiesSharedBlockFirst)
{
    // At 40 characters a copy shares the block. A text of up to 23 would be duplicated on copying,
    // and the checks below would prove nothing.
    const WString original = Make(40);
    struct Writer { const char* name; void (*write)(WString&); };
    const Writer writers[] = {
        { "AppendChars", [](WString& s) { s.Append(L"xy"); } },
        { "AppendChar",  [](WString& s) { s.AppendChar('x'); } },
        { "Insert",      [](WString& s) { s.Insert(3, L"xy"); } },
        { "Remove",      [](WString& s) { s.Remove(3, 2); } },
        { "Truncate",    [](WString& s) { s.Truncate(5); } },
        { "SetChar",     [](WString& s) { s.SetChar(0, 'X'); } },
        { "Fill",        [](WString& s) { s.Append('z', 3); } },
    };
    for (const Writer& w : writers) {
        WString copy = original;
        w.write(copy);
        EXPECT_EQ(Text(original), Letters(40)) << w.name;
        // The copy is still alive here, so a count of 1 shows that the writer left the shared
        // block, not that a destructor did.
        EXPECT_EQ(RefCount(original), 1) << w.name;
    }
}

// The result is the difference of the first unequal units, or the sign of the length difference
// when one text begins the other. For 0xFFFF against 'a' that is 65535 - 97 = 65438; signed 16-bit
// units would give -98.
struct WideCompareCase { const wchar_t* a; const wchar_t* b; int result; };
const WideCompareCase wideCompareCases[] = {
    { L"ab",  L"abc", -1 },
    { L"abc", L"ab",  1  },
    { L"ab",  L"ab",  0  },
    { L"b",   L"a",   1  },
    { L"",    L"",    0  },
    { L"\xFFFF", L"a", 0xFFFF - 'a' },   // units compare unsigned
};

TEST(WString, CompareGivesUnitDifferenceOrLengthSign)
{
    for (const WideCompareCase& c : wideCompareCases) {
        WString a(c.a), b(c.b);
        EXPECT_EQ(a.Compare(b), c.result);
        EXPECT_EQ(a.IsEqual(b), c.result == 0);
        EXPECT_EQ(a != b, c.result != 0);
    }
}

TEST(WString, MidInsertRemoveAndTruncate)
{
    WString s(L"abcdef");
    EXPECT_EQ(Text(s.Mid(3, 100)), L"def");
    // A negative start moves to 0 without shortening the count; otherwise only "a" would come
    // back.
    EXPECT_EQ(Text(s.Mid(-2, 3)), L"abc");
    EXPECT_EQ(Text(s.Mid(10, 2)), L"");
    EXPECT_EQ(Text(s.Mid(2, -1)), L"");
    s.Insert(3, WString(L"XY"));
    EXPECT_EQ(Text(s), L"abcXYdef");
    s.Insert(0, s);   // the source is the WString itself
    EXPECT_EQ(Text(s), L"abcXYdefabcXYdef");
    // Takes out positions 3 to 12 of the 16 characters, leaving the first "abc" and the last
    // "def".
    s.Remove(3, 10);
    EXPECT_EQ(Text(s), L"abcdef");
    s.Truncate(2);
    EXPECT_EQ(Text(s), L"ab");
    EXPECT_EQ(s.Begin()[2], 0);
    s.Append(WString(L"cd"));
    s.Append('!', 2);
    EXPECT_EQ(Text(s), L"abcd!!");
}

TEST(WString, AssignmentFromOwnTextKeepsTheTail)
{
    // Length 10 is a duplicated short block, while 30 and 100 are blocks shared with the second
    // string.
    for (int length : { 10, 30, 100 }) {
        WString s = Make(length);
        WString shared = s;
        // The source points into the string's own block, so the text must be read before that
        // block is overwritten or released.
        s = s.Begin() + 2;
        EXPECT_EQ(Text(s), Letters(length).substr(2)) << length;
        EXPECT_EQ(Text(shared), Letters(length)) << length;
    }
    WString s(L"x");
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetCapacity(), 23);
}

TEST(WString, ConstructorsAndStandardStrings)
{
    const wchar_t text[] = L"hello";
    EXPECT_EQ(Text(WString(text, text + 4)), L"hell");
    EXPECT_EQ(Text(WString('x', 3)), L"xxx");
    // The unit does not fit a byte, so narrowing it on the way would show; 30 of them also pass
    // the short block.
    EXPECT_EQ(Text(WString(0x263A, 30)), std::wstring(30, wchar_t(0x263A)));
    EXPECT_EQ(Text(WString(std::wstring(L"std"))), L"std");
    std::wstring back = WString(L"std");
    EXPECT_EQ(back, L"std");
    EXPECT_EQ(Text(WString(L"a") + WString(L"b") + L"c"), L"abc");
}

TEST(WString, SwapExchangesTexts)
{
    WString a = Make(5), b = Make(40);
    const wchar* bText = b.Begin();
    a.Swap(b);
    // An equal address shows that the blocks changed owners and no characters were copied.
    EXPECT_EQ(a.Begin(), bText);
    EXPECT_EQ(Text(a), Letters(40));
    EXPECT_EQ(Text(b), Letters(5));
}

TEST(WString, ConversionsGoThroughDefaultCharset)
{
    EXPECT_EQ(GetDefaultCharset(), CHARSET_UTF8);
    EXPECT_EQ(Text(WString("gr\xC3\xBC\xC3\x9F")), L"gr\u00FC\u00DF");
    EXPECT_EQ(Text(WString("abcdef", 3)), L"abc");
    const char* t = "xyz";
    EXPECT_EQ(Text(WString(t, t + 2)), L"xy");
    EXPECT_EQ(WString(static_cast<const char*>(nullptr)).GetLength(), 0);
    EXPECT_EQ(WString(L"gr\u00FC\u00DF").ToNarrow(), "gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(Text(String("gr\xC3\xBC\xC3\x9F").ToWide()), L"gr\u00FC\u00DF");
}

TEST(WString, ToNarrowGivesByte31ForUnmappableCharacter)
{
    byte saved = GetDefaultCharset();
    SetDefaultCharset(1);   // iso8859-1
    String narrow = WString(L"a\u20ACb").ToNarrow();
    // The default charset is global state, so it is restored before the check, and a failure
    // cannot affect later tests.
    SetDefaultCharset(saved);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(narrow, "a\x1F" "b");
}

TEST_CHILD(WStringAppendBeyondRange)
{
    // 40 + 0x7FFFFFF0 is 25 more than the largest int, so an unchecked sum would wrap to a
    // negative size.
    WString s = Make(40);
    s.Append('x', 0x7FFFFFF0);
}

TEST(WString, SizeBeyondRangePanicsInsteadOfWrapping)
{
    // The name must match the TEST_CHILD above, which supplies the body the child process runs.
    JovTest::ChildResult r = JovTest::RunChild("WStringAppendBeyondRange");
    EXPECT_NE(r.exitCode, 0u);
    EXPECT_NE(r.output.find("Out of memory!"), std::string::npos) << r.output;
}
