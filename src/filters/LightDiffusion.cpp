// Light diffusion: every base pixel with a channel at or above the threshold spreads its
// colour over the offsets of an open disc, or only those of the disc that lie on one, two
// or three lines through it (filters/LightSpread.h), one row step per picture row.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/LightSpread.h"

#include <cstdint>
#include <vector>

namespace {

filters::LightPlane planeOf(CQvImage& image)
{
    image.EnsurePixels();
    return filters::LightPlane{image.basePixels, image.pixels, image.width, image.height, image.Stride()};
}

const filters::RowProgress& rowSteps()
{
    static const filters::RowProgress steps{[] { core::beginRowStep(); }, [] { core::endRowStep(); }};
    return steps;
}

void diffuseLines(CQvImage& image, int radius, std::vector<double> angles, uint8_t threshold)
{
    filters::SpreadLightLines(planeOf(image), radius, angles, threshold, rowSteps());
}

} // namespace

void CQvImage::DiffuseLightCloud(int radius, uint8_t threshold)
{
    filters::SpreadLightDisc(planeOf(*this), radius, threshold, rowSteps());
}

void CQvImage::DiffuseLightLine(int radius, double angle, uint8_t threshold)
{
    diffuseLines(*this, radius, {angle}, threshold);
}

void CQvImage::DiffuseLightCross(int radius, double angle1, double angle2, uint8_t threshold)
{
    diffuseLines(*this, radius, {angle1, angle2}, threshold);
}

void CQvImage::DiffuseLightSnow(int radius, double angle1, double angle2, double angle3, uint8_t threshold)
{
    diffuseLines(*this, radius, {angle1, angle2, angle3}, threshold);
}
