/*
 * Pins down the byte formats of the stream serialization members and checks how loading behaves on
 * intact, cut and damaged input. The usual path is to store a value through Stored into a fresh
 * StringStream, compare the result with a literal through Hex, then open a new stream on those
 * bytes and call the same member, which stores or loads according to the stream's mode.
 * TrickleStream repeats some reads through the slow virtual operations, so that they can be
 * compared with reads from a window. The fuzz tests damage stored records and require failures
 * with a load error, while the targets keep their old contents. Their per-loader part works on
 * shared global targets, which ResetTargets has to fill before each run.
 */
#include "services/MemStream.h"
#include "services/Stream.h"

#include "foundation/HashIndex.h"
#include "foundation/Heap.h"
#include "support/StdString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

using namespace Jov;

namespace {

// Separates the bytes with single spaces and puts none at the ends, so the result compares
// directly with the literals in the tables. The cast to byte matters: a negative char would be
// widened with its sign and print as FFFFFFxx, which b would cut short. The four chars of b hold a
// space, two digits and the terminator.
std::string Hex(const String& s)
{
    std::string r;
    char b[4];
    for (int i = 0; i < s.GetLength(); i++) {
        snprintf(b, sizeof(b), i ? " %02X" : "%02X", byte(s.Begin()[i]));
        r += b;
    }
    return r;
}

// Takes int values so that bytes above 0x7F can be listed without a narrowing error. Zero bytes
// are kept, because they are appended one at a time and not read from a C string.
String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s.AppendChar(b);
    return s;
}

// Runs f on an empty stream in storing mode and returns the bytes written. A stream error is
// reported as a test failure, but the text is still returned. Loaders and storers share one
// signature with non-const references, so callbacks need named variables even for constants.
String Stored(const std::function<void(Stream&)>& f)
{
    StringStream s;
    f(s);
    EXPECT_FALSE(s.IsError());
    return s.GetText();
}

// Stores value with the member, checks the bytes against hex, then loads them back over a variable
// that held 7; returns whether the load left the stream OK.
template <class T>
bool StoresAsAndLoadsBack(void (Stream::*serialize)(T&), T value, const char* hex)
{
    // The member takes a non-const reference, so it works on a copy and value stays intact for the
    // comparison after the load.
    String text = Stored([&](Stream& s) { T v = value; (s.*serialize)(v); });
    EXPECT_EQ(Hex(text), hex) << value;
    StringStream in(text);
    // None of the case tables contains 7, so a load that leaves its target alone cannot pass by
    // chance.
    T back = 7;
    (in.*serialize)(back);
    EXPECT_EQ(back, value);
    return in.IsOK();
}

// A stream without a window over a text: every byte goes through the slow operations, as with a
// stream whose window is always exhausted.
class TrickleStream : public Stream {
public:
    // The style flags put the stream in loading mode, so the Serialize members read from data_. No
    // window is set here, which is what sends the reads to the slow functions.
    explicit TrickleStream(const String& data = String()) : data_(JovTest::StdString(data)) { style_ = STRM_READ | STRM_LOADING; }
    // Moves on only when there was a byte, so reading at the end returns -1 again and again
    // without pushing the position past the data.
    int   GetByteSlow() override      { int c = PeekByteSlow(); if (c >= 0) pos_++; return c; }
    // The cast to byte keeps 0xFF as 255. As a signed char it would become -1 and look like the
    // end of the data.
    int   PeekByteSlow() override     { return pos_ < GetSize() ? byte(data_[size_t(pos_)]) : -1; }
    // Output collects in written_, apart from data_, and does not move the read position.
    void  PutByteSlow(int c) override { written_ += char(c); }
    int64 GetSize() const override    { return int64(data_.size()); }
    void  Seek(int64 p) override      { pos_ = p; }
    bool  IsOpen() const override     { return true; }
    std::string written_;

private:
    std::string data_;
};

// ---- exact bytes of the primitives ----

struct CompactCase { dword value; const char* hex; };
// Values up to 254 take one byte. The byte FF announces a full dword in little-endian order, so
// 255 itself needs the long form: 1000 is 0x3E8 and becomes FF E8 03 00 00.
const CompactCase compactCases[] = {
    { 0,           "00" },
    { 254,         "FE" },
    { 255,         "FF FF 00 00 00" },
    { 1000,        "FF E8 03 00 00" },
    { 0xFFFFFFFFu, "FF FF FF FF FF" },
};

TEST(StreamSerialize, CompactDwordBytes)
{
    for (const CompactCase& c : compactCases)
        EXPECT_TRUE(StoresAsAndLoadsBack<dword>(&Stream::SerializeCompact, c.value, c.hex));
}

struct PackedCase { int value; const char* hex; };
// The value plus one is stored in the compact form, which makes -1 the cheapest value to store
// along with other small ones. 253 becomes 254 and still fits one byte; 254 becomes 255 and needs
// five. INT_MIN plus one is 0x80000001, hence 01 00 00 80 after the FF.
const PackedCase packedCases[] = {
    { -1,      "00" },
    { 0,       "01" },
    { 253,     "FE" },
    { 254,     "FF FF 00 00 00" },
    { INT_MIN, "FF 01 00 00 80" },
    { INT_MAX, "FF 00 00 00 80" },   // value + 1 wraps in unsigned arithmetic
};

TEST(StreamSerialize, PackedIntBytes)
{
    for (const PackedCase& c : packedCases)
        StoresAsAndLoadsBack<int>(&Stream::SerializePackedInt, c.value, c.hex);
}

TEST(StreamSerialize, StringLengthFormsAt126And127)
{
    // A length of 126 is the last that fits the single length byte, giving 1 + 126 = 127 stored
    // bytes. 127 switches to FF and a four-byte length, giving 5 + 127 = 132.
    String s126('x', 126), s127('y', 127);
    String a = Stored([&](Stream& s) { s.SerializeString(s126); });
    String b = Stored([&](Stream& s) { s.SerializeString(s127); });
    EXPECT_EQ(a.GetLength(), 127);
    EXPECT_EQ(byte(a[0]), 126);
    EXPECT_EQ(b.GetLength(), 132);
    EXPECT_EQ(Hex(b.Left(5)), "FF 7F 00 00 00");
    EXPECT_EQ(Hex(Stored([](Stream& s) { String t = "ab"; s.SerializeString(t); })), "02 61 62");
    for (const String& t : { a, b }) {
        StringStream in(t);
        String back = "old";
        in.SerializeString(back);
        // The length tested here is that of the stored text, not of the string: 127 stored bytes
        // belong to the string of 126 characters.
        EXPECT_EQ(back, t.GetLength() == 127 ? s126 : s127);
        EXPECT_TRUE(in.IsEof());
    }
}

struct StringLoadCase { std::initializer_list<int> bytes; const char* text; bool ok; };
// The top bit of a short length byte means that one more byte follows and is skipped: 0x85 is
// length 5, so 0x00 is dropped and "abcde" is read. FF is the long form and not length 127 with
// that bit; there bit 31 of the four-byte length plays the same part, so 0x80000002 skips 0x33 and
// reads "hi". An input without a single byte is an error, while a stored length of 0 is a valid
// empty string.
const StringLoadCase stringLoadCases[] = {
    { { 0x85, 0x00, 'a', 'b', 'c', 'd', 'e' },                   "abcde", true },   // one byte ignored
    { { 0xFE, 0x99, 'z' },                                       "",      false },  // 126 bytes missing
    { { 0x80, 0x11 },                                            "",      true },
    { { 0xFF, 0x02, 0x00, 0x00, 0x80, 0x33, 'h', 'i' },          "hi",    true },   // bit 31: one byte ignored
    { { 0xFF, 0x03, 0x00, 0x00, 0x00, 'h', 'i' },                "",      false },  // length past the end
    { { 0xFF, 0xFF, 0xFF, 0xFF, 0x7F },                          "",      false },  // 2 GB from 5 bytes
    { { 0xFF, 0x01, 0x00 },                                      "",      false },  // short length
    { { 0x85 },                                                  "",      false },  // ignored byte missing
    { {},                                                        "",      false },
};

TEST(StreamSerialize, StringLoadForms)
{
    for (const StringLoadCase& c : stringLoadCases) {
        StringStream in(Bytes(c.bytes));
        String target = "old";
        in.SerializeString(target);
        EXPECT_EQ(in.IsOK(), c.ok) << Hex(Bytes(c.bytes));
        // A failed load must leave the target exactly as it was, so "old" is expected and not a
        // partial or empty text.
        EXPECT_EQ(target, c.ok ? c.text : "old") << Hex(Bytes(c.bytes));
        if (!c.ok) {
            EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
        }
    }
}

// A loaded text replaces whatever the target held, in any of its storage forms; a stream over the
// target's own bytes loads them as they were.
TEST(StreamSerialize, StringLoadsReplaceTargetsOfEveryForm)
{
    // The lengths 0, 5, 20 and 300 are combined as old and new contents, which gives 16 pairs and
    // covers growing, shrinking and equal sizes.
    const String texts[] = { "", "short", String('p', 20), String('l', 300) };
    for (const String& before : texts)
        for (const String& text : texts) {
            String target = before;
            // This copy must still show the old text after the load. A loader that wrote into a
            // buffer used by both strings would change it too.
            String shared = target;
            StringStream in(Stored([&](Stream& s) { String t = text; s.SerializeString(t); }));
            in.SerializeString(target);
            EXPECT_EQ(target, text) << before.GetLength() << " " << text.GetLength();
            EXPECT_EQ(shared, before);
        }
    for (int n : { 5, 20, 300 }) {
        String target = Stored([&](Stream& s) { String t('a', n); s.SerializeString(t); });
        // The stream reads from the buffer of the very string that is being loaded. The loader
        // must therefore take the bytes out before it releases or overwrites the old contents, or
        // it would read destroyed data.
        MemReadStream in(target.Begin(), target.GetLength());
        in.SerializeString(target);
        EXPECT_EQ(target, String('a', n));
    }
}

TEST(StreamSerialize, LoadErrorThrowsWithTheThrowFlag)
{
    // The length byte announces five characters and one follows. The error code must be set as
    // well as thrown, so that it can still be read from the stream after the catch.
    StringStream in(Bytes({ 0x05, 'a' }));
    in.SetThrowing();
    String target = "old";
    EXPECT_THROW(in.SerializeString(target), LoadingError);
    EXPECT_EQ(target, "old");
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
}

TEST(StreamSerialize, ErrorStateIsStickyForSerializationOnly)
{
    StringStream in(Bytes({ 0x02, 'a', 'b', 'c' }));
    // With an error already set, SerializeString must neither touch its target nor consume input.
    // The GetByte below proves the second part: it still returns 2, the length byte at the start.
    // The first error code also stays in place instead of being replaced by ERR_LOAD.
    in.SetError(5);
    String target = "old";
    in.SerializeString(target);
    EXPECT_EQ(target, "old");
    EXPECT_EQ(in.GetError(), 5);
    EXPECT_EQ(in.GetByte(), 2);   // plain reads go on
    in.ClearError();
    EXPECT_TRUE(in.IsOK());
    EXPECT_EQ(in.GetError(), 0);
}

TEST(StreamSerialize, WStringBytesAndCountCheck)
{
    WString w = L"A\x20AC";
    String text = Stored([&](Stream& s) { s.SerializeWString(w); });
    // The count is in 16-bit units, not bytes, and each unit is little-endian: 'A' gives 41 00 and
    // 0x20AC gives AC 20.
    EXPECT_EQ(Hex(text), "02 41 00 AC 20");
    StringStream in(text);
    WString back = L"old";
    in.SerializeWString(back);
    EXPECT_TRUE(back == w);

    // Three units announced, four bytes left: the count passes, the read falls short.
    StringStream shortIn(Bytes({ 0x03, 0x41, 0x00, 0x42, 0x00 }));
    back = L"old";
    shortIn.SerializeWString(back);
    EXPECT_TRUE(shortIn.IsError());
    EXPECT_TRUE(back == L"old");

    // Announces 0x7FFFFFFF units with no data behind the count, so the load must fail on the count
    // and keep the target.
    StringStream huge(Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }));
    huge.SerializeWString(back);
    EXPECT_EQ(huge.GetError(), Stream::ERR_LOAD);
    EXPECT_TRUE(back == L"old");
}

struct RunCase { std::string block; const char* hex; };
// A run is written as CB, the byte and the count. Three equal bytes are enough for a run, two are
// written out as they are. The byte CB itself is always written as a run, even when it occurs
// once, since a bare CB would be read as the start of one. A run holds at most 250 (FA), so 251
// bytes leave one over.
const RunCase runCases[] = {
    { "aaaab",             "CB 61 04 62" },
    { "\xCB",              "CB CB 01" },
    { "\xCB\xCB",          "CB CB 02" },
    { "aab",               "61 61 62" },
    { "",                  "" },
    { std::string(251, 'z'), "CB 7A FA 7A" },   // one run of 250, then a literal
    { std::string(3, '\0'),  "CB 00 03" },
};

TEST(StreamSerialize, RunLengthBytes)
{
    for (const RunCase& c : runCases) {
        std::string block = c.block;
        // The format holds no block size, so the loader has to be given the same size as the
        // storer. For the empty block, &block[0] points at the terminator of the std::string and
        // the size of 0 keeps it from being used.
        String text = Stored([&](Stream& s) { s.SerializeRunLength(&block[0], unsigned(block.size())); });
        EXPECT_EQ(Hex(text), c.hex) << c.block.size();
        StringStream in(text);
        std::string back(block.size(), '?');
        in.SerializeRunLength(&back[0], unsigned(back.size()));
        EXPECT_EQ(back, c.block);
        EXPECT_TRUE(in.IsOK());
    }
}

TEST(StreamSerialize, RunPastTheBlockOrTheDataFails)
{
    char block[10];
    // Announces a run of 255 for a block of 10, which must be refused and not written past the end
    // of the block.
    StringStream over(Bytes({ 0xCB, 0x61, 0xFF }));
    over.SerializeRunLength(block, sizeof(block));
    EXPECT_EQ(over.GetError(), Stream::ERR_LOAD);

    // Two literal bytes cannot fill ten, so the data ends before the block is complete.
    StringStream cut(Bytes({ 'a', 'b' }));
    cut.SerializeRunLength(block, sizeof(block));
    EXPECT_EQ(cut.GetError(), Stream::ERR_LOAD);
}

TEST(StreamSerialize, PackedStringExpandsWithinItsBound)
{
    String big('q', 1000);
    String text = Stored([&](Stream& s) { s.SerializePackedString(big); });
    // The length 1000 comes first in compact form, followed by four runs of 250, the longest a run
    // can be: 4 * 250 = 1000.
    EXPECT_EQ(Hex(text), "FF E8 03 00 00 CB 71 FA CB 71 FA CB 71 FA CB 71 FA");
    StringStream in(text);
    String back;
    in.SerializePackedString(back);
    EXPECT_EQ(back, big);

    // A length no remaining data could produce fails before anything is allocated.
    StringStream absurd(Bytes({ 0xFF, 0x00, 0x00, 0x00, 0x40, 0xCB, 0x71, 0xFA }));
    back = "old";
    absurd.SerializePackedString(back);
    // The input announces 0x40000000 characters, but only one run is left, and CB 71 FA expands to
    // just 250.
    EXPECT_EQ(absurd.GetError(), Stream::ERR_LOAD);
    EXPECT_EQ(back, "old");
}

TEST(StreamSerialize, PackedWStringIsUtf8)
{
    WString w = L"\x00E9t\x00E9";
    String text = Stored([&](Stream& s) { s.SerializePackedWString(w); });
    // The leading 05 counts UTF-8 bytes and not characters: the three characters take 2 + 1 + 2
    // bytes.
    EXPECT_EQ(Hex(text), "05 C3 A9 74 C3 A9");
    StringStream in(text);
    WString back;
    in.SerializePackedWString(back);
    EXPECT_TRUE(back == w);
}

TEST(StreamSerialize, FlagsTakeOneBitEachFromTheTop)
{
    // The first flag goes to bit 7 and the second to bit 6, and the unused low bits are zero: two
    // set flags give 1100 0000, or C0. The eight flags below read 1010 0101, or A5.
    bool a = true, b = true;
    EXPECT_EQ(Hex(Stored([&](Stream& s) { s.SerializeFlags(a, b); })), "C0");
    bool f[8] = { true, false, true, false, false, true, false, true };
    String text = Stored([&](Stream& s) { s.SerializeFlags(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]); });
    EXPECT_EQ(Hex(text), "A5");
    bool g[8] = {};
    StringStream in(text);
    in.SerializeFlags(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(g[i], f[i]) << i;
    // The mixed values show that a failed read leaves each flag alone and does not clear or set
    // them together.
    bool x = true, y = false, z = true;
    // The extra parentheses are needed. Without them the line would declare a function named empty
    // instead of a stream.
    StringStream empty((String()));
    empty.SerializeFlags(x, y, z);
    EXPECT_TRUE(empty.IsError());
    EXPECT_TRUE(x && !y && z);
}

struct SmallIntCase { int value; const char* hex; };
// Values from -32767 to 32767 take two bytes. The pattern 0x8000 announces a full 32-bit value, so
// -32768, which has that same pattern in 16 bits, must use the long form: 00 80, then 00 80 FF FF.
const SmallIntCase smallIntCases[] = {
    { 0,       "00 00" },
    { -32767,  "01 80" },
    { 32767,   "FF 7F" },
    { -32768,  "00 80 00 80 FF FF" },
    { 32768,   "00 80 00 80 00 00" },
    { INT_MIN, "00 80 00 00 00 80" },
};

TEST(StreamSerialize, SmallIntBytes)
{
    for (const SmallIntCase& c : smallIntCases)
        StoresAsAndLoadsBack<int>(&Stream::SerializeSmallInt, c.value, c.hex);
    // Each field picks its own form: 70000 is 0x11170 and grows to 00 80 70 11 01 00, while its
    // neighbours stay at two bytes.
    Rect r(1, -2, 70000, 4);
    String text = Stored([&](Stream& s) { s.SerializeSmallInt(r); });
    EXPECT_EQ(Hex(text), "01 00 FE FF 00 80 70 11 01 00 04 00");
    Rect back;
    StringStream in(text);
    in.SerializeSmallInt(back);
    EXPECT_EQ(back, r);

    // The announcement of a long value is there, but only one of its four bytes. Unlike the other
    // loaders tested here, this one does not keep the old value: v ends up as -1, so callers must
    // look at the error and not at the value.
    StringStream cut(Bytes({ 0x00, 0x80, 0x01 }));
    int v = 7;
    cut.SerializeSmallInt(v);
    EXPECT_EQ(v, -1);
    EXPECT_EQ(cut.GetError(), Stream::ERR_LOAD);
}

TEST(StreamSerialize, MarkerMismatchFailsTheLoad)
{
    // When storing, the marker is written as a little-endian dword. When loading, the same call
    // reads four bytes and compares them, so a single different byte, as in the 62 below, fails
    // the stream.
    EXPECT_EQ(Hex(Stored([](Stream& s) { s.SerializeMarker(0x61746164); })), "64 61 74 61");
    StringStream good(Bytes({ 0x64, 0x61, 0x74, 0x61 }));
    good.SerializeMarker(0x61746164);
    EXPECT_TRUE(good.IsOK());
    StringStream bad(Bytes({ 0x64, 0x61, 0x74, 0x62 }));
    bad.SerializeMarker(0x61746164);
    EXPECT_EQ(bad.GetError(), Stream::ERR_LOAD);
}

TEST(StreamSerialize, ScalarsAreLittleEndianAndShortReadsKeepTheTarget)
{
    String text = Stored([](Stream& s) {
        // The fields take 1, 2, 4, 8, 8 and 4 bytes without padding, 27 in all. Swapping two calls
        // changes the bytes, and the loading half below has to follow the same order.
        bool b = true; short h = -2; int i = 0x01020304; double d = 1.0; int64 q = -1; float f = 2.0f;
        s.SerializeScalar(b); s.SerializeScalar(h); s.SerializeScalar(i);
        s.SerializeScalar(d); s.SerializeScalar(q); s.SerializeScalar(f);
    });
    EXPECT_EQ(Hex(text), "01 FE FF 04 03 02 01 00 00 00 00 00 00 F0 3F FF FF FF FF FF FF FF FF 00 00 00 40");
    StringStream back(text);
    bool b = false; short h = 0; int i1 = 0; double d = 0; int64 q = 0; float f = 0;
    back.SerializeScalar(b); back.SerializeScalar(h); back.SerializeScalar(i1);
    back.SerializeScalar(d); back.SerializeScalar(q); back.SerializeScalar(f);
    EXPECT_TRUE(b);
    EXPECT_EQ(h, -2);
    EXPECT_EQ(i1, 0x01020304);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(q, -1);
    EXPECT_EQ(f, 2.0f);
    EXPECT_TRUE(back.IsEof());
    // Three bytes are one short of an int. The target must not receive the part that was there.
    StringStream in(Bytes({ 1, 2, 3 }));
    int i = 7;
    in.SerializeScalar(i);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
}

TEST(StreamSerialize, TaggedVersionHeader)
{
    String text = Stored([](Stream& s) { EXPECT_EQ(s.SerializeTaggedVersion(3, 1, 5, "abc"), 3); });
    // The tag comes first as a string with its length, then the version in packed form, so version
    // 3 is stored as 04.
    EXPECT_EQ(Hex(text), "03 61 62 63 04");

    StringStream narrow(text);
    // The stored version 3 lies outside the accepted range 4 to 5. The stream goes into error, but
    // with code 0, which sets a wrong version or tag apart from damaged data with its ERR_LOAD.
    EXPECT_EQ(narrow.SerializeTaggedVersion(0, 4, 5, "abc"), INT_MIN);
    EXPECT_TRUE(narrow.IsError());
    EXPECT_EQ(narrow.GetError(), 0);

    StringStream wide(text);
    EXPECT_EQ(wide.SerializeTaggedVersion(0, 1, 5, "abc"), 3);
    // INT_MIN alone does not mean failure. At the end of the data it is returned with the stream
    // still OK, so a caller has to check the stream state to tell an absent header from a refused
    // one.
    EXPECT_EQ(wide.SerializeTaggedVersion(0, 1, 5, "abc"), INT_MIN);   // at the end: no error
    EXPECT_TRUE(wide.IsOK());

    StringStream otherTag(text);
    EXPECT_EQ(otherTag.SerializeTaggedVersion(0, 1, 5, "abd"), INT_MIN);
    EXPECT_EQ(otherTag.GetError(), 0);

    // A null tag is stored like an empty string, as the single byte 00.
    EXPECT_EQ(Hex(Stored([](Stream& s) { s.SerializeTaggedVersion(0, 0, 0, nullptr); })), "00 01");
}

TEST(StreamSerialize, GeometryFieldsInOrder)
{
    Rect r(1, 2, 3, -1);
    Sizef sz(1.0, -2.0);
    Point pt(5, 6);
    Size16 s16(1, 2);
    // Rect and Point store 32-bit integers, Sizef stores doubles and Size16 stores 16-bit values,
    // with no header or separator between them. A loader must therefore call them in this same
    // order.
    String text = Stored([&](Stream& s) { r.Serialize(s); sz.Serialize(s); pt.Serialize(s); s16.Serialize(s); });
    EXPECT_EQ(Hex(text), "01 00 00 00 02 00 00 00 03 00 00 00 FF FF FF FF "
                         "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 C0 05 00 00 00 06 00 00 00 01 00 02 00");
    Rect r2; Sizef sz2; Point pt2; Size16 s162;
    StringStream in(text);
    r2.Serialize(in); sz2.Serialize(in); pt2.Serialize(in); s162.Serialize(in);
    EXPECT_EQ(r2, r);
    EXPECT_EQ(sz2, sz);
    EXPECT_EQ(pt2, pt);
    EXPECT_EQ(s162, s16);
    // Cut inside the third field: the whole rectangle stays as it was.
    StringStream cut(text.Left(10));
    // The ten bytes hold two complete fields and half of the third. Assigning fields as they
    // arrive would leave 1 and 2 in the rectangle.
    Rect r3(7, 7, 7, 7);
    r3.Serialize(cut);
    EXPECT_EQ(cut.GetError(), Stream::ERR_LOAD);
    EXPECT_EQ(r3, Rect(7, 7, 7, 7));
}

TEST(StreamSerialize, ContainersAndTheirCounts)
{
    Vector<String> v;
    v.Add("a");
    v.Add("");
    String text = Stored([&](Stream& s) { SerializeContainer(s, v); });
    // The count is stored plus one, so two elements give 03. The strings follow, each with its own
    // length: 01 61 for "a" and 00 for the empty one.
    EXPECT_EQ(Hex(text), "03 01 61 00");
    Vector<String> back;
    // The earlier element must vanish: the count of 2 checked below would be 3 if the loader
    // appended.
    back.Add("old");
    StringStream in(text);
    SerializeContainer(in, back);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back[0], "a");

    Vector<dword> d;
    d.Add(0x01020304);
    text = Stored([&](Stream& s) { SerializeContainer(s, d); });
    EXPECT_EQ(Hex(text), "02 04 03 02 01");

    // A negative count, a count beyond the data and a cut element all keep the old contents.
    for (String bad : { Bytes({ 0x00 }), Bytes({ 0xFF, 0xFF, 0xFF, 0xFF, 0x7F }), Bytes({ 0x03, 0x01, 0x61, 0x05 }) }) {
        StringStream s(bad);
        SerializeContainer(s, back);
        EXPECT_EQ(s.GetError(), Stream::ERR_LOAD) << Hex(bad);
        EXPECT_EQ(back.GetCount(), 2) << Hex(bad);
        // The same bytes are read as dwords. The third input then announces two elements, which
        // need eight bytes, while three are left.
        Vector<dword> dd;
        dd.Add(9);
        StringStream s2(bad);
        SerializeContainer(s2, dd);
        EXPECT_TRUE(s2.IsError()) << Hex(bad);
        EXPECT_EQ(dd.GetCount(), 1);
    }
}

// ---- hash index ----

TEST(StreamSerialize, HashCoreStoresVersionCountAndHashes)
{
    HashIndex<String> index;
    index.Add("abc");
    index.Add("x");
    index.Unlink(1);
    HashCore& core = index.GetHashCore();
    String text = Stored([&](Stream& s) { core.Serialize(s); });
    // Six bytes print as 17 characters: the version byte, the count of 2 stored as 03, and the
    // first hash 0x47F0CBCE in little-endian order.
    EXPECT_EQ(Hex(text).substr(0, 17), "01 03 CE CB F0 47");
    // Byte 9 is the high byte of the second hash: two header bytes, four for the first hash, then
    // the last of the next four. Its top bit carries the mark.
    EXPECT_EQ(byte(text[9]) & 0x80, 0x80);   // the unlinked mark travels with the hash

    HashCore loaded;
    StringStream in(text);
    loaded.Serialize(in);
    ASSERT_TRUE(in.IsOK());
    EXPECT_EQ(loaded.GetCount(), 2);
    // Looking up a hash has to work right after the load, without adding the entries again.
    EXPECT_EQ(loaded.Find(0x47F0CBCE), 0);
    EXPECT_TRUE(loaded.IsUnlinked(1));
}

TEST(StreamSerialize, HashCoreLoadFailureKeepsTheOldIndex)
{
    HashCore core;
    core.Add(5);
    core.Add(6);
    const String bad[] = {
        Bytes({ 0x01, 0x00 }),                                        // count + 1 of 0
        Bytes({ 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 1, 2, 3, 4 }),    // a billion hashes in 4 bytes
        Bytes({ 0x01, 0x03, 1, 2, 3, 4, 5 }),                         // second hash cut
    };
    // The same core goes through all the failing loads, so damage done by one of them would also
    // show in the rounds after it.
    for (const String& b : bad) {
        StringStream in(b);
        core.Serialize(in);
        EXPECT_EQ(in.GetError(), Stream::ERR_LOAD) << Hex(b);
        EXPECT_EQ(core.GetCount(), 2);
        EXPECT_EQ(core.Find(6), 1);
    }
    // The throwing path must keep the old index too: the exception leaves Serialize early, and the
    // entry for 5 still has to be found at position 0.
    StringStream throwing(bad[1]);
    throwing.SetThrowing();
    EXPECT_THROW(core.Serialize(throwing), LoadingError);
    EXPECT_EQ(core.Find(5), 0);
}

// ---- mutated and truncated inputs ----

// A valid record of every loader, stored once; the mutations run over it.
String StoreRecord()
{
    // The bytes carry no field names, so the order of these calls and the types of their arguments
    // must match LoadRecord exactly. The values are spread over both short and long forms: 5 and
    // 300 characters for the strings, while 100000, -5 and 40000 each need the long form of their
    // format.
    return Stored([](Stream& s) {
        String a = "hello", b('b', 300), p('p', 700);
        WString w = L"wide text";
        dword c = 100000;
        int n = -5, small = 40000;
        bool f1 = true, f2 = false;
        Vector<String> vs;
        vs.Add("one");
        vs.Add(String('t', 200));
        Vector<dword> vd;
        vd.Add(1);
        vd.Add(0xFFFFFFFF);
        HashCore core;
        for (int i = 0; i < 20; i++)
            core.Add(unsigned(i * 7919));
        s.SerializeTaggedVersion(2, 1, 3, "rec");
        s.SerializeString(a);
        s.SerializeString(b);
        s.SerializeWString(w);
        s.SerializeCompact(c);
        s.SerializePackedInt(n);
        s.SerializePackedString(p);
        s.SerializePackedWString(w);
        s.SerializeFlags(f1, f2);
        s.SerializeSmallInt(small);
        SerializeContainer(s, vs);
        SerializeContainer(s, vd);
        core.Serialize(s);
        s.SerializeMarker(0x00646E65);
    });
}

// Loads the record; returns false when the stream failed. With exact set the record must come back
// as stored.
bool LoadRecord(Stream& s, bool exact = false)
{
    // The starting values differ from the stored ones, so a field that was never loaded is caught
    // by the exact comparison.
    String a = "A", b = "B", p = "P";
    WString w = L"W", w2 = L"W2";
    dword c = 1;
    int n = 2, small = 3;
    bool f1 = false, f2 = true;
    Vector<String> vs;
    Vector<dword> vd;
    HashCore core;
    // The returned version is not looked at. Empty input passes this call without an error, and it
    // is the string load after it that fails.
    s.SerializeTaggedVersion(2, 1, 3, "rec");
    s.SerializeString(a);
    s.SerializeString(b);
    s.SerializeWString(w);
    s.SerializeCompact(c);
    s.SerializePackedInt(n);
    s.SerializePackedString(p);
    s.SerializePackedWString(w2);
    s.SerializeFlags(f1, f2);
    s.SerializeSmallInt(small);
    SerializeContainer(s, vs);
    SerializeContainer(s, vd);
    core.Serialize(s);
    s.SerializeMarker(0x00646E65);
    // Damage that only changes a character or a number can still load without an error. That is
    // why the values are compared only for the untouched record, and otherwise the stream state
    // decides.
    if (s.IsError())
        return false;
    if (exact) {
        EXPECT_EQ(a, "hello");
        EXPECT_EQ(b, String('b', 300));
        EXPECT_EQ(p, String('p', 700));
        EXPECT_TRUE(w == L"wide text" && w2 == w);
        EXPECT_EQ(c, 100000u);
        EXPECT_EQ(n, -5);
        EXPECT_EQ(small, 40000);
        EXPECT_TRUE(f1 && !f2);
        EXPECT_EQ(vs.GetCount(), 2);
        EXPECT_EQ(vd.GetCount(), 2);
        EXPECT_EQ(core.GetCount(), 20);
        EXPECT_EQ(core.Find(7919), 1);
    }
    return true;
}

TEST(StreamFuzz, MutatedAndTruncatedRecordsFailCleanly)
{
    // A constant seed gives std::mt19937 the same sequence of numbers on every run, so a reported
    // round number can be looked into again.
    const unsigned seed = 20261212;
    printf("StreamFuzz seed %u\n", seed);
    std::mt19937 random(seed);
    String record = StoreRecord();
    {
        // The undamaged record has to load first. Otherwise the failures counted below would say
        // nothing about the mutations, so an ASSERT stops the test here.
        StringStream in(record);
        ASSERT_TRUE(LoadRecord(in, true));
    }
    // Taken after the record exists, so that the difference at the end shows what the rounds left
    // behind.
    int heapBefore = GetHeapKilobytes();
    int failed = 0;
    const int rounds = 600;
    for (int round = 0; round < rounds; round++) {
        std::string data = JovTest::StdString(record);
        switch (round % 3) {
        case 0:   // cut
            // The new length runs from 0 to size - 1, so at least one byte is always lost. The
            // record ends with its marker, and even the shortest cut breaks it.
            data.resize(random() % data.size());
            break;
        case 1:   // a few random bytes
            // Changes one to four bytes. Positions may repeat, and a new byte may equal the old
            // one, so such a round need not damage anything.
            for (int k = 0, n = 1 + random() % 4; k < n; k++)
                data[random() % data.size()] = char(random());
            break;
        default:  // a length or count made huge
            // FF selects the long form wherever a length or count is expected, and the next four
            // bytes of the record are then taken as its value.
            data[random() % data.size()] = char(0xFF);
            if (random() % 2)
                data.insert(random() % data.size(), "\xFF\xFF\xFF\xFF\x7F");
            break;
        }
        StringStream in(JovTest::JovString(data));
        bool ok = LoadRecord(in);
        if (!ok)
            failed++;
        TrickleStream trickle(JovTest::JovString(data));
        // Reading from a window and reading byte by byte must come to the same verdict on the same
        // data. A difference points to a check that exists on only one of the two paths.
        EXPECT_EQ(LoadRecord(trickle), ok) << "round " << round;
        StringStream throwing(JovTest::JovString(data));
        throwing.SetThrowing();
        bool threw = false;
        try {
            LoadRecord(throwing);
        }
        catch (LoadingError&) {
            threw = true;
        }
        // Tested in one direction only: whatever is thrown must leave ERR_LOAD behind. A failure
        // without a throw is not reported, since a wrong tag or version puts a stream in error
        // with code 0.
        if (threw) {
            EXPECT_EQ(throwing.GetError(), Stream::ERR_LOAD);
        }
    }
    // Of the 600 rounds 200 are cuts, and those fail. Asking for more than 200 means that the
    // other two kinds of damage must cause failures as well.
    EXPECT_GT(failed, rounds / 3);
    // No input here is larger than a few kilobytes; nothing may grow the heap by megabytes.
    EXPECT_LT(GetHeapKilobytes() - heapBefore, 8192);
}

// One loader on its own stored bytes: serialize runs on a target object, and a failed load must
// leave the target equal to its sentinel.
struct LoaderCase {
    const char* name;
    std::function<void(Stream&, bool sentinel)> run;   // stores a value, or loads into a sentinel
    std::function<bool()> unchanged;                   // after a failed load: the sentinel is intact
};

// The lambdas in loaderCases capture nothing and reach their targets through these globals. A run
// therefore sees whatever the last ResetTargets or load left in them.
String  fuzzString;
WString fuzzWString;
Vector<String> fuzzStrings;
Vector<dword>  fuzzDwords;
HashCore fuzzCore;

// With sentinel false it fills the targets with larger values to be stored; with true it fills
// them with the small known contents that the unchanged checks look for. Both have to be edited
// together.
void ResetTargets(bool sentinel)
{
    fuzzString = sentinel ? String("sentinel") : String('r', 600) + "tail";
    fuzzWString = sentinel ? WString(L"sentinel") : WString(L"wide  AC text");
    fuzzStrings.Clear();
    fuzzDwords.Clear();
    fuzzCore.Clear();
    // The sentinel has exactly one element, as the unchanged checks expect. The stored form has
    // 40, with string lengths from 0 to 273 in steps of 7, so that both short and long string
    // lengths appear in the data.
    int n = sentinel ? 1 : 40;
    for (int i = 0; i < n; i++) {
        fuzzStrings.Add(sentinel ? String("sentinel") : String('s', i * 7));
        fuzzDwords.Add(sentinel ? 0xDEADu : dword(i * 1000003));
        fuzzCore.Add(sentinel ? 0xDEADu : unsigned(i * 2654435761u));
    }
}

// The rows ignore the bool they are given: whether they store or load follows from the stream, and
// the contents from the ResetTargets call before it. String and PackedString share one target, as
// do the two wide forms, so these cases cannot run side by side.
const LoaderCase loaderCases[] = {
    { "String",        [](Stream& s, bool) { s.SerializeString(fuzzString); },        [] { return fuzzString == "sentinel"; } },
    { "WString",       [](Stream& s, bool) { s.SerializeWString(fuzzWString); },      [] { return fuzzWString == L"sentinel"; } },
    { "PackedString",  [](Stream& s, bool) { s.SerializePackedString(fuzzString); },  [] { return fuzzString == "sentinel"; } },
    { "PackedWString", [](Stream& s, bool) { s.SerializePackedWString(fuzzWString); }, [] { return fuzzWString == L"sentinel"; } },
    { "Strings",       [](Stream& s, bool) { SerializeContainer(s, fuzzStrings); },   [] { return fuzzStrings.GetCount() == 1 && fuzzStrings[0] == "sentinel"; } },
    { "Dwords",        [](Stream& s, bool) { SerializeContainer(s, fuzzDwords); },    [] { return fuzzDwords.GetCount() == 1 && fuzzDwords[0] == 0xDEADu; } },
    { "HashCore",      [](Stream& s, bool) { fuzzCore.Serialize(s); },                [] { return fuzzCore.GetCount() == 1 && fuzzCore.Find(0xDEAD) == 0; } },
};

TEST(StreamFuzz, EachLoaderFailsCleanlyOnDamagedInput)
{
    const unsigned seed = 7;
    printf("StreamFuzz loader seed %u\n", seed);
    std::mt19937 random(seed);
    int heapBefore = GetHeapKilobytes();
    for (const LoaderCase& c : loaderCases) {
        // The value is stored once for each loader, and the rounds below damage copies of those
        // bytes.
        ResetTargets(false);
        StringStream out;
        c.run(out, false);
        std::string stored = JovTest::StdString(out.GetText());
        int failed = 0;
        for (int round = 0; round < 300; round++) {
            std::string data = stored;
            switch (round % 4) {
            case 0:
                data.resize(random() % data.size());
                break;
            case 1:
                data[random() % data.size()] = char(random());
                // The new byte may just alter a character, which is a valid load. Such rounds
                // count neither as failures nor as errors of the test.
                break;
            case 2:
                // The position may equal the size, which appends the bytes. A loader that has
                // already read its whole value never sees them and succeeds.
                data.insert(random() % (data.size() + 1), "\xFF\xFF\xFF\xFF\x7F");
                break;
            default:
                data.insert(random() % (data.size() + 1), "\xFF\x00\x00\x00\x20\xCB");
                break;
            }
            // Needed in each round, since a load that succeeded in the round before has replaced
            // the sentinel.
            ResetTargets(true);
            StringStream in(JovTest::JovString(data));
            c.run(in, true);
            if (in.IsError()) {
                failed++;
                EXPECT_EQ(in.GetError(), Stream::ERR_LOAD) << c.name << " round " << round;
                EXPECT_TRUE(c.unchanged()) << c.name << " round " << round;
            }
        }
        // A quarter of the 300 rounds, 75, are cuts, so the bound of 60 leaves a margin of 15.
        EXPECT_GE(failed, 60) << c.name;   // every cut fails at least
    }
    EXPECT_LT(GetHeapKilobytes() - heapBefore, 8192);
}

// ---- plain reading and writing ----

TEST(StreamBytes, LineEndsAndTheEndOfTheData)
{
    // CR LF ends the first line, the bare LF ends an empty one, and the last line has no LF, only
    // a CR that is dropped. An empty line and the end of the data differ only in IsVoid, so a
    // reading loop has to test that and not the length.
    String data = Bytes({ 0x61, 0x0D, 0x0A, 0x0A, 0x62, 0x0D });
    StringStream s(data);
    TrickleStream t(data);
    for (Stream* st : { static_cast<Stream*>(&s), static_cast<Stream*>(&t) }) {
        EXPECT_EQ(st->GetLine(), "a");
        String empty = st->GetLine();
        EXPECT_EQ(empty, "");
        EXPECT_FALSE(empty.IsVoid());
        EXPECT_EQ(st->GetLine(), "b");
        EXPECT_TRUE(st->GetLine().IsVoid());
    }
}

TEST(StreamBytes, LongLineCrossesRefilledWindows)
{
    // Written in write mode, the reads below refill the read window once the mode switches.
    StringStream s;
    String line('x', 5000);
    s.PutLine(line);
    // The last line has no line end and must still be returned in full before the void string
    // signals the end.
    s.PutText("tail");
    s.Seek(0);
    EXPECT_EQ(s.GetLine(), line);
    EXPECT_EQ(s.GetLine(), "tail");
    EXPECT_TRUE(s.GetLine().IsVoid());
}

struct Utf8Case { std::initializer_list<int> bytes; int code; bool error; };
// The result -1 and the error are separate: C1 yields -1 without an error, while 00, FE and a cut
// sequence also set ERR_LOAD. For C3 41 the expected 0x81 is 0xC0 + 0x41 - 0x80; masking the
// second byte to six bits would give 0xC1 instead.
const Utf8Case utf8Cases[] = {
    { { 0xC3, 0xA9 },                   0xE9,     false },
    { { 0x41 },                         0x41,     false },
    { { 0xE2, 0x82, 0xAC },             0x20AC,   false },
    { { 0xF0, 0x9F, 0x98, 0x80 },       0x1F600,  false },
    { { 0xF8, 0x88, 0x80, 0x80, 0x80 }, 0x200000, false },
    { { 0xC3, 0x41 },                   0x81,     false },   // continuations are not validated
    { { 0xC1 },                         -1,       false },
    { { 0x00 },                         -1,       true },
    { { 0xFE },                         -1,       true },
    { { 0xE2, 0x82 },                   -1,       true },    // cut inside a sequence
    { {},                               -1,       true },
};

TEST(StreamBytes, Utf8CharDecoding)
{
    for (const Utf8Case& c : utf8Cases) {
        StringStream s(Bytes(c.bytes));
        EXPECT_EQ(s.GetUtf8Char(), c.code) << Hex(Bytes(c.bytes));
        EXPECT_EQ(s.GetError() == Stream::ERR_LOAD, c.error) << Hex(Bytes(c.bytes));
    }
    // Each call consumes one byte: reading at the end would set an error, so the second -1 must
    // come from the 80 itself.
    StringStream s(Bytes({ 0xC0, 0x80 }));
    EXPECT_EQ(s.GetUtf8Char(), -1);
    EXPECT_EQ(s.GetUtf8Char(), -1);
    EXPECT_TRUE(s.IsOK());
}

struct PutUtf8Case { int c; const char* hex; };
// Values from the 0xEE00 block, such as 0xEE41 and 0xEEFF, are written as their low byte alone,
// without UTF-8 encoding.
const PutUtf8Case putUtf8Cases[] = {
    { 0x41,    "41" },
    { 0xE9,    "C3 A9" },
    { 0xEE41,  "41" },
    { 0xEEFF,  "FF" },
    { 0x20AC,  "E2 82 AC" },
    { 0x120AC, "E2 82 AC" },   // the low 16 bits
};

TEST(StreamBytes, PutUtf8CharBytes)
{
    for (const PutUtf8Case& c : putUtf8Cases)
        EXPECT_EQ(Hex(Stored([&](Stream& s) { s.PutUtf8Char(c.c); })), c.hex) << c.c;
}

TEST(StreamBytes, IntegersBothWays)
{
    String text = Stored([](Stream& s) {
        s.Put16LE(0x1234); s.Put32LE(0x01020304); s.Put16BE(0x1234); s.Put32BE(0x01020304);
        s.Put64BE(0x0102030405060708LL); s.Put16(0xABCD);
    });
    EXPECT_EQ(Hex(text), "34 12 04 03 02 01 12 34 01 02 03 04 01 02 03 04 05 06 07 08 CD AB");
    for (int pass = 0; pass < 2; pass++) {
        StringStream s(text);
        TrickleStream t(text);
        // The cast on one branch makes the expression a Stream reference for both, so no stream is
        // copied. The first pass reads through the window, the second byte by byte.
        Stream& in = pass ? static_cast<Stream&>(t) : s;
        EXPECT_EQ(in.Get16LE(), 0x1234);
        EXPECT_EQ(in.Get32(), 0x01020304);
        EXPECT_EQ(in.Get16BE(), 0x1234);
        EXPECT_EQ(in.Get32BE(), 0x01020304);
        EXPECT_EQ(in.Get64BE(), 0x0102030405060708LL);
        // 16-bit values come back without sign, as 0xABCD and not as a negative number, so -1 is
        // free to mean that the data ran out. A 32-bit read has no such spare value, and there the
        // error state decides.
        EXPECT_EQ(in.Get16(), 0xABCD);
        EXPECT_TRUE(in.IsOK());
        EXPECT_EQ(in.Get16LE(), -1);
        EXPECT_EQ(in.GetError(), Stream::ERR_LOAD);
    }
    StringStream one(Bytes({ 0x12 }));
    EXPECT_EQ(one.Get32BE(), -1);
    EXPECT_TRUE(one.IsError());
}

TEST(StreamBytes, ReadsShortAtTheEnd)
{
    StringStream s("abcdef");
    char b[10];
    EXPECT_EQ(s.GetBytes(b, 4), 4u);
    EXPECT_EQ(s.ReadString(10), "ef");
    // GetByte treats the end as a normal result and leaves the stream OK. GetByteOrFail returns
    // the same -1 but sets ERR_LOAD.
    EXPECT_EQ(s.GetByte(), -1);
    EXPECT_FALSE(s.IsError());
    EXPECT_EQ(s.GetByteOrFail(), -1);
    EXPECT_EQ(s.GetError(), Stream::ERR_LOAD);
    StringStream e("ab");
    EXPECT_FALSE(e.GetExact(b, 3));
    EXPECT_TRUE(e.IsError());
    StringStream w(Bytes({ 0x41, 0x00, 0x42, 0x00, 0x43 }));
    wchar units[3];
    // Five bytes hold two complete 16-bit units. The odd byte is not counted, and only the units
    // reported may be used.
    EXPECT_EQ(w.GetChars16(units, 3), 2);
    EXPECT_EQ(units[1], L'B');
}

TEST(StreamBytes, WritingOperations)
{
    String text = Stored([](Stream& s) {
        s.PutRepeated('-', 3);
        s.PutText("ab");
        s.PutString(String("cd"));
        s.PutLine("e");
        s.PutChars16(L"Z", 1);
        s << 42 << -7 << INT_MIN;
    });
    // The lengths are given explicitly so that the zero byte, the high half of 'Z', is kept.
    // PutLine adds CR LF, and INT_MIN writes nothing at all, which is why the text ends with -7.
    EXPECT_EQ(text, String("---abcde\r\nZ", 11) + String("\0", 1) + "42-7");
    TrickleStream t;
    t.PutRepeated('x', 3);
    t.PutBytes("yz", 2);
    EXPECT_EQ(t.written_, "xxxyz");
}

TEST(StreamBytes, EofAndRemaining)
{
    StringStream s("abc");
    EXPECT_FALSE(s.IsEof());
    EXPECT_EQ(s.GetRemaining(), 3);
    s.SeekRelative(2);
    EXPECT_EQ(s.GetRemaining(), 1);
    s.GetByte();
    // The end shows as soon as the last byte is read; no failed read is needed first.
    EXPECT_TRUE(s.IsEof());
}

TEST(StreamBytes, EndianSwapEachWidth)
{
    // The width of the swap follows from the element type, and the second argument counts elements
    // and not bytes.
    word w[2] = { 0x1234, 0xABCD };
    EndianSwap(w, 2);
    EXPECT_EQ(w[0], 0x3412);
    EXPECT_EQ(w[1], 0xCDAB);
    int i[1] = { 0x01020304 };
    EndianSwap(i, 1);
    EXPECT_EQ(i[0], 0x04030201);
    int64 q[1] = { 0x0102030405060708LL };
    EndianSwap(q, 1);
    EXPECT_EQ(q[0], 0x0807060504030201LL);
}

// ---- copying and whole streams ----

TEST(StreamCopy, CopiesUpToTheCountOrTheSource)
{
    String data('k', 200000);
    StringStream src(data), dst;
    // Asks for more than the source holds. The result is the number of bytes really copied, and a
    // short copy is not an error.
    EXPECT_EQ(CopyStream(dst, src, 1000000), 200000);
    EXPECT_EQ(dst.GetText(), data);
    StringStream src2(data), dst2;
    EXPECT_EQ(CopyStream(dst2, src2, 70000), 70000);
    EXPECT_EQ(dst2.GetText().GetLength(), 70000);
    StringStream src3(data), dst3;
    // A count of 0 copies nothing and does not mean the whole source, so the next copy still
    // starts at the first byte.
    EXPECT_EQ(CopyStream(dst3, src3, 0), 0);
    EXPECT_EQ(dst3.CopyFromStream(src3, 1000, 7), 1000);
    EXPECT_EQ(dst3.GetText(), String('k', 1000));
}

// Claims a size it does not have: LoadStream must not wrap the count.
class HugeStream : public Stream {
public:
    // The cast comes before the shift because 3 << 30 does not fit an int. The size, 3221225472,
    // is also beyond INT_MAX and would turn negative if cut to 32 bits.
    int64 GetSize() const override { return int64(3) << 30; }
    bool  IsOpen() const override  { return true; }
};

TEST(StreamCopy, LoadAndSaveWholeStreams)
{
    StringStream s("xyz");
    // Loading starts at the current position, so the byte already read is missing from the result,
    // and the error set beforehand does not stop it.
    s.GetByte();
    s.SetError(3);
    EXPECT_EQ(LoadStream(s), "yz");
    HugeStream huge;
    EXPECT_TRUE(LoadStream(huge).IsVoid());
    CompareStream closed;
    EXPECT_TRUE(LoadStream(closed).IsVoid());

    StringStream out;
    EXPECT_TRUE(SaveStream(out, "data"));
    EXPECT_EQ(out.GetText(), "data");
    char block[2];
    // The stream has a fixed block of two bytes, so four cannot be written and SaveStream must
    // report it.
    MemStream small(block, 2);
    EXPECT_FALSE(SaveStream(small, "data"));
    EXPECT_FALSE(SaveStream(small, "d"));   // already in error
}

}
