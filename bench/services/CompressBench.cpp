// The zlib glue against zlib's own one-shot calls on the same data: deflating (compress2 at the
// default level), inflating (uncompress into a buffer of the known size) and CRC-32. The glue pumps
// through 64 KB buffers into a growing String, so the ratios show what the streaming costs.
#include "Bench.h"

#include "services/Compress.h"
#include "services/MemStream.h"

#include <zlib.h>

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
    double compressNs = NsPerOp(DataMegabytes, [&] { packed = Jov::ZlibCompress(data); }, 2);
    std::vector<Bytef> theirs(compressBound(uLong(size)));
    uLongf theirSize = 0;
    double compress2Ns = NsPerOp(DataMegabytes, [&] {
        theirSize = uLongf(theirs.size());
        compress2(theirs.data(), &theirSize, raw, uLong(size), Z_DEFAULT_COMPRESSION);
    }, 2);
    Note("%d MB of text-like data; per MB below", DataMegabytes);
    Note("compressed: glue %d bytes (%.3f of the input), compress2 %lu bytes (%.3f)", packed.GetLength(),
         double(packed.GetLength()) / size, (unsigned long)theirSize, double(theirSize) / size);
    Report("ZlibCompress(String) per MB", compressNs, "compress2", compress2Ns);

    String back;
    double decompressNs = NsPerOp(DataMegabytes, [&] { back = Jov::ZlibDecompress(packed); }, 2);
    std::vector<Bytef> plain(size);
    double uncompressNs = NsPerOp(DataMegabytes, [&] {
        uLongf plainSize = uLongf(size);
        uncompress(plain.data(), &plainSize, reinterpret_cast<const Bytef*>(packed.Begin()), uLong(packed.GetLength()));
    }, 2);
    Report("ZlibDecompress(String) per MB", decompressNs, "uncompress", uncompressNs);
    // The same inflation into a block written before, which leaves out the growth of the String.
    std::vector<Bytef> block(size);
    double streamNs = NsPerOp(DataMegabytes, [&] {
        Jov::MemReadStream in(packed.Begin(), packed.GetLength());
        Jov::MemStream out(block.data(), size);
        Jov::ZlibDecompress(out, in);
    }, 2);
    Report("ZlibDecompress(Stream) into a block per MB", streamNs, "uncompress", uncompressNs);
    // What the String form pays besides inflating: a StringStream grown to the size in 64 KB writes.
    double growNs = NsPerOp(DataMegabytes, [&] {
        Jov::StringStream out;
        for (int at = 0; at < size; at += 65536)
            out.PutBytes(data.Begin() + at, 65536);
        Keep(out.GetText());
    }, 2);
    Note("StringStream grown to %d MB in 64 KB writes: %.0f ns per MB", DataMegabytes, growNs);
    if (!(back == data))
        Note("ERROR: the round trip changed the data");

    unsigned crc = 0;
    double crcNs = NsPerOp(DataMegabytes, [&] { crc = Jov::CRC32(data); });
    unsigned zcrc = 0;
    double zcrcNs = NsPerOp(DataMegabytes, [&] { zcrc = unsigned(crc32(crc32(0, Z_NULL, 0), raw, uInt(size))); });
    Report("CRC32 per MB", crcNs, "crc32", zcrcNs);
    if (crc != zcrc)
        Note("ERROR: the CRCs differ");
}
