// The zlib glue against zlib's own one-shot calls on the same data: deflating (compress2 at the
// default level), inflating (uncompress into a buffer of the known size) and CRC-32. The glue pumps
// through 64 KB buffers into a growing String, so the ratios show what the streaming costs.
#include "Bench.h"

#include "services/Compress.h"
#include "services/MemStream.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

using namespace JovBench;
using Jov::String;

const int Megabyte = 1 << 20;
const int DataMegabytes = 100;

// Text-like data: words of a small vocabulary picked by xorshift32 from a fixed seed, so that it
// compresses at about the rate of ordinary text.
String SampleText(int size)
{
    static const char* const words[] = {
        "the ", "zlib ", "stream ", "of ", "data ", "window ", "buffer ", "and ", "compressed ", "bytes ",
        "header ", "a ", "to ", "in ", "block ", "huffman ", "literal ", "length ", "distance ", "code\r\n",
    };
    String s;
    unsigned x = 2463534242u;
    while (s.GetLength() < size) {
        x ^= x << 13; x ^= x >> 17; x ^= x << 5;
        s += words[x % 20];
        if (x % 7 == 0)
            s += char('0' + x % 10);
    }
    return s.Mid(0, size);
}

}

JOV_BENCH(zlib)
{
    const int size = DataMegabytes * Megabyte;
    String data = SampleText(size);
    const Bytef* raw = reinterpret_cast<const Bytef*>(data.Begin());

    String packed;
    std::vector<Bytef> theirs(compressBound(uLong(size)));
    uLongf theirSize = 0;
    Timing compress = NsPerOpPair(DataMegabytes, [&] { packed = Jov::ZlibCompress(data); }, [&] {
        theirSize = uLongf(theirs.size());
        compress2(theirs.data(), &theirSize, raw, uLong(size), Z_DEFAULT_COMPRESSION);
    }, 2);
    RequireWork(packed.GetLength() > 0 && theirSize > 0, "compress: the data packed");
    Note("%d MB of text-like data; per MB below", DataMegabytes);
    Note("compressed: glue %d bytes (%.3f of the input), compress2 %lu bytes (%.3f)", packed.GetLength(),
         double(packed.GetLength()) / size, (unsigned long)theirSize, double(theirSize) / size);
    Report("ZlibCompress(String) per MB", compress.ns, "compress2", compress.baselineNs);

    String back;
    std::vector<Bytef> plain(size);
    uLongf plainSize = 0;
    auto uncompressPass = [&] {
        plainSize = uLongf(size);
        uncompress(plain.data(), &plainSize, reinterpret_cast<const Bytef*>(packed.Begin()), uLong(packed.GetLength()));
    };
    Timing decompress = NsPerOpPair(DataMegabytes, [&] { back = Jov::ZlibDecompress(packed); }, uncompressPass, 2);
    RequireWork(back == data && plainSize == uLongf(size), "decompress: the data back");
    Report("ZlibDecompress(String) per MB", decompress.ns, "uncompress", decompress.baselineNs);
    // The same inflation into a block written before, which leaves out the growth of the String.
    std::vector<Bytef> block(size);
    Timing stream = NsPerOpPair(DataMegabytes, [&] {
        Jov::MemReadStream in(packed.Begin(), packed.GetLength());
        Jov::MemStream out(block.data(), size);
        Jov::ZlibDecompress(out, in);
    }, uncompressPass, 2);
    RequireWork(memcmp(block.data(), data.Begin(), size) == 0, "decompress into a block: the data back");
    Report("ZlibDecompress(Stream) into a block per MB", stream.ns, "uncompress", stream.baselineNs);
    // What the String form pays besides inflating: a StringStream grown to the size in 64 KB writes.
    double growNs = NsPerOp(DataMegabytes, [&] {
        Jov::StringStream out;
        for (int at = 0; at < size; at += 65536)
            out.PutBytes(data.Begin() + at, 65536);
        Keep(out.GetText());
    }, 2);
    Note("StringStream grown to %d MB in 64 KB writes: %.0f ns per MB", DataMegabytes, growNs);

    unsigned crc = 0, zcrc = 0;
    Timing crcTime = NsPerOpPair(DataMegabytes, [&] { crc = Jov::CRC32(data); },
                                 [&] { zcrc = unsigned(crc32(crc32(0, Z_NULL, 0), raw, uInt(size))); });
    RequireWork(crc != 0 && crc == zcrc, "CRC32: the same sum as zlib's");
    Report("CRC32 per MB", crcTime.ns, "crc32", crcTime.baselineNs);
}
