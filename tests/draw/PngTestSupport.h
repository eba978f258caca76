// PNG files made byte by byte for the reader's tests: chunks with their CRCs, headers and image data
// from unfiltered rows, so that any header, chunk or damage can be written.
#pragma once

#include "services/Compress.h"
#include "services/MemStream.h"

#include <initializer_list>

namespace JovTest {

using namespace Jov;

inline String Be32(unsigned v)
{
    const char b[4] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
    return String(b, 4);
}

inline String PngChunk(const char* type, const String& data)
{
    String body = String(type) + data;
    return Be32(data.GetLength()) + body + Be32(CRC32(body));
}

inline String PngIhdr(unsigned width, unsigned height, int depth, int colorType, int interlace = 0)
{
    const char tail[5] = { char(depth), char(colorType), 0, 0, char(interlace) };
    return PngChunk("IHDR", Be32(width) + Be32(height) + String(tail, 5));
}

// Each row gets filter byte 0 in front of it.
inline String PngIdat(const String& rows, int rowBytes)
{
    String raw;
    for (int at = 0; at < rows.GetLength(); at += rowBytes)
        raw += String("\0", 1) + rows.Mid(at, rowBytes);
    return PngChunk("IDAT", ZlibCompress(raw));
}

inline String PngFile(std::initializer_list<String> chunks)
{
    String file("\x89PNG\r\n\x1a\n", 8);
    for (const String& c : chunks)
        file += c;
    return file + PngChunk("IEND", String());
}

inline String Zeros(int n)
{
    StringStream s;
    s.PutRepeated(0, n);
    return s.GetText();
}

inline String Bytes(std::initializer_list<int> bytes)
{
    String s;
    for (int b : bytes)
        s += char(b);
    return s;
}

}
