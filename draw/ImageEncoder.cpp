// Rows into an Image: the current row is the buffer's next row, so a caller that fills it in place
// copies nothing. Every row put is written whole, so the buffer starts unfilled and only the rows
// never put (a rescale cancelled by its gate) are cleared when the image is taken.
#include "RasterEncoder.h"

#include <climits>
#include <cstring>

namespace Jov {

void ImageEncoder::Begin(Size size)
{
    rows_ = 0;
    // A size that cannot become an image gives the empty one; its rows are taken and dropped.
    if (int64(size.cx) * size.cy > INT_MAX / int(sizeof(Pixel))) {
        buffer_.Clear();
        return;
    }
    buffer_.CreateUnfilled(size.cx, size.cy);
    if (!buffer_.IsEmpty())
        SetCurrentRow(buffer_[0]);
}

void ImageEncoder::PutRawRow(const byte* row)
{
    if (rows_ >= buffer_.GetHeight() || buffer_.IsEmpty())
        return;
    Pixel* target = buffer_[rows_];
    if (reinterpret_cast<const Pixel*>(row) != target)
        memcpy(target, row, size_t(buffer_.GetWidth()) * sizeof(Pixel));
    if (++rows_ < buffer_.GetHeight())
        SetCurrentRow(buffer_[rows_]);
}

ImageEncoder::operator Image()
{
    if (!buffer_.IsEmpty() && rows_ < buffer_.GetHeight())
        memset(buffer_[rows_], 0, size_t(buffer_.GetHeight() - rows_) * buffer_.GetWidth() * sizeof(Pixel));
    return Image(buffer_);
}

}
