// Blinds, the raised button and the plain frame: every pixel changes by its position alone.
// Blinds add a ramp that repeats in strips: the phase of position p in strips of width w
// is (p mod w) − w / 2, and the offset that phase × strength truncated. The button adds a
// brightness by the edge band a pixel lies in; the frame paints its bands in one colour.
// Offsets are clamped to ±256 before they are added: every byte plus such an offset clamps
// to the same 0..255 as with the full offset, and no sum can overflow.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/BlindRamp.h"
#include "filters/ButtonBands.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using filters::Ramp;

inline void addOffset(const uint8_t* in, uint8_t* out, int offset)
{
    out[0] = core::byteFromInt(in[0] + offset);
    out[1] = core::byteFromInt(in[1] + offset);
    out[2] = core::byteFromInt(in[2] + offset);
}

void addToRow(const uint8_t* in, uint8_t* out, int64_t count, int offset)
{
    if (offset == 0) {
        if (in != out)
            std::memcpy(out, in, size_t(count) * 3);
        return;
    }
    for (int64_t i = 0; i < count; ++i, in += 3, out += 3)
        addOffset(in, out, offset);
}

// Which position a pixel's phase is taken from.
enum class Strips { Vertical, Horizontal, LeftDiagonal, RightDiagonal };

// One blinds pass from `source` into `target` (the same buffer for the first pass of the
// crossed blinds), one row step per row.
void blindsPass(CQvImage& image, uint8_t* source, uint8_t* target, int stripWidth, double strength, Strips strips)
{
    const int width = image.width, height = image.height;
    const int64_t positions = strips == Strips::Vertical     ? width
                              : strips == Strips::Horizontal ? height
                                                             : int64_t(width) + height - 1;
    const Ramp ramp(stripWidth, strength, positions);
    const int* offsets = ramp.data();
    const int size = ramp.size();
    const size_t stride = image.Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = source + size_t(y) * stride;
        uint8_t* out = target + size_t(y) * stride;
        if (strips == Strips::Horizontal) {
            addToRow(in, out, width, ramp.at(int64_t(height) - 1 - y));
            continue;
        }
        if (strips == Strips::RightDiagonal) {
            // Position (width − 1 − x) + y falls by one per column.
            int q = ramp.phaseOf(int64_t(width) - 1 + y);
            for (int x = 0; x < width; ++x, in += 3, out += 3) {
                addOffset(in, out, offsets[q]);
                q = q == 0 ? size - 1 : q - 1;
            }
            continue;
        }
        // Position x, or x + y, rises by one per column.
        int q = strips == Strips::Vertical ? 0 : ramp.phaseOf(y);
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            addOffset(in, out, offsets[q]);
            q = q + 1 == size ? 0 : q + 1;
        }
    }
}

void blinds(CQvImage& image, int stripWidth, double strength, Strips strips)
{
    if (stripWidth < 1)
        return;   // the phase is a remainder by the width
    image.EnsurePixels();
    blindsPass(image, image.basePixels, image.pixels, stripWidth, strength, strips);
}

// Two passes: the first into basePixels in place, the second from there into pixels.
void crossedBlinds(CQvImage& image, int stripWidth, double first, double second, Strips firstStrips,
                   Strips secondStrips)
{
    if (stripWidth < 1)
        return;
    image.EnsurePixels();
    blindsPass(image, image.basePixels, image.basePixels, stripWidth, first, firstStrips);
    blindsPass(image, image.basePixels, image.pixels, stripWidth, second, secondStrips);
}

} // namespace

void CQvImage::BlindVertical(int stripWidth, double strength)
{
    blinds(*this, stripWidth, strength, Strips::Vertical);
}

void CQvImage::BlindHorizontal(int stripWidth, double strength)
{
    blinds(*this, stripWidth, strength, Strips::Horizontal);
}

void CQvImage::BlindLeftDiagonal(int stripWidth, double strength)
{
    blinds(*this, stripWidth, strength, Strips::LeftDiagonal);
}

void CQvImage::BlindRightDiagonal(int stripWidth, double strength)
{
    blinds(*this, stripWidth, strength, Strips::RightDiagonal);
}

void CQvImage::BlindCross(int stripWidth, double strength1, double strength2)
{
    crossedBlinds(*this, stripWidth, strength1, strength2, Strips::Vertical, Strips::Horizontal);
}

void CQvImage::BlindDiagonalCross(int stripWidth, double strength1, double strength2)
{
    crossedBlinds(*this, stripWidth, strength1, strength2, Strips::LeftDiagonal, Strips::RightDiagonal);
}

namespace {

// The columns [low, high) of a row that lie in neither the left nor the right band.
void middleColumns(int64_t a, int64_t width, int64_t& low, int64_t& high)
{
    low = std::clamp<int64_t>(a, 0, width);          // x < a is the left band
    high = std::clamp<int64_t>(width - a + 1, 0, width);   // width − x < a is the right band
    if (high < low)
        high = low;
}

} // namespace

void CQvImage::ButtonEffect(int bandWidth, int sideBrightness, int topBottomBrightness)
{
    EnsurePixels();
    const int64_t a = bandWidth, w = width, h = height;
    int64_t low = 0, high = 0;
    middleColumns(a, w, low, high);
    const size_t stride = Stride();
    const auto offsetAt = [&](int64_t x, int64_t y) {
        return core::buttonOffsetAt(a, x, y, w, h, sideBrightness, topBottomBrightness);
    };
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int64_t x = 0; x < low; ++x)
            addOffset(in + x * 3, out + x * 3, offsetAt(x, y));
        // Between the side bands the offset depends on the row alone.
        if (high > low)
            addToRow(in + low * 3, out + low * 3, high - low, offsetAt(low, y));
        for (int64_t x = high; x < w; ++x)
            addOffset(in + x * 3, out + x * 3, offsetAt(x, y));
    }
}

void CQvImage::FrameBorder(int frameWidth, uint8_t red, uint8_t green, uint8_t blue)
{
    EnsurePixels();
    const int64_t f = frameWidth, w = width, h = height;
    int64_t low = 0, high = 0;
    middleColumns(f, w, low, high);
    const size_t stride = Stride();
    const auto paint = [&](uint8_t* out, int64_t count) {
        for (int64_t i = 0; i < count; ++i, out += 3) {
            out[0] = blue;
            out[1] = green;
            out[2] = red;
        }
    };
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        if (y < f || h - y < f) {
            paint(out, w);
            continue;
        }
        paint(out, low);
        std::memcpy(out + low * 3, in + low * 3, size_t(high - low) * 3);
        paint(out + high * 3, w - high);
    }
}
