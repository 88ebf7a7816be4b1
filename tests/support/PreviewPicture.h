#pragma once
// Pictures and preview buffers row for row, for comparing a preview routine with the
// filter it shares its walk with: a committed picture whose buffer row i holds the
// preview buffer's row i (so the filter meets the region upside down, as the routine
// does), and a picture's buffer read back the same way.
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <algorithm>
#include <memory>

namespace testing_support {

// The buffer's pixels as a picture, committed to the base as a filter command does.
inline std::unique_ptr<CQvImage> pictureFromBuffer(const preview::Buffer& buffer)
{
    auto pic = std::make_unique<CQvImage>(buffer.width, buffer.height, 0, 0, 0);
    pic->EnsurePixels();
    const size_t stride = pic->Stride();
    for (int y = 0; y < buffer.height; ++y)
        std::copy(buffer.pixel(0, y), buffer.pixel(0, y) + size_t(buffer.width) * 3, pic->pixels + size_t(y) * stride);
    pic->CommitToBase();
    return pic;
}

// The picture's pixels, buffer row i as the preview buffer's row i.
inline preview::Buffer bufferFromPicture(const CQvImage& picture)
{
    preview::Buffer buffer(picture.width, picture.height);
    const size_t stride = picture.Stride();
    for (int y = 0; y < buffer.height; ++y) {
        const uint8_t* row = picture.pixels + size_t(y) * stride;
        std::copy(row, row + size_t(buffer.width) * 3, buffer.pixel(0, y));
    }
    return buffer;
}

} // namespace testing_support
