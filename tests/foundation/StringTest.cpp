/*
 * Checks String through its observable storage as well as its text. A String holds up to 14
 * characters in its own 16 bytes, moves to a pool block of 31, and beyond that uses a
 * reference-counted block that copies share until one of them is written. Many tests are driven by
 * tables placed around the lengths where the form changes, and several repeat the same text in
 * different forms, since the form must not affect the result. The end covers TextHolder, which
 * borrows or owns a text, and sizes too large for an int.
 */
#include "foundation/String.h"
#include "foundation/Hash.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace Jov;

namespace {

// The observable storage: byte 14 is the kind, byte 15 the small length (15 in the heap form); a
// shared block has {reference count; capacity} just before the text.
int Kind(const String& s)          { return reinterpret_cast<const byte*>(&s)[14]; }
// Signed, so that a stray value above 127 shows as negative. The 15 stands for pool blocks too,
// not just for shared ones.
int Byte15(const String& s)        { return reinterpret_cast<const signed char*>(&s)[15]; }
// Meaningful from kind 32 on; a small String has its text inside the object and a pool block is
// not counted.
int RefCount(const String& s)      { return reinterpret_cast<const int*>(s.Begin())[-2]; }
int HeaderCapacity(const String& s) { return reinterpret_cast<const int*>(s.Begin())[-1]; }

std::string Letters(int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += char('a' + i % 26);
    return s;
}

String Make(int n)
{
    // The count is passed along, so the constructor is tested with an explicit length and not with
    // a search for the terminator.
    std::string s = Letters(n);
    return String(s.data(), n);
}

// A String of the given text forced into a heap block.
String HeapForm(const char* text, int n)
{
    String s(text, n);
    // Reserve asks for room on top of the present length. Even an empty text then needs 40, more
    // than the 31 of a pool block, and lands in a shared block.
    s.Reserve(40);
    return s;
}

// Compare and std::string::compare agree in sign but not in magnitude, so both are reduced to -1,
// 0 or 1 before they are compared.
int Sign(int x) { return x < 0 ? -1 : x > 0 ? 1 : 0; }

}

struct StorageCase { int length; int kind; int capacity; };
// The rows sit on both sides of each change of form: 14 and 15, 31 and 32, 254 and 255. A capacity
// of 300 does not fit in the kind byte, which then stays at 255.
const StorageCase storageCases[] = {
    { 0,   0,   14  },
    { 1,   0,   14  },
    { 14,  0,   14  },   // byte 14 (kind 0) is the terminator
    { 15,  31,  31  },   // pool block
    { 31,  31,  31  },
    { 32,  32,  32  },   // shared block, the kind is the capacity
    { 254, 254, 254 },
    { 255, 255, 255 },   // from here the capacity is in the header
    { 300, 255, 300 },
};

TEST(String, ConstructionChoosesStorageByLength)
{
    for (const StorageCase& c : storageCases) {
        String s = Make(c.length);
        EXPECT_EQ(Kind(s), c.kind) << c.length;
        EXPECT_EQ(s.GetCapacity(), c.capacity) << c.length;
        EXPECT_EQ(s.GetLength(), c.length);
        EXPECT_EQ(s.Begin()[c.length], 0) << c.length;
        EXPECT_EQ(std::string(s.Begin(), s.GetLength()), Letters(c.length));
        if (c.kind == 0) {
            EXPECT_EQ(Byte15(s), c.length);
            // The bytes behind the text must be zero up to and including byte 14, so that equal
            // short texts have equal 16-byte images. For length 14 the loop checks just the kind
            // byte, which doubles as the terminator.
            for (int i = c.length; i < 15; i++)
                EXPECT_EQ(reinterpret_cast<const byte*>(&s)[i], 0) << c.length << " byte " << i;
        }
        else
            EXPECT_EQ(Byte15(s), 15) << c.length;
        if (c.kind >= 32) {
            EXPECT_EQ(RefCount(s), 1);
            EXPECT_EQ(HeaderCapacity(s), c.capacity);
        }
    }
}

struct GrowthCase { int length; int kind; int capacity; };
// Each row gives the state right after the character that brings the text to that length: the 32nd
// overflows 31 and gives 62, the 249th overflows 248 and gives 496, which needs kind 255 and the
// header.
const GrowthCase appendCharCases[] = {
    { 14,  0,   14  },
    { 15,  31,  31  },   // the full small form moves whole into a pool block
    { 31,  31,  31  },
    { 32,  62,  62  },   // then the capacity doubles each time it fills
    { 62,  62,  62  },
    { 63,  124, 124 },
    { 125, 248, 248 },
    { 249, 255, 496 },
};

TEST(String, AppendCharMovesThroughPoolBlockThenDoubles)
{
    String s;
    std::string expected;
    int next = 0;
    for (int n = 1; n <= 249; n++) {
        s.AppendChar('a' + n % 26);
        expected += char('a' + n % 26);
        // next moves on when its row's length is reached, so the rows must be in ascending order;
        // a row out of order would block all those after it.
        if (next < int(sizeof(appendCharCases) / sizeof(appendCharCases[0])) && appendCharCases[next].length == n) {
            const GrowthCase& c = appendCharCases[next++];
            EXPECT_EQ(Kind(s), c.kind) << n;
            EXPECT_EQ(s.GetCapacity(), c.capacity) << n;
        }
        // ASSERT stops at the first wrong length, as each later step would fail for the same
        // reason.
        ASSERT_EQ(std::string(s.Begin(), s.GetLength()), expected);
        ASSERT_EQ(s.Begin()[n], 0);
    }
}

TEST(String, AppendCharsNeverMakesFourteenCharacterSmallForm)
{
    String s("abcdefghijklm");
    // 13 + 1 characters would fit in the small form, but Append goes to a pool block, while
    // AppendChar below stays small. The same text thus exists in two forms, and the comparisons
    // must still find them equal.
    s.Append("n");
    EXPECT_EQ(Kind(s), 31);
    EXPECT_EQ(s, "abcdefghijklmn");

    String t("abcdefghijklm");
    t.AppendChar('n');
    EXPECT_EQ(Kind(t), 0);
    EXPECT_TRUE(s == t);
    EXPECT_EQ(s.Compare(t), 0);
}

TEST(String, CopyDuplicatesPoolBlockAndSharesHeapBlock)
{
    String pool = Make(20);
    String poolCopy = pool;
    // A pool block carries no reference count, so a copy needs a block of its own. From 32
    // characters on a copy just raises the count.
    EXPECT_NE(pool.Begin(), poolCopy.Begin());
    EXPECT_TRUE(pool == poolCopy);

    String heap = Make(40);
    String heapCopy = heap;
    EXPECT_EQ(heap.Begin(), heapCopy.Begin());
    EXPECT_EQ(RefCount(heap), 2);

    // Writing to one of two owners gives it a new block and drops its reference to the old one,
    // hence the count of 1 at the end.
    heapCopy.AppendChar('!');
    EXPECT_EQ(std::string(heap.Begin()), Letters(40));
    EXPECT_EQ(std::string(heapCopy.Begin()), Letters(40) + "!");
    EXPECT_EQ(RefCount(heap), 1);
}

TEST(String, EveryWriterCopiesSharedBlockFirst)
{
    const String original = Make(40);
    struct Writer { const char* name; void (*write)(String&); };
    // The lambdas capture nothing and so convert to plain function pointers. Reserve is listed
    // although it changes no text, because it too must leave the shared block alone.
    const Writer writers[] = {
        { "AppendChars", [](String& s) { s.Append("xy"); } },
        { "AppendChar",  [](String& s) { s.AppendChar('x'); } },
        { "Insert",      [](String& s) { s.Insert(3, "xy"); } },
        { "Remove",      [](String& s) { s.Remove(3, 2); } },
        { "Truncate",    [](String& s) { s.Truncate(5); } },
        { "SetChar",     [](String& s) { s.SetChar(0, 'X'); } },
        { "Reserve",     [](String& s) { s.Reserve(100); } },
    };
    for (const Writer& w : writers) {
        String copy = original;
        w.write(copy);
        EXPECT_EQ(std::string(original.Begin(), original.GetLength()), Letters(40)) << w.name;
        // A count still at 2 would mean that the writer made its copy without releasing the
        // original.
        EXPECT_EQ(RefCount(original), 1) << w.name;
    }
}

TEST(String, VoidIsEmptyButDistinguishable)
{
    String v = String::GetVoid();
    EXPECT_TRUE(v.IsVoid());
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(v.Begin()[0], 0);
    // Copying keeps the void state, whereas a String made from an empty text does not have it. The
    // == below ignores the difference.
    EXPECT_TRUE(String(v).IsVoid());

    EXPECT_FALSE(String().IsVoid());
    EXPECT_FALSE(String("").IsVoid());
    String empty;
    EXPECT_FALSE(String(empty).IsVoid());
    EXPECT_TRUE(v == empty);
}

TEST(String, WritingTheVoidStringLeavesTheStaticBlockAlone)
{
    // One pass for each append path, since AppendChar and Append choose their storage separately.
    for (int pass = 0; pass < 2; pass++) {
        String v = String::GetVoid();
        if (pass == 0)
            v.AppendChar('x');
        else
            v.Append("some text");
        EXPECT_FALSE(v.IsVoid());
    }
    String v = String::GetVoid();
    // Cutting to 0 changes no character, yet it counts as a write and turns the void String into
    // an ordinary empty one.
    v.Truncate(0);
    EXPECT_FALSE(v.IsVoid());

    String fresh = String::GetVoid();
    EXPECT_EQ(fresh.Begin()[0], 0);
    // One reference belongs to fresh and one to the static void string. A writer above that kept
    // its reference would make this higher.
    EXPECT_EQ(RefCount(fresh), 2);
    EXPECT_EQ(HeaderCapacity(fresh), 0);
    EXPECT_EQ(fresh.GetCapacity(), 0);
}

struct MidCase { const char* text; int pos; int count; const char* result; };
// A negative position becomes 0 without shortening the count, so Mid(-2, 3) gives "abc" and not
// "a". A count past the end is cut to what is left, and a negative one gives the empty text.
const MidCase midCases[] = {
    { "abcdef", 3,   100, "def" },
    { "abcdef", -2,  3,   "abc" },
    { "abcdef", 6,   1,   ""    },
    { "abcdef", 10,  2,   ""    },
    { "abcdef", 2,   -1,  ""    },
    { "abcdef", 0,   6,   "abcdef" },
    { "",       0,   3,   ""    },
};

TEST(String, MidClampsPositionAndCount)
{
    for (const MidCase& c : midCases) {
        EXPECT_EQ(String(c.text).Mid(c.pos, c.count), c.result) << c.text << " " << c.pos << " " << c.count;
        // The same cut from a heap block, where the source is not in the small form.
        EXPECT_EQ(HeapForm(c.text, int(strlen(c.text))).Mid(c.pos, c.count), c.result);
    }
    String s("abcdef");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(-5), "abcdef");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Left(100), "abcdef");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(100), "abcdef");
}

TEST(String, FindTakesBytesAsSignedChars)
{
    EXPECT_EQ(String().Find('a'), -1);
    // The literal is split because a hex escape takes in all hex digits that follow, and 'a' and
    // 'b' are such digits.
    String s("ab\xE9" "ab");
    EXPECT_EQ(s.Find('b'), 1);
    EXPECT_EQ(s.Find('b', 2), 4);
    EXPECT_EQ(s.Find('b', 5), -1);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find(char(0xE9)), 2);
    // As a signed char the byte E9 is -23, while the argument here is the int 233, so they do not
    // match. The cast in the line above turns the argument into -23 as well.
    EXPECT_EQ(s.Find(0xE9), -1);
}

struct TextCompareCase { const char* string; const char* text; int result; };
// The results are exact, not just signs. Bytes count as unsigned, so "\x80" against "a" gives 128
// - 97 = 31; where one text is the start of the other, the result is 1 or -1.
const TextCompareCase textCompareCases[] = {
    { "abd",  "abc", 1  },   // the difference of d and c
    { "ab",   "abc", -1 },
    { "abcd", "abc", 1  },
    { "abc",  "abc", 0  },
    { "",     "",    0  },
    { "\x80", "a",   0x80 - 'a' },
};

TEST(String, CompareWithTextGivesByteDifferenceOrLengthSign)
{
    for (const TextCompareCase& c : textCompareCases) {
        EXPECT_EQ(String(c.string).Compare(c.text), c.result) << c.string << " " << c.text;
        EXPECT_EQ(String(c.string) == c.text, c.result == 0);
        EXPECT_EQ(String(c.string) != c.text, c.result != 0);
    }
    const char* none = nullptr;   // a null text compares as the empty text
    EXPECT_EQ(String("").Compare(none), 0);
    EXPECT_EQ(String("a").Compare(none), 1);
    EXPECT_FALSE(String("a") == none);
}

// std::string, because some texts contain zero bytes that a plain literal pointer would cut off.
struct OrderCase { std::string a; std::string b; };
const OrderCase orderCases[] = {
    { "a",              std::string("a\0", 2) },      // equal bytes: the length decides
    { "a",              std::string("a\0\0", 3) },
    { std::string("a\0b", 3), "a" },
    { "a",              "a\x80" },                    // the shorter text first
    { "z",              "\x80" },                     // bytes above 127 after ASCII
    { "abcdefghijklm",  "abcdefghijklmn" },
    { "abcdefghijklmz", "abcdefghijklmn" },            // difference in byte 13
    { "abcdefghijkl",   "abcdefghijkm" },              // difference in byte 11
    { "same",           "same" },
    { "",               std::string("\0", 1) },
};

TEST(String, OrderIsLexicalOverUnsignedBytesInEveryStorageForm)
{
    for (const OrderCase& c : orderCases) {
        // std::string compares its bytes as unsigned, which makes it an independent reference for
        // the expected order.
        int expected = Sign(c.a.compare(c.b));
        String smallA(c.a.data(), int(c.a.size()));
        String smallB(c.b.data(), int(c.b.size()));
        String heapA = HeapForm(c.a.data(), int(c.a.size()));
        String heapB = HeapForm(c.b.data(), int(c.b.size()));
        EXPECT_EQ(Sign(smallA.Compare(smallB)), expected) << c.a << " | " << c.b;
        // Swapping the operands must flip the sign, or sorting with this order would be
        // inconsistent.
        EXPECT_EQ(Sign(smallB.Compare(smallA)), -expected) << c.a << " | " << c.b;
        EXPECT_EQ(Sign(heapA.Compare(heapB)), expected) << c.a << " | " << c.b;
        EXPECT_EQ(Sign(smallA.Compare(heapB)), expected) << c.a << " | " << c.b;
        EXPECT_EQ(Sign(heapA.Compare(smallB)), expected) << c.a << " | " << c.b;
        EXPECT_EQ(smallA.IsEqual(smallB), expected == 0);
        EXPECT_EQ(heapA.IsEqual(smallB), expected == 0);
        EXPECT_EQ(smallA < smallB, expected < 0);
    }
}

TEST(String, HashValueOfShortTextMixesTheSixteenByteImage)
{
    // Fixed results pin the hash function: a change in how it mixes bytes makes these two lines
    // fail. From 15 characters on the plain byte hash takes over, as checked below.
    EXPECT_EQ(String0::HashValue("abc", 3), 0x7055C223u);
    EXPECT_EQ(String0::HashValue("abcdefghijklmn", 14), 0x22AC5632u);
    std::string long15 = Letters(15);
    EXPECT_EQ(String0::HashValue(long15.data(), 15), HashBytes(long15.data(), 15));
    // Equal texts must hash alike whatever their storage, or a lookup would miss a key that had
    // once been in a heap block.
    EXPECT_EQ(HeapForm("abc", 3).GetHashValue(), String("abc").GetHashValue());
}

TEST(String, AssignmentFromOwnTextKeepsTheTail)
{
    // The lengths cover the small form, a pool block and shared blocks on both sides of the 255
    // limit.
    for (int length : { 10, 20, 40, 300 }) {
        String s = Make(length);
        String shared = s;
        // The source lies inside the storage being replaced, so it must be read before that
        // storage is overwritten or released. For 10 characters the result is "cdefghij".
        s = s.Begin() + 2;
        EXPECT_EQ(std::string(s.Begin(), s.GetLength()), Letters(length).substr(2)) << length;
        EXPECT_EQ(std::string(shared.Begin(), shared.GetLength()), Letters(length)) << length;
    }
    String s("text");
    // End points at the terminator, so this assigns an empty text taken from the String's own
    // storage.
    s = s.End();
    EXPECT_EQ(s, "");
    s = nullptr;
    EXPECT_EQ(s.GetLength(), 0);
}

TEST(String, RemoveAndTruncateKeepSmallFormZeroFilled)
{
    String s("abcdefghijklmn");
    // Removing "cdefg" pulls the tail forward and leaves five bytes behind the new end. They must
    // be cleared, since the small form counts on zeros there.
    s.Remove(2, 5);
    EXPECT_TRUE(s.IsEqual(String("abhijklmn")));
    s.Truncate(3);
    EXPECT_TRUE(s.IsEqual(String("abh")));
    s.Remove(0, 3);
    EXPECT_TRUE(s.IsEqual(String()));

    String heap = Make(50);
    // Five characters remain, "tuvwx", but the text does not go back to the small form.
    heap.Remove(0, 45);
    EXPECT_EQ(std::string(heap.Begin()), Letters(50).substr(45));
    EXPECT_EQ(heap.GetCapacity(), 50);   // the storage stays
    heap.Truncate(2);
    EXPECT_EQ(heap, Letters(50).substr(45, 2).c_str());
}

TEST(String, InsertOpensBytesInsideTheText)
{
    String s("held");
    s.Insert(0, "be");
    s.Insert(6, "!");
    // "beheld!" goes in behind its own first two letters: "be" + "beheld!" + "held!". Opening the
    // gap moves part of the source, so it cannot simply be copied from its old place afterwards.
    s.Insert(2, s);   // the source is the String itself
    EXPECT_EQ(s, "bebeheld!held!");
    s.Append(s.Begin(), 4);
    EXPECT_EQ(s, "bebeheld!held!bebe");
    String t("x");
    t.Append('-', 3);
    t.Append('=', 0);
    // Counts of zero or below are ignored, here as in the append before it and the Reserve after
    // it.
    t.Insert(1, "ignored", -1);
    t.Reserve(-5);
    EXPECT_EQ(t, "x---");
}

TEST(String, ReserveKeepsTextAndMakesRoom)
{
    String s("abc");
    s.Reserve(100);
    EXPECT_EQ(s, "abc");
    // 3 characters present plus 100 asked for: the argument is extra room, not a total.
    EXPECT_GE(s.GetCapacity(), 103);
    const char* before = s.Begin();
    s.Append(Letters(99).c_str());   // appends keep one byte of the capacity unused
    EXPECT_EQ(s.Begin(), before);
    s.Shrink();
    // 3 + 99 characters; Shrink drops the capacity to the length.
    EXPECT_EQ(s.GetCapacity(), 102);
    EXPECT_EQ(std::string(s.Begin()), "abc" + Letters(99));
}

TEST(String, ConstructorsTakeTheirBytes)
{
    const char text[] = "hello world";
    EXPECT_EQ(String(text, text + 5), "hello");
    EXPECT_EQ(String(text, 4), "hell");
    EXPECT_EQ(String(reinterpret_cast<const byte*>(text), 3), "hel");
    EXPECT_EQ(String(String("hello"), 2), "he");
    EXPECT_EQ(String('x', 3), "xxx");
    EXPECT_EQ(String('y', 20), std::string(20, 'y').c_str());
    EXPECT_EQ(String('z', 0), "");
    EXPECT_EQ(String(static_cast<const char*>(nullptr)).GetLength(), 0);
    // With a count given, a zero byte is an ordinary character and does not end the text.
    String binary("a\0b", 3);
    EXPECT_EQ(binary.GetLength(), 3);
    EXPECT_EQ(binary.Begin()[2], 'b');
}

TEST(String, ConcatenationBuildsFromTheLeftOperand)
{
    String a("left");
    EXPECT_EQ(a + String("+right"), "left+right");
    EXPECT_EQ(a + "!", "left!");
    EXPECT_EQ("<" + a, "<left");
    EXPECT_EQ(a + '#', "left#");
    String longText = Make(40);
    // The left operand is a shared block, so the sum has to leave it alone. The count of 1 shows
    // that no reference to it is left over.
    String joined = longText + a;
    EXPECT_EQ(RefCount(longText), 1);
    EXPECT_EQ(std::string(joined.Begin()), Letters(40) + "left");
    String s;
    s << "a" << String("b");
    s += "c";
    s += 'd';
    EXPECT_EQ(s, "abcd");
}

TEST(String, EndsWithAndStartsWith)
{
    String s("filename.txt");
    EXPECT_TRUE(s.EndsWith(".txt"));
    EXPECT_FALSE(s.EndsWith(".txtx"));
    EXPECT_TRUE(s.EndsWith("", 0));
    // The suffix is longer than the text; the length must be checked first, or the comparison
    // would begin in front of it.
    EXPECT_FALSE(String("t").EndsWith("txt"));
    EXPECT_TRUE(s.StartsWith("file"));
    EXPECT_FALSE(s.StartsWith("name"));
    EXPECT_EQ(*s.Last(), 't');
    String empty;
    // An empty String has no last character, and one before End would lie outside the text.
    EXPECT_EQ(empty.Last(), empty.End());
}

TEST(String, SafeStrLenAcceptsNull)
{
    EXPECT_EQ(SafeStrLen(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(SafeStrLen("abc"), 3);
    EXPECT_EQ(SafeStrLen(static_cast<const wchar*>(nullptr)), 0);
    EXPECT_EQ(SafeStrLen(L"abcd"), 4);
}

struct ValuePairCase { int default1, value1, default2, value2; const char* text; };
// Nothing is written if both values equal their defaults. Otherwise the first is left out when it
// is the default, as in ":/7", but the second is written either way, as in ":5/0". INT_MIN has no
// positive counterpart in an int, so it tests the conversion of negative numbers.
const ValuePairCase valuePairCases[] = {
    { 0, 0, 0, 0, ""          },
    { 0, 5, 0, 0, ":5/0"      },
    { 0, 0, 0, 7, ":/7"       },
    { 1, -3, 2, 2, ":-3/2"    },
    { 0, INT_MIN, 0, INT_MAX, ":-2147483648/2147483647" },
};

TEST(String, AppendValuePairSkipsDefaults)
{
    for (const ValuePairCase& c : valuePairCases) {
        String s;
        AppendValuePair(s, ':', c.default1, c.value1, c.default2, c.value2);
        EXPECT_EQ(s, c.text);
    }
    EXPECT_EQ(FormatBool(true), "true");
    EXPECT_EQ(FormatBool(false), "false");
}

TEST(TextHolder, EmptyWhetherBorrowedOrOwned)
{
    // A holder that was not set, one given an empty literal and one given an empty String all
    // report a null text.
    TextHolder none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.GetText(), nullptr);

    TextHolder borrowed;
    borrowed.Set("");
    EXPECT_TRUE(borrowed.IsEmpty());
    EXPECT_EQ(borrowed.GetText(), nullptr);
    EXPECT_EQ(borrowed.ToString(), "");

    TextHolder owned;
    owned.Set(String());
    EXPECT_TRUE(owned.IsEmpty());
    EXPECT_EQ(owned.GetText(), nullptr);
}

TEST(TextHolder, BorrowedTextAtOddAddressStaysBorrowed)
{
    // The alignment guarantees that buffer + 1 is an odd address on each run.
    alignas(4) static const char buffer[] = "xodd text";
    const char* odd = buffer + 1;
    TextHolder h;
    h.Set(odd);
    EXPECT_EQ(h.GetText(), odd);
    EXPECT_EQ(h.ToString(), "odd text");
    h.Set(String("owned"));   // releasing the borrowed text must not free it
    EXPECT_EQ(h.ToString(), "owned");
    h.Set(odd);
    EXPECT_EQ(h.GetText(), odd);
}

TEST(TextHolder, OwnedTextIsACopy)
{
    String source = Make(40);
    TextHolder h;
    h.Set(source);
    // Writing to the source shows that the holder's text is unaffected by it.
    source.SetChar(0, 'X');
    EXPECT_EQ(std::string(h.GetText()), Letters(40));
    h.Set(h.GetText() + 1);   // its own text: kept as a copy, never a dangling pointer
    EXPECT_EQ(std::string(h.GetText()), Letters(40).substr(1));
    h.Set(h.ToString());
    EXPECT_EQ(std::string(h.GetText()), Letters(40).substr(1));
}

TEST_CHILD(StringAppendBeyondRange)
{
    String s = Make(40);
    // 40 + 0x7FFFFFF0 exceeds the largest int by 25. The source has just 40 characters, so the
    // size must be refused before any copying starts.
    s.Append(s.Begin(), 0x7FFFFFF0);
}

TEST_CHILD(StringAppendCountBeyondRange)
{
    String s = Make(40);
    // The fill variant computes its size for itself and needs the same check.
    s.Append('x', 0x7FFFFFF0);
}

TEST(String, SizeBeyondRangePanicsInsteadOfWrapping)
{
    for (const char* child : { "StringAppendBeyondRange", "StringAppendCountBeyondRange" }) {
        // Run in a child process because the panic ends it; the message in its output tells the
        // panic from some other failure.
        JovTest::ChildResult r = JovTest::RunChild(child);
        EXPECT_NE(r.exitCode, 0u) << child;
        EXPECT_NE(r.output.find("Out of memory!"), std::string::npos) << child << ": " << r.output;
    }
}
