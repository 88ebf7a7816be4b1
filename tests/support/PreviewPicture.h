#pragma once
// A preview buffer as a picture and back, for comparing a preview routine with the filter
// its command runs. Row for row: the picture's buffer row i holds the buffer's row i (the
// crop's row i counted from the top), so the filter sees the crop as a picture of its own
// whose row 0 is the crop's top row. Top down: the buffer's row 0 is the picture's top row
// (its last buffer row), as a preview sees a picture previewed whole.
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace testing_support {

// Makes `picture` a width × height one of 24 bits with a fresh pixel buffer, not yet
// committed.
inline void newPicture(CQvImage& picture, int width, int height)
{
    picture.width = width;
    picture.height = height;
    picture.bytesPerPixel = 3;
    picture.bitCount = 24;
    picture.pixels = CQvImage::AllocPictureBuffer(width, height);
}

// A committed picture (pixels and base) of the buffer's size and rows.
inline std::unique_ptr<CQvImage> pictureFromBuffer(const preview::Buffer& buffer)
{
    auto picture = std::make_unique<CQvImage>();
    newPicture(*picture, buffer.width, buffer.height);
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

// A w × h buffer whose every byte is `grey`.
inline preview::Buffer greyBuffer(int w, int h, int grey)
{
    preview::Buffer b(w, h);
    std::fill(b.bytes.begin(), b.bytes.end(), uint8_t(grey));
    return b;
}

// A w × h buffer; fill(x, y, bgr) writes the pixel (x, y), row 0 at the top.
inline preview::Buffer generatedBuffer(int w, int h, const std::function<void(int x, int y, uint8_t* bgr)>& fill)
{
    preview::Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fill(x, y, b.pixel(x, y));
    return b;
}

// A w × h buffer whose every pixel differs from its neighbours in all three channels.
inline preview::Buffer variedBuffer(int w, int h)
{
    return generatedBuffer(w, h, [](int x, int y, uint8_t* p) {
        p[0] = uint8_t(x * 7 + y * 3);
        p[1] = uint8_t((x * 13) ^ (y * 5));
        p[2] = uint8_t(30 + x * 3 + y * 11);
    });
}

// One of the picture's buffers with its top row first.
inline preview::Buffer topDownBuffer(const CQvImage& picture, const uint8_t* rows)
{
    preview::Buffer buffer(picture.width, picture.height);
    const size_t rowBytes = size_t(buffer.width) * 3;
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(buffer.pixel(0, y), rows + size_t(buffer.height - 1 - y) * picture.Stride(), rowBytes);
    return buffer;
}

// Makes `picture` a committed one showing the buffer with its top row on top.
inline void loadTopDown(CQvImage& picture, const preview::Buffer& buffer)
{
    newPicture(picture, buffer.width, buffer.height);
    const size_t rowBytes = size_t(buffer.width) * 3;
    for (int y = 0; y < buffer.height; ++y)
        std::memcpy(picture.pixels + size_t(buffer.height - 1 - y) * picture.Stride(), buffer.pixel(0, y), rowBytes);
    picture.CommitToBase();
}

// Makes `picture` a committed width × height one; fill(x, r, bgr) writes the pixel of column x
// in buffer row r (0 = bottom).
inline void loadGenerated(CQvImage& picture, int width, int height,
                          const std::function<void(int x, int r, uint8_t* bgr)>& fill)
{
    newPicture(picture, width, height);
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x)
            fill(x, r, picture.pixels + size_t(r) * picture.Stride() + size_t(x) * 3);
    picture.CommitToBase();
}

// Makes `picture` a committed width × height one whose every row holds every byte value in
// each channel (for a width of 256), the channels mixed differently in each row.
inline void loadEveryByteValue(CQvImage& picture, int width, int height)
{
    loadGenerated(picture, width, height, [](int x, int r, uint8_t* p) {
        p[0] = uint8_t(x);
        p[1] = uint8_t(x * 7 + r * 50);
        p[2] = uint8_t(x * 13 + r * 100 + 5);
    });
}

} // namespace testing_support
