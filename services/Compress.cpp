// Sections: the zlib pump; zlib front ends; gzip.
#include "Compress.h"

#include "foundation/Heap.h"
#include "services/MemStream.h"

#include <zlib.h>

#include <climits>
#include <cstring>

namespace Jov {

// --- The zlib pump ---

namespace {

enum { CHUNK = 65536 };

// The version text and record size zlib checks at initialisation; only the major version must match.
const char zlibVersionText[] = "1.2.3";

#if !defined(_WIN64)
static_assert(sizeof(z_stream) == 56, "zlib's stream record on 32 bits");
#endif

voidpf ZlibAlloc(voidpf, uInt items, uInt size)
{
    // On 32 bits the product can wrap: 65536 items of 65536 bytes would come out as 0 and give a
    // block far too small. The test of size comes first because it is the divisor.
    if (size && items > SIZE_MAX / size)
        return Z_NULL;
    return new byte[size_t(items) * size];
}

void ZlibFree(voidpf, voidpf block)
{
    if (block)
        delete[] static_cast<byte*>(block);
}

// One transfer: its settings, and what it leaves behind for the gzip and limited front ends.
struct ZlibJob {
    // The streams and the gate are held by reference, so they must outlive the job.
    Stream&                out;
    Stream&                in;
    int                    size;
    const Gate2<int, int>& progress;
    bool                   raw;
    bool                   compress;
    int64                  limit = INT_MAX;     // output bytes allowed (the result must fit an int)
    unsigned               crc = 0;             // of the uncompressed data
    int                    read = 0;            // input bytes read
    bool                   overLimit = false;

    ZlibJob(Stream& out, Stream& in, int size, const Gate2<int, int>& progress, bool raw, bool compress)
        : out(out), in(in), size(size < 0 ? 0 : size), progress(progress), raw(raw), compress(compress) {}
};

// The z_stream and both buffers, released on every way out.
class ZlibPump : NoCopy {
public:
    z_stream z;
    byte*    input;
    byte*    output;

    explicit ZlibPump(bool compress) : compress_(compress)
    {
        input = static_cast<byte*>(AllocMemory(CHUNK));
        output = static_cast<byte*>(AllocMemory(CHUNK));
        // zlib requires the allocator fields, and for inflation next_in and avail_in as well, to
        // be set before initialisation, so the record is cleared and filled here, ahead of Init.
        memset(&z, 0, sizeof(z));
        z.zalloc = ZlibAlloc;
        z.zfree = ZlibFree;
        z.opaque = Z_NULL;
    }

    bool Init(bool raw)
    {
        // Negative window bits tell zlib to handle bare deflate data, without the zlib header and
        // checksum; gzip needs this because it brings its own.
        int bits = raw ? -MAX_WBITS : MAX_WBITS;
        int r = compress_ ? deflateInit2_(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY,
                                          zlibVersionText, int(sizeof(z_stream)))
                          : inflateInit2_(&z, bits, zlibVersionText, int(sizeof(z_stream)));
        ready_ = r == Z_OK;
        return ready_;
    }

    ~ZlibPump()
    {
        // deflateEnd and inflateEnd need a stream that was initialised; after a failed Init just
        // the buffers are released.
        if (ready_) {
            if (compress_)
                deflateEnd(&z);
            else
                inflateEnd(&z);
        }
        ReleaseMemory(input);
        ReleaseMemory(output);
    }

private:
    bool compress_;
    bool ready_ = false;
};

// The zlib results that end an inflation as damaged data.
bool IsInflateFailure(int r)
{
    // Z_BUF_ERROR is not among them: it means that no progress was possible, as when the previous
    // call filled the output buffer exactly and used up the input, and the next round brings more.
    return r == Z_DATA_ERROR || r == Z_NEED_DICT || r == Z_MEM_ERROR;
}

// An outer round reads up to CHUNK bytes, and the inner loop drains what zlib makes of them. The
// result is the number of bytes written, or -1; after -1, out may already hold part of the output.
int RunZlibJob(ZlibJob& job)
{
    ZlibPump pump(job.compress);
    if (!pump.Init(job.raw)) {
        job.out.SetError(0);
        return -1;
    }
    z_stream& z = pump.z;
    job.crc = crc32(0, Z_NULL, 0);
    int64 written = 0;
    for (;;) {
        // With size 100000, want is 65536, then 34464, then 0. An input that ends earlier gives n
        // == 0 sooner, with the same effect.
        int want = job.size - job.read < CHUNK ? job.size - job.read : CHUNK;
        int n = want > 0 ? int(job.in.GetBytes(pump.input, unsigned(want))) : 0;
        job.read += n;
        // The gate is asked once per round, before the bytes just read are processed; true cancels
        // the transfer.
        if (job.progress(job.read, job.size) || job.in.IsError())
            return -1;
        if (!job.compress && n == 0) {
            // The input ended before the compressed stream did.
            job.in.SetError(Stream::ERR_LOAD);
            return -1;
        }
        // The end of the input shows as an empty read, so compression takes one more round without
        // input, in which Z_FINISH makes deflate write out what it still holds.
        int flush = job.compress && n == 0 ? Z_FINISH : Z_NO_FLUSH;
        // The CRC covers the uncompressed side: the input here, the output when inflating.
        if (job.compress)
            job.crc = crc32(job.crc, pump.input, uInt(n));
        z.next_in = pump.input;
        z.avail_in = uInt(n);
        int r;
        // A full output buffer may mean that zlib has more to deliver, so it is called again with
        // an emptied one. Space left over means the input was used up, so the input buffer can be
        // refilled.
        do {
            z.next_out = pump.output;
            z.avail_out = CHUNK;
            r = job.compress ? deflate(&z, flush) : inflate(&z, Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR)
                return -1;
            if (!job.compress && IsInflateFailure(r)) {
                job.in.SetError(Stream::ERR_LOAD);
                return -1;
            }
            int produced = CHUNK - int(z.avail_out);
            // Tested before the write, so out never receives more than limit bytes from the job.
            // With a limit of 100000 a first full block of 65536 passes; a second would make
            // 131072 and stops the job.
            if (written + produced > job.limit) {
                job.overLimit = true;
                return -1;
            }
            if (!job.compress)
                job.crc = crc32(job.crc, pump.output, uInt(produced));
            job.out.PutBytes(pump.output, unsigned(produced));
            written += produced;
            if (job.out.IsError())
                return -1;
        } while (z.avail_out == 0 && r != Z_STREAM_END);
        if (job.compress && flush == Z_FINISH)
            return r == Z_STREAM_END ? int(written) : -1;
        // Inflation stops at the stream's own end, even short of size. Bytes after it in the
        // current buffer have already been taken from in and are dropped.
        if (!job.compress && r == Z_STREAM_END)
            return int(written);
    }
}

int RemainingSize(const Stream& in)
{
    int64 n = in.GetRemaining();
    return n < 0 ? 0 : n > INT_MAX ? INT_MAX : int(n);
}

}

int ZlibTransform(Stream& out, Stream& in, int size, Gate2<int, int> progress, bool raw, unsigned* crc,
                  bool compress)
{
    ZlibJob job(out, in, size, progress, raw, compress);
    int result = RunZlibJob(job);
    // Stored on failure too, when it covers just the data processed up to the stop.
    if (crc)
        *crc = job.crc;
    return result;
}

// --- zlib front ends ---

int ZlibCompress(Stream& out, Stream& in, int size, Gate2<int, int> progress, bool raw, unsigned* crc)
{
    return ZlibTransform(out, in, size, progress, raw, crc, true);
}

int ZlibCompress(Stream& out, Stream& in, Gate2<int, int> progress)
{
    return ZlibCompress(out, in, RemainingSize(in), progress, false, nullptr);
}

String ZlibCompress(const void* data, int size, Gate2<int, int> progress)
{
    MemReadStream in(data, size < 0 ? 0 : size);
    StringStream out;
    ZlibCompress(out, in, size, progress, false, nullptr);
    return out.GetText();
}

String ZlibCompress(const String& data, Gate2<int, int> progress)
{
    return ZlibCompress(data.Begin(), data.GetLength(), progress);
}

int ZlibDecompress(Stream& out, Stream& in, int size, Gate2<int, int> progress, bool raw, unsigned* crc)
{
    return ZlibTransform(out, in, size, progress, raw, crc, false);
}

int ZlibDecompress(Stream& out, Stream& in, Gate2<int, int> progress)
{
    return ZlibDecompress(out, in, RemainingSize(in), progress, false, nullptr);
}

String ZlibDecompress(const void* data, int size, Gate2<int, int> progress)
{
    MemReadStream in(data, size < 0 ? 0 : size);
    StringStream out;
    // The count is not passed on here; a caller that must tell damaged data from a short text
    // needs the stream form, which returns -1.
    ZlibDecompress(out, in, size, progress, false, nullptr);
    return out.GetText();
}

String ZlibDecompress(const String& data, Gate2<int, int> progress)
{
    return ZlibDecompress(data.Begin(), data.GetLength(), progress);
}

String ZlibDecompressLimit(const void* data, int size, int limit, Gate2<int, int> progress)
{
    MemReadStream in(data, size < 0 ? 0 : size);
    StringStream out;
    ZlibJob job(out, in, size, progress, false, false);
    job.limit = limit < 0 ? 0 : limit;
    RunZlibJob(job);
    // A void String marks the exceeded limit alone; other failures return what was inflated so
    // far.
    return job.overLimit ? String::GetVoid() : out.GetText();
}

String ZlibDecompressLimit(const String& data, int limit, Gate2<int, int> progress)
{
    return ZlibDecompressLimit(data.Begin(), data.GetLength(), limit, progress);
}

// --- gzip ---

namespace {

enum {
    GZIP_FHCRC    = 0x02,
    GZIP_FEXTRA   = 0x04,
    GZIP_FNAME    = 0x08,
    GZIP_FCOMMENT = 0x10,
    GZIP_RESERVED = 0xE0,
};

// Reads and drops up to count bytes; the bytes dropped.
int SkipBytes(Stream& in, int count)
{
    byte scrap[256];
    int done = 0;
    while (done < count) {
        int n = count - done < int(sizeof(scrap)) ? count - done : int(sizeof(scrap));
        int got = int(in.GetBytes(scrap, unsigned(n)));
        done += got;
        if (got < n)
            break;
    }
    return done;
}

// Reads a zero-terminated text up to and including the zero, but never more than limit bytes;
// the bytes read.
int SkipText(Stream& in, int limit)
{
    int done = 0;
    // Reaching limit without a zero is not reported; GzipDecompress notices it because nothing is
    // then left for the trailer.
    while (done < limit) {
        int c = in.GetByte();
        if (c < 0)
            break;
        done++;
        if (c == 0)
            break;
    }
    return done;
}

// A header that cannot be used marks out failed.
int FailGzipHeader(Stream& out)
{
    out.SetError(0);
    return -1;
}

}

int GzipCompress(Stream& out, Stream& in, int size, Gate2<int, int> progress)
{
    static const byte header[10] = { 0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B };
    out.PutBytes(header, sizeof(header));
    ZlibJob job(out, in, size, progress, true, true);
    int result = RunZlibJob(job);
    // The trailer holds the CRC, then the length of the uncompressed data, both low byte first as
    // GzipDecompress reads them. The result counts neither these 8 bytes nor the 10 of the header.
    out.Put32LE(int(job.crc));
    out.Put32LE(job.read);
    return result;
}

int GzipCompress(Stream& out, Stream& in, Gate2<int, int> progress)
{
    return GzipCompress(out, in, RemainingSize(in), progress);
}

String GzipCompress(const void* data, int size, Gate2<int, int> progress)
{
    MemReadStream in(data, size < 0 ? 0 : size);
    StringStream out;
    GzipCompress(out, in, size, progress);
    return out.GetText();
}

String GzipCompress(const String& data, Gate2<int, int> progress)
{
    return GzipCompress(data.Begin(), data.GetLength(), progress);
}

int GzipDecompress(Stream& out, Stream& in, int size, Gate2<int, int> progress)
{
    byte header[10];
    if (in.GetBytes(header, sizeof(header)) != sizeof(header)) {
        in.SetError(Stream::ERR_LOAD);
        return FailGzipHeader(out);
    }
    if (header[0] != 0x1F || header[1] != 0x8B)
        return FailGzipHeader(out);
    int flags = header[3];
    if (header[2] != Z_DEFLATED || (flags & GZIP_RESERVED))
        return 0;
    // Counted in 64 bits: hostile lengths never wrap.
    int64 remaining = int64(size) - int64(sizeof(header));
    // The optional fields stand in the header in the order of these tests, so the tests must not
    // be reordered. Each deducts what it read from remaining.
    if (flags & GZIP_FEXTRA) {
        int lo = in.GetByte();
        int hi = in.GetByte();
        if (lo < 0 || hi < 0)
            return FailGzipHeader(out);
        int length = lo | hi << 8;
        if (SkipBytes(in, length) < length)
            return FailGzipHeader(out);
        remaining -= 2 + length;
    }
    if (flags & GZIP_FNAME)
        remaining -= SkipText(in, remaining > 0 ? int(remaining) : 0);
    if (flags & GZIP_FCOMMENT)
        remaining -= SkipText(in, remaining > 0 ? int(remaining) : 0);
    if (flags & GZIP_FHCRC)
        remaining -= SkipBytes(in, 2);
    // Besides the trailer there must be compressed data left.
    if (in.IsEof() || remaining < 8)
        return FailGzipHeader(out);
    // The last 8 bytes are withheld from the pump, which reads ahead in chunks and could swallow
    // the trailer. With size 100 and no optional fields, remaining is 90 and the pump gets 82.
    ZlibJob job(out, in, int(remaining - 8), progress, true, false);
    int produced = RunZlibJob(job);
    if (produced < 0)
        return -1;
    byte trailer[8];
    if (in.GetBytes(trailer, sizeof(trailer)) != sizeof(trailer)) {
        in.SetError(Stream::ERR_LOAD);
        return -1;
    }
    // The top byte is widened to dword before the shift, since from 0x80 up the result would not
    // fit a signed int.
    dword storedCrc = trailer[0] | trailer[1] << 8 | trailer[2] << 16 | dword(trailer[3]) << 24;
    dword storedSize = trailer[4] | trailer[5] << 8 | trailer[6] << 16 | dword(trailer[7]) << 24;
    // By now the data has been written to out, so a mismatch shows just in the -1, and the caller
    // must discard the output.
    if (storedCrc != job.crc || storedSize != dword(produced))
        return -1;
    return produced;
}

int GzipDecompress(Stream& out, Stream& in, Gate2<int, int> progress)
{
    // The trailer is looked for at the end of the remaining bytes, so in must hold nothing after
    // the gzip data.
    return GzipDecompress(out, in, RemainingSize(in), progress);
}

String GzipDecompress(const void* data, int size, Gate2<int, int> progress)
{
    MemReadStream in(data, size < 0 ? 0 : size);
    StringStream out;
    GzipDecompress(out, in, size, progress);
    return out.GetText();
}

String GzipDecompress(const String& data, Gate2<int, int> progress)
{
    return GzipDecompress(data.Begin(), data.GetLength(), progress);
}

}
