/*
 * Pins down how the two text builders get, grow and give up their buffers. StringBuilder starts on
 * an inline buffer of 255 characters, WStringBuilder with no capacity; both move to larger blocks
 * as text comes in. Constructing a String or WString from a builder passes the text on and resets
 * the builder, while TakeOver moves a string's text the other way. The readers at the top look at
 * raw bytes of the strings, so these tests depend on that memory layout.
 */
#include "foundation/StringBuilder.h"
#include "support/Child.h"

#include <gtest/gtest.h>

#include <string>

using namespace Jov;

namespace {

int Kind(const String& s)           { return reinterpret_cast<const byte*>(&s)[14]; }
// Valid from kind 32 on, where a header precedes the text. In the small form the text lies in the
// String itself, and this would read whatever is in front of the object.
int HeaderCapacity(const String& s) { return reinterpret_cast<const int*>(s.Begin())[-1]; }
int RefCount(const String& s)       { return reinterpret_cast<const int*>(s.Begin())[-2]; }
// A WString keeps its count directly in front of the text, one int nearer than a String does.
int RefCount(const WString& s)      { return reinterpret_cast<const int*>(s.Begin())[-1]; }

// The alphabet repeats every 26 characters, so Letters(28) ends in "zab" and a lost or shifted
// character shows in a comparison.
std::string Letters(int n)
{
    std::string s;
    for (int i = 0; i < n; i++)
        s += char('a' + i % 26);
    return s;
}

std::wstring WideLetters(int n)
{
    std::wstring s;
    for (int i = 0; i < n; i++)
        s += wchar_t(L'a' + i % 26);
    return s;
}

std::string Text(const String& s)   { return std::string(s.Begin(), s.GetLength()); }
std::wstring Text(const WString& s) { return std::wstring(s.Begin(), s.GetLength()); }

}

TEST(StringBuilder, LengthZeroHoldsPoolBlockAndHandsOverSmallForm)
{
    StringBuilder b(0);
    EXPECT_EQ(b.GetCapacity(), 31);
    EXPECT_EQ(b.GetLength(), 0);
    String s(b);
    EXPECT_EQ(Kind(s), 0);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(b.GetCapacity(), 255);   // back on its inline buffer
    EXPECT_EQ(b.GetLength(), 0);
}

TEST(StringBuilder, SetLengthSizesTheBufferExactly)
{
    StringBuilder b;
    // From length 0 this grows to 0 + max(0, 1000) = 1000, so the SetLength after it already finds
    // the right size.
    b.Append(Letters(1000).c_str());
    b.SetLength(1000);
    EXPECT_EQ(b.GetCapacity(), 1000);
    b.SetLength(10);
    EXPECT_EQ(b.GetCapacity(), 31);
    EXPECT_EQ(std::string(b.Begin(), b.GetLength()), Letters(10));
    b.SetLength(40);
    EXPECT_EQ(b.GetCapacity(), 40);
    // The test writes nothing to characters 10 to 39 after raising the length, so the comparison
    // stops at 10.
    EXPECT_EQ(std::string(b.Begin(), 10), Letters(10));
}

TEST(StringBuilder, AppendCharStaysInlineFor255ThenDoubles)
{
    StringBuilder b;
    for (int i = 0; i < 255; i++)
        b.Append('a' + i % 26);
    EXPECT_EQ(b.GetCapacity(), 255);
    // 255 % 26 is 21, so this 'v' continues the pattern. The inline buffer is full here and grows
    // to 255 + 255.
    b.Append('a' + 255 % 26);
    EXPECT_EQ(b.GetCapacity(), 510);
    EXPECT_EQ(std::string(b.Begin(), b.GetLength()), Letters(256));
}

struct AppendGrowthCase { int start; int add; int capacity; };
const AppendGrowthCase appendGrowthCases[] = {
    { 255, 1,    510  },   // L + max(L, n)
    { 255, 300,  555  },
    { 0,   300,  300  },
    { 31,  1,    62   },   // from a pool block
};

TEST(StringBuilder, AppendGrowsToLengthPlusLargerOfLengthAndAddition)
{
    for (const AppendGrowthCase& c : appendGrowthCases) {
        StringBuilder b;
        // Appending 31 characters would stay on the inline buffer, where one more causes no
        // growth. SetLength gives a block of exactly 31, but leaves its text unset, so the check
        // below compares the added part alone.
        if (c.start == 31)
            b.SetLength(31);
        else
            b.Append('x', c.start);
        b.Append(Letters(c.add).c_str(), c.add);
        EXPECT_EQ(b.GetCapacity(), c.capacity) << c.start << " + " << c.add;
        EXPECT_EQ(std::string(b.Begin() + c.start, c.add), Letters(c.add));
    }
}

TEST(StringBuilder, AppendOfOwnTextSurvivesReallocation)
{
    StringBuilder b;
    b.Append('q', 255);
    // The source is the builder's own full buffer, and 255 + 255 characters force a move to a new
    // one. The old text must therefore stay readable until it has been copied.
    b.Append(b.Begin(), 255);
    EXPECT_EQ(std::string(b.Begin(), b.GetLength()), std::string(510, 'q'));
}

// inlineBuffer selects how the text gets in: by Append, which stays inline up to 255, or by
// SetLength, which leaves the inline buffer. adopted means that the String ends up on the very
// buffer the builder had.
struct HandOverCase { const char* name; int length; bool inlineBuffer; int kind; bool adopted; };
const HandOverCase handOverCases[] = {
    { "inline short",  10,  true,  0,   false },
    { "inline pool",   20,  true,  31,  false },
    { "inline heap",   200, true,  200, false },
    { "heap short",    10,  false, 0,   false },   // copied into the small form, buffer released
    { "heap 14",       14,  false, 0,   false },
    { "pool 15",       15,  false, 31,  true  },
    { "heap 300",      300, false, 255, true  },
    { "heap 40",       40,  false, 40,  true  },
};

TEST(StringBuilder, HandOverAdoptsHeapBufferAndCopiesShortText)
{
    for (const HandOverCase& c : handOverCases) {
        StringBuilder b;
        if (c.inlineBuffer)
            b.Append(Letters(c.length).c_str());
        else {
            b.SetLength(c.length);
            // memcpy brings no terminating zero, so the one checked below at index c.length has to
            // come from SetLength or from the hand-over.
            memcpy(b.Begin(), Letters(c.length).data(), c.length);
        }
        // Has to be read before the String is constructed, because that puts the builder back on
        // its inline buffer.
        const char* buffer = b.Begin();
        String s(b);
        EXPECT_EQ(Text(s), Letters(c.length)) << c.name;
        EXPECT_EQ(s.Begin()[c.length], 0) << c.name;
        EXPECT_EQ(Kind(s), c.kind) << c.name;
        EXPECT_EQ(s.Begin() == buffer, c.adopted) << c.name;
        if (c.kind >= 32) {
            EXPECT_EQ(RefCount(s), 1) << c.name;
            EXPECT_EQ(HeaderCapacity(s), c.length) << c.name;
        }
        EXPECT_EQ(b.GetLength(), 0) << c.name;
        EXPECT_EQ(b.GetCapacity(), 255) << c.name;
    }
}

TEST(StringBuilder, HandOverOfGrownBufferKeepsItsCapacity)
{
    StringBuilder b;
    for (int i = 0; i < 300; i++)
        b.Append('a' + i % 26);
    // The 256th character took the capacity from 255 to 510. That does not fit in the kind byte,
    // so the kind is 255 and the header holds 510; 300 + 200 characters then fit without growth.
    String s(b);
    EXPECT_EQ(Kind(s), 255);
    EXPECT_EQ(s.GetCapacity(), 510);
    s.Append(Letters(200).c_str());
    EXPECT_EQ(s.GetCapacity(), 510);
    EXPECT_EQ(Text(s), Letters(300) + Letters(200));
}

TEST(StringBuilder, TakeOverOfSharedStringLeavesTheOtherCopy)
{
    String s(Letters(40).c_str());
    String other = s;
    StringBuilder b;
    // The block of 40 has two owners, so the builder must work on a copy and give up the reference
    // that s held. The count of 1 below shows that it did.
    b.TakeOver(s);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_TRUE(s.IsEqual(String()));   // all 16 bytes zero
    b[0] = 'X';
    b.Append('!');
    EXPECT_EQ(Text(other), Letters(40));
    EXPECT_EQ(RefCount(other), 1);
    String back(b);
    EXPECT_EQ(Text(back), "X" + Letters(40).substr(1) + "!");
}

TEST(StringBuilder, TakeOverEditsOwnStorageInPlace)
{
    struct Case { int length; int capacity; bool samePointer; };
    const Case cases[] = {
        { 5,   31,  false },   // small form: copied into a pool block
        { 20,  31,  true  },
        { 40,  40,  true  },
        { 300, 300, true  },
    };
    for (const Case& c : cases) {
        String s(Letters(c.length).c_str());
        // For length 5 this points into s itself, which a builder cannot adopt. The longer texts
        // live in blocks outside the object and change hands without a copy.
        const char* text = s.Begin();
        StringBuilder b;
        b.TakeOver(s);
        EXPECT_EQ(b.GetCapacity(), c.capacity) << c.length;
        EXPECT_EQ(b.Begin() == text, c.samePointer) << c.length;
        EXPECT_EQ(std::string(b.Begin(), b.GetLength()), Letters(c.length));
    }
    String v = String::GetVoid();
    StringBuilder b;
    b.TakeOver(v);
    b.Append("after void");
    EXPECT_EQ(Text(String(b)), "after void");
    // The append must have gone to other storage: a write into the block behind the void string
    // would show up in each later GetVoid.
    EXPECT_EQ(String::GetVoid().Begin()[0], 0);
}

TEST(StringBuilder, TakeOverIntoUsedBuilderReleasesItsBuffer)
{
    StringBuilder b;
    b.SetLength(1000);
    String s(Letters(50).c_str());
    b.TakeOver(s);
    EXPECT_EQ(std::string(b.Begin(), b.GetLength()), Letters(50));
}

TEST(WStringBuilder, SetLengthKeepsALargerBuffer)
{
    WStringBuilder b(1000);
    EXPECT_EQ(b.GetCapacity(), 1000);
    wchar* before = b.Begin();
    // Unlike StringBuilder, where SetLength(10) moves the text to a block of 31, the wide builder
    // does not shrink here, and pointers into the buffer stay valid.
    b.SetLength(10);
    EXPECT_EQ(b.Begin(), before);
    EXPECT_EQ(b.GetCapacity(), 1000);
    EXPECT_EQ(b.GetLength(), 10);
    WStringBuilder small(5);
    EXPECT_EQ(small.GetCapacity(), 23);
}

TEST(WStringBuilder, AppendCharGoesThroughPoolBlockThenDoubles)
{
    WStringBuilder b;
    EXPECT_EQ(b.GetCapacity(), 0);
    b.Append('a');
    EXPECT_EQ(b.GetCapacity(), 23);
    for (int i = 1; i < 23; i++)
        b.Append('a' + i % 26);
    EXPECT_EQ(b.GetCapacity(), 23);
    // The 24th character, 'x', no longer fits in the 23 of the first block, so the capacity
    // doubles to 46.
    b.Append('a' + 23);
    EXPECT_EQ(b.GetCapacity(), 46);
    EXPECT_EQ(std::wstring(b.Begin(), b.GetLength()), WideLetters(24));
}

TEST(WStringBuilder, FillAppendWritesEveryCountAndAlignment)
{
    for (int offset = 0; offset < 3; offset++)
        for (int count = 0; count < 9; count++) {
            WStringBuilder b;
            b.Append('-', offset);
            // The two bytes of 0x263A differ, so a fill that repeats a single byte would be
            // noticed. The offset shifts where the run starts, and the '|' behind it shows that
            // the length advanced by exactly count.
            b.Append(0x263A, count);
            b.Append('|');
            std::wstring expected = std::wstring(offset, L'-') + std::wstring(count, wchar_t(0x263A)) + L"|";
            EXPECT_EQ(std::wstring(b.Begin(), b.GetLength()), expected) << offset << " " << count;
        }
}

TEST(WStringBuilder, HandOverAdoptsTheBufferAndItsCapacity)
{
    WStringBuilder empty;
    WString e(empty);
    EXPECT_EQ(e.GetCapacity(), 0);
    EXPECT_FALSE(e.IsVoid());

    WStringBuilder b;
    b.Append(WideLetters(100).c_str(), 100);
    const wchar* buffer = b.Begin();
    int capacity = b.GetCapacity();
    WString s(b);
    EXPECT_EQ(s.Begin(), buffer);
    EXPECT_EQ(s.GetCapacity(), capacity);
    EXPECT_EQ(s.Begin()[100], 0);
    EXPECT_EQ(Text(s), WideLetters(100));
    EXPECT_EQ(b.GetCapacity(), 0);

    // Copying shares the adopted block. A count of 2 means that the hand-over left it at 1 for s.
    WString copy = s;
    EXPECT_EQ(RefCount(s), 2);
}

TEST(WStringBuilder, TakeOverOfVoidAdoptsNothingUsable)
{
    WString v = WString::GetVoid();
    WStringBuilder b;
    b.TakeOver(v);
    // The capacity of -1 carries the void state through the builder: handed straight back, it
    // gives a void WString again. An append first, as with c below, moves to a normal block and
    // loses that state.
    EXPECT_EQ(b.GetCapacity(), -1);
    EXPECT_EQ(v.GetCapacity(), 0);
    WString back(b);
    EXPECT_TRUE(back.IsVoid());

    WStringBuilder c;
    WString v2 = WString::GetVoid();
    c.TakeOver(v2);
    c.Append('x');
    EXPECT_EQ(c.GetCapacity(), 23);
    EXPECT_EQ(Text(WString(c)), L"x");
    EXPECT_EQ(WString::GetVoid().Begin()[0], 0);
}

TEST(WStringBuilder, TakeOverCopiesOnlyASharedBlock)
{
    WString shared(WideLetters(30).c_str());
    WString other = shared;
    WStringBuilder b;
    b.TakeOver(shared);
    EXPECT_NE(b.Begin(), other.Begin());
    EXPECT_EQ(b.GetCapacity(), 30);
    EXPECT_EQ(RefCount(other), 1);
    b[0] = 'X';
    EXPECT_EQ(Text(other), WideLetters(30));
    EXPECT_EQ(shared.GetCapacity(), 0);

    WString own(WideLetters(30).c_str());
    const wchar* text = own.Begin();
    WStringBuilder c;
    c.TakeOver(own);
    // With a single owner the block itself moves over, text and all. The append that follows has
    // to grow it, since 30 characters fill it.
    EXPECT_EQ(c.Begin(), text);
    c.Append(L"!", 1);
    WString back(c);
    EXPECT_EQ(Text(back), WideLetters(30) + L"!");
}

TEST_CHILD(StringBuilderBeyondRange)
{
    StringBuilder b;
    // 100 + 0x7FFFFFF0 is 2147483732, 85 more than an int can hold. Wrapped around, the sum would
    // be negative and look like a small size.
    b.Append('x', 100);
    b.Append('y', 0x7FFFFFF0);
}

TEST_CHILD(WStringBuilderBeyondRange)
{
    WStringBuilder b;
    b.Append('x', 100);
    b.Append('y', 0x7FFFFFF0);
}

TEST(StringBuilder, SizeBeyondRangePanicsInsteadOfWrapping)
{
    for (const char* child : { "StringBuilderBeyondRange", "WStringBuilderBeyondRange" }) {
        // The panic ends the process, so the append runs in a child, found by the name given to
        // TEST_CHILD. Both strings must match those names.
        JovTest::ChildResult r = JovTest::RunChild(child);
        EXPECT_NE(r.exitCode, 0u) << child;
        EXPECT_NE(r.output.find("Out of memory!"), std::string::npos) << child << ": " << r.output;
    }
}
