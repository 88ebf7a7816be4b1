// Hue, chroma and two-colour filters on the luma / colour-difference model. B − Y is
// grouped as 0.89 B − (0.30 R + 0.59 G) throughout, unlike core::blueDiff.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// The text of the message box that ChangeOverHSB shows, before returning, when overPixels is null.
const char kChangeOverHsbMissing[] =
    "void CQvImage::ChangeOverHSB(short hue, short sat, short bri) overPixelsが存在しません。";

// Clamps a real to 0 .. 255 but keeps its fraction, so luma and chroma stay real for the colour
// model: 300.5 gives 255, −2 gives 0, 12.7 stays 12.7.
double limitByte(double v)
{
    return v > 255.0 ? 255.0 : (v < 0.0 ? 0.0 : v);
}

// core::byteFromReal for finite values, without branches.
inline uint8_t finiteByte(double v)
{
    // Clamps first, then the int cast truncates: 254.9 gives 254 and −3 gives 0; the value must be
    // finite.
    return static_cast<uint8_t>(static_cast<int>(std::min(std::max(v, 0.0), 255.0)));
}

// The weighted channels of the luma and colour differences, one product per byte: the
// same doubles as multiplying per pixel, without the integer-to-real conversions.
struct Products {
    // Each table is indexed by a channel byte, so every uint8_t is a valid index.
    double r30[256], g59[256], b11[256], r70[256], b89[256];
    Products()
    {
        for (int v = 0; v < 256; ++v) {
            const double d = v;
            r30[v] = 0.30 * d;
            g59[v] = 0.59 * d;
            b11[v] = 0.11 * d;
            r70[v] = 0.70 * d;
            b89[v] = 0.89 * d;
        }
    }
};

const Products& products()
{
    // A function-local static, built on the first call and shared by every later call.
    static const Products table;
    return table;
}

// Turns the hue, changes the chroma and the luma of every pixel of `source` into `target`.
void adjustHsb(const CQvImage& image, const uint8_t* source, uint8_t* target, int hue, int chroma, int luma,
               bool rowSteps)
{
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        // Only AdjustHueSaturation reports row progress; ChangeOverHSB passes false.
        if (rowSteps)
            core::beginRowStep();
        const uint8_t* in = source + size_t(y) * stride;
        uint8_t* out = target + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            // All three channels are read before any byte is written, so source and target may be
            // one buffer, as in ChangeOverHSB.
            const double r = in[2], g = in[1], b = in[0];
            const double lumaY = limitByte(core::lumaRGB(r, g, b) + luma);
            const double rd = core::redDiff(r, g, b);
            const double bd = core::blueDiffGrouped(r, g, b);
            double c = core::chromaOf(rd, bd) + chroma;
            if (c <= 0.0)
                c = 0.0;
            else if (c > 255.0)
                c = 255.0;
            // The hue is wrapped once only: 350 + 30 = 380 gives 20, and −10 gives 350.
            double h = core::hueOf(rd, bd) + hue;
            if (h < 0.0)
                h += 360.0;
            if (h > 360.0)
                h -= 360.0;
            const core::RealRgb o = core::fromLumaChromaHue(lumaY, c, h);
            out[0] = core::byteFromReal(o.b);
            out[1] = core::byteFromReal(o.g);
            out[2] = core::byteFromReal(o.r);
        }
        if (rowSteps)
            core::endRowStep();
    }
}

} // namespace

void CQvImage::AdjustHueSaturation(int16_t hue, int16_t chroma, int16_t luma)
{
    EnsurePixels();
    // Reads basePixels and writes pixels, so each call starts again from the unchanged source.
    adjustHsb(*this, basePixels, pixels, hue, chroma, luma, true);
}

void CQvImage::ChangeOverHSB(int16_t hue, int16_t sat, int16_t bri)
{
    // With no overlay the call changes nothing and leaves overDirty as it is.
    if (!overPixels) {
        core::host().messageBox(kChangeOverHsbMissing, core::MsgButtons::Ok);
        return;
    }
    // Works in place on the overlay, then marks it changed.
    adjustHsb(*this, overPixels, overPixels, hue, sat, bri, false);
    overDirty = 1;
}

void CQvImage::SingleHueFilter(int16_t hue)
{
    EnsurePixels();
    // The same angle for every pixel: its sine, cosine and green factor once.
    const double h = double(hue) * core::kPi * core::kDegToRad;
    const double s = std::sin(h);
    const double co = std::cos(h);
    // Every pixel takes the same angle, so only luma and chroma vary from pixel to pixel.
    const double greenFactor = -0.3 * s - 0.11 * co;
    const Products& p = products();
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        // Lives for one pass of the row loop.
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            // (0.30 R + 0.59 G) + 0.11 B; 0.70 R − 0.59 G − 0.11 B; 0.89 B − (0.30 R + 0.59 G).
            const double red30green59 = p.r30[in[2]] + p.g59[in[1]];
            const double lumaY = limitByte(red30green59 + p.b11[in[0]]);
            const double rd = p.r70[in[2]] - p.g59[in[1]] - p.b11[in[0]];
            // The shared partial sum 0.30 R + 0.59 G serves both the luma and B − Y.
            const double bd = p.b89[in[0]] - red30green59;
            const double c = limitByte(core::chromaOf(rd, bd));
            // Blue takes the cosine and red the sine: at hue 0, blue = Y + C, red = Y and green =
            // Y − 0.11 C × kGreenBack.
            out[0] = finiteByte(lumaY + c * co);
            out[1] = finiteByte(lumaY + c * greenFactor * core::kGreenBack);
            out[2] = finiteByte(lumaY + c * s);
        }
    }
}

void CQvImage::TwoColorFilter(uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue, uint8_t darkRed,
                              uint8_t darkGreen, uint8_t darkBlue)
{
    EnsurePixels();
    const Products& p = products();
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const double lumaY = p.b11[in[0]] + p.g59[in[1]] + p.r30[in[2]];   // (0.11 B + 0.59 G) + 0.30 R, not limited
            // The weights lumaY and 255 − lumaY sum to 255, so a white pixel takes the light
            // colour and a black pixel the dark one.
            const double rest = 255.0 - lumaY;
            // For lumaY = 51, the result is 51 parts light blue to 204 parts dark blue, scaled by
            // kInv255.
            out[0] = finiteByte((lightBlue * lumaY + darkBlue * rest) * core::kInv255);
            out[1] = finiteByte((lightGreen * lumaY + darkGreen * rest) * core::kInv255);
            out[2] = finiteByte((lightRed * lumaY + darkRed * rest) * core::kInv255);
        }
    }
}
