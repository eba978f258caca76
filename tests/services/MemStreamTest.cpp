/*
 * Checks streams kept in memory by writing, seeking and reading through them and comparing the
 * resulting text, size, position, style bits and error code. The tests build their streams on
 * local data, apart from the one stream that NilStream hands out to every caller. The console
 * checks come in pairs: a TEST_CHILD body does the raw input or output, and the TEST after it
 * starts that body by name through RunChild and compares what it printed.
 */
#include "services/MemStream.h"

#include "support/Child.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <windows.h>

using namespace Jov;

namespace {

// ---- StringStream ----

TEST(StringStream, SingleBytesGrowToExactlyTheText)
{
    StringStream s;
    // The repeating alphabet makes a lost or doubled byte show up as a wrong letter at its index;
    // the last one, i = 299, is 'a' + 13 = 'n'.
    for (int i = 0; i < 300; i++)
        s.PutByte('a' + i % 26);
    EXPECT_EQ(s.GetSize(), 300);
    String text = s.GetText();
    ASSERT_EQ(text.GetLength(), 300);
    for (int i = 0; i < 300; i++)
        ASSERT_EQ(text[i], 'a' + i % 26) << i;
}

TEST(StringStream, WritingLeavesTheSharedSourceUnchanged)
{
    String source = String('s', 40);
    String copy = source;
    StringStream s(source);
    s.Seek(5);
    s.PutText("XYZ");
    EXPECT_EQ(source, copy);
    // Writing replaces bytes in place: 5 kept, 3 overwritten and 32 kept still make 40.
    EXPECT_EQ(s.GetText(), String('s', 5) + "XYZ" + String('s', 32));
    // A stream opened on text starts at position 0, so the byte replaces 'a' instead of being
    // appended.
    StringStream small("abc");
    small.PutByte('Z');
    EXPECT_EQ(small.GetText(), "Zbc");
}

TEST(StringStream, WritesAfterGetTextAppendAtTheKeptPosition)
{
    StringStream s;
    s.PutText("first");
    String a = s.GetText();
    s.PutText("-second");
    EXPECT_EQ(a, "first");
    EXPECT_EQ(s.GetText(), "first-second");
    // Taking the text does not rewind the stream: 5 characters before it plus 7 after it give 12.
    EXPECT_EQ(s.GetPos(), 12);
}

TEST(StringStream, SeekPastTheEndExtendsWithZeros)
{
    StringStream s;
    s.Seek(10);
    // The byte lands at index 10, and the ten skipped bytes before it must read as zero.
    s.PutByte('x');
    EXPECT_EQ(s.GetText(), String(0, 10) + "x");
    EXPECT_EQ(String(s.GetText().Begin(), 10), String(0, 10));

    // Stale bytes beyond a shrunk size must not come back when the text grows again.
    StringStream t;
    t.PutText("abcdefghij");
    t.SetSize(2);
    // Shrinking pulls the position back from 10 to the new end.
    EXPECT_EQ(t.GetPos(), 2);
    t.Seek(6);
    t.PutByte('!');
    // Indexes 2 to 5 held "cdef" before the cut. The length 7 is given because the zeros inside
    // would otherwise end the literal early.
    EXPECT_EQ(t.GetText(), String("ab\0\0\0\0!", 7));
}

TEST(StringStream, SetSizeTruncatesAndExtends)
{
    StringStream s;
    s.PutText("hello");
    s.SetSize(3);
    EXPECT_EQ(s.GetText(), "hel");
    // Growing fills indexes 3 to 5 with zeros but leaves the position where the shrink put it.
    s.SetSize(6);
    EXPECT_EQ(s.GetPos(), 3);
    EXPECT_EQ(s.GetText(), String("hel\0\0\0", 6));
}

TEST(StringStream, ReadsAndWritesMix)
{
    StringStream s;
    s.PutText("abcdef");
    s.Seek(2);
    EXPECT_EQ(s.GetByte(), 'c');
    // The read moved the position to 3, so X and Y replace 'd' and 'e' and the next read finds 'f'
    // at 5.
    s.PutText("XY");
    EXPECT_EQ(s.GetByte(), 'f');
    EXPECT_EQ(s.GetByte(), -1);
    EXPECT_EQ(s.PeekByte(), -1);
    EXPECT_EQ(s.GetText(), "abcXYf");
    // Reserving changes neither size nor position, so "g" still goes to index 6.
    s.Reserve(1000);
    EXPECT_EQ(s.GetSize(), 6);
    s.PutText("g");
    EXPECT_EQ(s.GetText(), "abcXYfg");
}

TEST(StringStream, VoidSourceReadsNothingAndTakesWrites)
{
    StringStream s(String::GetVoid());
    EXPECT_EQ(s.GetByte(), -1);
    // At the end GetLine gives a void String, which a caller can tell from an empty line.
    EXPECT_TRUE(s.GetLine().IsVoid());
    s.PutText("ab");
    EXPECT_EQ(s.GetText(), "ab");
    // The write must stay in the stream's own text; a void String obtained afterwards still has
    // length zero.
    EXPECT_FALSE(String::GetVoid().GetLength());
}

TEST(StringStream, OpenFlagsAndReopen)
{
    StringStream s("data");
    EXPECT_EQ(s.GetStyle(), 0x1E);
    EXPECT_TRUE(s.IsLoading());
    // The error is set first so that IsOK below proves that reopening clears it. The two styles
    // differ in bit 0x02, which is gone after OpenForWriting.
    s.SetError(7);
    s.OpenForWriting();
    EXPECT_EQ(s.GetStyle(), 0x1C);
    EXPECT_TRUE(s.IsOK());
    EXPECT_EQ(s.GetText(), "");
    s.OpenForReading("other");
    EXPECT_EQ(s.GetLine(), "other");
}

TEST(StringStream, LargeWritesAndReads)
{
    StringStream s;
    String block('b', 100000);
    s.PutString(block);
    s.PutString(block);
    EXPECT_EQ(s.GetSize(), 200000);
    s.Seek(50000);
    // A request beyond the end returns what is left: 200000 - 50000 = 150000.
    EXPECT_EQ(s.ReadString(200000).GetLength(), 150000);
}

// ---- MemStream and MemReadStream ----

TEST(MemStream, ReadOnlyBlockIsNeverWritten)
{
    const char block[4] = { 'a', 'b', 'c', 'd' };
    MemReadStream s(block, 4);
    EXPECT_EQ(s.GetStyle(), 0x16);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(s.GetByte(), block[i]);
    EXPECT_EQ(s.GetByte(), -1);

    // Each entry takes a different route into the base Stream, as every one must be refused.
    // SerializeString works in both directions, so SetStoring selects writing first.
    const std::function<void(Stream&)> writes[] = {
        [](Stream& t) { t.PutByte('X'); },
        [](Stream& t) { t.PutBytes("XY", 2); },
        [](Stream& t) { t.Put16('X'); },
        [](Stream& t) { t.Put32LE(0x58585858); },
        [](Stream& t) { t.PutRepeated('X', 3); },
        [](Stream& t) { t.SetStoring(); String x = "X"; t.SerializeString(x); },
    };
    // Tries the start, the middle and the very end of the block, where no byte is left at all.
    for (int at = 0; at <= 4; at += 2)
        for (const auto& w : writes) {
            // A fresh stream for each write keeps the error of one from hiding a missing error in
            // the next.
            MemReadStream t(block, 4);
            t.Seek(at);
            w(t);
            EXPECT_TRUE(t.IsError()) << at;
            EXPECT_EQ(t.GetError(), Stream::ERR_WRITE);
            EXPECT_EQ(std::string(block, 4), "abcd");
        }
}

TEST(MemStream, WritesPastTheBlockStoreNothing)
{
    // The sixth byte keeps the terminator outside the stream's five, so the block can be compared
    // as text.
    char block[6] = "-----";
    MemStream s(block, 5);
    s.PutBytes("abc", 3);
    EXPECT_TRUE(s.IsOK());
    // Three bytes are asked for where two are left, and the whole write is refused rather than cut
    // to "xy".
    s.PutBytes("xyz", 3);
    EXPECT_EQ(s.GetError(), Stream::ERR_WRITE);
    EXPECT_EQ(std::string(block), "abc--");
    // The refused write did not move the position, so "de" fills indexes 3 and 4 exactly and '!'
    // finds no room.
    s.ClearError();
    s.PutBytes("de", 2);
    s.PutByte('!');
    EXPECT_EQ(s.GetError(), Stream::ERR_WRITE);
    EXPECT_EQ(std::string(block), "abcde");
}

TEST(MemStream, SeekClipsToTheBlock)
{
    char block[4] = { 1, 2, 3, 4 };
    MemStream s(block, 4);
    EXPECT_EQ(s.GetSize(), 4);
    s.Seek(100);
    EXPECT_EQ(s.GetPos(), 4);
    s.Seek(-5);
    EXPECT_EQ(s.GetPos(), 0);
    s.Seek(2);
    char b[4];
    // From position 2 a request for 4 bytes yields the 2 that remain.
    EXPECT_EQ(s.GetBytes(b, 4), 2u);
}

// ---- SizeStream ----

TEST(SizeStream, CountsWhatIsWritten)
{
    SizeStream s;
    EXPECT_EQ(s.GetStyle(), 0x0C);
    // 333 * 3 + 1 = 1000, and the block of 5000 brings the size to 6000.
    for (int i = 0; i < 333; i++)
        s.PutBytes("abc", 3);
    s.PutByte('d');
    EXPECT_EQ(s.GetSize(), 1000);
    s.PutBytes(String('x', 5000).Begin(), 5000);
    EXPECT_EQ(s.GetSize(), 6000);
    // Rewriting bytes already counted moves the position to 12 without adding to the size.
    s.Seek(10);
    s.PutBytes("ab", 2);
    EXPECT_EQ(s.GetSize(), 6000);
    EXPECT_EQ(s.GetPos(), 12);
    s.SetSize(5);
    EXPECT_EQ(s.GetSize(), 5);
    EXPECT_EQ(s.GetPos(), 5);
}

// ---- CompareStream ----

struct CompareCase { const char* written; bool equal; };
// The other stream holds "abc"; "ab" and "abcd" agree with it as far as both reach, so the length
// alone must decide.
const CompareCase compareCases[] = {
    { "abc",  true },
    { "ab",   false },   // sizes differ
    { "abd",  false },
    { "abcd", false },
};

TEST(CompareStream, EqualOnlyForTheSameBytes)
{
    for (const CompareCase& c : compareCases) {
        StringStream other("abc");
        CompareStream s(other);
        s.PutText(c.written);
        // The result is read after Close, when the total length written is settled.
        s.Close();
        EXPECT_EQ(s.IsEqual(), c.equal) << c.written;
        EXPECT_FALSE(s.IsOpen());
    }
}

TEST(CompareStream, LargeBlocksAndSeeks)
{
    String data('m', 1000);
    data.SetChar(700, 'M');
    for (int differ = 0; differ < 2; differ++) {
        StringStream other(data);
        CompareStream s(other);
        String written = data;
        // Changing the last byte, index 999, catches a comparison that stops early. The pieces of
        // 300, 1 and 699 bytes cover all 1000.
        if (differ)
            written.SetChar(999, 'x');
        s.PutBytes(written.Begin(), 300);
        s.PutByte(written[300]);
        s.PutBytes(written.Begin() + 301, 699);
        s.Close();
        EXPECT_EQ(s.IsEqual(), !differ);
    }
    StringStream other("0123456789");
    CompareStream s(other);
    // The second half is written first: bytes are compared by position, not by order of arrival.
    s.Seek(5);
    s.PutText("56789");
    s.Seek(0);
    s.PutText("01234");
    s.Close();
    EXPECT_TRUE(s.IsEqual());
    // With no stream to compare against, the answer is false whatever is written.
    CompareStream closed;
    closed.PutText("nothing");
    EXPECT_FALSE(closed.IsEqual());
}

// ---- output filters ----

TEST(OutStream, Crc32OfKnownData)
{
    EXPECT_EQ(CRC32("abc", 3), 0x352441C2u);
    EXPECT_EQ(CRC32(String()), 0u);
    String big('z', 100000);
    Crc32Stream c;
    // A hundred rounds of 999 + 1 bytes feed the same 100000 bytes as big, so the result must not
    // depend on how the data is split.
    for (int i = 0; i < 100000; i += 1000) {
        c.PutBytes(big.Begin() + i, 999);
        c.PutByte('z');
    }
    EXPECT_EQ(c.GetResult(), CRC32(big));
}

TEST(OutStream, TeeWritesBothInOrder)
{
    StringStream a, b;
    {
        // The inner block destroys t before the texts are read, so whatever it was given must have
        // reached a and b by then.
        TeeStream t(a, b);
        t.PutText("small");
        t.PutString(String('L', 500));
        t.PutByte('.');
    }
    EXPECT_EQ(a.GetText(), "small" + String('L', 500) + ".");
    EXPECT_EQ(b.GetText(), a.GetText());
}

TEST(OutStream, NilStreamSwallowsEverything)
{
    Stream& s = NilStream();
    EXPECT_EQ(&s, &NilStream());
    s.PutText("gone");
    // Reading finds the end at once, yet that counts as no error and leaves the stream open.
    EXPECT_EQ(s.GetByte(), -1);
    char b[4];
    EXPECT_EQ(s.GetBytes(b, 4), 0u);
    EXPECT_TRUE(s.IsOK());
    EXPECT_TRUE(s.IsOpen());
}

TEST_CHILD(ConsoleLineEnds)
{
    // Holds both a ready CR LF and a lone LF: the first must not gain a second CR, the second must
    // gain one.
    Cout().PutText("a\r\nb\nc");
    Cerr().PutText("|e\r\n");
}

TEST(Console, CoutWritesLfAsCrLfAndCerrAsItComes)
{
    JovTest::ChildResult r = JovTest::RunChild("ConsoleLineEnds");
    EXPECT_EQ(r.exitCode, 0u);
    EXPECT_EQ(r.output, "a\r\nb\r\nc|e\r\n");
}

TEST_CHILD(ReadStdInLines)
{
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    strcat(path, "jov-stdin-test.txt");
    // Binary mode here and in freopen keeps the C library from changing the line ends under test.
    FILE* f = fopen(path, "wb");
    fputs("first\r\n\nlast", f);
    fclose(f);
    freopen(path, "rb", stdin);
    // Declarators are initialised from left to right, so a to d take the lines in order; calls
    // placed as arguments of one printf would have no fixed order.
    String a = ReadStdIn(), b = ReadStdIn(), c = ReadStdIn(), d = ReadStdIn();
    // Windows does not delete a file that is still open this way, so stdin is closed before
    // remove.
    fclose(stdin);
    remove(path);
    // The final number is 1 only if the fourth read is void while the empty second line is not.
    printf("[%s][%s][%s]%d", a.Begin(), b.Begin(), c.Begin(), d.IsVoid() && !b.IsVoid());
}

TEST(Console, ReadStdInKeepsCrAndEndsWithVoid)
{
    JovTest::ChildResult r = JovTest::RunChild("ReadStdInLines");
    EXPECT_EQ(r.output, "[first\r][][last]1");
}

}
