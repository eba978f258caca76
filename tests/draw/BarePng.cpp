/*
 * Decodes and encodes PNG images in memory by calling libpng directly. ReadInput and WriteOutput
 * take the place of file access, moving bytes through an Input or Output that libpng hands back as
 * its io pointer. A libpng error goes to Fail, which jumps back to the setjmp in BareDecodeRgba or
 * BareEncode; the branch there frees the buffers and returns null. Both public encoders go through
 * BareEncode and differ in colour type, row size and palette.
 */
#include "BarePng.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace JovTest {

namespace {

struct Input {
    const unsigned char* data;
    size_t               size;
    // Offset of the next unread byte; it stays at or below size, so size - at in ReadInput can't
    // wrap.
    size_t               at;
};

struct Output {
    unsigned char* data;
    size_t         size;
    size_t         room;
};

void ReadInput(png_structp png, png_bytep out, png_size_t n)
{
    Input* in = static_cast<Input*>(png_get_io_ptr(png));
    if (in->size - in->at < n)
        png_error(png, "end of data");
    memcpy(out, in->data + in->at, n);
    in->at += n;
}

void WriteOutput(png_structp png, png_bytep data, png_size_t n)
{
    Output* out = static_cast<Output*>(png_get_io_ptr(png));
    if (out->size + n > out->room) {
        // Doubling keeps reallocations few: a first write of 8 bytes makes room for 16. With data
        // still null, realloc acts as malloc.
        size_t room = (out->size + n) * 2;
        unsigned char* grown = static_cast<unsigned char*>(realloc(out->data, room));
        if (!grown)
            png_error(png, "out of memory");
        out->data = grown;
        out->room = room;
    }
    memcpy(out->data + out->size, data, n);
    out->size += n;
}

// Memory needs no flushing, but a null in its place would select libpng's default, which treats
// the io pointer as a FILE.
void FlushOutput(png_structp)
{
}

void Quiet(png_structp, png_const_charp)
{
}

// libpng requires that its error handler doesn't return, hence the jump.
void Fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

}

unsigned char* BareDecodeRgba(const unsigned char* data, size_t size, int* width, int* height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Input in = { data, size, 0 };
    // Both pointers are set after setjmp; without volatile their values would be indeterminate
    // after the jump, and the error branch frees them.
    unsigned char* volatile rgba = nullptr;
    png_bytepp volatile rows = nullptr;
    // If either struct could not be created, the short circuit keeps png_jmpbuf away from a null
    // png.
    if (!info || setjmp(png_jmpbuf(png))) {
        free(rgba);
        free(rows);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return nullptr;
    }
    png_set_read_fn(png, &in, ReadInput);
    // The chunks of text and tables carry no pixels: skipped unread. libpng would take and clear a
    // buffer of each one's declared length first, a gigabyte in the damaged files, which alone kept a
    // busy machine for minutes.
    static const png_byte textChunks[] = "tEXt\0zTXt\0iTXt\0sPLT\0pCAL\0sCAL";
    // Each name takes 5 bytes with its zero, the last one using the literal's own terminator: 30 /
    // 5 = 6 chunks. This has to precede png_read_info, which already reads the chunks ahead of the
    // pixels.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, textChunks, sizeof(textChunks) / 5);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_expand(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the image still has none, so that each pixel fills the 4
    // bytes the buffer below is sized for.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    rgba = static_cast<unsigned char*>(malloc(size_t(w) * h * 4));
    rows = static_cast<png_bytepp>(malloc(sizeof(png_bytep) * h));
    if (!rgba || !rows)
        png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < h; y++)
        rows[y] = rgba + size_t(y) * w * 4;
    png_read_image(png, rows);
    free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    *width = int(w);
    *height = int(h);
    return rgba;
}

namespace {

// Rows of rowBytes each in the given colour type and depth 8; palette (256 entries) for type 3 only.
unsigned char* BareEncode(const unsigned char* rows, int rowBytes, int colorType, const unsigned char* palette,
                          int width, int height, size_t* size)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Output out = { nullptr, 0, 0 };
    if (!info || setjmp(png_jmpbuf(png))) {
        free(out.data);
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return nullptr;
    }
    png_set_write_fn(png, &out, WriteOutput, FlushOutput);
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (palette)
        png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(palette), 256);
    png_write_info(png, info);
    for (int y = 0; y < height; y++)
        png_write_row(png, rows + size_t(y) * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    *size = out.size;
    // The caller now owns the block, which may be larger than *size.
    return out.data;
}

}

unsigned char* BareEncodeRgba(const unsigned char* rgba, int width, int height, size_t* size)
{
    return BareEncode(rgba, 4 * width, PNG_COLOR_TYPE_RGB_ALPHA, nullptr, width, height, size);
}

unsigned char* BareEncodeIndexed(const unsigned char* indexes, const unsigned char* palette, int width, int height,
                                 size_t* size)
{
    return BareEncode(indexes, width, PNG_COLOR_TYPE_PALETTE, palette, width, height, size);
}

}
