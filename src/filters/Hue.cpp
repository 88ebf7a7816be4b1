// Hue, chroma and two-colour filters on the luma / colour-difference model. B − Y is
// grouped as 0.89 B − (0.30 R + 0.59 G) throughout, unlike core::blueDiff.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <cmath>

namespace {

const char kChangeOverHsbMissing[] =
    "void CQvImage::ChangeOverHSB(short hue, short sat, short bri) overPixelsが存在しません。";

double limitByte(double v)
{
    return v > 255.0 ? 255.0 : (v < 0.0 ? 0.0 : v);
}

// Turns the hue, changes the chroma and the luma of every pixel of `source` into `target`.
void adjustHsb(const CQvImage& image, const uint8_t* source, uint8_t* target, int hue, int chroma, int luma,
               bool rowSteps)
{
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        if (rowSteps)
            core::beginRowStep();
        const uint8_t* in = source + size_t(y) * stride;
        uint8_t* out = target + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            const double r = in[2], g = in[1], b = in[0];
            const double lumaY = limitByte(core::lumaRGB(r, g, b) + luma);
            const double rd = core::redDiff(r, g, b);
            const double bd = core::blueDiffGrouped(r, g, b);
            double c = core::chromaOf(rd, bd) + chroma;
            if (c <= 0.0)
                c = 0.0;
            else if (c > 255.0)
                c = 255.0;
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
    adjustHsb(*this, basePixels, pixels, hue, chroma, luma, true);
}

void CQvImage::ChangeOverHSB(int16_t hue, int16_t sat, int16_t bri)
{
    if (!overPixels) {
        core::host().messageBox(kChangeOverHsbMissing, core::MsgButtons::Ok);
        return;
    }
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
    const double greenFactor = -0.3 * s - 0.11 * co;
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const double r = in[2], g = in[1], b = in[0];
            const double lumaY = limitByte(core::lumaRGB(r, g, b));
            const double c = limitByte(core::chromaOf(core::redDiff(r, g, b), core::blueDiffGrouped(r, g, b)));
            out[0] = core::byteFromReal(lumaY + c * co);
            out[1] = core::byteFromReal(lumaY + c * greenFactor * core::kGreenBack);
            out[2] = core::byteFromReal(lumaY + c * s);
        }
    }
}

void CQvImage::TwoColorFilter(uint8_t lightRed, uint8_t lightGreen, uint8_t lightBlue, uint8_t darkRed,
                              uint8_t darkGreen, uint8_t darkBlue)
{
    EnsurePixels();
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const double lumaY = core::lumaBGR(in[2], in[1], in[0]);   // not limited
            const double rest = 255.0 - lumaY;
            out[0] = core::byteFromReal((lightBlue * lumaY + darkBlue * rest) * core::kInv255);
            out[1] = core::byteFromReal((lightGreen * lumaY + darkGreen * rest) * core::kInv255);
            out[2] = core::byteFromReal((lightRed * lumaY + darkRed * rest) * core::kInv255);
        }
    }
}
