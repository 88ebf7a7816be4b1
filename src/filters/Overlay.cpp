// Overlay colour operations: they build or change overPixels, which the composite
// blends over the base under the mask, and set overDirty. Only LightenOverWithBase
// takes row steps. Channel sums are signed 16-bit values (wrapping) clamped to 0..255;
// each is a function of one byte, tabulated once per call.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/MeanColor.h"

#include <array>

namespace {

using Table = std::array<uint8_t, 256>;

const char kChangeOverRgbMissing[] =
    "void CQvImage::ChangeOverRGB(short red, short green, short blue) overPixelsが存在しません。";
const char kColorOverAverageMissing[] =
    "void CQvImage::ColorOverAverage(BYTE red, BYTE green, BYTE blue) overPixelsが存在しません。";

// v + offset formed as a signed 16-bit value, then clamped.
Table offsetTable(int offset)
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = core::byteFromInt(static_cast<int16_t>(static_cast<uint16_t>(uint32_t(v) + uint32_t(offset))));
    return t;
}

// Every pixel of `source` through the tables into the overlay (which may be the source).
void mapIntoOver(CQvImage& image, const uint8_t* source, const Table& blue, const Table& green, const Table& red)
{
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = source + size_t(y) * stride;
        uint8_t* out = image.overPixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            out[0] = blue[in[0]];
            out[1] = green[in[1]];
            out[2] = red[in[2]];
        }
    }
    image.overDirty = 1;
}

void ensureOver(CQvImage& image)
{
    if (!image.overPixels)
        image.overPixels = CQvImage::AllocPictureBuffer(image.width, image.height);
}

// Moves the mean colour of `source` to the target, writing the overlay.
void moveMeanIntoOver(CQvImage& image, const uint8_t* source, uint8_t red, uint8_t green, uint8_t blue)
{
    const core::MeanColor mean = core::meanColor(source, image.width, image.height, image.Stride());
    mapIntoOver(image, source, offsetTable(blue - mean.blue), offsetTable(green - mean.green),
                offsetTable(red - mean.red));
}

} // namespace

void CQvImage::AverageColorToOver(uint8_t red, uint8_t green, uint8_t blue)
{
    ensureOver(*this);
    moveMeanIntoOver(*this, basePixels, red, green, blue);
}

void CQvImage::ColorBalanceToOver(int16_t cyan, int16_t magenta, int16_t yellow)
{
    // One clamp per channel: red + b + c − 3a, green + a + c − 3b, blue + a + b − 3c.
    ensureOver(*this);
    mapIntoOver(*this, basePixels, offsetTable(cyan + magenta - 3 * yellow), offsetTable(cyan + yellow - 3 * magenta),
                offsetTable(magenta + yellow - 3 * cyan));
}

void CQvImage::ChangeOverRGB(int16_t red, int16_t green, int16_t blue)
{
    if (!overPixels) {
        core::host().messageBox(kChangeOverRgbMissing, core::MsgButtons::Ok);
        return;
    }
    mapIntoOver(*this, overPixels, offsetTable(blue), offsetTable(green), offsetTable(red));
}

// Minus three times the amount is passed as a 16-bit value, as the parameter takes it.
void CQvImage::ShiftOverCyan(int16_t amount)
{
    ChangeOverRGB(static_cast<int16_t>(-3 * amount), amount, amount);
}

void CQvImage::ShiftOverMagenta(int16_t amount)
{
    ChangeOverRGB(amount, static_cast<int16_t>(-3 * amount), amount);
}

void CQvImage::ShiftOverYellow(int16_t amount)
{
    ChangeOverRGB(amount, amount, static_cast<int16_t>(-3 * amount));
}

// Three shifts, each clamping before the next: can differ from ColorBalanceToOver.
void CQvImage::ColorBalanceOver(int16_t cyan, int16_t magenta, int16_t yellow)
{
    ShiftOverCyan(cyan);
    ShiftOverMagenta(magenta);
    ShiftOverYellow(yellow);
}

void CQvImage::ColorOverAverage(uint8_t red, uint8_t green, uint8_t blue)
{
    if (!overPixels) {
        core::host().messageBox(kColorOverAverageMissing, core::MsgButtons::Ok);
        return;
    }
    moveMeanIntoOver(*this, overPixels, red, green, blue);
}

void CQvImage::LightenOverWithBase()
{
    ensureOver(*this);   // a new overlay is black, so the result is a copy of the base
    const size_t stride = Stride();
    const size_t rowBytes = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* base = basePixels + size_t(y) * stride;
        uint8_t* over = overPixels + size_t(y) * stride;
        for (size_t i = 0; i < rowBytes; ++i)
            if (over[i] < base[i])
                over[i] = base[i];
    }
    overDirty = 1;
}
