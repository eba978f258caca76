// The libpng glue: stream callbacks, the error handlers, and each group of libpng calls behind its own
// setjmp point.
#include "PngInternal.h"

#include "services/Stream.h"

#include <climits>
#include <cmath>

namespace Jov {

namespace {

// A stream that throws on errors must not throw through libpng's C frames: the exception ends inside
// the callback, and only then does png_error jump.
void ReadData(png_structp png, png_bytep data, png_size_t length)
{
    Stream* s = static_cast<Stream*>(png_get_io_ptr(png));
    bool ok = false;
    try {
        // The length is checked before the cast, which could otherwise cut it to a smaller or
        // negative int. A short read counts as an error.
        ok = length <= INT_MAX && s->GetExact(data, int(length));
    }
    catch (...) {
        ok = false;
    }
    if (!ok)
        png_error(png, "Error reading input file!");
}

void WriteData(png_structp png, png_bytep data, png_size_t length)
{
    Stream* s = static_cast<Stream*>(png_get_io_ptr(png));
    bool ok = false;
    try {
        s->PutBytes(data, unsigned(length));
        ok = !s->IsError();
    }
    catch (...) {
        ok = false;
    }
    if (!ok)
        png_error(png, "Error writing output file!");
}

void FlushData(png_structp png)
{
    // A failed flush is not reported to libpng; the exception is merely kept out of its C frames.
    try {
        static_cast<Stream*>(png_get_io_ptr(png))->Flush();
    }
    catch (...) {
    }
}

void OnError(png_structp png, png_const_charp)
{
    // The message is dropped. The jump lands at the setjmp point set last, which must belong to a
    // function that is still running; that function then returns false.
    png_longjmp(png, 1);
}

// An empty handler is passed because libpng's default one would print warnings to stderr.
void OnWarning(png_structp, png_const_charp)
{
}

// The ancillary chunks the reader has no use for, skipped unread: libpng would otherwise take a buffer
// of each one's declared length (up to its 8 MB chunk limit) before finding the data missing.
const png_byte unusedChunks[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0pCAL\0sCAL\0eXIf\0hIST\0bKGD\0cHRM\0"
                                "gAMA\0sRGB\0sBIT\0tIME\0oFFs\0sTER";

}

void PngDecoder::Close()
{
    if (png)
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // Cleared so that the destructor can call Close again after FetchRow has used it to restart
    // decoding. The palette, layout and buffers are kept.
    png = nullptr;
    info = nullptr;
}

PngWriter::~PngWriter()
{
    if (png)
        png_destroy_write_struct(&png, info ? &info : nullptr);
}

bool PngOpen(PngDecoder& d, Stream& s)
{
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!d.png)
        return false;
    // Both structs are stored in the decoder at once, so a false return leaks nothing: Close frees
    // whatever was created.
    d.info = png_create_info_struct(d.png);
    if (!d.info)
        return false;
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    png_set_read_fn(d.png, &s, ReadData);
    // Names take 5 bytes each, four letters and a zero; the literal's own terminator completes the
    // last, so 85 / 5 gives 17 chunks. This must precede png_read_info to have an effect.
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, sizeof(unusedChunks) / 5);
    // Stops at the start of the image data, which is where Prepare measures what is left of the
    // stream.
    png_read_info(d.png, d.info);
    return true;
}

bool PngApplyTransforms(PngDecoder& d)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    if (d.depth > 8)
        png_set_strip_16(d.png);
    // Done for key colours alone. A palette's tRNS goes into the palette entries instead, and its
    // rows stay indexes.
    if (d.keyColor)
        png_set_tRNS_to_alpha(d.png);
    // The palette colour type has the colour bit set too, so it has to be excluded.
    if (d.colorType & PNG_COLOR_MASK_COLOR && !(d.colorType & PNG_COLOR_MASK_PALETTE))
        png_set_bgr(d.png);
    if (d.interlaced)
        png_set_interlace_handling(d.png);
    // The row size is only right after this call: 100 pixels of 16-bit RGB shrink from 600 bytes
    // to 300. A reopened decoder needs all the transforms requested again.
    png_read_update_info(d.png, d.info);
    png_size_t rowBytes = png_get_rowbytes(d.png, d.info);
    if (rowBytes > INT_MAX)
        return false;
    d.rowBytes = int(rowBytes);
    return true;
}

bool PngReadRows(PngDecoder& d, byte* row, int count)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    // Rows can only be read in order, so those before the wanted one are decoded and overwritten.
    // With 3 rows read and row 7 wanted, FetchRow asks for 5.
    for (int i = 0; i < count; i++)
        png_read_row(d.png, row, nullptr);
    return true;
}

bool PngReadImage(PngDecoder& d)
{
    if (setjmp(png_jmpbuf(d.png)))
        return false;
    // Runs all interlace passes, so the row pointers must be filled in beforehand.
    png_read_image(d.png, d.rows.Get());
    return true;
}

bool PngWriteHeader(PngWriter& w, Stream& s, const PngHeader& h)
{
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!w.png)
        return false;
    w.info = png_create_info_struct(w.png);
    if (!w.info)
        return false;
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_write_fn(w.png, &s, WriteData, FlushData);
    png_set_IHDR(w.png, w.info, h.width, h.height, h.depth, h.colorType,
                 h.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (h.paletteCount)
        png_set_PLTE(w.png, w.info, h.palette, h.paletteCount);
    if (h.transparencyCount)
        png_set_tRNS(w.png, w.info, h.transparency, h.transparencyCount, nullptr);
    // Written even when unknown, as 0 by 0, which PNGRaster::Prepare takes as no size given.
    png_set_pHYs(w.png, w.info, h.xres, h.yres, PNG_RESOLUTION_METER);
    png_write_info(w.png, w.info);
    // Set after the header, and before the first row, since it concerns the pixel rows; the
    // palette is already in RGB order.
    png_set_bgr(w.png);
    w.passes = png_set_interlace_handling(w.png);
    return true;
}

bool PngWriteRow(PngWriter& w, const byte* row)
{
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_write_row(w.png, row);
    // Counts the rows of the first pass. For 10 interlaced rows, nine calls return here and the
    // tenth goes on to write the other six passes from w.image, then the end of the file.
    if (++w.rowsWritten < w.height)
        return true;
    for (int pass = 1; pass < w.passes; pass++)
        for (int y = 0; y < w.height; y++)
            png_write_row(w.png, w.image.Get() + int64(y) * w.rowBytes);
    png_write_end(w.png, w.info);
    return true;
}

int PngPhysicalProduct(double divisor, int pixels)
{
    double v = floor(23622.04724409449 / divisor * pixels);
    // The range is tested as a double because converting a larger value to int is undefined. When
    // reading, 300 pixels at 11811 per metre give 600.001, hence 600 dots.
    return v >= INT_MAX ? INT_MAX : v > 0 ? int(v) : 0;
}

}
