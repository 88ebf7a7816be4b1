#pragma once
// A preview buffer as a picture and back, row for row, for comparing a preview routine with
// the filter its command runs: the picture's buffer row i holds the buffer's row i (the
// crop's row i counted from the top), so the filter sees the crop as a picture of its own
// whose row 0 is the crop's top row.
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace testing_support {

// A committed picture (pixels and base) of the buffer's size and rows.
inline std::unique_ptr<CQvImage> pictureFromBuffer(const preview::Buffer& buffer)
{
    auto picture = std::make_unique<CQvImage>();
    picture->width = buffer.width;
    picture->height = buffer.height;
    picture->bytesPerPixel = 3;
    picture->bitCount = 24;
    picture->pixels = CQvImage::AllocPictureBuffer(buffer.width, buffer.height);
    const size_t rowBytes = size_t(buffer.width) * 3;
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(picture->pixels + size_t(y) * picture->Stride(), buffer.pixel(0, y), rowBytes);
    picture->CommitToBase();
    return picture;
}

// One of the picture's buffers (pixels unless given) as a preview buffer, row for row.
inline preview::Buffer bufferFromPicture(const CQvImage& picture, const uint8_t* rows = nullptr)
{
    if (!rows)
        rows = picture.pixels;
    preview::Buffer buffer(picture.width, picture.height);
    const size_t rowBytes = size_t(buffer.width) * 3;
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(buffer.pixel(0, y), rows + size_t(y) * picture.Stride(), rowBytes);
    return buffer;
}

} // namespace testing_support
