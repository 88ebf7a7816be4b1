#pragma once
// A preview buffer as a picture and back, row for row: buffer row i of the picture holds the
// preview buffer's row i. A filter run on such a picture indexes its rows as the preview
// routine indexes the buffer's, so the two can be compared pixel for pixel.
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <cstring>
#include <memory>

namespace testing_support {

// A committed picture (pixels and base layer) of the buffer's size.
inline std::unique_ptr<CQvImage> pictureFromBuffer(const preview::Buffer& buffer)
{
    auto picture = std::make_unique<CQvImage>(buffer.width, buffer.height, 0, 0, 0);
    picture->EnsurePixels();
    const size_t stride = picture->Stride();
    for (int i = 0; i < buffer.height; ++i)
        std::memcpy(picture->pixels + size_t(i) * stride, buffer.pixel(0, i), size_t(buffer.width) * 3);
    picture->CommitToBase();
    return picture;
}

// The picture's pixels as a preview buffer.
inline preview::Buffer bufferFromPicture(const CQvImage& picture)
{
    preview::Buffer buffer(picture.width, picture.height);
    const size_t stride = picture.Stride();
    for (int i = 0; i < buffer.height; ++i)
        std::memcpy(buffer.pixel(0, i), picture.pixels + size_t(i) * stride, size_t(buffer.width) * 3);
    return buffer;
}

} // namespace testing_support
