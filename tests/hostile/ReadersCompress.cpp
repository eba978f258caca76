// The compressed-data readers: zlib, raw deflate and gzip members, as the library writes them.
#include "Hostile.h"
#include "ReadersInternal.h"
#include "SlowStream.h"

#include "services/Compress.h"
#include "services/MemStream.h"

namespace JovHostile {

using namespace Jov;

namespace {

// Texts that compress in different ways: nothing, stored bytes, a long repeat, mixed text.
Vector<String> Plain()
{
    Vector<String> v;
    v.Add(String());
    v.Add("x");
    v.Add(String('a', 20000));
    String mixed;
    // Digit runs of 1 to 13 characters; every third line ends in a two-byte UTF-8 letter between
    // spaces instead of a newline.
    for (int i = 0; i < 600; i++)
        mixed << "line " << String('0' + i % 10, 1 + i % 13) << (i % 3 ? "\n" : " \xC3\xA9 ");
    v.Add(mixed);
    String noise;
    unsigned x = 1;
    // Unsigned arithmetic wraps, so every run yields the same bytes: the first x is 1103527590,
    // and its bits 16 to 23 give 0xC6.
    for (int i = 0; i < 700; i++)
        noise += char((x = x * 1103515245 + 12345) >> 16);
    v.Add(noise);
    return v;
}

void ZlibSeeds(Vector<String>& seeds)
{
    for (const String& p : Plain())
        seeds.Add(ZlibCompress(p));
}

void RawSeeds(Vector<String>& seeds)
{
    for (const String& p : Plain()) {
        StringStream out;
        StringStream in(p);
        // The final true selects raw deflate, matching the flag RunRaw passes when it reads these
        // seeds.
        ZlibCompress(out, in, p.GetLength(), Gate2<int, int>(), true);
        seeds.Add(out.GetText());
    }
}

void GzipSeeds(Vector<String>& seeds)
{
    for (const String& p : Plain())
        seeds.Add(GzipCompress(p));
}

// 1048576 bytes, the most RunZlib lets the limited form return.
const int limit = 1 << 20;

bool RunZlib(const String& input)
{
    String limited = ZlibDecompressLimit(input, limit);
    if (limited.GetLength() > limit)
        HostileFail("ZlibDecompressLimit gives more than its limit");
    SizeStream out;
    MemReadStream in(input.Begin(), input.GetLength());
    // A negative n means the input was rejected; otherwise n is the number of bytes written, and 0
    // is valid because empty text is one of the seeds.
    int n = ZlibDecompress(out, in, input.GetLength());
    if (n >= 0 && n != out.GetSize())
        HostileFail("ZlibDecompress counts other bytes than it wrote");
    // The same data read through a small window must inflate alike.
    SizeStream slowOut;
    SlowStream slowIn(input, SlowWindowFor(input));
    // Compared for rejected inputs too, so both windows must return the same negative number, not
    // merely both fail.
    if (ZlibDecompress(slowOut, slowIn, input.GetLength()) != n)
        HostileFail("ZlibDecompress gives another result through a small stream window");
    // Lengths are compared only when the full output fits the limit. At n = 1048577 the two forms
    // may differ, and only the earlier upper bound applies.
    if (n >= 0 && n <= limit && limited.GetLength() != n)
        HostileFail("ZlibDecompressLimit gives another length than ZlibDecompress");
    return n >= 0;
}

bool RunRaw(const String& input)
{
    SizeStream out;
    MemReadStream in(input.Begin(), input.GetLength());
    unsigned crc = 0;
    // Passing crc makes the call take the checksum argument as well; only the byte count is
    // checked afterwards.
    int n = ZlibDecompress(out, in, input.GetLength(), Gate2<int, int>(), true, &crc);
    if (n >= 0 && n != out.GetSize())
        HostileFail("raw ZlibDecompress counts other bytes than it wrote");
    return n >= 0;
}

bool RunGzip(const String& input)
{
    SizeStream out;
    MemReadStream in(input.Begin(), input.GetLength());
    int n = GzipDecompress(out, in, input.GetLength());
    if (n >= 0 && n != out.GetSize())
        HostileFail("GzipDecompress counts other bytes than it wrote");
    SizeStream slowOut;
    SlowStream slowIn(input, SlowWindowFor(input));
    if (GzipDecompress(slowOut, slowIn, input.GetLength()) != n)
        HostileFail("GzipDecompress gives another result through a small stream window");
    // The String form keeps what it wrote; a small input can fill at most about a thousand times
    // its size.
    if (input.GetLength() < 1024)
        GzipDecompress(input);
    return n >= 0;
}

// Includes the common zlib header 78 9C, the gzip magic 1F 8B with method 8, and 03 00, a complete
// deflate stream with no output. The null ends the list for the mutator's count.
const char* const deflateTokens[] = { "\x78\x9C", "\x1F\x8B\x08", "\x00\x00\xFF\xFF", "\x03\x00", "\xFF\xFF\xFF\xFF",
                                      "\x08", "\x1F", nullptr };

}

void AddCompressReaders(Vector<Reader>& readers)
{
    // Deflate can expand about 1032 to 1, so 2100 heap bytes per input byte covers roughly two
    // full copies of the largest output.
    readers.Add({ "zlib",         ZlibSeeds, RunZlib, deflateTokens, 2100 });
    readers.Add({ "deflate-raw",  RawSeeds,  RunRaw,  deflateTokens, 2100 });
    readers.Add({ "gzip",         GzipSeeds, RunGzip, deflateTokens, 2100 });
}

}
