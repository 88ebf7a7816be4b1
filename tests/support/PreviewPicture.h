#pragma once
// Preview buffers as pictures and back, for comparing a preview routine with the filter it
// copies: pictureFromBuffer makes a committed picture whose buffer row i holds the preview
// buffer's row i (so the preview's top row is the picture's bottom row), bufferFromPicture
// reads a picture's pixels back row for row.
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <cstring>
#include <memory>

namespace testing_support {

inline std::unique_ptr<CQvImage> pictureFromBuffer(const preview::Buffer& b)
{
    auto picture = std::make_unique<CQvImage>(b.width, b.height, 0, 0, 0);
    picture->EnsurePixels();
    for (int y = 0; y < b.height; ++y)
        std::memcpy(picture->pixels + size_t(y) * picture->Stride(), b.pixel(0, y), size_t(b.width) * 3);
    picture->CommitToBase();
    return picture;
}

inline preview::Buffer bufferFromPicture(const CQvImage& picture)
{
    preview::Buffer b(picture.width, picture.height);
    for (int y = 0; y < b.height; ++y)
        std::memcpy(b.pixel(0, y), picture.pixels + size_t(y) * picture.Stride(), size_t(b.width) * 3);
    return b;
}

} // namespace testing_support
