/*
 * Checks zlib and gzip compression by packing seeded sample text or hand-made bytes, inflating the
 * result and comparing it with the source. The same work is done through string forms, which hand
 * back the data, and stream forms, which answer with a byte count or -1 and leave an error state
 * on a stream. Progress travels from the tested function through the gate made by Track into a
 * ProgressLog, which a test reads afterwards and can also set up to cancel the transfer. Each test
 * builds its own data, streams and logs, so the tests need no order among themselves.
 */
#include "services/Compress.h"

#include "services/MemStream.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <random>
#include <utility>
#include <vector>

using namespace Jov;

namespace {

// Records every progress call and answers true from call number cancelAt on (1-based; 0 never).
struct ProgressLog {
    // Pairs of (done, total) in call order. Both numbers count bytes of the input side, so for
    // decompression they are packed bytes.
    std::vector<std::pair<int, int>> calls;
    int cancelAt = 0;
};

// The action only borrows the log, so the ProgressLog must outlive the gate and whatever call uses
// it. In the tests the log is a local declared before that call.
struct ProgressAction : Gate2Action<int, int> {
    ProgressLog* log;
    explicit ProgressAction(ProgressLog* log) : log(log) {}
    bool Invoke(int done, int total) override
    {
        log->calls.push_back({ done, total });
        // The call is recorded before the test, so the vector's size is already the number of this
        // call. With cancelAt = 2 the first call compares 1 >= 2 and goes on, the second 2 >= 2
        // and cancels.
        return log->cancelAt > 0 && int(log->calls.size()) >= log->cancelAt;
    }
};

Gate2<int, int> Track(ProgressLog& log)
{
    return Gate2<int, int>(new ProgressAction(&log));
}

// Takes ints so that values above 0x7F can be listed without a narrowing error. Appending one char
// at a time keeps zero bytes, which a C string literal would end at.
String Bytes(std::initializer_list<int> list)
{
    String s;
    for (int c : list)
        s += char(c);
    return s;
}

// Compressible but not trivial: text-like runs with some noise, from a fixed seed.
String SampleData(int size, unsigned seed = 7)
{
    // The standard fixes the output of mt19937, so a size and seed give the same text on each run.
    // About one character in four is a random letter and the others follow the cycle a to m, which
    // leaves deflate repeats to find.
    std::mt19937 random(seed);
    String s;
    for (int i = 0; i < size; i++)
        s += random() % 4 == 0 ? char('a' + random() % 26) : char('a' + i % 13);
    return s;
}

String Hex(const String& s)
{
    String out;
    // Two digits, the space and the terminating zero fill the four chars exactly. The byte cast
    // below is needed for that: a negative char would be widened to something like FFFFFF9C.
    char h[4];
    for (int i = 0; i < s.GetLength(); i++) {
        snprintf(h, sizeof(h), "%02X ", byte(s[i]));
        out += h;
    }
    return out;
}

// ---- zlib ----

TEST(Zlib, EmptyDataIsTheEightByteStreamOfNothing)
{
    String packed = ZlibCompress(String());
    // 78 9C is the zlib header (0x789C = 30876 = 31 * 996, as its check demands), 03 00 an empty
    // final block, and 00 00 00 01 the Adler-32 of no data, high byte first.
    EXPECT_EQ(Hex(packed), Hex(Bytes({ 0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01 })));
    EXPECT_EQ(ZlibDecompress(packed), "");
    // The stream form answers 0 here, which is a success with nothing written; failure is -1.
    StringStream in(packed), out;
    EXPECT_EQ(ZlibDecompress(out, in), 0);
    EXPECT_TRUE(out.IsOK());
}

TEST(Zlib, RoundTripCallsTheGateOncePerInputStep)
{
    String data = SampleData(200000);
    ProgressLog log;
    String packed = ZlibCompress(data, Track(log));
    // Input is taken in steps of 65536 bytes: three full ones reach 196608, the fourth brings the
    // last 3392. The repeated final pair comes from one more read that finds no data.
    std::vector<std::pair<int, int>> expected = {
        { 65536, 200000 }, { 131072, 200000 }, { 196608, 200000 }, { 200000, 200000 }, { 200000, 200000 },
    };
    EXPECT_EQ(log.calls, expected);
    EXPECT_LT(packed.GetLength(), data.GetLength());

    ProgressLog back;
    EXPECT_TRUE(ZlibDecompress(packed, Track(back)) == data);
    ASSERT_FALSE(back.calls.empty());
    // Decompression reports its progress in packed bytes, so the last call must name the packed
    // length twice, not the 200000 bytes produced.
    EXPECT_EQ(back.calls.back().first, packed.GetLength());
    EXPECT_EQ(back.calls.back().second, packed.GetLength());
}

TEST(Zlib, StreamFormsCountTheBytesWrittenAndAgreeWithZlib)
{
    String data = SampleData(300000, 3);
    StringStream in(data), packedOut;
    // The return value is what was written to packedOut, not what was read from in.
    int packedSize = ZlibCompress(packedOut, in);
    String packed = packedOut.GetText();
    EXPECT_EQ(packedSize, packed.GetLength());

    // zlib's own uncompress reads it, and ours reads zlib's compress2.
    std::vector<Bytef> plain(data.GetLength());
    // uncompress uses this variable both ways: it goes in as the room in the buffer and comes out
    // as the number of bytes produced. compress2 below treats theirSize the same way.
    uLongf plainSize = uLongf(plain.size());
    ASSERT_EQ(uncompress(plain.data(), &plainSize, reinterpret_cast<const Bytef*>(packed.Begin()), uLong(packed.GetLength())), Z_OK);
    EXPECT_EQ(String(reinterpret_cast<const char*>(plain.data()), int(plainSize)), data);
    // compressBound is zlib's upper bound for the packed size, so compress2 cannot run out of room
    // whatever the sample contains.
    std::vector<Bytef> theirs(compressBound(uLong(data.GetLength())));
    uLongf theirSize = uLongf(theirs.size());
    ASSERT_EQ(compress2(theirs.data(), &theirSize, reinterpret_cast<const Bytef*>(data.Begin()), uLong(data.GetLength()), 6), Z_OK);

    StringStream theirIn(String(reinterpret_cast<const char*>(theirs.data()), int(theirSize))), out;
    EXPECT_EQ(ZlibDecompress(out, theirIn), data.GetLength());
    EXPECT_TRUE(out.GetText() == data);
}

TEST(Zlib, RawDataCarriesNoHeaderAndGivesTheCrcBothWays)
{
    String data = SampleData(70000, 11);
    StringStream in(data), packed;
    // Starts at a value other than 0 to show that the call sets the result itself. If it went on
    // from the caller's value, the comparison with CRC32(data) would fail.
    unsigned crcIn = 1;
    ASSERT_GT(ZlibCompress(packed, in, data.GetLength(), Gate2<int, int>(), true, &crcIn), 0);
    EXPECT_EQ(crcIn, CRC32(data));
    String raw = packed.GetText();
    EXPECT_EQ(ZlibDecompress(raw), "");    // not a zlib stream

    StringStream rawIn(raw), out;
    unsigned crcOut = 1;
    // Raw data has to be inflated with the same flag it was packed with. The CRC is taken over the
    // inflated bytes, so both directions must arrive at the same number.
    EXPECT_EQ(ZlibDecompress(out, rawIn, raw.GetLength(), Gate2<int, int>(), true, &crcOut), data.GetLength());
    EXPECT_TRUE(out.GetText() == data);
    EXPECT_EQ(crcOut, CRC32(data));
}

// Output that fills zlib's output buffer exactly leaves a pass that produces nothing: not a failure.
TEST(Zlib, OutputOfWholeBufferMultiplesInflatesAsSuccess)
{
    // One and two full buffers of 65536 bytes, then one byte less and one byte more than a single
    // buffer. The size also serves as the seed, so each case has its own text.
    for (int size : { 65536, 131072, 65535, 65537 }) {
        String data = SampleData(size, unsigned(size));
        StringStream in(ZlibCompress(data)), out;
        EXPECT_EQ(ZlibDecompress(out, in), size);
        EXPECT_TRUE(out.GetText() == data) << size;
        // The byte count alone would not show an error set on the input by the last, empty pass.
        EXPECT_TRUE(in.IsOK()) << size;
    }
}

TEST(Zlib, DataAfterTheStreamIsReadButNotUsed)
{
    String data = SampleData(1000);
    // A zlib stream marks its own end, so the 14 extra bytes may change neither the count nor the
    // text.
    StringStream in(ZlibCompress(data) + "trailing bytes"), out;
    EXPECT_EQ(ZlibDecompress(out, in), 1000);
    EXPECT_TRUE(out.GetText() == data);
}

TEST(Zlib, CancelOnTheFirstCallLeavesOutEmpty)
{
    String data = SampleData(100000);
    String packed = ZlibCompress(data);
    // Runs both directions through the same checks: compression reads the plain data,
    // decompression the packed form.
    for (bool compress : { true, false }) {
        ProgressLog log;
        log.cancelAt = 1;
        StringStream in(compress ? data : packed), out;
        int r = compress ? ZlibCompress(out, in, Track(log)) : ZlibDecompress(out, in, Track(log));
        EXPECT_EQ(r, -1) << compress;
        // An empty out means that the gate is asked before the first output is written. The single
        // recorded call shows that a true answer ends the transfer at once, without asking again.
        EXPECT_EQ(out.GetSize(), 0) << compress;
        EXPECT_EQ(log.calls.size(), 1u) << compress;
    }
}

TEST(Zlib, CancelLaterKeepsWhatWasWritten)
{
    String data = SampleData(3000000, 5);
    String packed = ZlibCompress(data);
    // The packed data must be longer than one 65536 byte step; otherwise the second gate call
    // would come when all input had already been used, and the test would not show a cancel in the
    // middle.
    ASSERT_GT(packed.GetLength(), 65536);
    ProgressLog log;
    log.cancelAt = 2;
    StringStream in(packed), out;
    EXPECT_EQ(ZlibDecompress(out, in, Track(log)), -1);
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_GT(out.GetSize(), 0);
    // After a cancel, out holds a correct beginning of the data. A caller that wants all or
    // nothing has to discard it on -1.
    EXPECT_TRUE(data.Mid(0, int(out.GetSize())) == out.GetText());
}

TEST(Zlib, WriteErrorOfOutFailsTheTransfer)
{
    String data = SampleData(100000);
    char block[100];
    // A stream over a fixed block of 100 bytes, far too small for the packed sample, so writing
    // fails partway. The error must show on out and also turn the result into -1.
    MemStream out(block, sizeof(block));
    StringStream in(data);
    EXPECT_EQ(ZlibCompress(out, in), -1);
    EXPECT_TRUE(out.IsError());
}

TEST(Zlib, TruncatedDataFailsAndTheStringFormKeepsWhatInflated)
{
    String data = SampleData(200000, 9);
    String packed = ZlibCompress(data);
    // The cuts leave nothing, half the header, the bare header, a little block data, half the
    // stream, everything but the 4 byte checksum, and everything but the last checksum byte.
    for (int cut : { 0, 1, 2, 10, packed.GetLength() / 2, packed.GetLength() - 4, packed.GetLength() - 1 }) {
        String part = packed.Mid(0, cut);
        StringStream in(part), out;
        EXPECT_EQ(ZlibDecompress(out, in), -1) << cut;
        EXPECT_TRUE(in.IsError()) << cut;
        // The string form has no stream to carry an error, so it returns the part that could be
        // inflated. That part may be empty, but it must match the start of the data.
        String kept = ZlibDecompress(part);
        EXPECT_TRUE(data.Mid(0, kept.GetLength()) == kept) << cut;
        if (cut == packed.GetLength() - 1) {
            EXPECT_EQ(kept.GetLength(), data.GetLength());   // only the checksum is short
        }
    }
}

TEST(Zlib, DamagedDataFailsTheStreamForm)
{
    // Puts the byte value at index at of a good stream; what names the case in a failure message.
    struct Damage { const char* what; int at; int value; };
    String data = SampleData(50000);
    String packed = ZlibCompress(data);
    // 0x789D is 30877, one more than a multiple of 31, so the header check fails, while 0x78BB is
    // 30907 = 31 * 997 and passes. 0xFF at index 2 sets both block type bits. The checksum case
    // flips one bit, so its byte is sure to differ from the good one.
    const Damage damages[] = {
        { "header check bits", 1, 0x9D },
        { "preset dictionary flag", 1, 0xBB },     // 78 BB passes the header check and asks for a dictionary
        { "block type 3", 2, 0xFF },
        { "checksum", packed.GetLength() - 1, byte(packed[packed.GetLength() - 1]) ^ 1 },
    };
    for (const Damage& d : damages) {
        String bad = packed;
        bad.SetChar(d.at, d.value);
        StringStream in(bad), out;
        EXPECT_EQ(ZlibDecompress(out, in), -1) << d.what;
        EXPECT_TRUE(in.IsError()) << d.what;
    }
}

TEST(Zlib, RandomMutationsFailOrPassTheChecksum)
{
    const unsigned seed = 20261212;
    // Printing the seed lets a failing round be repeated.
    printf("RandomMutationsFailOrPassTheChecksum seed %u\n", seed);
    std::mt19937 random(seed);
    String data = SampleData(20000, 4);
    String packed = ZlibCompress(data);
    int failures = 0;
    for (int round = 0; round < 300; round++) {
        String bad = packed;
        // One to four edits. An edit may write the value already there or hit the same place
        // twice, so a round can leave the stream intact and rightly succeed.
        int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; e++)
            bad.SetChar(int(random() % unsigned(bad.GetLength())), int(random() % 256));
        StringStream in(bad), out;
        int r = ZlibDecompress(out, in);
        if (r < 0) {
            failures++;
        } else {
            // Adler-32 misses some small changes, so success promises only data with the same check.
            String got = out.GetText();
            EXPECT_EQ(r, got.GetLength()) << "round " << round;
            EXPECT_EQ(adler32(1, reinterpret_cast<const Bytef*>(got.Begin()), uInt(got.GetLength())),
                      adler32(1, reinterpret_cast<const Bytef*>(data.Begin()), uInt(data.GetLength()))) << "round " << round;
        }
    }
    // Leaves room for up to 49 successes in 300 rounds. Without this bound a decompressor that
    // accepted damaged streams with a matching sum would go unnoticed.
    EXPECT_GT(failures, 250);
}

// ---- The output limit ----

TEST(ZlibLimit, OutputBeyondTheLimitGivesTheVoidString)
{
    String zeros('\0', 10 << 20);
    String bomb = ZlibCompress(zeros);
    // Makes sure that the input is tiny beside its 10485760 bytes of output, so the length of the
    // packed data gives no hint of the size to come.
    ASSERT_LT(bomb.GetLength(), 20000);
    struct LimitCase { int limit; bool whole; };
    // The limit is inclusive: 10485760 lets the whole output through, one less refuses it. Zero
    // and negative limits admit none of this data.
    const LimitCase cases[] = {
        { 1 << 20, false },
        { (10 << 20) - 1, false },
        { 10 << 20, true },
        { INT_MAX, true },
        { 0, false },
        { -5, false },
    };
    for (const LimitCase& c : cases) {
        String s = ZlibDecompressLimit(bomb, c.limit);
        // Going over the limit gives no partial text. The result is void, which callers can tell
        // from an empty string.
        EXPECT_EQ(s.IsVoid(), !c.whole) << c.limit;
        EXPECT_EQ(s.GetLength(), c.whole ? zeros.GetLength() : 0) << c.limit;
    }
}

TEST(ZlibLimit, DamagedDataWithinTheLimitKeepsWhatInflated)
{
    String data = SampleData(100000);
    String packed = ZlibCompress(data);
    // The limit is twice the full size, so the cut alone ends the inflation. This is the other
    // outcome: a partial text that is not void.
    String cut = ZlibDecompressLimit(packed.Mid(0, packed.GetLength() / 2), 200000);
    EXPECT_FALSE(cut.IsVoid());
    EXPECT_GT(cut.GetLength(), 0);
    EXPECT_TRUE(data.Mid(0, cut.GetLength()) == cut);
    EXPECT_EQ(ZlibDecompressLimit(String(), 10), "");
    // Empty input is no limit case either, so its result is empty but not void.
    EXPECT_FALSE(ZlibDecompressLimit(String(), 10).IsVoid());
}

// ---- gzip ----

TEST(Gzip, ThreeBytesHaveTheExactHeaderAndTrailer)
{
    String member = GzipCompress(String("abc"));
    // 10 bytes of header and 8 of trailer are the least a member has around its deflate data.
    ASSERT_GE(member.GetLength(), 18);
    EXPECT_EQ(Hex(member.Mid(0, 10)), Hex(Bytes({ 0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B })));
    // The trailer is two little-endian numbers: the CRC-32 of "abc", 0x352441C2, and the length 3.
    EXPECT_EQ(Hex(member.Mid(member.GetLength() - 8)), Hex(Bytes({ 0xC2, 0x41, 0x24, 0x35, 0x03, 0x00, 0x00, 0x00 })));
    StringStream in(member), out;
    EXPECT_EQ(GzipDecompress(out, in), 3);
    EXPECT_EQ(out.GetText(), "abc");
}

TEST(Gzip, TrailerHoldsTheBytesReadNotTheSizeAsked)
{
    StringStream in(String("abc")), out;
    // Asks for 1000 bytes from a stream that holds 3. That is no failure, and the trailer must say
    // 3 or the member could not be unpacked again.
    EXPECT_GT(GzipCompress(out, in, 1000), 0);
    String member = out.GetText();
    EXPECT_EQ(Hex(member.Mid(member.GetLength() - 8)), Hex(Bytes({ 0xC2, 0x41, 0x24, 0x35, 0x03, 0x00, 0x00, 0x00 })));
    EXPECT_EQ(GzipDecompress(member), "abc");
}

TEST(Gzip, LargeRoundTripWithProgress)
{
    String data = SampleData(500000, 21);
    ProgressLog log;
    String member = GzipCompress(data, Track(log));
    EXPECT_EQ(log.calls.size(), 9u);   // 8 steps of input and the read that finds nothing
    ProgressLog back;
    StringStream in(member), out;
    EXPECT_EQ(GzipDecompress(out, in, Track(back)), data.GetLength());
    EXPECT_TRUE(out.GetText() == data);
    ASSERT_FALSE(back.calls.empty());
    // The total leaves out the 18 bytes of header and trailer, so progress counts deflate data
    // only.
    EXPECT_EQ(back.calls.back().second, member.GetLength() - 18);
}

TEST(Gzip, ChangedCrcOrSizeWritesTheDataButFails)
{
    String member = GzipCompress(String("hello, gzip"));
    // The first byte of the CRC and the first byte of the size. Flipping bit 0x40 turns the stored
    // length 11 into 75.
    for (int at : { member.GetLength() - 8, member.GetLength() - 4 }) {
        String bad = member;
        bad.SetChar(at, byte(bad[at]) ^ 0x40);
        StringStream in(bad), out;
        EXPECT_EQ(GzipDecompress(out, in), -1) << at;
        // The data goes out before the trailer can be compared, so a full out proves nothing. Only
        // the result tells that the check failed.
        EXPECT_EQ(out.GetText(), "hello, gzip") << at;
    }
}

// The deflate data and trailer of "abc", to hang hand-made headers on.
String AbcBody()
{
    String member = GzipCompress(String("abc"));
    // Without optional fields the header is exactly 10 bytes long.
    return member.Mid(10);
}

TEST(Gzip, OptionalHeaderFieldsAreSkipped)
{
    // The flag byte 0x1E is 0x02 + 0x04 + 0x08 + 0x10. The fields must follow in gzip's fixed
    // order: the extra field with its little-endian length 3, the zero-ended name and comment,
    // then two bytes for the header CRC.
    String base = Bytes({ 0x1F, 0x8B, 0x08, 0x1E, 0, 0, 0, 0, 0, 0x03 });   // FHCRC FEXTRA FNAME FCOMMENT
    String member = base + Bytes({ 3, 0, 'x', 'y', 'z' }) + String("name.txt") + Bytes({ 0 })
                    + String("a comment") + Bytes({ 0 }) + Bytes({ 0x12, 0x34 }) + AbcBody();
    StringStream in(member), out;
    EXPECT_EQ(GzipDecompress(out, in), 3);
    EXPECT_EQ(out.GetText(), "abc");
}

TEST(Gzip, UnusableHeadersFailCleanly)
{
    struct HeaderCase { const char* what; String member; int result; bool outFailed; };
    String body = AbcBody();
    // Two kinds of refusal: broken or short members give -1, while an unknown method or a reserved
    // flag gives 0 with no output and no error. The body is 5 bytes of deflate data and the
    // trailer, so "trailer missing" has 15 bytes, below the minimum of 18. The member cut in the
    // trailer still has 20, and there out itself stays without error.
    const HeaderCase cases[] = {
        { "empty", String(), -1, true },
        { "short header", Bytes({ 0x1F, 0x8B, 0x08 }), -1, true },
        { "wrong id", Bytes({ 0x1F, 0x8C, 0x08, 0, 0, 0, 0, 0, 0, 0x0B }) + body, -1, true },
        { "method 9", Bytes({ 0x1F, 0x8B, 0x09, 0, 0, 0, 0, 0, 0, 0x0B }) + body, 0, false },
        { "reserved flag", Bytes({ 0x1F, 0x8B, 0x08, 0x20, 0, 0, 0, 0, 0, 0x0B }) + body, 0, false },
        { "header only", Bytes({ 0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B }), -1, true },
        { "extra longer than the data", Bytes({ 0x1F, 0x8B, 0x08, 0x04, 0, 0, 0, 0, 0, 0x0B, 0xFF, 0xFF }) + body, -1, true },
        { "extra length cut", Bytes({ 0x1F, 0x8B, 0x08, 0x04, 0, 0, 0, 0, 0, 0x0B, 0x05 }), -1, true },
        { "name without end", Bytes({ 0x1F, 0x8B, 0x08, 0x08, 0, 0, 0, 0, 0, 0x0B }) + String('n', 100), -1, true },
        { "trailer missing", Bytes({ 0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B }) + body.Mid(0, body.GetLength() - 8), -1, true },
        { "member cut in the trailer", Bytes({ 0x1F, 0x8B, 0x08, 0, 0, 0, 0, 0, 0, 0x0B }) + body.Mid(0, body.GetLength() - 3), -1, false },
    };
    for (const HeaderCase& c : cases) {
        StringStream in(c.member), out;
        EXPECT_EQ(GzipDecompress(out, in), c.result) << c.what;
        EXPECT_EQ(out.IsError(), c.outFailed) << c.what;
        if (c.result == 0) {
            EXPECT_EQ(out.GetSize(), 0) << c.what;
        }
    }
}

// Mutated, truncated and extended members: every result is a failure, the untouched data, or 0 with
// no output for a header that names what cannot be read.
TEST(Gzip, MutatedMembersFailCleanly)
{
    const unsigned seed = 424242;
    printf("MutatedMembersFailCleanly seed %u\n", seed);
    std::mt19937 random(seed);
    String data = SampleData(5000, 8);
    String member = GzipCompress(data);
    for (int round = 0; round < 400; round++) {
        String bad = member;
        switch (random() % 4) {
        case 0: // a few bytes changed, most often in the header
            for (int e = 1 + int(random() % 3); e > 0; e--) {
                // Half of the edits aim at the 10 header bytes, the others at the whole member.
                // Spread evenly, few would reach the header at all.
                int at = random() % 2 ? int(random() % 10) : int(random() % unsigned(bad.GetLength()));
                bad.SetChar(at, int(random() % 256));
            }
            break;
        case 1: // truncated
            // The length runs from 0 to one below the full size, so a truncated member is always
            // really shorter.
            bad = bad.Mid(0, int(random() % unsigned(bad.GetLength())));
            break;
        case 2: // hostile flags with random field bytes
            // Values below 32 leave the reserved flags clear; those would be refused before the
            // optional fields are read. Up to 7 copies of one random byte then stand where the
            // fields are expected.
            bad.SetChar(3, int(random() % 32));
            bad = bad.Mid(0, 10) + String(char(random() % 256), int(random() % 8)) + bad.Mid(10);
            break;
        default: // a random header on random bytes
            bad = Bytes({ 0x1F, 0x8B, 0x08, int(random() % 32) });
            for (int i = int(random() % 64); i > 0; i--)
                bad += char(random() % 256);
            break;
        }
        StringStream in(bad), out;
        int r = GzipDecompress(out, in);
        // A positive result has passed the CRC and the size in the trailer, so anything but the
        // original text is an error here.
        if (r > 0) {
            EXPECT_TRUE(out.GetText() == data) << "round " << round;
        } else if (r == 0) {
            EXPECT_EQ(out.GetSize(), 0) << "round " << round;
        } else {
            EXPECT_EQ(r, -1) << "round " << round;
        }
    }
}

}
