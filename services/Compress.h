// Deflating and inflating between streams through zlib, in the zlib format, as raw deflate data or
// as a single-member gzip file, with a progress gate that can cancel. Unlike zlib's own compress2 and
// uncompress the data never has to fit in memory: it is pumped in 64 KB steps. The stream forms give
// the bytes written or -1; the String forms give what was written, also after a failure.
#pragma once

#include "services/Gate.h"
#include "services/Stream.h"

namespace Jov {

// The progress gate gets (input bytes read so far, input size) once per input step and answers true
// to cancel; the empty gate never cancels.
// Deflates (compress) or inflates up to size bytes of in into out; raw selects raw deflate data
// instead of the zlib format; a non-null crc receives the CRC-32 of the uncompressed data. The bytes
// written to out, or -1 on a cancel, a stream error or data that is damaged or ends too early.
int ZlibTransform(Stream& out, Stream& in, int size, Gate2<int, int> progress, bool raw, unsigned* crc,
                  bool compress);

int    ZlibCompress(Stream& out, Stream& in, int size, Gate2<int, int> progress = Gate2<int, int>(),
                    bool raw = false, unsigned* crc = nullptr);
// Everything that remains of in, zlib format.
int    ZlibCompress(Stream& out, Stream& in, Gate2<int, int> progress = Gate2<int, int>());
String ZlibCompress(const void* data, int size, Gate2<int, int> progress = Gate2<int, int>());
String ZlibCompress(const String& data, Gate2<int, int> progress = Gate2<int, int>());

int    ZlibDecompress(Stream& out, Stream& in, int size, Gate2<int, int> progress = Gate2<int, int>(),
                      bool raw = false, unsigned* crc = nullptr);
int    ZlibDecompress(Stream& out, Stream& in, Gate2<int, int> progress = Gate2<int, int>());
String ZlibDecompress(const void* data, int size, Gate2<int, int> progress = Gate2<int, int>());
String ZlibDecompress(const String& data, Gate2<int, int> progress = Gate2<int, int>());

// Inflating data that cannot be trusted: the void String as soon as the output would grow beyond
// limit bytes; otherwise what ZlibDecompress gives.
String ZlibDecompressLimit(const void* data, int size, int limit, Gate2<int, int> progress = Gate2<int, int>());
String ZlibDecompressLimit(const String& data, int limit, Gate2<int, int> progress = Gate2<int, int>());

// A gzip member: the 10-byte header, raw deflate data, the CRC-32 and the count of bytes read.
int    GzipCompress(Stream& out, Stream& in, int size, Gate2<int, int> progress = Gate2<int, int>());
int    GzipCompress(Stream& out, Stream& in, Gate2<int, int> progress = Gate2<int, int>());
String GzipCompress(const void* data, int size, Gate2<int, int> progress = Gate2<int, int>());
String GzipCompress(const String& data, Gate2<int, int> progress = Gate2<int, int>());

// Size counts the whole member from its first byte. -1 for a missing or damaged header, damaged data
// or a trailer that does not match; 0 without output for a method or flags it cannot read.
int    GzipDecompress(Stream& out, Stream& in, int size, Gate2<int, int> progress = Gate2<int, int>());
int    GzipDecompress(Stream& out, Stream& in, Gate2<int, int> progress = Gate2<int, int>());
String GzipDecompress(const void* data, int size, Gate2<int, int> progress = Gate2<int, int>());
String GzipDecompress(const String& data, Gate2<int, int> progress = Gate2<int, int>());

}
