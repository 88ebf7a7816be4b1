// Tone and channel point operations: every output pixel depends on its own base pixel
// alone. A function of one byte is tabulated once per call with exactly the arithmetic
// the operation defines, so the tables give the same bytes as the per-pixel form.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

using Table = std::array<uint8_t, 256>;

// Runs blue, green and red of every base pixel through their tables into pixels,
// one row step per row.
void mapChannels(CQvImage& image, const Table& blue, const Table& green, const Table& red)
{
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            out[0] = blue[in[0]];
            out[1] = green[in[1]];
            out[2] = red[in[2]];
        }
    }
}

// The channel plus an offset, the sum wrapped to a signed 16-bit value, then clamped.
Table offsetTable(int offset)
{
    Table t{};
    for (int v = 0; v < 256; ++v) {
        const auto sum = static_cast<int16_t>(static_cast<uint16_t>(uint32_t(v) + uint32_t(offset)));
        t[size_t(v)] = core::byteFromInt(sum);
    }
    return t;
}

Table gammaTable(double gamma)
{
    Table t{};
    const double exponent = 1.0 / gamma;   // a gamma of 0 gives +infinity, as IEEE says
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = core::byteFromReal(255.0 * std::pow(v * core::kInv255, exponent));
    return t;
}

// Writes the luma-derived byte of every base pixel into all three channels.
template <class ByteOfLuma>
void mapLuma(CQvImage& image, ByteOfLuma byteOf)
{
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            const uint8_t v = byteOf(core::lumaBGR(in[2], in[1], in[0]));
            out[0] = v;
            out[1] = v;
            out[2] = v;
        }
    }
}

} // namespace

void CQvImage::AddRGB(int red, int green, int blue)
{
    mapChannels(*this, offsetTable(blue), offsetTable(green), offsetTable(red));
}

void CQvImage::AddBrightness(int offset)
{
    AddRGB(offset, offset, offset);
}

void CQvImage::FillColor(uint8_t red, uint8_t green, uint8_t blue)
{
    EnsurePixels();
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, out += 3) {
            out[0] = blue;
            out[1] = green;
            out[2] = red;
        }
    }
}

void CQvImage::MapLevels(float outLow, float outHigh, float inLow, float inHigh, int channel)
{
    if (channel < 0 || channel > 3)
        return;   // an unknown selector writes nothing and takes no row step
    if (inLow == inHigh) {
        if (inLow != 255.0f)
            inHigh = inLow + 1.0f;
        else
            inLow = inHigh - 1.0f;
    }
    // The slope stays double; each result is stored in single precision before it becomes a byte.
    const double slope = (double(outHigh) - double(outLow)) / (double(inHigh) - double(inLow));
    Table mapped{};
    for (int v = 0; v < 256; ++v) {
        const float r = static_cast<float>(double(outLow) + slope * (double(v) - double(inLow)));
        mapped[size_t(v)] = core::byteFromReal(r);
    }

    EnsurePixels();
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        if (channel == 0) {
            for (size_t i = 0; i < size_t(width) * 3; ++i)
                out[i] = mapped[in[i]];
        } else {
            // 1 red, 2 green, 3 blue; the other channels keep what pixels holds.
            const size_t c = size_t(3 - channel);
            for (int x = 0; x < width; ++x)
                out[size_t(x) * 3 + c] = mapped[in[size_t(x) * 3 + c]];
        }
    }
}

void CQvImage::GammaCorrect(double gammaRed, double gammaGreen, double gammaBlue)
{
    mapChannels(*this, gammaTable(gammaBlue), gammaTable(gammaGreen), gammaTable(gammaRed));
}

void CQvImage::Invert()
{
    Table t{};
    for (int v = 0; v < 256; ++v)
        t[size_t(v)] = core::byteFromReal(255.0 - v);
    mapChannels(*this, t, t, t);
}

void CQvImage::Grayscale()
{
    mapLuma(*this, [](double luma) { return core::byteFromReal(luma); });
}

void CQvImage::Posterize(int levels)
{
    if (levels < 1)
        return;   // no band to fall into (and a step of 255 / 0)
    // Band k covers k·s .. (k+1)·s − 1 and takes its top (k+1)·s; the last band runs to
    // 255 and takes 256, which becomes 255. With s = 0 every value is in the last band.
    const int s = 255 / levels;
    Table t{};
    for (int v = 0; v < 256; ++v) {
        const int band = s == 0 ? levels - 1 : v / s;
        const double top = band >= levels - 1 ? 256.0 : double(band + 1) * s;
        t[size_t(v)] = core::byteFromReal(top);
    }
    mapChannels(*this, t, t, t);
}

void CQvImage::Threshold(int threshold)
{
    mapLuma(*this, [threshold](double luma) { return uint8_t(luma > threshold ? 255 : 0); });
}

void CQvImage::GetHistogram(uint32_t* red, uint32_t* green, uint32_t* blue)
{
    if (!pixels)
        Compose();
    std::memset(red, 0, 256 * sizeof(uint32_t));
    std::memset(green, 0, 256 * sizeof(uint32_t));
    std::memset(blue, 0, 256 * sizeof(uint32_t));
    if (!pixels)
        return;
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, p += 3) {
            ++blue[p[0]];
            ++green[p[1]];
            ++red[p[2]];
        }
    }
}
